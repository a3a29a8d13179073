#include "core/flow/ZalepiKanvas.h"

#include "core/flow/FixIphoneXCamera.h"
#include "engine/render/Camera.h"
#include "engine/kernel/ComponentRegistry.h"
#include "engine/kernel/Engine.h"
#include "engine/ui/Interface.h"
#include "engine/kernel/Log.h"
#include "engine/render/Presentation.h"

namespace bamboo {

BAMBOO_REGISTER_COMPONENT(ZalepiKanvas);
BAMBOO_REGISTER_COMPONENT(zalepiDesno);
BAMBOO_REGISTER_COMPONENT(zalepiLevo);
BAMBOO_REGISTER_COMPONENT(SetStupidPause);

void ZalepiKanvas::OnEnable() {
  RectTransform* rect = GetComponent<RectTransform>();
  if (!rect) return;
  const Presentation& screen = Presentation::Of(engine());
  Vec2 p = rect->anchoredPosition();
  if (FixIphoneXCamera::pomerioKameru && !FixIphoneXCamera::sirokEkran && screen.screenHeight() > 0)
    p.x = static_cast<float>(screen.screenWidth()) / static_cast<float>(screen.screenHeight()) * -470.0f;
  else
    p.x = -400;
  rect->setAnchoredPosition(p);
}

namespace {

// Moves the object to the world x of a screen point seen through the camera; returns that x.
float SnapToScreenX(Component& c, const Camera* camera, float screenX, float current) {
  if (!camera) {
    Log::Warning(Log::Cat(c.gameObject()->Path(), ": no camera to snap to the screen edge"));
    return current;
  }
  float x = camera->ScreenToWorldPoint({screenX, 0, 0}).x;
  Vec3 p = c.transform().position();
  c.transform().setPosition({x, p.y, p.z});
  return x;
}

}  // namespace

// The edges of the picture: the screen's, unless the camera is pillarboxed, whose bars are no part
// of what it sees.
void zalepiDesno::Start() {
  const float x = GlavnaKameran ? GlavnaKameran->pixelRect().x + GlavnaKameran->pixelRect().width
                                : static_cast<float>(Presentation::Of(engine()).screenWidth());
  xPoz = SnapToScreenX(*this, GlavnaKameran, x, xPoz);
}

void zalepiLevo::Start() { xPoz = SnapToScreenX(*this, GlavnaKamera, GlavnaKamera ? GlavnaKamera->pixelRect().x : 0, xPoz); }

void SetStupidPause::Start() {
  if (RectTransform* rect = GetComponent<RectTransform>()) rect->setAnchoredPosition({-37, -40});
}

}  // namespace bamboo
