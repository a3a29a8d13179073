#pragma once
// The album's fixed tables, by sticker index: the 120 names (whose ending gives a sticker its
// rarity) and the start-slot offsets of the first 118 stickers.
#include <array>
#include <string_view>

#include "album/core/Stickers_Item.h"
#include "engine/kernel/Math.h"

namespace bamboo {

struct StickersRes {
  static constexpr int kBrojImena = 120;
  static constexpr int kBrojPomeraja = 118;

  static const std::array<std::string_view, kBrojImena> StickersNames;
  // Distance of each sticker's centre at the start slot from the lower-right screen corner.
  static const std::array<Vec2, kBrojPomeraja> offsets;

  // A name with "RARE" or "rare" in it is Rare, one with "EPIC" or "epic" is Epic, any other is
  // Common: the rule by which the sticker list's rarities are set.
  static StickerType TipPoImenu(std::string_view name);

  StickersRes() = delete;
};

}  // namespace bamboo
