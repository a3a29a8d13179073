// The rules of watch-out: the halves of the screen, one jump per side and crossing, the pass's
// pay and speed steps, the wait before a crossing by score and the best score at the death.
#include <gtest/gtest.h>

#include "minigames/arcade/watchout/WatchOutIgra.h"

namespace bamboo {
namespace {

using Strana = WatchOutIgra::Strana;

TEST(WatchOutIgra, EachSideJumpsOncePerCrossingAndTheMiddleLineIsTheRightHalf) {
  WatchOutIgra igra;
  EXPECT_EQ(igra.Tap(0.0f), Strana::Desno);
  EXPECT_EQ(igra.Tap(0.5f), std::nullopt);  // the right side has jumped
  EXPECT_EQ(igra.Tap(-0.01f), Strana::Levo);
  EXPECT_FALSE(igra.PrimaTap());
  EXPECT_EQ(igra.Tap(-3.0f), std::nullopt);
  igra.NovaSaLeve(10);
  EXPECT_TRUE(igra.PrimaTap());
  EXPECT_EQ(igra.Tap(-3.0f), Strana::Levo);
  igra.Kraj = true;
  EXPECT_EQ(igra.Tap(3.0f), std::nullopt);
}

TEST(WatchOutIgra, APassPaysTwoAndSpeedsUpByThreeThenTwoThousandths) {
  WatchOutIgra igra;
  EXPECT_TRUE(igra.Prelaz(false).empty());  // jumped too early: nothing
  EXPECT_EQ(igra.broj, 0);
  const float koraci[] = {0.003f, 0.003f, 0.003f, 0.003f, 0.002f, 0.002f};
  float ocekivana = WatchOutIgra::kPocetnaBrzina;
  for (int i = 0; i < 6; ++i) {
    SCOPED_TRACE(i);
    const auto misije = igra.Prelaz(true);
    EXPECT_EQ(misije, (std::vector<std::pair<int, int>>{{16, 2}, {43, 2}, {49, 2}}));
    ocekivana += koraci[i];
    EXPECT_EQ(igra.broj, 2 * (i + 1));
    EXPECT_NEAR(igra.Brzina, ocekivana, 1e-6);
  }
  igra.Kraj = true;
  EXPECT_TRUE(igra.Prelaz(true).empty());
  EXPECT_EQ(igra.broj, 12);
}

TEST(WatchOutIgra, TheNextCrossingComesSoonerAsTheScoreGrows) {
  const struct {
    int broj;
    double cekanje;
  } tabela[] = {{0, 0.5}, {4, 0.5}, {5, 0.4}, {9, 0.4}, {10, 0.3}, {19, 0.3}, {20, 0.2}, {60, 0.2}};
  for (const auto& c : tabela) {
    WatchOutIgra igra;
    igra.broj = c.broj;
    EXPECT_DOUBLE_EQ(igra.CekanjeNove(), c.cekanje) << c.broj;
  }
  WatchOutIgra igra;
  EXPECT_TRUE(igra.NovaSaLeve(49));
  EXPECT_FALSE(igra.NovaSaLeve(50));
}

TEST(WatchOutIgra, TheDeathKeepsTheHigherBestScoreAndAFirstGameStoresEvenZero) {
  const struct {
    std::optional<int> sacuvan;
    int broj, rekord;
    bool upisi;
  } tabela[] = {{std::nullopt, 0, 0, true}, {4, 6, 6, true}, {6, 6, 6, false}, {8, 2, 8, false}};
  for (const auto& c : tabela) {
    const auto s = WatchOutIgra::Rekord(c.sacuvan, c.broj);
    EXPECT_EQ(s.rekord, c.rekord);
    EXPECT_EQ(s.upisi, c.upisi);
  }
}

}  // namespace
}  // namespace bamboo
