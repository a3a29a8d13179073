// Where a dropped sticker lands: on the nearest nail, a tie to the lower finger, only when dropped
// above the lowest height and near enough to a nail.
#include <gtest/gtest.h>

#include "minigames/creative/nailsalon/KontrolaStikera.h"

namespace bamboo {
namespace {

const std::array<Vec3, 4> kNokti = {Vec3{-3, 2, 0}, Vec3{-1, 3, 0}, Vec3{1, 3, 0}, Vec3{3, 2, 0}};

TEST(StikerSpustanje, LandsOnTheNearestNailWithinTheLimits) {
  struct Red {
    Vec3 tacka;
    float visina;
    bool zvuk;
    std::optional<int> prst;
  };
  const Red redovi[] = {
      {{1.2f, 2.5f, 0}, 1.0f, true, 2},
      {{0, 3, 0}, 1.0f, true, 1},             // halfway between fingers 1 and 2
      {{-6.8f, 2, 0}, 1.0f, true, 0},         // 3.8 from finger 0
      {{-6.95f, 2, 0}, 1.0f, true, std::nullopt},  // farther than 3.9 from every nail
      {{1, 3, 0}, 0.044f, false, std::nullopt},    // not above the lowest height
      {{1, 3, 0}, 0.045f, true, 2},
  };
  for (const Red& r : redovi) {
    SCOPED_TRACE(testing::Message() << r.tacka.x << "," << r.tacka.y << " at " << r.visina);
    const auto s = KontrolaStikera::Spusti(r.tacka, r.visina, kNokti);
    EXPECT_EQ(s.zvuk, r.zvuk);
    EXPECT_EQ(s.prst, r.prst);
  }
}

TEST(StikerSpustanje, EachNewStickerOfAVisitLiesInFront) {
  for (int n = 1; n < 200; ++n) {
    EXPECT_LT(KontrolaStikera::DubinaTela(n + 1), KontrolaStikera::DubinaTela(n));
    EXPECT_LT(KontrolaStikera::DubinaRucki(n), KontrolaStikera::DubinaTela(n));
    EXPECT_GT(KontrolaStikera::Redosled(n + 1), KontrolaStikera::Redosled(n));
  }
}

}  // namespace
}  // namespace bamboo
