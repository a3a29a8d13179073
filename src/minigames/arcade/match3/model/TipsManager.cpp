/*
 * Runs the hint loop as timed sequences on the board's runner that start one another.
 * CheckPossibleCombines starts Search, which has FindMove fill nextMoveItems and hands a copy to
 * ShowTip; once the fruits have been told to wobble, ShowTip starts the next search. The board's
 * gotTip flag and corCount tie overlapping sequences together. GetSquare depends on the board size
 * that FindMove copies in first.
 */
#include "minigames/arcade/match3/model/TipsManager.h"

#include "minigames/arcade/match3/model/LevelManager.h"
#include "minigames/arcade/match3/model/Square.h"

namespace bamboo::match3 {
namespace {

// A pattern: the guard on (r, c) and the three (row, column) offsets, the first the one to move.
struct Pattern {
  // The guard need not exclude each cell off the board: GetSquare gives null there and CheckSquare
  // skips it. With 9 columns, c = 7 passes c <= C - 2, but the third cell at column 9 adds
  // nothing, so the pattern fails with two fruits.
  bool (*guard)(int r, int c, int maxRow, int maxCol);
  int at[3][2];
};

// The first eight bring a fruit from the side into (r, c) to extend a pair beyond it. With r = 0
// and c = 2 the first one reads (1, 2), (0, 1) and (0, 0). The later ones count the fruit at (r,
// c) itself.
constexpr Pattern kPatterns[] = {
    {[](int r, int c, int R, int) { return c > 1 && r < R - 1; }, {{1, 0}, {0, -1}, {0, -2}}},
    {[](int r, int c, int, int) { return c > 1 && r > 0; }, {{-1, 0}, {0, -1}, {0, -2}}},
    {[](int r, int c, int R, int C) { return c < C - 2 && r < R - 1; }, {{1, 0}, {0, 1}, {0, 2}}},
    {[](int r, int c, int, int C) { return r > 0 && c < C - 2; }, {{-1, 0}, {0, 1}, {0, 2}}},
    {[](int r, int c, int, int C) { return r > 1 && c < C - 1; }, {{0, 1}, {-1, 0}, {-2, 0}}},
    {[](int r, int c, int R, int C) { return c < C - 1 && r < R - 2; }, {{0, 1}, {1, 0}, {2, 0}}},
    {[](int r, int c, int, int) { return c > 0 && r > 1; }, {{0, -1}, {-1, 0}, {-2, 0}}},
    {[](int r, int c, int R, int) { return c > 0 && r < R - 2; }, {{0, -1}, {1, 0}, {2, 0}}},
    {[](int, int c, int, int C) { return c <= C - 2; }, {{0, 0}, {0, 1}, {0, 2}}},
    {[](int, int c, int, int C) { return 1 < c && c <= C - 1; }, {{0, 0}, {0, -1}, {0, -2}}},
    {[](int r, int, int R, int) { return r <= R - 2; }, {{0, 0}, {1, 0}, {2, 0}}},
    {[](int r, int, int R, int) { return 1 < r && r <= R - 1; }, {{0, 0}, {-1, 0}, {-2, 0}}},
    {[](int r, int c, int R, int) { return c > 0 && r < R - 1; }, {{1, 0}, {0, 0}, {0, -1}}},
    {[](int r, int c, int, int) { return c > 1 && r > 0; }, {{-1, 0}, {0, 0}, {0, -1}}},
    {[](int r, int c, int R, int C) { return c < C - 2 && r < R - 1; }, {{1, 0}, {0, 0}, {0, 1}}},
    {[](int r, int c, int, int C) { return r > 0 && c < C - 2; }, {{-1, 0}, {0, 0}, {0, 1}}},
    {[](int r, int c, int, int C) { return r > 1 && c < C - 1; }, {{0, 1}, {0, 0}, {-1, 0}}},
    {[](int r, int c, int R, int C) { return c < C - 1 && r < R - 2; }, {{0, 1}, {0, 0}, {1, 0}}},
    {[](int r, int c, int, int) { return c > 0 && r > 1; }, {{0, -1}, {0, 0}, {-1, 0}}},
    {[](int r, int c, int R, int) { return c > 0 && r < R - 2; }, {{0, -1}, {0, 0}, {1, 0}}},
    {[](int r, int c, int R, int C) { return c < C - 2 && r < R - 2; }, {{0, 0}, {1, 1}, {2, 2}}},
    {[](int r, int c, int, int C) { return r > 1 && c < C - 2; }, {{0, 0}, {-1, 1}, {-2, 2}}},
};

bool Gone(const ItemPtr& it) { return !it || it->removed || it->destroying; }

}  // namespace

TipsManager::TipsManager(LevelManager& lm) : lm_(lm) {
  THIS = this;
  lm_.hintSearch = [this] { CheckPossibleCombines(); };
}

// The hook captures this, so it must be cleared before the object goes. THIS is cleared only while
// it still points here, so that a newer instance keeps its place.
TipsManager::~TipsManager() {
  lm_.hintSearch = nullptr;
  if (THIS == this) THIS = nullptr;
}

// Takes row before column, while the board's own GetSquare takes column first. The limits are zero
// until FindMove has run, so before that every call returns null.
Square* TipsManager::GetSquare(int row, int col) const {
  if (row < 0 || col < 0 || row >= maxRow_ || col >= maxCol_) return nullptr;
  return lm_.GetSquare(col, row);
}

void TipsManager::CheckPossibleCombines() { lm_.runner().Start(Search(), "hints"); }

// Adds the fruit only if it matches; the caller reads fewer than three entries as a failed
// pattern. moveThis marks the fruit that has to leave its square, which a WIREBLOCK square
// prevents.
void TipsManager::CheckSquare(Square* square, int colour, bool moveThis) {
  if (!square || !square->item || square->item->COLOR != colour) return;
  if (moveThis && square->type == SquareTypes::WIREBLOCK) return;
  nextMoveItems.push_back(square->item);
}

// Colours are the outer loop, so a move of a lower colour wins wherever it lies on the board. The
// list is emptied after each failed try, so it holds three fruits on true and none on false.
bool TipsManager::FindMove() {
  maxRow_ = lm_.maxRows;
  maxCol_ = lm_.maxCols;
  nextMoveItems = {};
  hasList = true;
  for (int colour = 0; colour < kColours; ++colour)
    for (int c = 0; c < maxCol_; ++c)
      for (int r = 0; r < maxRow_; ++r) {
        Square* sq = GetSquare(r, c);
        if (!sq || sq->type == SquareTypes::WIREBLOCK || !sq->item) continue;
        for (const Pattern& p : kPatterns) {
          if (!p.guard(r, c, maxRow_, maxCol_)) continue;
          for (int k = 0; k < 3; ++k) CheckSquare(GetSquare(r + p.at[k][0], c + p.at[k][1]), colour, k == 0);
          if (nextMoveItems.size() == 3 && sq->CanGoInto()) return true;
          nextMoveItems.clear();
        }
        // The cross: three of the four straight neighbours of (r, c) share the colour.
        int v = 0, h = 0;
        auto add = [&](int rr, int cc, int& count) {
          Square* s = GetSquare(rr, cc);
          if (s && s->item && s->item->COLOR == colour) {
            nextMoveItems.push_back(s->item);
            ++count;
          }
        };
        if (r < maxRow_ - 1) add(r + 1, c, v);
        if (r > 0) add(r - 1, c, v);
        if (c > 0) add(r, c - 1, h);
        if (c < maxCol_ - 1) add(r, c + 1, h);
        if (nextMoveItems.size() == 3 && sq->CanGoInto() && sq->type != SquareTypes::WIREBLOCK) {
          // Neighbours were added in the order down, up, left, right, so the odd one out sits at a
          // known end. With down, up and left, v = 2 and h = 1 pick entry 2, the left one; with
          // down, left and right, entry 0 is the lone vertical one. That fruit must not be held by
          // a WIREBLOCK.
          const Square* caged = v > h ? nextMoveItems[2]->square : nextMoveItems[0]->square;
          if (!caged || caged->type != SquareTypes::WIREBLOCK) return true;
        }
        nextMoveItems.clear();
      }
  return false;
}

Steps TipsManager::Search() {
  co_await Wait(1);
  lm_.gotTip = false;
  while (lm_.gameStatus() != GameState::Playing) co_await NextFrame();
  if (!lm_.dragBlocked && FindMove()) {
    lm_.runner().Start(ShowTip(nextMoveItems), "tip");
    co_return;
  }
  // gotTip was cleared before the wait for play, so if it is set here a display from an earlier
  // search has passed its first wait meanwhile, and the board is not dealt again.
  if (!lm_.dragBlocked && lm_.gameStatus() == GameState::Playing && !lm_.gotTip) lm_.NoMatches();
  co_await FrameEnd();
  // Read again after the wait. If dragging is blocked now, this chain of searches ends here and
  // needs a new call to CheckPossibleCombines.
  if (!lm_.dragBlocked) CheckPossibleCombines();
}

// The list is taken by value and lives in the coroutine, so a later search that refills
// nextMoveItems cannot change what this display shows.
Steps TipsManager::ShowTip(std::vector<ItemPtr> items) {
  co_await Wait(1);
  lm_.gotTip = true;
  // A second display backs out and starts no search, leaving that to the one already running.
  if (++corCount > 1) {
    --corCount;
    co_return;
  }
  co_await Wait(1);
  // The fruits are checked before the first event is sent, so a hint is shown for all three or for
  // none.
  for (const ItemPtr& it : items)
    if (Gone(it)) {
      --corCount;
      co_return;
    }
  for (const ItemPtr& it : items) {
    Match3Event e{EventKind::ItemTrigger};
    e.name = "tip";
    e.itemId = it->id;
    lm_.Emit(e);
  }
  co_await NextFrame();
  CheckPossibleCombines();
  --corCount;
}

}  // namespace bamboo::match3
