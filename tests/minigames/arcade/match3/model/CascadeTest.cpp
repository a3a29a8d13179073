// Resolving a move: cages that hold or break, fruits that fall past holes, the refill from the
// top, praise for long chains, obstacles worn down by their neighbours, thriving growth and the
// regeneration of a board without moves.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "minigames/arcade/match3/Match3Board.h"

namespace bamboo::match3::test {
namespace {

using CascadeTest = Match3Board;

// A 5 × 3 board whose only cage stands at (1, 0) with the given hit points. The first star, at
// 100000, is far beyond what one short chain scores.
std::string CageRow(int hp) {
  return "MODE 4\nSIZE 5/3\nLIMIT 0/20\nCOLOR LIMIT 5\nSTARS 100000/200000/300000\nCAGE " + std::to_string(hp) +
         "\n10 13 10 10 10\n10 10 10 10 10\n10 10 10 10 10\n";
}

// A chain of three takes three hit points off the cage it crosses, so 3 - 3 = 0 breaks it and the
// fruit inside goes with the others.
TEST_F(CascadeTest, ACageOfThreeBreaksUnderAChainOfThree) {
  Play(CageRow(3));
  Paint({"00012", "12341", "23412"});
  // Holding the fruit and not its square lets the test read what became of it after the square has
  // changed.
  ItemPtr caged = Hold(1, 0);
  Chain({{0, 0}, {1, 0}, {2, 0}});
  Settle();
  EXPECT_TRUE(caged->removed);
  EXPECT_EQ(Sq(1, 0).type, SquareTypes::EMPTY);
  EXPECT_EQ(lm.TargetCages, 0);
}

// The same chain on a stronger cage leaves 5 - 3 = 2. The fruit was part of the chain, yet it
// survives and has to stay where it is.
TEST_F(CascadeTest, ACageOfFiveKeepsItsFruitWithTwoLeft) {
  Play(CageRow(5));
  Paint({"00012", "12341", "23412"});
  ItemPtr caged = Hold(1, 0);
  Chain({{0, 0}, {1, 0}, {2, 0}});
  Settle();
  EXPECT_FALSE(caged->removed);
  EXPECT_EQ(At(1, 0), caged.get());
  // A surviving fruit must fall asleep again, or it would still look chosen after the move.
  EXPECT_FALSE(caged->awaken);
  EXPECT_EQ(Sq(1, 0).cageHP, 2);
  EXPECT_EQ(Sq(1, 0).type, SquareTypes::WIREBLOCK);
  EXPECT_EQ(lm.TargetCages, 1);
  // Its neighbour in the chain had no cage, so that square now holds a different fruit.
  EXPECT_TRUE(At(0, 0) && At(0, 0) != caged.get());
}

TEST_F(CascadeTest, AFruitFallsPastAHole) {
  Play("MODE 0\nSIZE 3/4\nLIMIT 0/20\nCOLOR LIMIT 5\nSTARS 10000/20000/30000\nGETSTARS 1\n"
       "10 10 10\n00 10 10\n10 10 10\n10 10 10\n");
  // The dot stands for the hole at (0, 1), where no fruit can be painted.
  Paint({"123", ".41", "234", "000"});
  ItemPtr top = Hold(0, 0);
  ItemPtr above = Hold(0, 2);
  // Only the bottom row goes. In column 0 the fruit of row 2 drops to row 3, which frees row 2 for
  // the one above the hole.
  Chain({{0, 3}, {1, 3}, {2, 3}});
  Settle();
  EXPECT_EQ(At(0, 3), above.get());
  EXPECT_EQ(At(0, 2), top.get()) << "from row 0 over the hole in row 1 to row 2";
  // The square's item alone would not show that the fall has finished, so the drawn position is
  // checked as well.
  EXPECT_NEAR(top->position.y, Sq(0, 2).position.y, 1e-3);
  ASSERT_NE(At(0, 0), nullptr) << "the top square is refilled";
  EXPECT_EQ(At(0, 1), nullptr);
}

TEST_F(CascadeTest, ThreeFruitsGoneMeanThreeNewOnesFromAbove) {
  Play(OpenBoard());
  Paint({"12341", "23412", "34123", "41234", "00012"});
  // New fruits are told from old ones by id: each one dealt after this point has a higher id than
  // the highest on the board now.
  const int lastOld = std::max_element(lm.items.begin(), lm.items.end(), [](auto& a, auto& b) { return a->id < b->id; })
                          ->get()
                          ->id;
  std::map<int, float> startHeights;  // how high above its square each new fruit first stood
  Chain({{0, 4}, {1, 4}, {2, 4}});
  for (int i = 0; i < 60 * 3; ++i) {
    // The height is read before each step and stored only once per fruit, so later falling does
    // not overwrite the starting value.
    for (auto& it : lm.items)
      if (it->id > lastOld && !startHeights.count(it->id))
        startHeights[it->id] = it->position.y - it->square->position.y;
    Step();
  }
  Settle();
  int fresh = 0;
  for (auto& it : lm.items)
    if (it->id > lastOld) {
      ++fresh;
      // The chain emptied row 4, so in each of the three columns four old fruits move down by one
      // and only row 0 is left to fill.
      EXPECT_EQ(it->square->row, 0) << "new fruits come in at the top";
    }
  EXPECT_EQ(fresh, 3);
  ASSERT_EQ(startHeights.size(), 3u);
  for (auto [id, h] : startHeights) EXPECT_FLOAT_EQ(h, 3.0f);
  EXPECT_EQ(Count(EventKind::Praise), 0);
  // 25 - 3 + 3: the list holds no destroyed fruit once the board has settled.
  EXPECT_EQ(lm.items.size(), 25u);
}

TEST_F(CascadeTest, LongChainsArePraised) {
  // A chain of six earns word 0 and one of twelve word 2. The same lengths give 6 / 6 = 1 and 12 /
  // 6 = 2 flowers.
  struct Case {
    std::vector<Cell> chain;
    int word;
  } cases[] = {
      {{{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}, {4, 1}}, 0},
      {{{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}, {4, 1}, {3, 1}, {2, 1}, {1, 1}, {0, 1}, {0, 2}, {1, 2}}, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.chain.size());
    Play(OpenBoard());
    // Three rows of one colour let the longer chain snake back and forth, while the rows below
    // cannot join it.
    Paint({"00000", "00000", "00000", "11111", "22222"});
    lm.events.clear();
    // Each fruit is held for one step and then released. The flowers are counted 0.8 s later,
    // before Settle runs the cascade to its end.
    for (Cell cell : c.chain) {
      lm.TouchHeld(At(cell.col, cell.row));
      Step();
    }
    lm.TouchReleased();
    Run(0.8);
    int flying = 0;
    for (auto& f : lm.flowersPool) flying += f->shown;
    EXPECT_EQ(flying, int(c.chain.size() / 6)) << "a flower from every sixth fruit";
    Settle();
    ASSERT_EQ(Count(EventKind::Praise), 1);
    EXPECT_TRUE(HasEvent(EventKind::Praise, c.word));
    // Both cases share one manager, so the level is shut down before the next one is played.
    lm.OnDisable();
    lm.events.clear();
  }
}

TEST_F(CascadeTest, AnIngredientThatReachesTheBottomIsCollectedInTheSameMove) {
  // The first star needs 10 points and three fruits bring 30, so the score cannot hold back the
  // win once the mushroom is in.
  Play("MODE 1\nSIZE 5/5\nLIMIT 0/20\nCOLOR LIMIT 5\nSTARS 10/20/30\nCOLLECT COUNT 1\nCOLLECT ITEMS 2\n");
  Paint({"12341", "23412", "34123", "41234", "00012"});
  ItemPtr mushroom = Hold(1, 3);
  // The argument is the goal entry, not the collectable: entry 0 was named by COLLECT ITEMS 2, the
  // Mushroom.
  mushroom->SetIngr(0);
  ASSERT_EQ(lm.level.ingrTarget[0].name, "Mushroom");
  // The chain under it: it falls onto the bottom row and goes to its goal slot.
  Chain({{0, 4}, {1, 4}, {2, 4}});
  // The loop ends as soon as the state leaves Playing, so the last check sees what the landing led
  // to and not a later state. Five seconds is the most it waits.
  for (int i = 0; i < 60 * 5 && lm.gameStatus() == GameState::Playing; ++i) Step();
  EXPECT_TRUE(mushroom->removed);
  EXPECT_EQ(lm.level.ingrTarget[0].count, 0);
  EXPECT_EQ(lm.moveID, 1);
  EXPECT_EQ(lm.gameStatus(), GameState::PreWinAnimations) << "the goal is checked when the piece lands";
}

TEST_F(CascadeTest, BlockLayersGoOneAtATimeAfterTheirCage) {
  Play("MODE 3\nSIZE 3/3\nLIMIT 0/20\nCOLOR LIMIT 5\nSTARS 100000/200000/300000\nCAGE 1\n10 63 10\n10 10 10\n10 10 10\n");
  Square& s = Sq(1, 0);
  // The score is static and not tied to this test's level, so only the difference is compared.
  int scoreBefore = LevelManager::Score;
  // Move 0 takes the cage, move 1 the upper layer and move 2 the last one.
  for (int move = 0; move < 3; ++move) {
    // The refill brings colours the test does not choose, so the board is painted again before
    // each chain.
    Paint({"000", "123", "231"});
    Chain({{0, 0}, {1, 0}, {2, 0}});
    Settle();
    if (move == 0) {
      EXPECT_EQ(s.type, SquareTypes::BLOCK) << "the cage breaks first";
      EXPECT_EQ(s.block.size(), 2u);
      EXPECT_EQ(lm.targetBlocks, 2);
    }
    if (move == 1) {
      EXPECT_EQ(lm.targetBlocks, 1);
    }
  }
  EXPECT_EQ(s.type, SquareTypes::EMPTY);
  EXPECT_TRUE(s.block.empty());
  EXPECT_EQ(lm.targetBlocks, 0);
  // Nine fruits, a cage and two block layers.
  EXPECT_EQ(LevelManager::Score - scoreBefore, 9 * 10 + 100 + 2 * 100);
}

TEST_F(CascadeTest, SolidBlocksWearDownBesideDestroyedFruitsAndUndestroyableOnesNever) {
  Play("MODE 0\nSIZE 4/3\nLIMIT 0/20\nCOLOR LIMIT 5\nSTARS 100000/200000/300000\nGETSTARS 1\n"
       "15 17 10 10\n10 10 10 10\n10 10 10 10\n");
  Paint({"..12", "0000", "1234"});
  EXPECT_EQ(Sq(0, 0).block.size(), 2u);
  // The chain runs just under both obstacles, so each has a destroyed fruit beside it.
  Chain({{0, 1}, {1, 1}, {2, 1}});
  Settle();
  EXPECT_EQ(Sq(0, 0).type, SquareTypes::SOLIDBLOCK) << "the upper of two solid layers went";
  ASSERT_EQ(Sq(0, 0).block.size(), 1u);
  // The upper layer carries the second sprite, so its absence shows that the lower layer is the
  // one left.
  EXPECT_FALSE(Sq(0, 0).block[0].secondSprite);
  EXPECT_EQ(Sq(1, 0).type, SquareTypes::UNDESTROYABLE);
  EXPECT_EQ(At(1, 0), nullptr);
  EXPECT_EQ(At(0, 0), nullptr);
  // Nothing falls in from above them: the square under the undestroyable block was filled by a
  // slide from the upper right; the one under the solid block has no square up and beside it
  // that could slide in, and stays empty.
  EXPECT_NE(At(1, 1), nullptr);
  EXPECT_EQ(At(0, 1), nullptr);
}

TEST_F(CascadeTest, AThrivingBlockGrowsIntoOnePlainFruitAtMostPerMove) {
  Play("MODE 0\nSIZE 5/5\nLIMIT 0/40\nCOLOR LIMIT 5\nSTARS 100000/200000/300000\nGETSTARS 1\n"
       "10 10 10 10 10\n10 10 10 10 10\n10 10 10 10 10\n10 10 10 10 10\n18 10 10 10 18\n");
  int thriving = 2;
  for (int move = 0; move < 10; ++move) {
    Paint({"00000"});
    Chain({{1, 0}, {2, 0}, {3, 0}});
    Settle();
    int now = 0;
    for (Square* s : lm.GetSquares()) now += s->type == SquareTypes::THRIVING;
    // Growth depends on a roll, so the count may also stay as it is. Only the rise within one move
    // has a limit.
    EXPECT_LE(now - thriving, 1) << "move " << move;
    thriving = now;
  }
  EXPECT_GT(thriving, 2) << "one roll in five wins: over ten moves it grows";
}

TEST_F(CascadeTest, ABoardWithoutMovesIsDealtAgain) {
  Play("MODE 0\nSIZE 3/3\nLIMIT 0/20\nCOLOR LIMIT 5\nSTARS 100000/200000/300000\nGETSTARS 1\n");
  // Colours 0 to 3 appear twice and colour 4 once, so no chain of three can exist wherever the
  // fruits stand.
  Paint({"012", "340", "123"});
  // The copied list keeps the old fruits within reach after the board has dealt new ones.
  std::vector<ItemPtr> old = lm.items;
  ASSERT_FALSE(lm.HasPossibleChain());
  lm.events.clear();
  // Play started with Play(); the plain search looks a second later.
  Run(1.1);
  EXPECT_EQ(Count(EventKind::NoMoreMatches), 1);
  EXPECT_EQ(lm.gameStatus(), GameState::RegenLevel);
  Run(1.05);
  EXPECT_EQ(lm.gameStatus(), GameState::Playing);
  for (Cell c : {Cell{0, 0}, Cell{2, 2}}) {
    ASSERT_NE(At(c.col, c.row), nullptr);
    // The new deal does not wait for the old fruits to fade, so two opposite corners are already
    // compared with the old list.
    EXPECT_EQ(std::find(old.begin(), old.end(), Sq(c.col, c.row).item), old.end()) << "a new fruit at once";
  }
  Run(1.1);
  for (auto& o : old) EXPECT_TRUE(o->removed) << "the old ones fade out and go";
}

}  // namespace
}  // namespace bamboo::match3::test
