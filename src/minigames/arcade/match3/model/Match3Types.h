#pragma once
// The small enumerations of the connect-three board: the goal and limit of a level, the kinds of
// squares and of their obstacle layers, the kinds of fruits and the states of a level. The numbers
// are the ones level files and saved values use.
#include <string_view>

namespace bamboo::match3 {

enum class Target { SCORE = 0, COLLECT = 1, ITEMS = 2, BLOCKS = 3, CAGES = 4, BOMBS = 5 };
enum class LIMIT { MOVES = 0, TIME = 1 };

// The kind of a square is the kind of its top layer; the level file's two digits of a cell are
// these numbers.
enum class SquareTypes {
  NONE = 0,
  EMPTY = 1,
  BLOCK = 2,
  WIREBLOCK = 3,  // a cage
  SOLIDBLOCK = 4,
  DOUBLESOLIDBLOCK = 5,
  DOUBLEBLOCK = 6,
  UNDESTROYABLE = 7,
  THRIVING = 8,
};

enum class CollectStars { NONE = 0, STAR_1 = 1, STARS_2 = 2, STARS_3 = 3 };

enum class ItemsTypes {
  NONE = 0,
  VERTICAL_STRIPPED = 1,
  HORIZONTAL_STRIPPED = 2,
  INGREDIENT = 5,
  BOMB = 6,
};

enum class GameState {
  Map = 0,
  PrepareGame = 1,
  PrepareBoosts = 2,
  Playing = 3,
  Highscore = 4,
  GameOver = 5,
  Pause = 6,
  PreWinAnimations = 7,
  Win = 8,
  WaitForPopup = 9,
  WaitAfterClose = 10,
  BlockedGame = 11,
  Tutorial = 12,
  PreTutorial = 13,
  WaitForPotion = 14,
  PreFailed = 15,
  PreFailedBomb = 16,
  RegenLevel = 17,
};

std::string_view Name(GameState s);
std::string_view Name(Target t);
std::string_view Name(SquareTypes t);
std::string_view Name(ItemsTypes t);

// The number of fruit colours a board can deal (the pictures exist for six).
inline constexpr int kColours = 6;
// An ingredient's colour code is this plus its goal entry.
inline constexpr int kIngredientColour = 1000;

}  // namespace bamboo::match3
