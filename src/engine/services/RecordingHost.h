/*
 * Keeps what the game asks of its host in public lists and counters, and answers from public
 * fields. A test fills in the answers, runs the code under test, then reads the lists directly or
 * through Count and Last.
 */
#pragma once
// A host for tests: records every call, answers bool calls from a table, and lets the test post
// the host's answers.
#include <map>
#include <string>
#include <vector>

#include "engine/services/Host.h"

namespace bamboo {

class RecordingHost : public Host {
 public:
  struct CallRecord {
    std::string method;
    std::vector<HostArg> args;
  };

  std::optional<bool> Call(std::string_view method, const std::vector<HostArg>& args) override {
    // Recorded before the answer is looked up, so a call without an entry in boolAnswers still
    // counts. It returns nullopt, which is distinct from an entry of false.
    calls.push_back({std::string(method), args});
    auto it = boolAnswers.find(std::string(method));
    if (it != boolAnswers.end()) return it->second;
    return std::nullopt;
  }

  Reachability InternetReachability() const override {
    ++reachabilityQueries;
    return reachability;
  }
  std::string DeviceName() const override { return deviceName; }
  bool IsAppInstalled(std::string_view package) override {
    for (const auto& p : installedPackages)
      if (p == package) return true;
    return false;
  }
  bool OpenExtern(std::string_view package) override {
    // The attempt is kept even when the package is not installed and the result is false.
    opened.emplace_back(package);
    return IsAppInstalled(package);
  }

  size_t Count(std::string_view method) const {
    size_t n = 0;
    for (const auto& c : calls)
      if (c.method == method) ++n;
    return n;
  }
  // Searches from the newest call back. The pointer leads into calls, so a later Call can
  // invalidate it.
  const CallRecord* Last(std::string_view method) const {
    for (auto it = calls.rbegin(); it != calls.rend(); ++it)
      if (it->method == method) return &*it;
    return nullptr;
  }

  std::vector<CallRecord> calls;
  std::map<std::string, bool> boolAnswers;
  Reachability reachability = ViaLocalNetwork;
  std::string deviceName = "Test tablet";
  mutable int reachabilityQueries = 0;
  std::vector<std::string> installedPackages;
  std::vector<std::string> opened;
};

}  // namespace bamboo
