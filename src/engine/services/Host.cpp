#include "engine/services/Host.h"

#include "engine/kernel/Engine.h"
#include "engine/kernel/Log.h"

namespace bamboo {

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
    std::lock_guard lock(mutex_);
    batch.swap(queue_);
  }
  for (auto& cb : batch) {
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
