#pragma once
// Fitting to the screen's shape. A screen narrower than 0.55 (width / height) gets the camera
// letterboxed to a centred 9:16 picture with bars above and below; a screen clearly wider than 9:16
// (a tablet, a landscape window) gets the same picture with bars left and right, since the house is
// drawn 9 units wide and anything wider would show its bare edges. The canvases of the same scene
// then fit their reference resolution to that picture. The first fit of a run fixes the screen
// shape for the whole run, so every later camera and canvas fits the same way even if the screen
// later reports another size.
#include "engine/kernel/Component.h"
#include "engine/kernel/FieldBinder.h"

namespace bamboo {

class FixIphoneXCamera : public Component {
  BAMBOO_COMPONENT(FixIphoneXCamera)
 public:
  static constexpr float kNajvisiOdnos = 0.55f;  // screens up to this aspect are letterboxed
  static constexpr float kOdnos916 = 0.5625f;
  // Screens wider than this are pillarboxed; between 0.55 and this the picture is left as it is.
  static constexpr float kNajsiriOdnos = 0.575f;

  // Shared by every camera for the whole run.
  static bool pomerioKameru;  // a camera has been fitted to the 9:16 picture
  static bool sirokEkran;     // ... with bars left and right (the screen is wider than 9:16)
  static int width, height;   // the screen when the first fit ran

  bool enableFix = true;

  void Bind(FieldBinder& b) override { b("enableFix", enableFix); }
  void Awake() override;

  // The shared values as at the start of a process (tests).
  static void ResetShared();
};

}  // namespace bamboo
