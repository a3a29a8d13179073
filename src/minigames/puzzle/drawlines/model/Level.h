#pragma once
// One draw-lines level: the pairs of coloured dots on a grid of rows x columns cells, numbered row
// by row from the top-left (cell = column + row x columns). Each pair carries its solution, the help
// path: the cells from its first dot through the solution to its second dot, both dots included.
// A solved level covers every cell with help paths that never share a cell.
#include <string>
#include <vector>

#include "engine/kernel/FieldBinder.h"
#include "engine/kernel/Math.h"

namespace bamboo {

struct Level {
  struct Element {
    int index = 0;
    void Bind(FieldBinder& b) { b("index", index); }
  };

  struct ElementsPair {
    bool showPair = false;       // for the level tools only
    std::string sprite;          // the look of a dot while the pair is not joined
    std::string connectSprite;   // the look of both dots once joined
    Color color{1, 0, 0, 1};     // the dots and the finger marker
    Color lineColor{1, 0, 0, 1}; // the line and the cells it covers
    Color numberColor{0, 1, 1, 1};
    Element firstElement;
    Element secondElement;
    std::vector<int> helpPath;

    void Bind(FieldBinder& b) {
      b("showPair", showPair)("sprite", sprite)("connectSprite", connectSprite)("color", color)("lineColor", lineColor);
      b("numberColor", numberColor)("firstElement", firstElement)("secondElement", secondElement)("helpPath", helpPath);
    }
  };

  std::vector<ElementsPair> elementsPairs;
  std::vector<int> bombsIndexes;  // carried in the data, never placed on the board
  bool showGridOnCreate = false;
  bool foldOutBombs = false;

  void Bind(FieldBinder& b) {
    b("elementsPairs", elementsPairs)("bombsIndexes", bombsIndexes)("showGridOnCreate", showGridOnCreate)("foldOutBombs", foldOutBombs);
  }
};

// How a line may step from cell to cell.
enum class Movements { FOUR_MOVEMENTS = 0, EIGHT_MOVEMENTS = 1 };

// What a shipped level must be, for a grid of rows x columns: every endpoint and help-path cell
// inside the grid, each help path running from its pair's first dot to its second through
// neighbouring cells (four-way), no cell on two paths, and every cell on some path. The problems
// found, one line each; none for a sound level.
std::vector<std::string> ProveriNivo(const Level& level, int rows, int columns);

}  // namespace bamboo
