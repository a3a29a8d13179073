// The drawing rules of a board, played on small grids with the finger's press, moves and release.
#include "minigames/puzzle/drawlines/model/BoardModel.h"

#include <gtest/gtest.h>

#include "engine/kernel/Random.h"

namespace bamboo {
namespace {

using Move = BoardModel::Move;
using Press = BoardModel::Press;

Level::ElementsPair Par(std::vector<int> put) {
  Level::ElementsPair p;
  p.firstElement.index = put.front();
  p.secondElement.index = put.back();
  p.helpPath = std::move(put);
  return p;
}

// 0 1 2
// 3 4 5
// 6 7 8
Level Nivo(std::vector<std::vector<int>> putevi) {
  Level l;
  for (auto& p : putevi) l.elementsPairs.push_back(Par(std::move(p)));
  return l;
}

BoardModel Tabla(const Level& l, Movements m = Movements::FOUR_MOVEMENTS, int rows = 3, int cols = 3) {
  BoardModel b;
  EXPECT_TRUE(b.Build(rows, cols, m, l));
  return b;
}

// A stroke: a press on the first cell and moves over the others; the result of the last move.
Move Potez(BoardModel& b, std::vector<int> celije) {
  b.PressCell(celije.front());
  Move last = Move::Ignored;
  for (size_t i = 1; i < celije.size(); ++i) last = b.MoveOnto(celije[i]);
  return last;
}

const Level kRedovi = Nivo({{0, 1, 2}, {3, 4, 5}, {6, 7, 8}});

TEST(BoardModel, NeighboursAreTheFourOrEightCellsAroundInsideTheGrid) {
  EXPECT_EQ(BoardModel::Adjacents(1, 1, 3, 3, Movements::FOUR_MOVEMENTS), (std::vector<int>{5, 3, 1, 7}));
  EXPECT_EQ(BoardModel::Adjacents(1, 1, 3, 3, Movements::EIGHT_MOVEMENTS), (std::vector<int>{5, 3, 1, 7, 2, 0, 8, 6}));
  EXPECT_EQ(BoardModel::Adjacents(0, 0, 3, 3, Movements::EIGHT_MOVEMENTS), (std::vector<int>{1, 3, 4}));
  EXPECT_EQ(BoardModel::Adjacents(2, 2, 3, 4, Movements::FOUR_MOVEMENTS), (std::vector<int>{11, 9, 6}));
  EXPECT_TRUE(BoardModel::Adjacents(1, 1, 3, 3, static_cast<Movements>(5)).empty());
}

TEST(BoardModel, ALineGrowsOnlyIntoANeighbourOfItsLastCell) {
  struct Slucaj {
    const char* ime;
    Movements m;
    std::vector<int> potez;
    std::vector<int> put;
  } slucajevi[] = {
      {"diagonal under four", Movements::FOUR_MOVEMENTS, {0, 4}, {0}},
      {"diagonal under eight", Movements::EIGHT_MOVEMENTS, {0, 4}, {0, 4}},
      {"skipping a cell", Movements::FOUR_MOVEMENTS, {0, 2}, {0}},
      {"skipping, then back beside", Movements::FOUR_MOVEMENTS, {0, 2, 1}, {0, 1}},
      {"the same cell again", Movements::FOUR_MOVEMENTS, {0, 0, 1, 1}, {0, 1}},
      {"onto another pair's dot", Movements::FOUR_MOVEMENTS, {0, 3}, {0}},
      {"from an empty cell", Movements::FOUR_MOVEMENTS, {1, 4}, {}},
  };
  Level l = Nivo({{0, 1, 4, 5, 2}, {3, 6}, {7, 8}});
  for (const auto& s : slucajevi) {
    SCOPED_TRACE(s.ime);
    BoardModel b = Tabla(l, s.m);
    Potez(b, s.potez);
    EXPECT_EQ(b.lines()[0].path, s.put);
    EXPECT_EQ(b.drawing(), !s.put.empty());
  }
}

TEST(BoardModel, ReachingThePartnerJoinsTheLineAndLiftingShortRemovesIt) {
  BoardModel b = Tabla(kRedovi);
  EXPECT_EQ(Potez(b, {0, 1}), Move::Extended);
  b.ReleaseFinger();
  EXPECT_TRUE(b.lines()[0].path.empty());
  EXPECT_FALSE(b.cells()[1].currentlyUsed);
  EXPECT_EQ(b.cells()[1].gridLineIndex, -1);
  EXPECT_EQ(b.cells()[1].tragetIndex, -1);
  EXPECT_EQ(b.movements, 1);  // the moves made stay counted

  int spojena = -1;
  b.onJoined = [&](int line) { spojena = line; };
  EXPECT_EQ(Potez(b, {0, 1, 2}), Move::Joined);
  EXPECT_EQ(spojena, 0);
  EXPECT_TRUE(b.lines()[0].completedLine);
  EXPECT_FALSE(b.drawing());
  b.ReleaseFinger();
  EXPECT_EQ(b.lines()[0].path, (std::vector<int>{0, 1, 2}));
  EXPECT_EQ(b.JoinedLines(), 1);
  EXPECT_EQ(b.movements, 3);
  // Every cell of a line carries the line's target.
  EXPECT_EQ(b.cells()[1].tragetIndex, 2);
}

TEST(BoardModel, MovingBackOverTheLineCutsItBackToTheCellUnderTheFinger) {
  Level l = Nivo({{0, 1, 4, 5, 2}, {3, 6}, {7, 8}});
  BoardModel b = Tabla(l);
  Potez(b, {0, 1, 4, 5});
  EXPECT_EQ(b.MoveOnto(4), Move::CutBack);
  EXPECT_EQ(b.lines()[0].path, (std::vector<int>{0, 1, 4}));
  EXPECT_FALSE(b.cells()[5].currentlyUsed);
  EXPECT_EQ(b.MoveOnto(1), Move::CutBack);
  EXPECT_EQ(b.MoveOnto(0), Move::CutBack);
  EXPECT_EQ(b.lines()[0].path, std::vector<int>{0});
  EXPECT_TRUE(b.drawing());
  EXPECT_EQ(b.movements, 6);
  // And grows again from there.
  EXPECT_EQ(b.MoveOnto(1), Move::Extended);
}

TEST(BoardModel, DrawingIntoAJoinedLineWipesItAndGoesOnThroughTheCell) {
  Level l = Nivo({{0, 1, 2}, {3, 4, 5}, {6, 7, 8}});
  BoardModel b = Tabla(l);
  Potez(b, {0, 1, 2});
  b.ReleaseFinger();
  EXPECT_EQ(Potez(b, {3, 4, 1}), Move::Extended);
  EXPECT_FALSE(b.lines()[0].completedLine);
  EXPECT_TRUE(b.lines()[0].path.empty());
  EXPECT_FALSE(b.cells()[0].currentlyUsed);
  EXPECT_FALSE(b.cells()[2].currentlyUsed);
  EXPECT_EQ(b.cells()[0].gridLineIndex, 0);  // a dot keeps its pair's line
  EXPECT_EQ(b.lines()[1].path, (std::vector<int>{3, 4, 1}));
  EXPECT_EQ(b.cells()[1].gridLineIndex, 1);
  EXPECT_EQ(b.cells()[1].tragetIndex, 5);
}

TEST(BoardModel, DrawingOntoAnotherPairsDotWipesThatLineButStopsOutside) {
  BoardModel b = Tabla(kRedovi);
  Potez(b, {0, 1, 2});
  b.ReleaseFinger();
  EXPECT_EQ(Potez(b, {3, 0}), Move::Ignored);
  EXPECT_TRUE(b.lines()[0].path.empty());
  EXPECT_FALSE(b.lines()[0].completedLine);
  EXPECT_EQ(b.lines()[1].path, std::vector<int>{3});
  EXPECT_EQ(b.MoveOnto(4), Move::Extended);
}

TEST(BoardModel, PressingAJoinedLineWipesItWithoutStartingANewOne) {
  for (int celija : {0, 1, 2}) {
    SCOPED_TRACE(celija);
    BoardModel b = Tabla(kRedovi);
    Potez(b, {0, 1, 2});
    b.ReleaseFinger();
    EXPECT_EQ(b.PressCell(celija), Press::CutJoinedLine);
    EXPECT_FALSE(b.drawing());
    EXPECT_TRUE(b.lines()[0].path.empty());
    EXPECT_EQ(b.MoveOnto(celija == 1 ? 0 : 1), Move::Ignored);
    EXPECT_EQ(b.JoinedLines(), 0);
  }
}

TEST(BoardModel, TheBoardIsCompleteOnlyWithEveryLineJoinedAndEveryCellCovered) {
  // The second pair's solution winds through the bottom row; straight down the right it leaves the
  // bottom-left cells free.
  Level l = Nivo({{0, 1, 2}, {3, 6, 7, 4, 5, 8}});
  BoardModel b = Tabla(l);
  Potez(b, {0, 1, 2});
  b.ReleaseFinger();
  Potez(b, {3, 4, 5, 8});
  b.ReleaseFinger();
  EXPECT_EQ(b.JoinedLines(), 2);
  EXPECT_FALSE(b.Complete());
  b.PressCell(4);  // wipes the short line
  b.ReleaseFinger();
  Potez(b, {3, 6, 7, 4, 5, 8});
  EXPECT_TRUE(b.Complete());
  // All cells used with a line unjoined is not complete either.
  BoardModel c = Tabla(l);
  Potez(c, {0, 1, 2});
  c.ReleaseFinger();
  Potez(c, {3, 6, 7, 4, 5});
  EXPECT_FALSE(c.Complete());
}

TEST(BoardModel, TheHintJoinsAFreePairAlongItsPathAndOnlyWhenOneIsFree) {
  Random r(7);
  BoardModel b = Tabla(kRedovi);
  Potez(b, {0, 1, 2});
  b.ReleaseFinger();
  Potez(b, {3, 4});  // a line being drawn holds cell 4: pair 2's path stays free
  b.ReleaseFinger();
  const int k = b.Help(r);
  EXPECT_TRUE(k == 1 || k == 2);
  EXPECT_TRUE(b.lines()[k].completedLine);
  EXPECT_EQ(b.lines()[k].path, kRedovi.elementsPairs[k].helpPath);
  EXPECT_EQ(b.movements, 3);  // a hint counts no moves
  const int ostali = 3 - k;
  EXPECT_EQ(b.Help(r), ostali);
  EXPECT_TRUE(b.Complete());  // the hint on the last pair completes the board
  EXPECT_EQ(b.Help(r), -1);

  // A pair whose path crosses a line is no candidate: the first line drawn through the second
  // pair's path leaves no pair to help, and nothing is drawn.
  BoardModel c = Tabla(Nivo({{0, 1, 2}, {6, 3, 4, 5, 8}}));
  Potez(c, {0, 3, 4, 1, 2});
  c.ReleaseFinger();
  const unsigned pre = c.version();
  EXPECT_EQ(c.Help(r), -1);
  EXPECT_EQ(c.version(), pre);
  EXPECT_EQ(c.JoinedLines(), 1);
}

TEST(BoardModel, ALevelThatDoesNotFitTheGridBuildsNoBoard) {
  for (const Level& l : {Nivo({{0, 9}}), Nivo({{0, 1}, {1, 2}}), Nivo({{4, 4}}), Nivo({{-1, 0}})}) {
    BoardModel b;
    EXPECT_FALSE(b.Build(3, 3, Movements::FOUR_MOVEMENTS, l));
    EXPECT_FALSE(b.built());
    EXPECT_EQ(b.PressCell(0), Press::Ignored);
  }
}

}  // namespace
}  // namespace bamboo
