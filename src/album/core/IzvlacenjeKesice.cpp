/*
 * Sorts the stickers into three index lists by rarity, then for each draw picks a list from b and
 * removes one entry from it. The result is indexed like stickeri, not by order of drawing.
 */
#include "album/core/IzvlacenjeKesice.h"

#include "engine/kernel/Log.h"
#include "engine/kernel/Random.h"

namespace bamboo {

IzvlacenjeKesice::Slucajno IzvlacenjeKesice::Iz(Random& random) {
  // The function keeps a reference, so random must outlive it.
  return [&random](int min, int max) { return random.Range(min, max); };
}

std::vector<bool> IzvlacenjeKesice::Izvuci(const std::vector<Stickers_Item>& stickeri, int koliko, bool kupljena,
                                           bool tutorijal, const Slucajno& slucajno) {
  std::vector<bool> izvucen(stickeri.size(), false);
  std::vector<int> common, rare, epic;
  for (int i = 0; i < static_cast<int>(stickeri.size()); ++i) {
    const Stickers_Item& s = stickeri[size_t(i)];
    const bool izostavi = tutorijal && s.specialSticker && s.Type != StickerType::Common;
    if (izostavi) continue;
    switch (s.Type) {
      case StickerType::Rare:
        rare.push_back(i);
        break;
      case StickerType::Epic:
        epic.push_back(i);
        break;
      default:
        common.push_back(i);
        break;
    }
  }
  // Taken before the draws, because uzmi shrinks the lists. With one Rare sticker, the first Rare
  // draw takes it and the second goes to Common.
  const size_t brojRare = rare.size(), brojEpic = epic.size();
  size_t uzetoRare = 0, pokusajaEpic = 0;
  auto uzmi = [&](std::vector<int>& lista) {
    if (lista.empty()) {
      Log::Warning("StickersMain: no sticker left to draw");
      return;
    }
    int k = slucajno(0, static_cast<int>(lista.size()));
    // An index outside the list falls back to its first entry.
    if (k < 0 || k >= static_cast<int>(lista.size())) k = 0;
    izvucen[size_t(lista[size_t(k)])] = true;
    lista.erase(lista.begin() + k);
  };
  for (int j = 0; j < koliko; ++j) {
    // A bought bag also uses up this number before replacing it, so it takes two numbers per
    // sticker plus the pick.
    int b = slucajno(0, kOpseg);
    if (kupljena) {
      if (j < 2)
        b = slucajno(0, kGranicaCommon);
      else if (j == 2)
        b = slucajno(kGranicaCommon, kGranicaRare);
      else
        b = slucajno(kGranicaRare, kOpseg);
    }
    if (b < kGranicaCommon) {
      uzmi(common);
    } else if (b < kGranicaRare) {
      uzmi(uzetoRare < brojRare ? rare : common);
      ++uzetoRare;
    } else {
      uzmi(pokusajaEpic < brojEpic ? epic : common);
      ++pokusajaEpic;
    }
  }
  return izvucen;
}

}  // namespace bamboo
