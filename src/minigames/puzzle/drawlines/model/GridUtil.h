#pragma once
// The search and walking steps of the level generator, on a grid of rows x columns cells numbered
// row by row (cell = row x columns + column). A cell is used when it lies on the help path of any
// pair of the level.
#include <vector>

#include "minigames/puzzle/drawlines/model/Level.h"

namespace bamboo {

class Random;

struct GridUtil {
  struct RandomPath {
    int firstIndex = -1, secondIndex = -1;
    std::vector<int> path;
  };
  struct ClosePair {
    int pair = -1;
    bool first = true;  // the pair's first element, else its second
  };

  // Repeated `times` times: the elements drawn one by one from what is left into a new order.
  static void Shuffle(std::vector<int>& list, int times, Random& random);
  static int CalculateDistanceBetween(int index1, int index2, int columns);
  static bool GridCellUsed(const std::vector<Level::ElementsPair>& pairs, int index);
  // Breadth-first from `from` through unused cells (right, left, up, down) until `to` is reached:
  // the table of the cell each was reached from (the start reached from itself); empty for a start
  // outside the grid.
  static std::vector<int> FindPath(const std::vector<Level::ElementsPair>& pairs, int from, int to, int rows,
                                   int columns);
  // The cells from `from` to `to` through the table; empty when `to` was not reached.
  static std::vector<int> GetGridPath(const std::vector<int>& table, int from, int to);
  // The first two free cells, in one shuffled order, that a path joins.
  static RandomPath GetRandomPath(const Level& level, int rows, int columns, Random& random);
  // The end of a pair nearest the cell; ties keep the earlier end.
  static ClosePair GetClosePairElement(int cell, const std::vector<Level::ElementsPair>& pairs, int columns);
  // The cells an end walks through to the target: along its row to the target's column, then along
  // that column to the target's row (the target included, the end itself not).
  static std::vector<int> Walk(int from, int to, int columns);
  // Walks the end to the target, adding the cells passed to its pair's path so that the path stays
  // in order; the end's index becomes the target.
  static void ShiftToGridCell(Level::ElementsPair& pair, bool first, int target, int columns);
};

}  // namespace bamboo
