// The chain the child draws: same colour, eight neighbours, stepping back, lit fruits, and what a
// release does to moves.
#include <gtest/gtest.h>

#include "minigames/arcade/match3/Match3Board.h"

namespace bamboo::match3::test {
namespace {

using ChainTest = Match3Board;

TEST_F(ChainTest, OnlyTouchingFruitsOfTheChainsColourJoin) {
  Play(OpenBoard());
  Paint({"01000", "10000", "00000", "00000", "00000"});
  // Red (0) at (0,0), blue at (1,0), red diagonally at (1,1): the blue one is passed over.
  Chain({{0, 0}, {1, 0}, {1, 1}}, false);
  ASSERT_EQ(lm.destroyAnyway.size(), 2u);
  EXPECT_EQ(lm.destroyAnyway[1].get(), At(1, 1)) << "diagonals count as neighbours";
  EXPECT_TRUE(At(1, 1)->awaken);
  // Two squares away: not added, and the distance is forgotten.
  lm.TouchReleased();
  Step();
  Chain({{0, 2}, {2, 2}}, false);
  EXPECT_EQ(lm.destroyAnyway.size(), 1u);
  EXPECT_EQ(lm.offset, 0);
}

TEST_F(ChainTest, SteppingBackRemovesOnlyTheLastFruit) {
  Play(OpenBoard());
  Paint({"00000", "00000", "00000", "00000", "00000"});
  Chain({{0, 0}, {1, 0}, {2, 0}, {3, 0}}, false);
  Chain({{2, 0}}, false);
  ASSERT_EQ(lm.destroyAnyway.size(), 3u);
  EXPECT_FALSE(At(3, 0)->awaken) << "the fruit left behind sleeps again";
  Chain({{0, 0}}, false);
  EXPECT_EQ(lm.destroyAnyway.size(), 3u) << "going back further removes nothing";
}

TEST_F(ChainTest, AChainOfTwoUsesNoMove) {
  Play(OpenBoard("", 10));
  Paint({"00111", "22222", "33333", "44444", "00000"});
  Chain({{0, 0}, {1, 0}});
  EXPECT_EQ(lm.Limit, 10);
  EXPECT_EQ(lm.moveID, 0);
  EXPECT_TRUE(lm.destroyAnyway.empty());
  EXPECT_FALSE(At(0, 0)->awaken);
  EXPECT_FALSE(At(1, 0)->awaken);
  EXPECT_FALSE(lm.dragBlocked);

  Chain({{2, 0}, {3, 0}, {4, 0}});
  EXPECT_EQ(lm.Limit, 9) << "three fruits use one move";
  EXPECT_EQ(lm.moveID, 1);
  EXPECT_TRUE(lm.dragBlocked) << "until the cascade is over";
  Settle();
  EXPECT_FALSE(lm.dragBlocked);
}

TEST_F(ChainTest, EverySixthFruitIsLitAndACagedOnePushesItOn) {
  Play("MODE 0\nSIZE 5/5\nLIMIT 0/20\nCOLOR LIMIT 5\nSTARS 100000/200000/300000\nGETSTARS 1\nCAGE 9\n"
       "10 10 10 10 10\n10 10 10 10 13\n10 10 10 10 10\n10 10 10 10 10\n10 10 10 10 10\n");
  Paint({"00000", "00000", "00000", "00000", "00000"});
  // The sixth fruit stands in the cage at (4,1): the seventh is lit instead.
  Chain({{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}, {4, 1}, {3, 1}, {2, 1}}, false);
  EXPECT_FALSE(At(4, 1)->lit);
  EXPECT_TRUE(At(3, 1)->lit);
  EXPECT_FALSE(At(2, 1)->lit);
  lm.TouchReleased();
  Step();

  Settle();
  Paint({"00000", "00000", "00000", "00000", "00000"});
  Chain({{0, 2}, {1, 2}, {2, 2}, {3, 2}, {4, 2}, {4, 3}}, false);
  EXPECT_TRUE(At(4, 3)->lit) << "on a plain square the sixth is lit";
}

TEST_F(ChainTest, LongChainsReportTheirMissions) {
  Play(OpenBoard());
  Paint({"00000", "00000", "00000", "00000", "00000"});
  lm.events.clear();
  Chain({{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}, {4, 1}, {3, 1}, {2, 1}, {1, 1}, {0, 1}});
  std::vector<int> missions;
  for (auto& e : lm.events)
    if (e.kind == EventKind::Mission) missions.push_back(e.value);
  EXPECT_EQ(missions, (std::vector<int>{37, 4}));
}

}  // namespace
}  // namespace bamboo::match3::test
