// Every level file the game ships: numbered from 1 without gaps, each one read and built, together
// using every square, obstacle, goal and limit kind, and each one playable to its end by a child
// who takes any chain it sees.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "engine/kernel/Engine.h"
#include "minigames/arcade/match3/Match3Board.h"

namespace bamboo::match3::test {
namespace {

namespace fs = std::filesystem;

fs::path LevelsDir() { return fs::path(DefaultResourceRoot()) / "Connect3" / "Levels"; }

std::string ReadFile(const fs::path& p) {
  std::ifstream in(p);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

int ShippedCount() {
  // Counts upward from 1.txt and stops at the first number that is missing, so a gap hides every
  // file behind it: with 1, 2 and 4 present the result is 2.
  int n = 0;
  while (fs::exists(LevelsDir() / (std::to_string(n + 1) + ".txt"))) ++n;
  return n;
}

// The count ends at the first gap, so the floor of 30 also proves that levels 1 to 30 are all
// there.
TEST(ShippedLevels, AtLeastThirtyWithoutGapsTogetherUsingEveryKind) {
  const int count = ShippedCount();
  EXPECT_GE(count, 30);
  std::set<int> targets, limits, blocks, obstacles, goalStars;
  bool itemsAllColoursDealt = true;
  LevelSettings carried;
  const std::vector<CollectedIngredients> collectables = {
      {"Bamboo", "Bamboo", false, 0}, {"Acorn", "Acorn", false, 0}, {"Mushroom", "Mushroom", false, 0},
      {"Honey", "Honey", false, 0}};
  for (int n = 1; n <= count; ++n) {
    SCOPED_TRACE("level " + std::to_string(n));
    std::string error;
    // Each file is read into a copy of the settings the previous level ended with, so whatever the
    // reader leaves untouched carries over. The collected items are the exception: they are
    // emptied first, so one level's fruit goal cannot show up in the next.
    LevelSettings l = carried;
    l.collectItems = {};
    // An unreadable file stops the whole test, because the levels after it would start from
    // settings that were never completed.
    ASSERT_TRUE(LevelFile::Read(ReadFile(LevelsDir() / (std::to_string(n) + ".txt")), l, collectables, error))
        << error;
    carried = l;
    targets.insert(int(l.target));
    limits.insert(int(l.limitType));
    if (l.target == Target::SCORE) goalStars.insert(int(l.starsTargetCount));
    EXPECT_LE(l.star1, l.star2);
    EXPECT_LE(l.star2, l.star3);
    EXPECT_GT(l.star1, 0);
    for (const SquareBlocks& c : l.levelSquaresFile) {
      blocks.insert(c.block);
      // The obstacle number is recorded only for squares that are there to carry one; for a hole
      // it is ignored.
      if (c.block == 1 || c.block == 2 || c.block == 6) obstacles.insert(c.obstacle);
    }
    if (l.target == Target::ITEMS)
      for (int v : l.collectItems) itemsAllColoursDealt &= v <= l.colorLimit;
    // A goal that asks for nothing would be met at once, so each kind must bring its own amount or
    // list. A score goal has no such amount, and its stars are checked above.
    switch (l.target) {
      case Target::BLOCKS: EXPECT_GT(l.targetBlocks, 0); break;
      case Target::CAGES: EXPECT_GT(l.TargetCages, 0); break;
      case Target::BOMBS: EXPECT_GT(l.bombsCollect, 0); break;
      case Target::COLLECT:
      case Target::ITEMS: EXPECT_FALSE(l.ingrTarget.empty()); break;
      case Target::SCORE: break;
    }
  }
  // The sets are compared for equality, so a kind that no level uses fails here, and so does a
  // number that is not listed.
  EXPECT_EQ(targets, (std::set<int>{0, 1, 2, 3, 4, 5})) << "every goal";
  EXPECT_EQ(limits, (std::set<int>{0, 1})) << "moves and time";
  EXPECT_EQ(goalStars, (std::set<int>{1, 2, 3})) << "score goals of one, two and three stars";
  EXPECT_EQ(blocks, (std::set<int>{0, 1, 2, 6})) << "holes, plain squares, one and two block layers";
  EXPECT_EQ(obstacles, (std::set<int>{0, 3, 4, 5, 7, 8})) << "cages, one and two solid layers, stones, bushes";
  EXPECT_TRUE(itemsAllColoursDealt) << "a fruit goal asks only for colours the level deals";
}

class ShippedLevelsPlay : public Match3Board, public ::testing::WithParamInterface<int> {};

TEST_P(ShippedLevelsPlay, EndsInAWinOrALossWithoutGettingStuck) {
  const int n = GetParam();
  for (int i = 1; i <= ShippedCount(); ++i) files[i] = ReadFile(LevelsDir() / (std::to_string(i) + ".txt"));
  // The level to open is taken from the store when the manager starts, so this has to be written
  // before Start; the check on currentLevel below confirms it was picked up.
  KeyStore::SetInt("OpenLevel", n);
  lm.Start();
  Step();
  ASSERT_EQ(lm.gameStatus(), GameState::WaitForPopup) << "level " << n << " is built";
  ASSERT_EQ(lm.currentLevel, n);
  // A built board waits in WaitForPopup and takes no chains until this call ends the opening
  // animation.
  lm.EndAnimGamField();
  int moves = 0;
  // A bound on passes, not on moves: a pass that finds no chain uses one up as well, so a level
  // that never ends cannot hang the test.
  for (int move = 0; move < 80; ++move) {
    Settle();
    Run(1.2);  // time for the plain search to see a board without moves
    // Such a board is dealt again within a second.
    for (int i = 0; i < 60 * 3 && lm.gameStatus() == GameState::RegenLevel; ++i) Step();
    // Leaves the loop on any status but Playing: a win under way, a loss, or a new deal that has
    // still not finished after 180 steps, which then fails the check on the end status.
    if (lm.gameStatus() != GameState::Playing) break;
    std::vector<Cell> chain = FindChain(lm, 10);
    if (chain.empty()) continue;
    for (Cell c : chain) {
      lm.TouchHeld(At(c.col, c.row));
      // A step after each touch lets the board take that fruit into the chain before the finger
      // reaches the next one.
      Step();
    }
    lm.TouchReleased();
    Step();
    ++moves;
  }
  // A level ends: won (its win sequence runs), or lost when its moves, its time or a bomb ran out.
  for (int i = 0; i < 60 * 30 && lm.gameStatus() == GameState::Playing; ++i) Step();
  // Must follow the wait above, since a win goes from Playing through PreWinAnimations to
  // WaitForPopup. Both waits stop after 1800 steps, so a stuck level is reported by the check
  // below.
  for (int i = 0; i < 60 * 30 && lm.gameStatus() == GameState::PreWinAnimations; ++i) Step();
  const GameState end = lm.gameStatus();
  EXPECT_TRUE(end == GameState::GameOver || end == GameState::WaitForPopup) << Name(end);
  // WaitForPopup was also the status before play began, so the banner flag is what shows that this
  // one belongs to a win.
  if (end == GameState::WaitForPopup) {
    EXPECT_TRUE(lm.preCompleteBanner);
  }
  // Winning is not required; the outcome and the number of moves only go into the test report, for
  // judging how hard a level is.
  RecordProperty("won", end == GameState::WaitForPopup ? 1 : 0);
  RecordProperty("moves", moves);
}

// Range leaves out its end, hence the + 1: 30 files give levels 1 to 30. With no files there would
// be no play tests at all, which the floor of 30 in the first test catches.
INSTANTIATE_TEST_SUITE_P(EveryLevel, ShippedLevelsPlay, ::testing::Range(1, ShippedCount() + 1));

}  // namespace
}  // namespace bamboo::match3::test
