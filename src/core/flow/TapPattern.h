#pragma once
// The tap handling every screen shares: on press the name of the object under the finger is
// remembered and that object's animation flag "dugmePritisnuto" is set; on release over the same
// object (both names may be "", nothing hit) the screen's click runs with that name; then the flag
// is cleared. The rays go through the tap gate.
#include <functional>
#include <string>

namespace bamboo {

class Camera;
class Engine;

class TapPattern {
 public:
  static constexpr const char* kPressedFlag = "dugmePritisnuto";

  // Call once a frame from the screen's Update. `onClick` receives the released name.
  void Update(const Camera& camera, const std::function<void(const std::string&)>& onClick);
  // Press and release as separate steps, for screens that do more between them.
  std::string Press(const Camera& camera);
  // Returns true (and the name) when the release is over the pressed object. The pressed flag
  // stays set until ClearPressed, so that the click runs first.
  bool Release(const Camera& camera, std::string& name);
  void ClearPressed(Engine& engine);

  const std::string& pressed() const { return pressed_; }
  // Sets or clears the animation flag of the named object's animator, when it has one.
  static void SetPressedFlag(Engine& engine, const std::string& objectName, bool on);

 private:
  std::string pressed_;
};

}  // namespace bamboo
