#pragma once
// The bar of one row of the duplicates list: how far a sticker's duplicates go toward the five a
// trade needs. From one to four the bar fills by quarters with its end marker moving along; five or
// more show the full bar.
#include "engine/kernel/Component.h"
#include "engine/kernel/FieldBinder.h"
#include "engine/render/Renderer.h"
#include "engine/render/Text.h"

namespace bamboo {

class PodesiBarMultiple : public Component {
  BAMBOO_COMPONENT(PodesiBarMultiple)
 public:
  // The marker's x for 1 to 4 duplicates, in the bar's own units; the bar runs from the first to
  // where a fifth quarter would end.
  static constexpr float kMarker[4] = {-24.606f, -17.517f, -10.45f, -3.323f};
  static constexpr float kPocetak = -24.606f, kDuzina = 28.373f, kVisina = -3.5f;

  GameObject* loaderAktivan = nullptr;
  GameObject* loaderIspunjen = nullptr;
  SpriteRenderer* progressScale = nullptr;  // the filled part, drawn from the bar's start
  GameObject* progressDesno = nullptr;
  TextMesh* numberOfDuplicatesText = nullptr;
  float fillAmount = 0;

  void Bind(FieldBinder& b) override;
  void PodesiProgress(int progress);
};

}  // namespace bamboo
