// The level tools: the generator's levels are sound whatever the seed, the search steps, the pair
// looks from the sequences, and the star bounds.
#include <gtest/gtest.h>

#include <set>

#include "../../../../core/CoreTest.h"
#include "core/state/KeyStore.h"
#include "engine/kernel/Random.h"
#include "minigames/puzzle/drawlines/model/GridUtil.h"
#include "minigames/puzzle/drawlines/model/RandomLevelGenerator.h"
#include "minigames/puzzle/drawlines/model/StarsRating.h"

namespace bamboo {
namespace {

TEST(RandomLevelGenerator, EveryLevelItMakesIsSolvedByItsDisjointHelpPaths) {
  RandomLevelGenerator::Izgled izgled;
  for (auto [rows, cols] : {std::pair{3, 3}, {4, 4}, {5, 5}, {6, 6}, {3, 5}, {7, 4}}) {
    for (uint64_t seed = 1; seed <= 40; ++seed) {
      SCOPED_TRACE(testing::Message() << rows << "x" << cols << " seed " << seed);
      Random r(seed);
      Level l;
      ASSERT_TRUE(RandomLevelGenerator::Generate(l, rows, cols, izgled, r));
      EXPECT_EQ(ProveriNivo(l, rows, cols), std::vector<std::string>{});
      EXPECT_LE(l.elementsPairs.size(), static_cast<size_t>(rows * cols / 2));
    }
  }
}

TEST(RandomLevelGenerator, AFiveByFiveLevelDrawsEightToTwelvePairsBeforeFilling) {
  std::set<int> gotovo;
  for (uint64_t seed = 1; seed <= 300; ++seed) {
    Random r(seed);
    Level l;
    ASSERT_TRUE(RandomLevelGenerator::Generate(l, 5, 5, {}, r));
    const int izvuceno = RandomLevelGenerator::poslednjiBrojParova;
    EXPECT_GE(izvuceno, 8);
    EXPECT_LE(izvuceno, 12);
    gotovo.insert(izvuceno);
    // The filling adds no pair; joining stops early once no two free cells are connected.
    EXPECT_LE(static_cast<int>(l.elementsPairs.size()), izvuceno);
    EXPECT_GE(l.elementsPairs.size(), 2u);
  }
  EXPECT_EQ(gotovo, (std::set<int>{8, 9, 10, 11, 12}));
}

TEST(RandomLevelGenerator, AGridWithoutCellsGivesUpAtOnce) {
  Random r(1);
  Level l;
  EXPECT_FALSE(RandomLevelGenerator::Generate(l, 0, 5, {}, r));
  EXPECT_TRUE(l.elementsPairs.empty());
  // One cell never holds a pair: the generator stops after its hundred starts.
  EXPECT_FALSE(RandomLevelGenerator::Generate(l, 1, 1, {}, r));
  EXPECT_EQ(RandomLevelGenerator::poslednjiStartovi, RandomLevelGenerator::kNajviseStartova);
}

TEST(GridUtil, TheSearchGoesAroundUsedCellsAndTheWalkGoesAlongTheRowFirst) {
  // 0 1 2
  // 3 4 5
  // 6 7 8     a pair on the middle column
  Level::ElementsPair zid;
  zid.helpPath = {1, 4};
  std::vector<Level::ElementsPair> parovi{zid};
  EXPECT_EQ(GridUtil::GetGridPath(GridUtil::FindPath(parovi, 0, 2, 3, 3), 0, 2), (std::vector<int>{0, 3, 6, 7, 8, 5, 2}));
  EXPECT_TRUE(GridUtil::GetGridPath(GridUtil::FindPath(parovi, 0, 9, 3, 3), 0, 9).empty());
  zid.helpPath = {1, 4, 7};
  EXPECT_TRUE(GridUtil::GetGridPath(GridUtil::FindPath({zid}, 0, 2, 3, 3), 0, 2).empty());
  EXPECT_EQ(GridUtil::Walk(0, 8, 3), (std::vector<int>{1, 2, 5, 8}));
  EXPECT_EQ(GridUtil::Walk(8, 3, 3), (std::vector<int>{7, 6, 3}));
  EXPECT_EQ(GridUtil::CalculateDistanceBetween(0, 8, 3), 4);

  // An end at the front of its path grows at the front, the other at the back.
  Level::ElementsPair p;
  p.firstElement.index = 4;
  p.secondElement.index = 5;
  p.helpPath = {4, 5};
  GridUtil::ShiftToGridCell(p, true, 0, 3);
  EXPECT_EQ(p.helpPath, (std::vector<int>{0, 3, 4, 5}));
  EXPECT_EQ(p.firstElement.index, 0);
  GridUtil::ShiftToGridCell(p, false, 8, 3);
  EXPECT_EQ(p.helpPath, (std::vector<int>{0, 3, 4, 5, 8}));
  // Ties keep the earlier end.
  std::vector<Level::ElementsPair> dva{p, p};
  dva[1].firstElement.index = 2;
  auto blizu = GridUtil::GetClosePairElement(1, dva, 3);
  EXPECT_EQ(blizu.pair, 0);
  EXPECT_TRUE(blizu.first);
}

TEST(RandomLevelGenerator, PairsTakeTheirLooksFromTheSequencesInOrder) {
  RandomLevelGenerator::Izgled izgled;
  izgled.colorsSequence = {{1, 0, 0, 1}, {0, 0.5f, 1, 1}};
  izgled.spritesSequence = {"a", "b"};
  izgled.connectSpritesSequence = {"A"};
  izgled.defaultSprite = "d";
  Random r(5);
  Level::ElementsPair p;
  RandomLevelGenerator::SetElementPairAttributes(p, 1, izgled, r);
  EXPECT_EQ(p.color, (Color{0, 0.5f, 1, 1}));
  EXPECT_EQ(p.lineColor, p.color);
  EXPECT_EQ(p.numberColor, (Color{1, 0.5f, 0, 1}));
  EXPECT_EQ(p.sprite, "b");
  EXPECT_EQ(p.connectSprite, "d");
  for (int index : {2, -1}) {
    RandomLevelGenerator::SetElementPairAttributes(p, index, izgled, r);
    EXPECT_EQ(p.sprite, "d");
    EXPECT_EQ(p.color.a, 1);
    EXPECT_LE(p.color.r, 254 / 255.0f);
  }
}

class StarsRatingTest : public test::CoreTest {};

TEST_F(StarsRatingTest, ThreeStarsUpToTwiceTheCellsOneFromThreeTimes) {
  struct Slucaj {
    float vreme;
    int potezi;
    int zvezdice;
  } slucajevi[] = {{30, 20, 3}, {30.5f, 20, 2}, {50, 24, 2}, {50, 25, 1}, {0, 0, 3}, {100, 0, 1}};
  for (const auto& s : slucajevi) {
    SCOPED_TRACE(testing::Message() << s.vreme << " s, " << s.potezi << " moves on 25 cells");
    EXPECT_EQ(static_cast<int>(StarsRating::GetWinDialogStarsRating(s.vreme, s.potezi, 25)), s.zvezdice - 1);
  }
  // Two stars on a level of a 5-row mission add 2 x (500 + the level's number) to "LS".
  KeyStore::SetInt("LS", 7);
  EXPECT_EQ(StarsRating::GetLevelStarsRating(60, 0, 25, 5, 4), StarsRating::LevelStars::TWO);
  EXPECT_EQ(KeyStore::GetInt("LS"), 7 + 2 * 504);
}

}  // namespace
}  // namespace bamboo
