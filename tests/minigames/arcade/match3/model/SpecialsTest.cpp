// Striped fruits and their lines, the coins they pay, flowers, and bombs.
#include <gtest/gtest.h>

#include <algorithm>

#include "minigames/arcade/match3/Match3Board.h"

namespace bamboo::match3::test {
namespace {

using SpecialsTest = Match3Board;

// Sets the type and the stripe direction together and leaves the colour alone, so the fruit still
// chains with the neighbours it was painted to match.
void MakeStriped(Item* it, ItemsTypes t) {
  it->CurrentType = t;
  it->stripes = t;
}

// Counts the lines of one direction in the manager's event log. The log keeps growing, so tests
// that expect an exact count clear it just before drawing their chain.
int Lines(const LevelManager& lm, bool horizontal) {
  return int(std::count_if(lm.events.begin(), lm.events.end(), [&](const Match3Event& e) {
    return e.kind == EventKind::StripeLine && e.flag == horizontal;
  }));
}

TEST_F(SpecialsTest, AStripedFruitInTheChainClearsTheRowOfTheLastSquare) {
  Play(OpenBoard());
  Paint({"01234", "02341", "30412", "04123", "10002"});
  MakeStriped(At(1, 2), ItemsTypes::HORIZONTAL_STRIPPED);
  At(1, 2)->COLOR = 0;
  // The held pointers keep these fruits alive after they leave the board, so their removed flag
  // can still be read once new fruits have taken the squares.
  ItemPtr striped = Hold(1, 2);
  ItemPtr lastRowLeft = Hold(0, 4);
  ItemPtr lastRowRight = Hold(4, 4);
  std::vector<ItemPtr> stripedRow = {Hold(0, 2), Hold(2, 2), Hold(3, 2), Hold(4, 2)};
  lm.events.clear();
  // Seven fruits; the striped one is the third, the last stands in row 4.
  Chain({{0, 0}, {0, 1}, {1, 2}, {0, 3}, {1, 4}, {2, 4}, {3, 4}});
  Settle();
  EXPECT_TRUE(striped->removed);
  EXPECT_TRUE(lastRowLeft->removed) << "the whole row of the last square goes";
  EXPECT_TRUE(lastRowRight->removed);
  for (auto& it : stripedRow) EXPECT_FALSE(it->removed) << "the striped fruit's own row stays";
  // The single horizontal line is that of row 4. A second one would mean that the striped fruit
  // had also fired along its own row 2.
  EXPECT_EQ(Lines(lm, true), 1);
  EXPECT_EQ(Lines(lm, false), 0) << "the striped fruit itself goes without firing";
  EXPECT_EQ(lm.CoinsWon, 1);
}

TEST_F(SpecialsTest, AChainEndingOnAStripedFruitClearsItsRow) {
  Play(OpenBoard());
  Paint({"00012", "12304", "23410", "34120", "41230"});
  MakeStriped(At(4, 4), ItemsTypes::HORIZONTAL_STRIPPED);
  ItemPtr rowLeft = Hold(0, 4);
  ItemPtr above = Hold(0, 3);
  // Seven red fruits down to the striped one in the corner.
  Chain({{0, 0}, {1, 0}, {2, 0}, {3, 1}, {4, 2}, {4, 3}, {4, 4}}, false);
  // Passing false to Chain leaves the finger down, so the chain can be counted before the release
  // consumes it. All seven must have joined, or the row checked below would not be that of the
  // last square.
  ASSERT_EQ(lm.destroyAnyway.size(), 7u);
  lm.TouchReleased();
  Settle();
  EXPECT_TRUE(rowLeft->removed) << "the row of the last square";
  EXPECT_FALSE(above->removed);
}

// One vertical and one horizontal stripe are gathered. Two stripes fire two lines in each
// direction, four in all, and each striped fruit pays one coin, so the wallet goes from 40 to 42.
TEST_F(SpecialsTest, TwoStripesFireFourLinesAndPayTwoCoins) {
  KeyStore::SetInt("brojKoina", 40);
  Play(OpenBoard());
  Paint({"00012", "12341", "23412", "34123", "41234"});
  MakeStriped(At(0, 0), ItemsTypes::VERTICAL_STRIPPED);
  MakeStriped(At(1, 0), ItemsTypes::HORIZONTAL_STRIPPED);
  lm.events.clear();
  Chain({{0, 0}, {1, 0}, {2, 0}});
  Settle();
  EXPECT_EQ(Lines(lm, true), 2);
  EXPECT_EQ(Lines(lm, false), 2);
  EXPECT_EQ(lm.CoinsWon, 2);
  EXPECT_EQ(KeyStore::GetInt("brojKoina"), 42);
}

// The coin still counts as won in this run, while the stored wallet, already at 99,999,999, stays
// where it is.
TEST_F(SpecialsTest, CoinsStopAtTheWalletsCap) {
  KeyStore::SetInt("brojKoina", 99'999'999);
  Play(OpenBoard());
  Paint({"00012", "12341", "23412", "34123", "41234"});
  MakeStriped(At(0, 0), ItemsTypes::VERTICAL_STRIPPED);
  Chain({{0, 0}, {1, 0}, {2, 0}});
  Settle();
  EXPECT_EQ(lm.CoinsWon, 1);
  EXPECT_EQ(KeyStore::GetInt("brojKoina"), 99'999'999);
}

TEST_F(SpecialsTest, LinesCrackCagesAndSetOffStripedFruitsBothWays) {
  Play("MODE 0\nSIZE 5/3\nLIMIT 0/20\nCOLOR LIMIT 5\nSTARS 100000/200000/300000\nGETSTARS 1\nCAGE 8\n"
       "10 10 10 10 10\n13 10 10 13 10\n10 10 10 10 10\n");
  Paint({"00012", "12341", "23412"});
  // Both cages come from the level with 8 points; this one is lowered to 3 after the board is
  // built, so the same row line meets a strong and a weak cage.
  Sq(3, 1).SetCage(3);
  ItemPtr strongCage = Hold(0, 1);
  ItemPtr weakCage = Hold(3, 1);
  ItemPtr crossing = Hold(2, 1);
  MakeStriped(crossing.get(), ItemsTypes::HORIZONTAL_STRIPPED);
  // The chain ends above the striped fruit with a vertical stripe gathered: the column line sets
  // the horizontal fruit off, which fires a vertical line first and, when it goes, its own row.
  MakeStriped(At(0, 0), ItemsTypes::VERTICAL_STRIPPED);
  lm.events.clear();
  // The chain ends at (2, 0), so the gathered vertical stripe clears column 2 and meets the
  // horizontal fruit at (2, 1). That fruit's own row then reaches the cages at (0, 1) and (3, 1).
  Chain({{0, 0}, {1, 0}, {2, 0}});
  Settle();
  EXPECT_TRUE(crossing->removed);
  // These are lower bounds, so further lines fired during the cascade do not fail the test.
  EXPECT_GE(Lines(lm, true), 1) << "the crossed fruit's own row";
  EXPECT_GE(Lines(lm, false), 2) << "the gathered column, and the one the crossed fruit fires first";
  EXPECT_FALSE(strongCage->removed) << "a cage of 8 keeps its fruit";
  // The strong cage drops from 8 to 3, a loss of 5; the same loss is more than the weak cage's 3
  // points, so that one opens and its square becomes EMPTY.
  EXPECT_EQ(Sq(0, 1).cageHP, 3);
  EXPECT_TRUE(weakCage->removed) << "a cage of 3 breaks and its fruit goes";
  EXPECT_EQ(Sq(3, 1).type, SquareTypes::EMPTY);
}

// Both requests arrive before any step has run, while the fruit is still on its square. The score
// rises by 10 for one fruit, not by 20.
TEST_F(SpecialsTest, ADestroyRequestTwicePaysOnce) {
  Play(OpenBoard());
  ItemPtr it = Sq(2, 2).item;
  int before = LevelManager::Score;
  it->DestroyItem(true);
  it->DestroyItem(true);
  Settle();
  EXPECT_EQ(LevelManager::Score - before, 10);
}

TEST_F(SpecialsTest, AFlowerWhoseTargetIsChainedPicksAnotherAfterTheCascade) {
  Play(OpenBoard());
  Flower* f = lm.GetFlowerFromPool();
  ASSERT_NE(f, nullptr);
  f->StartFly(Vec3(2.4f, 2, 0), false);
  Step();
  Step();
  // The flower picks its target during the steps after takeoff, not in StartFly itself. From then
  // on the target carries its coming type in NextType, while CurrentType changes only on landing.
  ASSERT_NE(f->item, nullptr);
  ItemPtr first = f->item;
  EXPECT_TRUE(first->NextType == ItemsTypes::VERTICAL_STRIPPED || first->NextType == ItemsTypes::HORIZONTAL_STRIPPED);
  // The child takes it and two of its neighbours into a chain before the flower lands.
  std::vector<Square*> chain = {first->square};
  // The list of surrounding squares may repeat a square or contain the centre, so those already in
  // the chain are skipped.
  for (Square* n : lm.GetSquaresAround(*first->square))
    if (chain.size() < 3 && std::find(chain.begin(), chain.end(), n) == chain.end()) {
      n->item->COLOR = first->COLOR;
      chain.push_back(n);
    }
  // Puts the target in the middle. Its two neighbours need not touch each other, for example when
  // they stand left and right of it, but both touch the target.
  std::swap(chain[0], chain[1]);
  for (Square* s : chain) {
    lm.TouchHeld(s->item.get());
    Step();
  }
  // Makes sure the target really is in the chain; with fewer than three fruits the release would
  // cancel it and the flower would keep its first target.
  ASSERT_EQ(lm.destroyAnyway.size(), 3u);
  lm.TouchReleased();
  Settle();
  EXPECT_TRUE(first->removed);
  EXPECT_EQ(first->CurrentType, ItemsTypes::NONE) << "the first target went as a plain fruit";
  EXPECT_FALSE(f->shown) << "the flower landed";
  std::vector<ItemPtr> striped = lm.GetAllExtraItems();
  ASSERT_EQ(striped.size(), 1u) << "on a new target, after the cascade";
}

TEST_F(SpecialsTest, AFruitAFlowerIsFlyingToIsReplacedByAStripedOneWhenDestroyed) {
  Play(OpenBoard());
  ItemPtr target = Sq(3, 3).item;
  // Marking the fruit by hand puts it in the state of a flower's target, without a flower having
  // to fly.
  target->NextType = ItemsTypes::VERTICAL_STRIPPED;
  int colour = target->COLOR;
  target->DestroyItem(true, "", false, true);
  Run(0.6);
  ASSERT_NE(At(3, 3), nullptr);
  // The old fruit is still held by target, so its address cannot be reused, and a different
  // pointer proves that a new fruit stands here. It takes over the old colour and the promised
  // stripe.
  EXPECT_NE(At(3, 3), target.get());
  EXPECT_EQ(At(3, 3)->CurrentType, ItemsTypes::VERTICAL_STRIPPED);
  EXPECT_EQ(At(3, 3)->COLOR, colour);
}

// BOMBS 3/5 gives three bombs with five moves each. The limit of 30 is far above that, so in these
// tests the bombs run out first.
std::string BombLevel() {
  return "MODE 5\nSIZE 6/6\nLIMIT 0/30\nCOLOR LIMIT 5\nSTARS 100/200/300\nBOMBS 3/5\n";
}

// Three free plain fruits side by side, away from the bombs, in one fresh colour.
std::vector<Cell> FreeTriple(LevelManager& lm) {
  // Returns the first run of three found row by row, or an empty list when no row has one. On six
  // columns the start c goes from 0 to 3, so c + 2 stays on the board.
  for (int r = 0; r < lm.maxRows; ++r)
    for (int c = 0; c + 2 < lm.maxCols; ++c) {
      bool ok = true;
      for (int k = 0; k < 3; ++k) {
        Square* s = lm.GetSquare(c + k, r);
        // NextType is checked too, because a fruit that is about to change is still plain by its
        // CurrentType.
        ok = ok && s->item && s->item->CurrentType == ItemsTypes::NONE && s->item->NextType == ItemsTypes::NONE;
      }
      if (!ok) continue;
      // Colour 4 is cleared from the whole board before the three fruits get it, so no other fruit
      // shares their colour. Doing it afterwards would recolour the triple as well.
      for (auto& it : lm.items)
        if (it->COLOR == 4) it->COLOR = 3;
      for (int k = 0; k < 3; ++k) lm.GetSquare(c + k, r)->item->COLOR = 4;
      return {{c, r}, {c + 1, r}, {c + 2, r}};
    }
  return {};
}

TEST_F(SpecialsTest, ThreeBombsOfFiveMovesEndTheGameAfterFiveMoves) {
  Play(BombLevel());
  // Gives the bombs time to be placed and set up; the tests on this level look for them only after
  // this second.
  Run(1.0);
  std::vector<ItemPtr> bombs;
  for (auto& it : lm.GetItems())
    if (it->CurrentType == ItemsTypes::BOMB) bombs.push_back(it);
  ASSERT_EQ(bombs.size(), 3u);
  for (auto& b : bombs) {
    EXPECT_EQ(b->bombTimer, 5);
    EXPECT_TRUE(b->bombSetUp);
  }
  for (int move = 1; move <= 5; ++move) {
    SCOPED_TRACE(move);
    // Checked before every move, so a game that ends before the fifth move fails here.
    ASSERT_EQ(lm.gameStatus(), GameState::Playing);
    std::vector<Cell> triple = FreeTriple(lm);
    ASSERT_EQ(triple.size(), 3u);
    for (Cell c : triple) {
      lm.TouchHeld(At(c.col, c.row));
      Step();
    }
    lm.TouchReleased();
    Settle();
    // The timer shows 4, 3, 2 and 1 after the first four moves. After the fifth it is the game
    // over that is checked.
    if (move < 5) {
      EXPECT_EQ(bombs[0]->bombTimer, 5 - move);
    }
  }
  EXPECT_EQ(lm.gameStatus(), GameState::GameOver);
  // TargetBombs counts the defused bombs upward, so 0 means the bombs ran out and none was
  // collected.
  EXPECT_EQ(lm.TargetBombs, 0);
}

TEST_F(SpecialsTest, ABombInTheChainIsDefusedAndCountsForTheGoal) {
  Play(BombLevel());
  Run(1.0);
  ItemPtr bomb;
  for (auto& it : lm.GetItems())
    if (it->CurrentType == ItemsTypes::BOMB) bomb = it;
  ASSERT_TRUE(bomb);
  // Two fruits of the bomb's colour beside it.
  Square* s = bomb->square;
  std::vector<Cell> chain = {{s->col, s->row}};
  for (Square* n : lm.GetSquaresAround(*s)) {
    if (chain.size() == 3) break;
    // Only plain neighbours are recoloured, so that the chain holds exactly one bomb and no other
    // special fruit.
    if (n == s || !n->item || n->item->CurrentType != ItemsTypes::NONE) continue;
    if (std::any_of(chain.begin(), chain.end(), [&](Cell c) { return c.col == n->col && c.row == n->row; })) continue;
    n->item->COLOR = bomb->COLOR;
    chain.push_back({n->col, n->row});
  }
  ASSERT_EQ(chain.size(), 3u);
  // Through the bomb in the middle, both neighbours touch it.
  std::swap(chain[0], chain[1]);
  for (Cell c : chain) {
    lm.TouchHeld(At(c.col, c.row));
    Step();
  }
  ASSERT_EQ(lm.destroyAnyway.size(), 3u);
  lm.TouchReleased();
  Settle();
  EXPECT_TRUE(bomb->removed);
  EXPECT_EQ(lm.TargetBombs, 1);
}

TEST_F(SpecialsTest, RegeneratedBombsKeepTheTimersOfTheOldOnes) {
  Play(BombLevel());
  Run(1.0);
  std::vector<ItemPtr> bombs;
  for (auto& it : lm.GetItems())
    if (it->CurrentType == ItemsTypes::BOMB) bombs.push_back(it);
  ASSERT_EQ(bombs.size(), 3u);
  // Three different values in place of the equal starting timers, so that the check can tell
  // whether each one was handed on exactly once.
  lm.bombTimers = {4, 2, 3};
  // Deals the board again as if no move were left. Play is back within 1.1 seconds, and the
  // further wait lets the new bombs receive their timers.
  lm.NoMatches();
  Run(1.1);
  EXPECT_EQ(lm.gameStatus(), GameState::Playing);
  Run(2.2);
  std::vector<int> timers;
  for (auto& it : lm.GetItems())
    if (it->CurrentType == ItemsTypes::BOMB) timers.push_back(it->bombTimer);
  // The new bombs may stand in any order on the board, so the timers are compared sorted.
  std::sort(timers.begin(), timers.end());
  EXPECT_EQ(timers, (std::vector<int>{2, 3, 4}));
  // The old bombs must be gone; otherwise the timers read above could simply be theirs.
  for (auto& b : bombs) EXPECT_TRUE(b->removed);
}

}  // namespace
}  // namespace bamboo::match3::test
