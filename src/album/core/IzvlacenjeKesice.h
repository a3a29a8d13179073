#pragma once
// The draw of one bag of stickers, by rarity. Each draw takes a number b in [0, 90): below 60 a
// Common sticker, below 80 a Rare one, else an Epic one; a bought bag replaces b so that its first
// two stickers are Common, its third Rare and the rest Epic. A rarity whose list is used up gives a
// Common sticker instead, and a drawn sticker leaves its list, so one bag never holds a sticker
// twice. The random source is passed in, so that tests can choose every number.
#include <functional>
#include <vector>

#include "album/core/Stickers_Item.h"

namespace bamboo {

class Random;

class IzvlacenjeKesice {
 public:
  // A uniform whole number in [min, maxExclusive).
  using Slucajno = std::function<int(int min, int maxExclusive)>;
  static constexpr int kGranicaCommon = 60, kGranicaRare = 80, kOpseg = 90;

  static Slucajno Iz(Random& random);

  // One flag per sticker of `stickeri`, true for each of the `koliko` drawn. While the album's hand
  // tutorial runs, special Rare and Epic stickers are left out. With too few Common stickers left a
  // draw gives nothing.
  static std::vector<bool> Izvuci(const std::vector<Stickers_Item>& stickeri, int koliko, bool kupljena, bool tutorijal,
                                  const Slucajno& slucajno);
};

}  // namespace bamboo
