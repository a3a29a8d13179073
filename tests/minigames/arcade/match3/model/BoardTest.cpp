// The board built from a level file: squares and their layers, holes, the frame, the first fill
// and the board queries.
#include <gtest/gtest.h>

#include <algorithm>

#include "minigames/arcade/match3/Match3Board.h"

namespace bamboo::match3::test {
namespace {

using BoardTest = Match3Board;

// A cell is two digits. The first gives the ground and its block layers, the second what stands on
// it, so 63 is two layers with a cage on top and 18 a plain square with a thriving block.
TEST_F(BoardTest, CellsBuildSquaresLayersAndTargets) {
  Play("MODE 3\nSIZE 4/2\nLIMIT 0/10\nCOLOR LIMIT 4\nSTARS 10/20/30\nCAGE 3\n10 20 63 18\n04 10 10 10\n");
  EXPECT_EQ(Sq(0, 0).type, SquareTypes::EMPTY);
  EXPECT_TRUE(Sq(0, 0).block.empty());
  EXPECT_EQ(Sq(1, 0).type, SquareTypes::BLOCK);
  EXPECT_EQ(Sq(1, 0).block.size(), 1u);
  Square& caged = Sq(2, 0);
  EXPECT_EQ(caged.type, SquareTypes::WIREBLOCK);
  // The next line reads index 1, so a list too short has to stop the test here.
  ASSERT_EQ(caged.block.size(), 3u) << "two block layers under the cage";
  EXPECT_TRUE(caged.block[1].secondSprite);
  EXPECT_EQ(caged.cageHP, 3);
  EXPECT_EQ(Sq(3, 0).type, SquareTypes::THRIVING);
  EXPECT_EQ(At(3, 0), nullptr) << "no fruit grows on a thriving block";
  // One layer from cell 20 and two from cell 63 make 3. The thriving block and the hole add
  // nothing to the goal.
  EXPECT_EQ(lm.targetBlocks, 3);
  EXPECT_EQ(lm.TargetCages, 1);

  EXPECT_EQ(Sq(0, 1).type, SquareTypes::NONE) << "\"04\" is a hole";
  EXPECT_TRUE(Sq(0, 1).block.empty()) << "its solid block is not built";
  EXPECT_EQ(At(0, 1), nullptr);
  // The plain, block and caged squares all get a fruit in the first fill. Neither layers nor a
  // cage keep it out.
  for (Cell c : {Cell{0, 0}, Cell{1, 0}, Cell{2, 0}, Cell{1, 1}, Cell{3, 1}}) EXPECT_NE(At(c.col, c.row), nullptr);
}

TEST_F(BoardTest, SquaresStandOnAChessboardAndTheRootIsCentred) {
  Play(OpenBoard());
  // Rows run downwards, so y is negative: column 2, row 3 stands at (2.4, -3.6, 0).
  EXPECT_EQ(Sq(2, 3).position, Vec3(2 * 1.2f, -3 * 1.2f, 0));
  // In these three squares the shade follows column plus row: 4 is even and keeps the template's
  // shade, 3 is odd and gets the second one.
  EXPECT_FALSE(Sq(4, 0).secondShade) << "the top-right square keeps the template's shade";
  EXPECT_TRUE(Sq(3, 0).secondShade);
  EXPECT_FALSE(Sq(3, 1).secondShade);
  // Five columns give -4 + 0.8 = -3.2 here, and the height below is 5 / 1.4, about 3.57.
  EXPECT_FLOAT_EQ(lm.fieldX0, -5 * 1.6f * 0.5f + 0.8f);
  EXPECT_FLOAT_EQ(lm.fieldY0, 5 / 1.4f);
}

TEST_F(BoardTest, FrameFollowsTheEdgesAndTheHoles) {
  // A 3 × 3 board with a hole in the middle.
  Play("MODE 0\nSIZE 3/3\nLIMIT 0/5\nCOLOR LIMIT 4\nSTARS 10/20/30\nGETSTARS 1\n10 10 10\n10 00 10\n10 10 10\n");
  // Several pieces can belong to one square, so they are counted by square and sprite together.
  auto count = [&](int col, int row, int sprite) {
    return std::count_if(lm.outlines.begin(), lm.outlines.end(),
                         [&](const OutlinePiece& p) { return p.col == col && p.row == row && p.sprite == sprite; });
  };
  EXPECT_EQ(count(0, 0, 3), 2) << "a corner is visited by two edges";
  EXPECT_EQ(count(0, 1, 1), 1) << "the left edge";
  EXPECT_EQ(count(1, 2, 1), 1) << "the bottom edge";
  EXPECT_EQ(count(1, 1, 2), 4) << "a hole with squares all round gets four inner corners";
  // The hole gets only its inner corners. A straight piece here would draw an edge twice.
  EXPECT_EQ(count(1, 1, 1), 0);
  // The search ignores the sprite and takes the first piece listed for the square.
  auto left = std::find_if(lm.outlines.begin(), lm.outlines.end(),
                           [](const OutlinePiece& p) { return p.col == 0 && p.row == 1; });
  EXPECT_EQ(left->offset, Vec2(-0.83f, 0));
}

TEST_F(BoardTest, QueriesClampOrRefuseOutsideTheBoard) {
  Play(OpenBoard());
  // The last argument chooses the answer outside the board: false gives null, true moves each
  // coordinate to the nearest edge.
  EXPECT_EQ(lm.GetSquare(-1, 0, false), nullptr);
  EXPECT_EQ(lm.GetSquare(5, 0, false), nullptr);
  EXPECT_EQ(lm.GetSquare(-1, 0, true), &Sq(0, 0));
  EXPECT_EQ(lm.GetSquare(9, 9, true), &Sq(4, 4));
  auto around = lm.GetSquaresAround(Sq(0, 0));
  // The list keeps nine entries even in a corner, so callers must expect the same square more than
  // once.
  ASSERT_EQ(around.size(), 9u);
  EXPECT_EQ(around[0], &Sq(0, 0)) << "clamped into the board, so edge squares repeat";
  EXPECT_EQ(around[8], &Sq(1, 1));
  EXPECT_EQ(lm.GetRowSquare(2).size(), 5u);
  EXPECT_EQ(lm.GetColumn(3)[4].get(), At(3, 4));
}

TEST_F(BoardTest, RandomFruitsAreOnlyPlainFreeOnes) {
  Play("MODE 4\nSIZE 4/1\nLIMIT 0/5\nCOLOR LIMIT 4\nSTARS 10/20/30\nCAGE 2\n13 13 10 10\n");
  // Asking for more fruits than qualify gives a shorter list: five are wanted, two of the four are
  // free.
  std::vector<ItemPtr> picked = lm.GetRandomItems(5);
  ASSERT_EQ(picked.size(), 2u) << "caged fruits are never picked";
  EXPECT_EQ(picked[0].get(), At(2, 0));
  EXPECT_EQ(picked[1].get(), At(3, 0));
  // A fruit with a pending kind no longer counts as plain, which leaves only the one at (3, 0).
  At(2, 0)->NextType = ItemsTypes::HORIZONTAL_STRIPPED;
  EXPECT_EQ(lm.GetRandomItems(2).size(), 1u) << "nor one about to change kind";
  EXPECT_TRUE(lm.GetRandomItems(0).empty());
}

// Two neighbours rule out at most two colours, so three colours always leave one to deal. With
// fewer, the rule could not hold everywhere.
TEST_F(BoardTest, NewFruitsAvoidTheColoursOfTheirNeighbours) {
  // With three colours, each fruit of the first fill differs from the fruit left of it and below
  // it, which were dealt before it.
  Play("MODE 0\nSIZE 6/6\nLIMIT 0/5\nCOLOR LIMIT 3\nSTARS 10/20/30\nGETSTARS 1\n");
  for (int c = 0; c < 6; ++c)
    for (int r = 0; r < 6; ++r) {
      SCOPED_TRACE(testing::Message() << c << "," << r);
      ASSERT_NE(At(c, r), nullptr);
      EXPECT_GE(At(c, r)->COLOR, 0);
      EXPECT_LT(At(c, r)->COLOR, 3);
      if (c > 0) {
        EXPECT_NE(At(c, r)->COLOR, At(c - 1, r)->COLOR);
      }
      if (r < 5) {
        EXPECT_NE(At(c, r)->COLOR, At(c, r + 1)->COLOR);
      }
    }
}

}  // namespace
}  // namespace bamboo::match3::test
