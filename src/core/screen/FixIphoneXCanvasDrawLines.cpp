/*
 * On enabling, writes one match value for both kinds of bars, since ScalerToFit tells only that a
 * camera was fitted.
 */
#include "core/screen/FixIphoneXCanvasDrawLines.h"

#include "core/screen/FixIphoneXCanvas.h"
#include "engine/kernel/ComponentRegistry.h"
#include "engine/ui/Interface.h"

namespace bamboo {

BAMBOO_REGISTER_COMPONENT(FixIphoneXCanvasDrawLines);

void FixIphoneXCanvasDrawLines::OnEnable() {
  if (CanvasScaler* scaler = FixIphoneXCanvas::ScalerToFit(*this)) scaler->matchWidthOrHeight = kMatch;
}

}  // namespace bamboo
