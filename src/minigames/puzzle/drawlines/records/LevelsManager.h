#pragma once
// The levels of one draw-lines mission: its grid (rows x columns), how lines may step, the looks
// of its cells and dots, and its list of levels (the level with ID n is entry n - 1). The levels
// come from a data file written by the level tools ("levelsFile", under resources/), or inline.
#include <string>
#include <vector>

#include "engine/kernel/Component.h"
#include "engine/kernel/FieldBinder.h"
#include "minigames/puzzle/drawlines/model/Level.h"

namespace bamboo {

bool EnumFromString(std::string_view s, Movements& out);

class LevelsManager : public Component {
  BAMBOO_COMPONENT(LevelsManager)
 public:
  static inline int rowsLimit = 15;
  static inline int colsLimit = 15;

  std::string defaultSprite;
  Color firstGridCellBackground{1, 1, 1, 1};
  Color secondGridCellBackground{0.95f, 0.95f, 0.95f, 1};
  int numberOfCols = 5;
  int numberOfRows = 5;
  bool applyColorOnSprite = true;
  bool enablePairsNumber = false;
  bool randomShuffleOnBuild = false;
  bool enableSequence = true;
  bool autoGenerateLevel = true;
  int previousNumberOfRows = -1;
  int previousNumberOfCols = -1;
  std::string levelsFile;
  std::vector<Level> levels;
  Movements allowedMovements = Movements::FOUR_MOVEMENTS;

  void Bind(FieldBinder& b) override;

  // The level of an ID (1 to the number of levels); null otherwise.
  const Level* LevelById(int id) const;
};

}  // namespace bamboo
