#pragma once
#include "engine/kernel/Component.h"

namespace bamboo {

class CanvasScaler;

// A canvas that scales with the screen size takes the 9:16 picture's shape as its reference
// resolution and follows its width once a camera has been letterboxed (its height, on a wide
// screen), so the canvas fills the picture and no more.
class FixIphoneXCanvas : public Component {
  BAMBOO_COMPONENT(FixIphoneXCanvas)
 public:
  void OnEnable() override;

  // The scaler of a canvas on c's object that scales with the screen, once a camera is fitted.
  static CanvasScaler* ScalerToFit(const Component& c);
};

}  // namespace bamboo
