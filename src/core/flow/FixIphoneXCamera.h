#pragma once
// Fitting to tall phone screens. A screen narrower than 0.55 (width / height) gets the camera
// letterboxed to a centred 9:16 picture with bars above and below; the canvases of the same scene
// then fit their reference resolution to that picture. The first letterboxing of a run fixes the
// screen shape for the whole run, so every later camera and canvas fits the same way even if the
// screen later reports another size.
#include "engine/kernel/Component.h"
#include "engine/kernel/FieldBinder.h"

namespace bamboo {

class FixIphoneXCamera : public Component {
  BAMBOO_COMPONENT(FixIphoneXCamera)
 public:
  static constexpr float kNajvisiOdnos = 0.55f;  // screens up to this aspect are letterboxed
  static constexpr float kOdnos916 = 0.5625f;

  // Shared by every camera for the whole run.
  static bool pomerioKameru;  // a camera has been letterboxed
  static int width, height;   // the screen when the first fit ran

  bool enableFix = true;

  void Bind(FieldBinder& b) override { b("enableFix", enableFix); }
  void Awake() override;

  // The shared values as at the start of a process (tests).
  static void ResetShared();
};

// A canvas that scales with the screen size takes the 9:16 picture's shape as its reference
// resolution and follows its width, once a camera has been letterboxed.
class FixIphoneXCanvas : public Component {
  BAMBOO_COMPONENT(FixIphoneXCanvas)
 public:
  void OnEnable() override;
};

// The draw-lines game's canvas: only its match value changes on a letterboxed screen.
class FixIphoneXCanvasDrawLines : public Component {
  BAMBOO_COMPONENT(FixIphoneXCanvasDrawLines)
 public:
  static constexpr float kMatch = 0.617f;
  void OnEnable() override;
};

}  // namespace bamboo
