/*
 * Shows a fraction as a sprite scaled in width and shifted so that its left edge stays put; the
 * full width is read on enabling, before the first update needs it.
 */
#include "minigames/arcade/match3/scene/ProgressBarScript.h"

#include <algorithm>

#include "engine/kernel/ComponentRegistry.h"
#include "engine/kernel/GameObject.h"
#include "engine/render/Renderer.h"

namespace bamboo::match3 {

BAMBOO_REGISTER_COMPONENT(ProgressBarScript);

void ProgressBarScript::OnEnable() {
  Instance = this;
  maxWidth = 1;
  if (slider && width_ == 0)
    if (auto* r = slider->GetComponent<SpriteRenderer>()) width_ = r->size.x;
  UpdateDisplay(0);
}

void ProgressBarScript::OnDestroy() {
  if (Instance == this) Instance = nullptr;
}

void ProgressBarScript::UpdateDisplay(float x) {
  fill_ = std::clamp(maxWidth * x, 0.0f, 1.0f);
  if (!slider) return;
  Transform& t = slider->transform();
  const Vec3 p = t.localPosition();
  t.setLocalScale({fill_, 1, 1});
  // Width 4 at fill 0.5 puts the centre at -1, spanning -2 to 0.
  t.setLocalPosition({-width_ / 2 + width_ * fill_ / 2, p.y, p.z});
  slider->SetActive(fill_ > 0);
}

}  // namespace bamboo::match3
