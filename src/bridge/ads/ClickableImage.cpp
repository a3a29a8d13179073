/*
 * Turns a left-button press and release into one call of the image's event, provided both land on
 * this object. Update remembers in pritisnuto_ whether the press hit, and OnPointerClick runs only
 * when the release hits too.
 */
#include "bridge/ads/ClickableImage.h"

#include "engine/input/Input.h"
#include "engine/input/Physics.h"
#include "engine/kernel/ComponentRegistry.h"
#include "engine/kernel/Engine.h"
#include "engine/kernel/FieldBinder.h"
#include "engine/render/Camera.h"

namespace bamboo {

BAMBOO_REGISTER_COMPONENT(ClickableImage);

void ClickableImage::Bind(FieldBinder& b) {
  b("kamera", kamera)("customEventOnImageClick", customEventOnImageClick.poruka);
}

void ClickableImage::Update() {
  if (!kamera) return;
  Input& input = Input::Of(engine());
  Vec3 p = input.mousePosition();
  auto naMeni = [&] { return Physics::TapName(*kamera, {p.x, p.y}) == gameObject()->name(); };
  if (input.GetMouseButtonDown(0)) pritisnuto_ = naMeni();
  if (input.GetMouseButtonUp(0)) {
    if (pritisnuto_ && naMeni()) OnPointerClick();
    // Cleared on every release, hit or miss, so an old press can't pair with a later release.
    pritisnuto_ = false;
  }
}

void ClickableImage::OnPointerClick() { customEventOnImageClick.Invoke(engine()); }

}  // namespace bamboo
