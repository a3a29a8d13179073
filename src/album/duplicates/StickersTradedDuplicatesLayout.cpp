/*
 * Lays out active children three to a line, sharing the column start and step of
 * StickersMultiplesLayout but using its own top and line height; hidden cards take no cell.
 */
#include "album/duplicates/StickersTradedDuplicatesLayout.h"

#include "album/duplicates/StickersMultiplesLayout.h"
#include "engine/kernel/ComponentRegistry.h"

namespace bamboo {

BAMBOO_REGISTER_COMPONENT(StickersTradedDuplicatesLayout);

void StickersTradedDuplicatesLayout::Arrange() {
  const float a = StickersMultiplesLayout::Korak();
  int k = 0;
  for (GameObject* c : gameObject()->children()) {
    if (!c->activeSelf()) continue;
    c->transform().setLocalPosition(
        {StickersMultiplesLayout::kX0 + a * static_cast<float>(k % 3), kY0 - kRed * static_cast<float>(k / 3), 0});
    ++k;
  }
}

}  // namespace bamboo
