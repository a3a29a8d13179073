/*
 * Turns time plus moves into one to three stars, which two methods return in the numbering of
 * their own enum.
 */
#include "minigames/puzzle/drawlines/model/StarsRating.h"

#include "core/state/KeyStore.h"

namespace bamboo {

int StarsRating::Zvezdice(float time, int movements, int gridSize) {
  const float s = time + static_cast<float>(movements);
  // For 25 cells a sum of 50 still earns three stars, 74 two and 75 one.
  if (s <= minCoefficient * gridSize) return 3;
  if (s < maxCoefficient * gridSize) return 2;
  return 1;
}

StarsRating::WinStars StarsRating::GetWinDialogStarsRating(float time, int movements, int gridSize) {
  return static_cast<WinStars>(Zvezdice(time, movements, gridSize) - 1);
}

StarsRating::LevelStars StarsRating::GetLevelStarsRating(float time, int movements, int gridSize, int missionRows,
                                                         int levelNumber) {
  const int z = Zvezdice(time, movements, gridSize);
  // Adds to the stored total at each call: three stars on level 7 of a five-row mission add 3 x
  // 507 = 1521.
  KeyStore::SetInt(kKljucZvezdica, KeyStore::GetInt(kKljucZvezdica, 0) + z * (missionRows * 100 + levelNumber));
  return static_cast<LevelStars>(z);
}

}  // namespace bamboo
