/*
 * Carries traffic between the game and its host in both directions. OpenUrl checks an address
 * before handing it to the host, while the host's answers come back through a mutex-guarded queue.
 * Post only appends to that queue; Deliver, run by the hook that InstallHostCallbacks adds,
 * empties it into messages to the bridge object.
 */
#include "engine/services/Host.h"

#include <cctype>

#include "engine/kernel/Engine.h"
#include "engine/kernel/Log.h"

namespace bamboo {

// Strings come out quoted and an int64_t gets an L, so the argument types stay visible: f with
// "a", int 1 and int64_t 2 reads f("a", 1, 2L).
std::string DescribeHostCall(std::string_view method, const std::vector<HostArg>& args) {
  std::string s(method);
  s += "(";
  for (size_t i = 0; i < args.size(); ++i) {
    if (i) s += ", ";
    if (auto* str = std::get_if<std::string>(&args[i]))
      s += "\"" + *str + "\"";
    else if (auto* n = std::get_if<int>(&args[i]))
      s += std::to_string(*n);
    else
      s += std::to_string(std::get<int64_t>(args[i])) + "L";
  }
  return s + ")";
}

namespace {

constexpr size_t kMaxUrl = 2048;

bool OpenableUrl(std::string_view url) {
  if (url.empty() || url.size() > kMaxUrl) return false;
  for (unsigned char ch : url)
    if (ch <= ' ' || ch == 0x7F) return false;
  for (std::string_view scheme : {"http://", "https://", "market://", "itms-apps://", "amzn://", "mailto:"}) {
    // An address that is nothing but a scheme does not pass; the test also keeps url[i] in bounds
    // below.
    if (url.size() <= scheme.size()) continue;
    bool same = true;
    // Only the address is lowered, so the schemes listed must be lower case.
    for (size_t i = 0; i < scheme.size() && same; ++i)
      same = std::tolower(static_cast<unsigned char>(url[i])) == scheme[i];
    if (same) return true;
  }
  return false;
}

}  // namespace

bool OpenUrl(Engine& engine, std::string_view url) {
  if (!OpenableUrl(url)) {
    Log::Warning(Log::Cat("open url: refused '", Log::Printable(url.substr(0, 80)), "'"));
    return false;
  }
  Host* host = engine.Service<Host>();
  if (!host) {
    Log::Info(Log::Cat("open url: no host to open ", url));
    return false;
  }
  host->Call("OtvoriLink", {std::string(url)});
  return true;
}

void HostCallbacks::Post(std::string method, std::optional<std::string> arg) {
  std::lock_guard lock(mutex_);
  queue_.push_back({std::move(method), std::move(arg)});
}

size_t HostCallbacks::Pending() const {
  std::lock_guard lock(mutex_);
  return queue_.size();
}

void HostCallbacks::Deliver(Engine& engine) {
  std::deque<Callback> batch;
  {
    // The lock covers just the swap. A handler that posts while answers are delivered would
    // otherwise wait on a mutex its own thread holds; what it posts stays queued for the next
    // Deliver.
    std::lock_guard lock(mutex_);
    batch.swap(queue_);
  }
  for (auto& cb : batch) {
    // Looked up for each answer, since handling one may remove or replace the bridge.
    GameObject* bridge = engine.Find(kBridgeObject);
    if (!bridge) {
      Log::Warning("host answer " + cb.method + " dropped: no object \"" + kBridgeObject + "\"");
      continue;
    }
    if (cb.arg)
      bridge->SendMessage(cb.method, *cb.arg);
    else
      bridge->SendMessage(cb.method);
  }
}

HostCallbacks& InstallHostCallbacks(Engine& engine) {
  if (auto* q = engine.Service<HostCallbacks>()) return *q;
  HostCallbacks* q = engine.SetService(std::make_unique<HostCallbacks>());
  engine.AddFrameStartHook([q, &engine] { q->Deliver(engine); });
  return *q;
}

}  // namespace bamboo
