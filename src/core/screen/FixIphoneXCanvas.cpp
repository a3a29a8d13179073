/*
 * Reshapes a scaler's reference resolution whenever the component is enabled, provided a camera
 * has been fitted by then; otherwise the scene's values stay.
 */
#include "core/screen/FixIphoneXCanvas.h"

#include "core/screen/FixIphoneXCamera.h"
#include "engine/kernel/ComponentRegistry.h"
#include "engine/ui/Interface.h"

namespace bamboo {

BAMBOO_REGISTER_COMPONENT(FixIphoneXCanvas);

CanvasScaler* FixIphoneXCanvas::ScalerToFit(const Component& c) {
  if (!c.GetComponent<Canvas>() || !FixIphoneXCamera::pomerioKameru) return nullptr;
  CanvasScaler* scaler = c.GetComponent<CanvasScaler>();
  if (!scaler || scaler->uiScaleMode != ScaleMode::ScaleWithScreenSize) return nullptr;
  return scaler;
}

void FixIphoneXCanvas::OnEnable() {
  CanvasScaler* scaler = ScalerToFit(*this);
  if (!scaler) return;
  Vec2 ref = scaler->referenceResolution;
  if (2 * ref.x <= ref.y) return;  // already at least as tall as two widths
  // The height is kept and the width derived from it: 800 x 1280 becomes 720 x 1280.
  scaler->referenceResolution = {ref.y * FixIphoneXCamera::kOdnos916, ref.y};
  scaler->matchWidthOrHeight = FixIphoneXCamera::sirokEkran ? 1 : 0;
}

}  // namespace bamboo
