// The draw of a bag: its odds by rarity, the bought bag's pattern, the falls back to Common, no
// sticker twice in one bag, and the hand tutorial's first bag without special Rare or Epic ones.
#include <gtest/gtest.h>

#include <deque>

#include "album/core/IzvlacenjeKesice.h"
#include "album/core/StickersRes.h"
#include "engine/kernel/Random.h"

namespace bamboo {
namespace {

// The album's 120 stickers with the rarity their names give them.
std::vector<Stickers_Item> Album() {
  std::vector<Stickers_Item> s(StickersRes::kBrojImena);
  for (size_t i = 0; i < s.size(); ++i) s[i].Type = StickersRes::TipPoImenu(StickersRes::StickersNames[i]);
  return s;
}

std::vector<Stickers_Item> Lista(int common, int rare, int epic) {
  std::vector<Stickers_Item> s;
  for (int i = 0; i < common; ++i) s.push_back({});
  for (int i = 0; i < rare; ++i) s.emplace_back().Type = StickerType::Rare;
  for (int i = 0; i < epic; ++i) s.emplace_back().Type = StickerType::Epic;
  return s;
}

struct Brojevi {
  int c = 0, r = 0, e = 0;
  bool operator==(const Brojevi&) const = default;
};

Brojevi Prebroj(const std::vector<Stickers_Item>& s, const std::vector<bool>& izvuceni) {
  Brojevi b;
  for (size_t i = 0; i < s.size(); ++i) {
    if (!izvuceni[i]) continue;
    if (s[i].Type == StickerType::Rare)
      ++b.r;
    else if (s[i].Type == StickerType::Epic)
      ++b.e;
    else
      ++b.c;
  }
  return b;
}

// A source that gives the listed numbers in turn (then the lowest of each range).
IzvlacenjeKesice::Slucajno Redom(std::deque<int> brojevi) {
  return [brojevi](int min, int) mutable {
    if (brojevi.empty()) return min;
    int b = brojevi.front();
    brojevi.pop_front();
    return b;
  };
}

TEST(IzvlacenjeKesice, TheNamesGiveEightyThreeCommonTwentyThreeRareAndFourteenEpic) {
  EXPECT_EQ(Prebroj(Album(), std::vector<bool>(120, true)), (Brojevi{83, 23, 14}));
  EXPECT_EQ(StickersRes::TipPoImenu("#2 - rare"), StickerType::Rare);
  EXPECT_EQ(StickersRes::TipPoImenu("COOL - EPIC"), StickerType::Epic);
  EXPECT_EQ(StickersRes::TipPoImenu("MOVIE NIGHT"), StickerType::Common);
}

TEST(IzvlacenjeKesice, ABoughtBagIsTwoCommonOneRareAndOneEpicForEverySeed) {
  const auto album = Album();
  for (uint64_t seme = 1; seme <= 200; ++seme) {
    Random r(seme);
    const auto izvuceni = IzvlacenjeKesice::Izvuci(album, 4, true, false, IzvlacenjeKesice::Iz(r));
    ASSERT_EQ(Prebroj(album, izvuceni), (Brojevi{2, 1, 1})) << "seed " << seme;
  }
}

TEST(IzvlacenjeKesice, ARarityThatIsUsedUpGivesCommonInstead) {
  struct Slucaj {
    const char* what;
    int common, rare, epic;
    Brojevi ocekivano;
  };
  for (const Slucaj& s : {Slucaj{"no epic left", 10, 3, 0, {3, 1, 0}}, Slucaj{"no rare left", 10, 0, 3, {3, 0, 1}},
                          Slucaj{"neither", 10, 0, 0, {4, 0, 0}}}) {
    const auto lista = Lista(s.common, s.rare, s.epic);
    Random r(7);
    EXPECT_EQ(Prebroj(lista, IzvlacenjeKesice::Izvuci(lista, 4, true, false, IzvlacenjeKesice::Iz(r))), s.ocekivano)
        << s.what;
  }
}

TEST(IzvlacenjeKesice, AFreeBagDrawsSixtyTwentyAndTenOutOfNinety) {
  const auto album = Album();
  Random r(2024);
  const auto slucajno = IzvlacenjeKesice::Iz(r);
  Brojevi ukupno;
  constexpr int kKesica = 20000;
  for (int k = 0; k < kKesica; ++k) {
    const Brojevi b = Prebroj(album, IzvlacenjeKesice::Izvuci(album, 4, false, false, slucajno));
    ASSERT_EQ(b.c + b.r + b.e, 4);
    ukupno.c += b.c, ukupno.r += b.r, ukupno.e += b.e;
  }
  const double n = 4.0 * kKesica;
  EXPECT_NEAR(ukupno.c / n, 60.0 / 90, 0.01);
  EXPECT_NEAR(ukupno.r / n, 20.0 / 90, 0.01);
  EXPECT_NEAR(ukupno.e / n, 10.0 / 90, 0.01);
}

TEST(IzvlacenjeKesice, TheNumberDrawnPicksTheRarityAtItsEdges) {
  // Each draw takes b, then the index in its list; a bought bag draws b once more in its own range.
  struct Slucaj {
    const char* what;
    std::deque<int> brojevi;
    bool kupljena;
    Brojevi ocekivano;
  };
  const auto lista = Lista(10, 10, 10);
  for (const Slucaj& s :
       {Slucaj{"59 is common, 60 rare", {59, 0, 60, 0, 79, 0, 80, 0}, false, {1, 2, 1}},
        Slucaj{"89 is epic", {89, 0, 89, 0, 0, 0, 0, 0}, false, {2, 0, 2}},
        Slucaj{"a bought bag ignores the first number", {89, 5, 0, 89, 5, 0, 0, 70, 0, 0, 85, 0}, true, {2, 1, 1}}}) {
    EXPECT_EQ(Prebroj(lista, IzvlacenjeKesice::Izvuci(lista, 4, s.kupljena, false, Redom(s.brojevi))), s.ocekivano)
        << s.what;
  }
}

TEST(IzvlacenjeKesice, NoStickerTwiceInABagEvenWhenTheSourceRepeatsItself) {
  // Always the first Common: the list shrinks, so the four are four different stickers.
  const auto lista = Lista(4, 0, 0);
  const auto izvuceni = IzvlacenjeKesice::Izvuci(lista, 4, false, false, [](int min, int) { return min; });
  EXPECT_EQ(Prebroj(lista, izvuceni), (Brojevi{4, 0, 0}));
}

TEST(IzvlacenjeKesice, TheTutorialBagLeavesOutSpecialRareAndEpicStickers) {
  auto lista = Lista(6, 2, 2);
  lista[6].specialSticker = lista[8].specialSticker = true;  // one special Rare, one special Epic
  lista[0].specialSticker = true;                            // a special Common stays in
  for (uint64_t seme = 1; seme <= 100; ++seme) {
    Random r(seme);
    const auto izvuceni = IzvlacenjeKesice::Izvuci(lista, 4, true, true, IzvlacenjeKesice::Iz(r));
    ASSERT_FALSE(izvuceni[6]) << seme;
    ASSERT_FALSE(izvuceni[8]) << seme;
    ASSERT_EQ(Prebroj(lista, izvuceni), (Brojevi{2, 1, 1})) << seme;
  }
}

}  // namespace
}  // namespace bamboo
