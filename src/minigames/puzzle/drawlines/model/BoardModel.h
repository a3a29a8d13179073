#pragma once
// The rules of one draw-lines board, without drawing: its cells, their neighbours, the pairs of
// dots and one line per pair, and what a finger does to them.
//
// A line starts on a dot that is on no line and is drawn in one stroke from cell to neighbouring
// cell. Moving back over its own cells cuts it back to the cell under the finger; moving into a
// cell of another line wipes that line out whole and goes on through the cell; moving onto a dot
// of another pair wipes that pair's line and stops there. Reaching the partner dot joins the line.
// Lifting the finger before that removes the line. Pressing any cell of a joined line wipes it. A
// board is complete when every line is joined and every cell lies on a line.
#include <functional>
#include <string>
#include <vector>

#include "minigames/puzzle/drawlines/model/Level.h"

namespace bamboo {

class Random;

class BoardModel {
 public:
  struct Cell {
    int index = 0;
    bool currentlyUsed = false;  // on a line being drawn or drawn
    bool isEmpty = true;         // false for the two dots of a pair
    int tragetIndex = -1;        // a dot: its partner; a cell on a line: that line's target
    int gridLineIndex = -1;      // the line it belongs to; a dot always keeps its pair's line
    int elementPairIndex = -1;   // a dot: its pair
    std::vector<int> adjacents;  // the cells a line may step to from here
    bool OneOfAdjacents(int cell) const;
  };

  struct Line {
    int index = 0;
    int firstGridCell = -1, secondGridCell = -1;
    std::vector<int> path;  // first the dot the line was started from
    bool completedLine = false;
    int GetFirstPathElement() const { return path.empty() ? -1 : path.front(); }
    int GetLastPathElement() const { return path.empty() ? -1 : path.back(); }
  };

  enum class Press { Ignored, Started, CutJoinedLine };
  enum class Move { Ignored, CutBack, Extended, Joined };

  // The neighbours of cell (row i, column j), in the order right, left, up, down and, with eight
  // movements, up-right, up-left, down-right, down-left.
  static std::vector<int> Adjacents(int i, int j, int rows, int columns, Movements movements);

  // Builds the board of a level; false (logged, the board left empty) when the level does not fit
  // the grid: a dot outside it, or two pairs on one cell.
  bool Build(int rows, int columns, Movements movements, const Level& level);
  bool built() const { return built_; }

  // A finger pressed on a cell.
  Press PressCell(int cell);
  // The finger moved onto a cell (the one under it this frame).
  Move MoveOnto(int cell);
  // The finger lifted: an unfinished line is removed.
  void ReleaseFinger();
  // Whether a line is being drawn.
  bool drawing() const { return clickMoving_; }
  int currentLine() const { return currentLine_; }

  // The hint: joins one unjoined pair along its help path, drawn at random among the pairs whose
  // path is free of lines. The pair, or -1 when none can be helped (nothing changes then).
  int Help(Random& random);
  // The same in two steps: the pair the hint would join (-1 for none), and joining it.
  int HelpCandidate(Random& random) const;
  void ApplyHelp(int pair);
  // Wipes every joined line; lines being drawn stay.
  void RefreshGrid();
  bool Complete() const;
  int JoinedLines() const;

  int rows() const { return rows_; }
  int columns() const { return columns_; }
  int movements = 0;  // moves made on this board
  const std::vector<Cell>& cells() const { return cells_; }
  const std::vector<Line>& lines() const { return lines_; }
  const Level& level() const { return level_; }

  // Told of what the drawing shows: a line joined, a step onto a new cell. Optional.
  std::function<void(int line)> onJoined;
  std::function<void(int cell)> onStep;
  // Counts every change of cells and lines, so that a view knows when to draw them again.
  unsigned version() const { return version_; }

 private:
  void OnNewGridCell(int cell, int previous, bool increaseMovements);
  void OnCompletePath(int line);
  void ClearPath(int line);
  void RemoveElements(int line, int cell);
  void ResetCell(int cell);
  void Forget();

  int rows_ = 0, columns_ = 0;
  bool built_ = false;
  Level level_;
  std::vector<Cell> cells_;
  std::vector<Line> lines_;
  int currentLine_ = -1, currentCell_ = -1, previousCell_ = -1;
  bool clickMoving_ = false;
  unsigned version_ = 0;
};

}  // namespace bamboo
