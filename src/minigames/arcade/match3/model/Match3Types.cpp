/*
 * Gives each value of four board enumerations its enumerator's spelling as text. The views point
 * at string literals, so a caller may keep them for the whole run without copying. The switches
 * have no default branch, which lets a compiler with switch warnings point out an enumerator that
 * was added to the header but not here.
 */
#include "minigames/arcade/match3/model/Match3Types.h"

namespace bamboo::match3 {

std::string_view Name(GameState s) {
  switch (s) {
    case GameState::Map: return "Map";
    case GameState::PrepareGame: return "PrepareGame";
    case GameState::PrepareBoosts: return "PrepareBoosts";
    case GameState::Playing: return "Playing";
    case GameState::Highscore: return "Highscore";
    case GameState::GameOver: return "GameOver";
    case GameState::Pause: return "Pause";
    case GameState::PreWinAnimations: return "PreWinAnimations";
    case GameState::Win: return "Win";
    case GameState::WaitForPopup: return "WaitForPopup";
    case GameState::WaitAfterClose: return "WaitAfterClose";
    case GameState::BlockedGame: return "BlockedGame";
    case GameState::Tutorial: return "Tutorial";
    case GameState::PreTutorial: return "PreTutorial";
    case GameState::WaitForPotion: return "WaitForPotion";
    case GameState::PreFailed: return "PreFailed";
    case GameState::PreFailedBomb: return "PreFailedBomb";
    case GameState::RegenLevel: return "RegenLevel";
  }
  // Reached by a number outside 0 to 17 cast to GameState, such as 18. Without this return such a
  // value would run off the end of a non-void function, which is undefined behaviour.
  return "?";
}

std::string_view Name(Target t) {
  switch (t) {
    case Target::SCORE: return "SCORE";
    case Target::COLLECT: return "COLLECT";
    case Target::ITEMS: return "ITEMS";
    case Target::BLOCKS: return "BLOCKS";
    case Target::CAGES: return "CAGES";
    case Target::BOMBS: return "BOMBS";
  }
  return "?";
}

std::string_view Name(SquareTypes t) {
  switch (t) {
    case SquareTypes::NONE: return "NONE";
    case SquareTypes::EMPTY: return "EMPTY";
    case SquareTypes::BLOCK: return "BLOCK";
    case SquareTypes::WIREBLOCK: return "WIREBLOCK";
    case SquareTypes::SOLIDBLOCK: return "SOLIDBLOCK";
    case SquareTypes::DOUBLESOLIDBLOCK: return "DOUBLESOLIDBLOCK";
    case SquareTypes::DOUBLEBLOCK: return "DOUBLEBLOCK";
    case SquareTypes::UNDESTROYABLE: return "UNDESTROYABLE";
    case SquareTypes::THRIVING: return "THRIVING";
  }
  return "?";
}

// The numbers here have gaps: 3 and 4 belong to no enumerator, so an int 3 cast to ItemsTypes
// gives "?", while 5 gives "INGREDIENT".
std::string_view Name(ItemsTypes t) {
  switch (t) {
    case ItemsTypes::NONE: return "NONE";
    case ItemsTypes::VERTICAL_STRIPPED: return "VERTICAL_STRIPPED";
    case ItemsTypes::HORIZONTAL_STRIPPED: return "HORIZONTAL_STRIPPED";
    case ItemsTypes::INGREDIENT: return "INGREDIENT";
    case ItemsTypes::BOMB: return "BOMB";
  }
  return "?";
}

}  // namespace bamboo::match3
