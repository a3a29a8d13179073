/*
 * Binds a mission's grid settings and levels, from the scene or a separate resource file, and
 * finds a level by its ID.
 */
#include "minigames/puzzle/drawlines/records/LevelsManager.h"

#include "engine/kernel/ComponentRegistry.h"

namespace bamboo {

BAMBOO_REGISTER_COMPONENT(LevelsManager);

bool EnumFromString(std::string_view s, Movements& out) {
  if (s == "FOUR_MOVEMENTS") out = Movements::FOUR_MOVEMENTS;
  else if (s == "EIGHT_MOVEMENTS") out = Movements::EIGHT_MOVEMENTS;
  else return false;
  return true;
}

void LevelsManager::Bind(FieldBinder& b) {
  b("defaultSprite", defaultSprite)("firstGridCellBackground", firstGridCellBackground);
  b("secondGridCellBackground", secondGridCellBackground)("numberOfCols", numberOfCols)("numberOfRows", numberOfRows);
  b("applyColorOnSprite", applyColorOnSprite)("enablePairsNumber", enablePairsNumber);
  b("randomShuffleOnBuild", randomShuffleOnBuild)("enableSequence", enableSequence)("autoGenerateLevel", autoGenerateLevel);
  b("previousNumberOfRows", previousNumberOfRows)("previousNumberOfCols", previousNumberOfCols);
  b("allowedMovements", allowedMovements)("levelsFile", levelsFile)("levels", levels);
  // Comes after levelsFile is bound, since the file name is read there. Just the grid size and the
  // levels are bound from the file, and this happens on reading, not on writing.
  if (b.reading() && !levelsFile.empty())
    b.BindResourceFile("levelsFile", levelsFile, [this](FieldBinder& f) {
      f("numberOfRows", numberOfRows)("numberOfCols", numberOfCols)("levels", levels);
    });
}

// With five levels, ID 5 gives entry 4, while 0 and 6 give null. The pointer leads into the
// vector, so it must not be kept across a change of the list.
const Level* LevelsManager::LevelById(int id) const {
  return id >= 1 && id <= static_cast<int>(levels.size()) ? &levels[static_cast<size_t>(id - 1)] : nullptr;
}

}  // namespace bamboo
