#pragma once
// A connect-three level file ("Connect3/Levels/<n>") and the values it sets.
//
// The text is read line by line; empty lines are dropped. A line that begins with a keyword sets
// that keyword's values (the keyword removed, the rest split at "/", each part a decimal integer);
// any other line is the next row of the board, one two-digit cell per column separated by blanks
// (first digit: the square, second: the obstacle on it). A value the file leaves out keeps the
// value of the level read before it.
//
//   MODE 3            goal (Target)          SIZE 7/8           columns/rows
//   LIMIT 0/25        moves (0) or seconds (1) / amount
//   COLOR LIMIT 5     fruit colours dealt    STARS 500/1000/1500  score of each star
//   COLLECT COUNT 6/4 amount of each goal entry
//   COLLECT ITEMS 1/3 what each entry is (a collectable, or a fruit colour on an ITEMS level)
//   CAGE 3            hit points of a cage   BOMBS 3/5          bombs to collect / moves on a bomb
//   GETSTARS 2        stars a SCORE level asks for
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "minigames/arcade/match3/model/Match3Types.h"

namespace bamboo::match3 {

// One cell of the file: its two digits.
struct SquareBlocks {
  int block = 1;
  int obstacle = 0;
  bool operator==(const SquareBlocks&) const = default;
};

// One goal entry of a level.
struct CollectedIngredients {
  std::string name;
  std::string sprite;  // the picture shown for it
  bool check = false;
  int count = 0;
};

// Everything a level file sets. Defaults are the manager's before its first level.
struct LevelSettings {
  Target target = Target::SCORE;
  int maxRows = 8;
  int maxCols = 7;
  LIMIT limitType = LIMIT::MOVES;
  int Limit = 30;
  int colorLimit = 5;
  int star1 = 0, star2 = 0, star3 = 0;
  CollectStars starsTargetCount = CollectStars::NONE;
  int cageHP = 0;
  int bombsCollect = 0;
  int bombTimer = 0;
  std::vector<CollectedIngredients> ingrTarget;
  std::array<int, 6> collectItems{};  // fruit colour + 1 of each entry of an ITEMS level
  std::vector<SquareBlocks> levelSquaresFile = std::vector<SquareBlocks>(8 * 7);
  // Counted after the last line.
  int targetBlocks = 0;
  int TargetCages = 0;

  const SquareBlocks& Cell(int col, int row) const { return levelSquaresFile[size_t(col + row * maxCols)]; }
};

class LevelFile {
 public:
  static constexpr int kMaxSide = 12;

  // Reads `text` over `level` (the previous level's values). On an error nothing of `level`
  // changes and `error` says what and where. `collectables` are the collectable kinds of the
  // scene (the pictures of COLLECT goals).
  static bool Read(std::string_view text, LevelSettings& level, const std::vector<CollectedIngredients>& collectables,
                   std::string& error);

  // The resource path of level n.
  static std::string Path(int n) { return "Connect3/Levels/" + std::to_string(n); }
};

}  // namespace bamboo::match3
