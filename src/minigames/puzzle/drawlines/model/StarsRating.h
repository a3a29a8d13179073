#pragma once
// The stars a finished level earns: the seconds and the moves it took against the grid's cells g.
// At most 2g three stars, below 3g two, otherwise one.
namespace bamboo {

struct StarsRating {
  static inline float minCoefficient = 2;
  static inline float maxCoefficient = 3;
  static constexpr const char* kKljucZvezdica = "LS";

  // WinDialog.StarsNumber: ONE 0, TWO 1, THREE 2.
  enum class WinStars { ONE = 0, TWO = 1, THREE = 2 };
  // TableLevel.StarsNumber: ZERO 0 to THREE 3.
  enum class LevelStars { ZERO = 0, ONE = 1, TWO = 2, THREE = 3 };

  static WinStars GetWinDialogStarsRating(float time, int movements, int gridSize);
  // The same bounds; the stars x (the mission's rows x 100 + the level's number) are added to the
  // key "LS".
  static LevelStars GetLevelStarsRating(float time, int movements, int gridSize, int missionRows, int levelNumber);
  static int Zvezdice(float time, int movements, int gridSize);
};

}  // namespace bamboo
