/*
 * Works out a panel's anchored x again at each enabling and keeps its y. The letterbox branch
 * needs a camera fitted beforehand, but uses the current screen size.
 */
#include "core/screen/ZalepiKanvas.h"

#include "core/screen/FixIphoneXCamera.h"
#include "engine/kernel/ComponentRegistry.h"
#include "engine/kernel/Engine.h"
#include "engine/ui/Interface.h"
#include "engine/render/Presentation.h"

namespace bamboo {

BAMBOO_REGISTER_COMPONENT(ZalepiKanvas);

void ZalepiKanvas::OnEnable() {
  RectTransform* rect = GetComponent<RectTransform>();
  if (!rect) return;
  const Presentation& screen = Presentation::Of(engine());
  Vec2 p = rect->anchoredPosition();
  // A 1:2 screen gives 0.5 x -470 = -235; the height test prevents a division by zero.
  if (FixIphoneXCamera::pomerioKameru && !FixIphoneXCamera::sirokEkran && screen.screenHeight() > 0)
    p.x = static_cast<float>(screen.screenWidth()) / static_cast<float>(screen.screenHeight()) * -470.0f;
  else
    p.x = -400;
  rect->setAnchoredPosition(p);
}

}  // namespace bamboo
