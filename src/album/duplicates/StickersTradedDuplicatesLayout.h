#pragma once
// The traded bag's cards, three to a line, laid out each time the traded panel shows.
#include "engine/kernel/Component.h"

namespace bamboo {

class StickersTradedDuplicatesLayout : public Component {
  BAMBOO_COMPONENT(StickersTradedDuplicatesLayout)
 public:
  static constexpr float kY0 = 3.3f, kRed = 1.5f;
  void OnEnable() override { Arrange(); }
  void Arrange();
};

}  // namespace bamboo
