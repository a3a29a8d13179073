#pragma once
// The hint search of the connect-three board. While the board waits for the child it looks for
// three fruits of one colour that make a move, by 22 patterns of neighbours (straight, bent and
// diagonal lines) and a cross check, and makes those three play their "tip" wobble: about 3 s
// after play starts or a cascade ends (1 s to search, 2 s before the display), then again every
// 3 s while nothing happens. A search that finds nothing while the child could move asks the board
// to deal again (NoMatches). Only one display runs at a time.
//
// It installs itself as the board's hint search; the first-level tutorial reads the move it found.
#include <vector>

#include "minigames/arcade/match3/model/Item.h"
#include "minigames/arcade/match3/model/Square.h"
#include "minigames/arcade/match3/model/StepRunner.h"

namespace bamboo::match3 {

class LevelManager;
class Square;

class TipsManager {
 public:
  explicit TipsManager(LevelManager& lm);
  ~TipsManager();
  TipsManager(const TipsManager&) = delete;
  TipsManager& operator=(const TipsManager&) = delete;

  static inline TipsManager* THIS = nullptr;

  // Hint displays running.
  int corCount = 0;
  // The candidate move of the running search (a new list at each search).
  std::vector<ItemPtr> nextMoveItems;
  // A search has made its list (the first-level tutorial waits for it).
  bool hasList = false;

  // Starts a search (when play starts, after a cascade, and by itself).
  void CheckPossibleCombines();
  const std::vector<ItemPtr>& GetCombine() const { return nextMoveItems; }
  // The square at (row, col), or none off the board.
  Square* GetSquare(int row, int col) const;
  // Searches, without waiting, for a hinted move; true with nextMoveItems holding it.
  bool FindMove();

 private:
  Steps Search();
  Steps ShowTip(std::vector<ItemPtr> items);
  void CheckSquare(Square* square, int colour, bool moveThis);

  LevelManager& lm_;
  int maxRow_ = 0, maxCol_ = 0;
};

}  // namespace bamboo::match3
