#pragma once
// The pointer and the keys as the game sees them during a frame.
//
// The platform (window events, the headless runner's verbs) queues events at any time; they are
// applied at the start of the next frame. A button or key changes at most once per frame, so a
// press and a release queued together are seen in two successive frames, the way a quick real tap
// is: the "down" frame, then the "up" frame.
//
// Screen positions are game screen pixels: origin at the bottom-left corner, y up.
// Key names are lower case: "a" .. "z", "0" .. "9", "space", "return", "backspace", "tab",
// "left", "right", "up", "down", and "escape", which is also the phone's Back key.
#include <deque>
#include <string>
#include <string_view>
#include <unordered_set>

#include "engine/kernel/Math.h"

namespace bamboo {

class Engine;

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
  // Called at the start of every frame (the engine's frame-start hook does it).
  void BeginFrame();

  // --- game side (button 0 is the finger or the left mouse button) ---
  bool GetMouseButtonDown(int button = 0) const { return button == 0 && pointerDown_; }
  bool GetMouseButton(int button = 0) const { return button == 0 && pointerHeld_; }
  bool GetMouseButtonUp(int button = 0) const { return button == 0 && pointerUp_; }
  // z is always 0.
  Vec3 mousePosition() const { return {pointer_.x, pointer_.y, 0}; }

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
  enum class Kind { PointerDown, PointerMove, PointerUp, KeyDown, KeyUp, Text };
  struct Event {
    Kind kind;
    Vec2 position;
    std::string key;
  };

  std::deque<Event> queue_;
  Vec2 pointer_;
  bool pointerDown_ = false, pointerHeld_ = false, pointerUp_ = false;
  std::unordered_set<std::string> keysDown_, keysHeld_, keysUp_;
  std::string typed_;
  bool textWanted_ = false;
};

}  // namespace bamboo
