#pragma once
// The host app's native layer. The game calls it by method name with string, int and long
// arguments (a few calls answer a bool); the host answers later by calling methods of the bridge
// object "Komunikacija" by name with one string or none. Answers are queued and delivered on the
// main thread at the start of a frame.
#include <cstdint>
#include <deque>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace bamboo {

class Engine;

using HostArg = std::variant<std::string, int, int64_t>;
std::string DescribeHostCall(std::string_view method, const std::vector<HostArg>& args);

class Host {
 public:
  // The platform's internet reachability, as the game reads it.
  enum Reachability { NotReachable = 0, ViaCarrierData = 1, ViaLocalNetwork = 2 };

  virtual ~Host() = default;
  // Returns the bool answer of the calls that have one; nullopt for the others.
  virtual std::optional<bool> Call(std::string_view method, const std::vector<HostArg>& args) = 0;
  virtual Reachability InternetReachability() const { return ViaLocalNetwork; }
  // The device's name as its owner sees it (saved games show it).
  virtual std::string DeviceName() const { return ""; }
  // The package manager: whether an app with that package id can be launched, and launching it.
  virtual bool IsAppInstalled(std::string_view /*package*/) { return false; }
  virtual bool OpenExtern(std::string_view /*package*/) { return false; }
};

class HostCallbacks {
 public:
  static constexpr const char* kBridgeObject = "Komunikacija";

  // Safe from any thread.
  void Post(std::string method, std::optional<std::string> arg = std::nullopt);
  // Delivers everything posted so far to the bridge object, in order. Answers that find no
  // bridge object are logged and dropped.
  void Deliver(Engine& engine);
  size_t Pending() const;

 private:
  struct Callback {
    std::string method;
    std::optional<std::string> arg;
  };
  mutable std::mutex mutex_;
  std::deque<Callback> queue_;
};

// Opens a web address or an app store's page through the host ("OtvoriLink" with the address);
// every caller goes through here. Only http, https, mailto and the stores' schemes (market,
// itms-apps, amzn) pass, at most 2048 printable characters with no space; another address is
// refused with a log line, and without a host it is only logged. True when the host was asked.
bool OpenUrl(Engine& engine, std::string_view url);

// Installs a callback queue on the engine (if none) and delivers it at the start of every frame.
HostCallbacks& InstallHostCallbacks(Engine& engine);

}  // namespace bamboo
