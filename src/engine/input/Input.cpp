/*
 * Turns queued platform events into the state the game reads during one frame. The Queue methods
 * append to one queue, and BeginFrame clears last frame's edges and then applies events from the
 * front. When an event would change a button, finger or key a second time in the frame, it stays
 * in the queue and so does all behind it, which keeps the order of events across frames.
 */
#include "engine/input/Input.h"

#include <memory>

#include "engine/kernel/Engine.h"

namespace bamboo {

Input& Input::Of(Engine& engine) {
  if (auto* in = engine.Service<Input>()) return *in;
  auto* in = engine.SetService(std::make_unique<Input>());
  // Added just once, when the service is created; a second hook would run BeginFrame twice and
  // wipe the edges of the first run.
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

void Input::QueueTouchDown(int id, Vec2 p) {
  if (id >= 0) queue_.push_back({Kind::TouchDown, p, {}, id});
}
void Input::QueueTouchMove(int id, Vec2 p) {
  if (id >= 0) queue_.push_back({Kind::TouchMove, p, {}, id});
}
void Input::QueueTouchUp(int id, Vec2 p) {
  if (id >= 0) queue_.push_back({Kind::TouchUp, p, {}, id});
}

Touch Input::GetTouch(int index) const {
  return index >= 0 && index < touchCount() ? touches_[static_cast<size_t>(index)] : Touch{};
}

Touch* Input::FindTouch(int id) {
  for (Touch& t : touches_)
    if (t.fingerId == id) return &t;
  return nullptr;
}

bool Input::ApplyPointer(bool down, Vec2 position, bool& changed) {
  // No edge here, so it takes the position and reports the event as used even if the pointer
  // already changed this frame.
  if (down == pointerHeld_) {  // a repeated press or a release without press
    pointer_ = position;
    return true;
  }
  if (changed) return false;  // the next frame sees this one
  changed = true;
  pointer_ = position;
  pointerHeld_ = down;
  (down ? pointerDown_ : pointerUp_) = true;
  return true;
}

void Input::BeginFrame() {
  pointerDown_ = pointerUp_ = false;
  typed_.clear();
  keysDown_.clear();
  keysUp_.clear();
  // Lifted fingers leave; the others stand still until an event says otherwise.
  std::erase_if(touches_, [](const Touch& t) { return t.phase == TouchPhase::Ended; });
  // Positions before this frame's events, by finger id. Touches that begin later are not listed,
  // so their delta stays zero.
  std::vector<std::pair<int, Vec2>> startedAt;
  for (Touch& t : touches_) {
    t.phase = TouchPhase::Stationary;
    t.deltaPosition = {};
    startedAt.push_back({t.fingerId, t.position});
  }
  bool pointerChanged = false;
  std::unordered_set<int> fingersChanged;
  std::unordered_set<std::string> keysChanged;
  // Runs on each way out of the event loop, so deltas are right even when events are left waiting.
  // Moves from (10, 10) to (15, 10) and (18, 14) give one delta of (8, 4). A lifted finger gets
  // its delta too but keeps the phase Ended.
  auto finish = [&] {
    for (auto& [id, from] : startedAt) {
      Touch* t = FindTouch(id);
      if (!t) continue;
      t->deltaPosition = {t->position.x - from.x, t->position.y - from.y};
      if (t->phase == TouchPhase::Stationary && (t->deltaPosition.x != 0 || t->deltaPosition.y != 0))
        t->phase = TouchPhase::Moved;
    }
  };
  while (!queue_.empty()) {
    // A reference into the queue, valid until the pop below. Returning before the pop is what
    // leaves the event for the next frame.
    Event& e = queue_.front();
    switch (e.kind) {
      case Kind::Text:
        typed_ += e.key;
        break;
      case Kind::PointerMove:
        pointer_ = e.position;
        break;
      case Kind::PointerDown:
      case Kind::PointerUp:
        if (!ApplyPointer(e.kind == Kind::PointerDown, e.position, pointerChanged)) return finish();
        break;
      case Kind::TouchMove:
        if (Touch* t = FindTouch(e.finger); t && t->phase != TouchPhase::Ended) {
          t->position = e.position;
          if (e.finger == 0) pointer_ = e.position;
        }
        break;
      case Kind::TouchDown:
      case Kind::TouchUp: {
        const bool down = e.kind == Kind::TouchDown;
        Touch* t = FindTouch(e.finger);
        // A finger lifted this frame is still listed as Ended and counts as up.
        const bool isDown = t && t->phase != TouchPhase::Ended;
        if (down == isDown) {  // a repeated press or a release without press
          if (isDown) t->position = e.position;
          break;
        }
        // A finger that went down or up this frame changes again in the next one.
        if (fingersChanged.contains(e.finger)) return finish();
        // Finger 0 also drives the pointer, which the mouse may have changed already this frame.
        // Testing this before anything is modified keeps touch and pointer in step, and means the
        // ApplyPointer call below cannot refuse.
        if (e.finger == 0 && pointerChanged && down != pointerHeld_) return finish();
        fingersChanged.insert(e.finger);
        if (down) {
          // The append may move the stored touches, so `t` must not be used after it. No id is
          // listed twice, because a finger that lifted this frame has already been sent to the
          // next one.
          touches_.push_back({e.finger, e.position, {}, TouchPhase::Began});
        } else {
          t->position = e.position;
          t->phase = TouchPhase::Ended;
        }
        if (e.finger == 0) ApplyPointer(down, e.position, pointerChanged);
        break;
      }
      case Kind::KeyDown:
      case Kind::KeyUp: {
        bool down = e.kind == Kind::KeyDown;
        if (down == keysHeld_.contains(e.key)) break;  // key repeat
        // Counted per key: "a" and "b" can both go down in one frame, but a press and release of
        // "a" take two.
        if (keysChanged.contains(e.key)) return finish();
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
  finish();
}

}  // namespace bamboo
