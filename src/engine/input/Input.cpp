#include "engine/input/Input.h"

#include <memory>

#include "engine/kernel/Engine.h"

namespace bamboo {

Input& Input::Of(Engine& engine) {
  if (auto* in = engine.Service<Input>()) return *in;
  auto* in = engine.SetService(std::make_unique<Input>());
  engine.AddFrameStartHook([in] { in->BeginFrame(); });
  return *in;
}

Input& Input::Current() { return Of(*Engine::Current()); }

void Input::QueuePointerDown(Vec2 p) { queue_.push_back({Kind::PointerDown, p, {}}); }
void Input::QueuePointerMove(Vec2 p) { queue_.push_back({Kind::PointerMove, p, {}}); }
void Input::QueuePointerUp(Vec2 p) { queue_.push_back({Kind::PointerUp, p, {}}); }
void Input::QueueKeyDown(std::string key) { queue_.push_back({Kind::KeyDown, {}, std::move(key)}); }
void Input::QueueKeyUp(std::string key) { queue_.push_back({Kind::KeyUp, {}, std::move(key)}); }

void Input::QueueText(std::string utf8) { queue_.push_back({Kind::Text, {}, std::move(utf8)}); }

void Input::BeginFrame() {
  pointerDown_ = pointerUp_ = false;
  typed_.clear();
  keysDown_.clear();
  keysUp_.clear();
  bool pointerChanged = false;
  std::unordered_set<std::string> keysChanged;
  while (!queue_.empty()) {
    Event& e = queue_.front();
    switch (e.kind) {
      case Kind::Text:
        typed_ += e.key;
        break;
      case Kind::PointerMove:
        pointer_ = e.position;
        break;
      case Kind::PointerDown:
      case Kind::PointerUp: {
        bool down = e.kind == Kind::PointerDown;
        if (down == pointerHeld_) {  // a repeated press or a release without press
          pointer_ = e.position;
          break;
        }
        if (pointerChanged) return;  // the next frame sees this one
        pointerChanged = true;
        pointer_ = e.position;
        pointerHeld_ = down;
        (down ? pointerDown_ : pointerUp_) = true;
        break;
      }
      case Kind::KeyDown:
      case Kind::KeyUp: {
        bool down = e.kind == Kind::KeyDown;
        if (down == keysHeld_.contains(e.key)) break;  // key repeat
        if (keysChanged.contains(e.key)) return;
        keysChanged.insert(e.key);
        if (down) {
          keysHeld_.insert(e.key);
          keysDown_.insert(e.key);
        } else {
          keysHeld_.erase(e.key);
          keysUp_.insert(e.key);
        }
        break;
      }
    }
    queue_.pop_front();
  }
}

}  // namespace bamboo
