// The hint search on boards painted by hand: which triples it finds, when the hint plays, and that
// a board without a hinted move is dealt again.
#include <gtest/gtest.h>

#include <algorithm>

#include "minigames/arcade/match3/Match3Board.h"
#include "minigames/arcade/match3/model/TipsManager.h"

namespace bamboo::match3::test {
namespace {

// Six colours are allowed because the painted boards use the digits 0 to 5. The file has no cell
// rows, so every square is plain.
constexpr const char* kLevel = "MODE 0\nSIZE 4/4\nLIMIT 0/20\nCOLOR LIMIT 6\nSTARS 100000/200000/300000\nGETSTARS 1\n";

// The hint manager works on the fixture's own level manager. Its search is read through GetCombine
// and its wobble through the item events named "tip".
class HintsTest : public Match3Board {
 protected:
  // The hints are installed before the level plays, as the scene does.
  TipsManager tips{lm};

  // A fruit that wobbles twice is listed twice, so tests clear the events before the stretch they
  // measure.
  std::vector<int> Tips() const {
    std::vector<int> ids;
    for (auto& e : lm.events)
      if (e.kind == EventKind::ItemTrigger && e.name == "tip") ids.push_back(e.itemId);
    return ids;
  }
  std::vector<Cell> Found() {
    std::vector<Cell> cells;
    for (auto& it : tips.GetCombine()) cells.push_back({it->square->col, it->square->row});
    return cells;
  }
};

// Compares the cells as sets, since the search may list a triple in another order. The copies are
// sorted, not the caller's lists, and lists of different length are unequal.
bool Same(std::vector<Cell> a, std::vector<Cell> b) {
  auto less = [](Cell x, Cell y) { return x.col != y.col ? x.col < y.col : x.row < y.row; };
  std::sort(a.begin(), a.end(), less);
  std::sort(b.begin(), b.end(), less);
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](Cell x, Cell y) { return x.col == y.col && x.row == y.row; });
}

TEST_F(HintsTest, TriplesOfEachShapeAreFound) {
  struct Slucaj {
    const char* name;
    std::initializer_list<std::string> board;
    std::vector<Cell> hint;  // empty: none found
  } slucajevi[] = {
      {"a diagonal down to the right", {"0123", "4012", "3401", "2345"}, {{0, 0}, {1, 1}, {2, 2}}},
      {"a diagonal up to the right, from its lower end", {"1230", "2304", "3045", "4512"}, {{3, 0}, {2, 1}, {1, 2}}},
      {"a bent line", {"0012", "1034", "2345", "3451"}, {{0, 0}, {1, 0}, {1, 1}}},
      {"nothing of three", {"0123", "4501", "2345", "0123"}, {}},
  };
  // One level serves all cases. FindMove is called directly, so no time has to pass between them.
  Play(kLevel);
  for (const Slucaj& s : slucajevi) {
    SCOPED_TRACE(s.name);
    Paint(s.board);
    const bool found = tips.FindMove();
    EXPECT_EQ(found, !s.hint.empty());
    if (found) {
      EXPECT_TRUE(Same(Found(), s.hint));
    }
  }
}

TEST_F(HintsTest, ADiagonalTripleWobblesThreeSecondsAfterPlayStarts) {
  // The level is started step by step here, so that the three seconds are counted from the end of
  // the field's animation.
  files[1] = kLevel;
  lm.Start();
  Step();
  lm.EndAnimGamField();
  Paint({"0123", "4012", "3401", "2345"});
  std::vector<int> ids = {At(0, 0)->id, At(1, 1)->id, At(2, 2)->id};
  lm.events.clear();
  Run(2.9);
  EXPECT_TRUE(Tips().empty()) << "not before 3 s";
  // This brings the time to 3.1 s, just past the moment the wobble is due.
  Run(0.2);
  std::vector<int> tipped = Tips();
  std::sort(tipped.begin(), tipped.end());
  std::sort(ids.begin(), ids.end());
  EXPECT_EQ(tipped, ids);
  lm.events.clear();
  Run(3.05);
  EXPECT_EQ(Tips().size(), 3u) << "again 3 s later while nothing happens";
}

TEST_F(HintsTest, AHintedFruitDestroyedBeforeItsWobbleStopsTheHint) {
  Play(kLevel);
  Paint({"0123", "4012", "3401", "2345"});
  lm.events.clear();
  Run(1.6);  // found, and waiting to show it
  // The middle fruit of the diagonal is marked, so the triple found earlier no longer exists when
  // its turn comes.
  At(1, 1)->destroying = true;
  // The time now reaches 4.6 s, well past the 3 s at which the hint would have played.
  Run(3);
  EXPECT_TRUE(Tips().empty());
  EXPECT_EQ(tips.corCount, 0);
}

TEST_F(HintsTest, ABoardWithoutAHintedMoveIsDealtAgain) {
  Play(kLevel);
  // No fruit here touches another of its colour, not even diagonally.
  Paint({"0123", "4501", "2345", "0123"});
  lm.events.clear();
  Run(1.1);
  EXPECT_EQ(Count(EventKind::NoMoreMatches), 1);
  EXPECT_EQ(lm.gameStatus(), GameState::RegenLevel);
}

}  // namespace
}  // namespace bamboo::match3::test
