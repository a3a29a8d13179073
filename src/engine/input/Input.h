#pragma once
// The pointer and the keys as the game sees them during a frame.
//
// The platform (window events, the headless runner's verbs) queues events at any time; they are
// applied at the start of the next frame. A button or key changes at most once per frame, so a
// press and a release queued together are seen in two successive frames, the way a quick real tap
// is: the "down" frame, then the "up" frame.
//
// Screen positions are game screen pixels: origin at the bottom-left corner, y up.
// Fingers: each touch has a finger id (0, 1, 2 ...) that it keeps from its press to its release;
// touches() lists the fingers of this frame in press order with their phase. Like the pointer, a
// finger changes between down and up at most once per frame, and moves queued in one frame come
// out as one move. Finger 0 is also the pointer: its touches press, move and release the mouse
// button 0, so code that reads the mouse works with one finger; the mouse itself makes no touch.
// Key names are lower case: "a" .. "z", "0" .. "9", "space", "return", "backspace", "tab",
// "left", "right", "up", "down", and "escape", which is also the phone's Back key.
#include <deque>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "engine/kernel/Math.h"

namespace bamboo {

class Engine;

enum class TouchPhase { Began, Moved, Stationary, Ended };

struct Touch {
  int fingerId = 0;
  Vec2 position;
  Vec2 deltaPosition;  // since the last frame (zero in the frame it began)
  TouchPhase phase = TouchPhase::Began;
};

class Input {
 public:
  static constexpr std::string_view kBackKey = "escape";

  // The engine's input state; created on first use.
  static Input& Of(Engine& engine);
  // The input of the running game (the current engine).
  static Input& Current();

  // --- platform side ---
  void QueuePointerDown(Vec2 screen);
  void QueuePointerMove(Vec2 screen);
  void QueuePointerUp(Vec2 screen);
  void QueueKeyDown(std::string key);
  void QueueKeyUp(std::string key);
  // Text typed on a keyboard (UTF-8), as the platform's text input delivers it while a text field
  // has asked for it; seen by the game in the next frame, in order with the keys.
  void QueueText(std::string utf8);
  // A finger goes down, moves or lifts (ids from 0; a negative id is ignored). A press of a finger
  // that is down, and a move or release of one that is not, change nothing but its position.
  void QueueTouchDown(int fingerId, Vec2 screen);
  void QueueTouchMove(int fingerId, Vec2 screen);
  void QueueTouchUp(int fingerId, Vec2 screen);
  // Called at the start of every frame (the engine's frame-start hook does it).
  void BeginFrame();

  // --- game side (button 0 is the finger or the left mouse button) ---
  bool GetMouseButtonDown(int button = 0) const { return button == 0 && pointerDown_; }
  bool GetMouseButton(int button = 0) const { return button == 0 && pointerHeld_; }
  bool GetMouseButtonUp(int button = 0) const { return button == 0 && pointerUp_; }
  // z is always 0.
  Vec3 mousePosition() const { return {pointer_.x, pointer_.y, 0}; }

  // The fingers of this frame (those down and those lifted this frame), in press order.
  const std::vector<Touch>& touches() const { return touches_; }
  int touchCount() const { return static_cast<int>(touches_.size()); }
  // By place in touches(); index out of range: a default touch.
  Touch GetTouch(int index) const;

  bool GetKeyDown(std::string_view key) const { return keysDown_.contains(std::string(key)); }
  bool GetKey(std::string_view key) const { return keysHeld_.contains(std::string(key)); }
  bool GetKeyUp(std::string_view key) const { return keysUp_.contains(std::string(key)); }
  bool BackPressed() const { return GetKeyDown(kBackKey); }
  // The text typed this frame (UTF-8), "" when none.
  const std::string& inputString() const { return typed_; }
  // Whether a text field wants typed text; the platform switches its text input (the on-screen
  // keyboard on a phone) by it.
  bool textInputWanted() const { return textWanted_; }
  void SetTextInputWanted(bool on) { textWanted_ = on; }

 private:
  enum class Kind { PointerDown, PointerMove, PointerUp, KeyDown, KeyUp, Text, TouchDown, TouchMove, TouchUp };
  struct Event {
    Kind kind;
    Vec2 position;
    std::string key;
    int finger = 0;
  };
  // Applies one queued pointer press or release; false when the pointer already changed this
  // frame (the event waits for the next one).
  bool ApplyPointer(bool down, Vec2 position, bool& changed);
  Touch* FindTouch(int fingerId);

  std::deque<Event> queue_;
  Vec2 pointer_;
  bool pointerDown_ = false, pointerHeld_ = false, pointerUp_ = false;
  std::unordered_set<std::string> keysDown_, keysHeld_, keysUp_;
  std::string typed_;
  bool textWanted_ = false;
  std::vector<Touch> touches_;
};

}  // namespace bamboo
