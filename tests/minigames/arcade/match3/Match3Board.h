#pragma once
// A connect-three board without a scene: level files from strings, a hand-stepped clock at 60
// frames a second, and helpers that draw chains and wait until the board is still.
#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "core/state/KeyStore.h"
#include "engine/kernel/Random.h"
#include "engine/kernel/Time.h"
#include "minigames/arcade/match3/model/LevelManager.h"

namespace bamboo::match3::test {

struct Cell {
  int col, row;
};

class Match3Board : public ::testing::Test {
 protected:
  Time clock;
  Random random{7};
  std::map<int, std::string> files;
  LevelManager lm{clock, random, [this](int n) -> std::optional<std::string> {
                    auto it = files.find(n);
                    if (it == files.end()) return std::nullopt;
                    return it->second;
                  }};

  void SetUp() override {
    KeyStore::DeleteAll();
    LevelManager::Score = 0;
    LevelManager::GlobalScore = 0;
  }
  void TearDown() override { KeyStore::DeleteAll(); }

  void Step(double dt = 1.0 / 60) {
    clock.BeginFrame(dt);
    while (clock.NextFixedStep()) lm.FixedStep();
    lm.Frame();
    lm.EndOfFrame();
  }
  void Run(double seconds) {
    for (double t = 0; t < seconds; t += 1.0 / 60) Step();
  }
  // Until the cascade, the flowers, the flights and every fall are over (at most 60 s).
  void Settle() {
    for (int i = 0; i < 60 * 60; ++i) {
      Step();
      if (!lm.dragBlocked && !lm.runner().IsRunning("cascade") && !lm.CheckFlowerStillFly() && lm.flights.empty() &&
          lm.IsAllItemsFallDown() && lm.IsAllDestoyFinished())
        return;
    }
    ADD_FAILURE() << "the board never came to rest";
  }

  // Level 1 from `text`, built and playing.
  void Play(const std::string& text) {
    files[1] = text;
    lm.Start();
    Step();
    ASSERT_EQ(lm.gameStatus(), GameState::WaitForPopup);
    lm.EndAnimGamField();
    Run(0.5);
  }

  Item* At(int col, int row) {
    Square* s = lm.GetSquare(col, row);
    return s ? s->item.get() : nullptr;
  }
  // The fruit kept alive, for checks after it may have been removed.
  ItemPtr Hold(int col, int row) {
    Square* s = lm.GetSquare(col, row);
    return s ? s->item : nullptr;
  }
  Square& Sq(int col, int row) { return *lm.GetSquare(col, row); }

  // Colours the board by rows of digits ('.' keeps a square's colour).
  void Paint(std::initializer_list<std::string> rows) {
    int r = 0;
    for (const std::string& row : rows) {
      for (int c = 0; c < int(row.size()); ++c)
        if (row[size_t(c)] != '.')
          if (Item* it = At(c, r)) it->COLOR = row[size_t(c)] - '0';
      ++r;
    }
  }

  // The finger through the cells, one frame each, then lifted.
  void Chain(std::initializer_list<Cell> cells, bool release = true) {
    for (Cell c : cells) {
      lm.TouchHeld(At(c.col, c.row));
      Step();
    }
    if (release) {
      lm.TouchReleased();
      Step();
    }
  }

  int Count(EventKind kind) const {
    int n = 0;
    for (auto& e : lm.events) n += e.kind == kind;
    return n;
  }
  bool HasEvent(EventKind kind, int index) const {
    for (auto& e : lm.events)
      if (e.kind == kind && e.index == index) return true;
    return false;
  }
};

// The chain a child who looks at the goal would take: of the chains of three or more touching
// fruits of one colour (up to `longest`), the one that does most for the goal, then the longest;
// empty when there is none. Without `forGoal`, one that does nothing for it (plain squares only).
inline std::vector<Cell> FindChain(LevelManager& lm, size_t longest, bool forGoal = true) {
  const LevelSettings& l = lm.level;
  auto item = [&](Cell c) -> Item* {
    Square* s = lm.GetSquare(c.col, c.row);
    return s && s->item && !s->item->removed ? s->item.get() : nullptr;
  };
  auto worth = [&](Cell c) {
    Square* s = lm.GetSquare(c.col, c.row);
    Item* it = item(c);
    int w = 1;
    if (!forGoal) return s->type == SquareTypes::EMPTY ? 1 : -100;
    if (s->type == SquareTypes::BLOCK) w += 3;
    if (s->type == SquareTypes::WIREBLOCK) w += 5;
    if (it->CurrentType == ItemsTypes::BOMB) w += 12;
    if (it->IsExtraItem()) w += 2;
    for (Square* n : s->GetAllNeghbors())
      if (n->type == SquareTypes::SOLIDBLOCK || n->type == SquareTypes::THRIVING) w += 2;
    if (l.target == Target::ITEMS)
      for (size_t i = 0; i < l.ingrTarget.size() && i < l.collectItems.size(); ++i)
        if (l.ingrTarget[i].count > 0 && l.collectItems[i] == it->COLOR + 1) w += 2;
    if (l.target == Target::COLLECT)
      for (int r = 0; r < c.row; ++r)
        if (Item* above = item({c.col, r}); above && above->CurrentType == ItemsTypes::INGREDIENT) w += 3;
    return w;
  };
  std::vector<Cell> best;
  int bestValue = -1;
  int budget = 0;
  std::function<void(std::vector<Cell>&, int, int)> grow = [&](std::vector<Cell>& path, int colour, int value) {
    if (path.size() >= 3 && value > bestValue) bestValue = value, best = path;
    if (path.size() >= longest || ++budget > 4000) return;
    Cell last = path.back();
    for (int dr = -1; dr <= 1; ++dr)
      for (int dc = -1; dc <= 1; ++dc) {
        Cell n{last.col + dc, last.row + dr};
        Item* it = item(n);
        if (!it || it->COLOR != colour || it->CurrentType == ItemsTypes::INGREDIENT) continue;
        bool used = false;
        for (Cell p : path) used |= p.col == n.col && p.row == n.row;
        if (used) continue;
        path.push_back(n);
        grow(path, colour, value + worth(n));
        path.pop_back();
      }
  };
  for (int r = 0; r < lm.maxRows; ++r)
    for (int c = 0; c < lm.maxCols; ++c) {
      Item* it = item({c, r});
      if (!it || it->COLOR < 0 || it->CurrentType == ItemsTypes::INGREDIENT) continue;
      std::vector<Cell> path{{c, r}};
      budget = 0;
      grow(path, it->COLOR, worth({c, r}));
    }
  return best;
}

// A small open board of five plain columns and rows, moves limited, one colour short of a full
// palette so that refills mix.
inline std::string OpenBoard(const std::string& extra = "", int limit = 20) {
  return "MODE 0\nSIZE 5/5\nLIMIT 0/" + std::to_string(limit) +
         "\nCOLOR LIMIT 5\nSTARS 100000/200000/300000\nGETSTARS 1\n" + extra +
         "10 10 10 10 10\n10 10 10 10 10\n10 10 10 10 10\n10 10 10 10 10\n10 10 10 10 10\n";
}

}  // namespace bamboo::match3::test
