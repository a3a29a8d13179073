/*
 * Checks a level's help paths one after another and gathers a message per problem instead of
 * stopping at the first. The vlasnik table holds the pair that last claimed each cell, which
 * reveals overlaps along the way and uncovered cells at the end. A grid without cells ends the
 * check at once, before the table is sized or anything is divided by the columns.
 */
#include "minigames/puzzle/drawlines/model/Level.h"

#include <cstdlib>

#include "engine/kernel/Log.h"

namespace bamboo {

std::vector<std::string> ProveriNivo(const Level& level, int rows, int columns) {
  std::vector<std::string> greske;
  const int n = rows * columns;
  if (rows <= 0 || columns <= 0) return {"the grid has no cells"};
  if (level.elementsPairs.empty()) greske.push_back("the level has no pairs");
  std::vector<int> vlasnik(n, -1);
  for (size_t k = 0; k < level.elementsPairs.size(); ++k) {
    const Level::ElementsPair& p = level.elementsPairs[k];
    const std::string ime = Log::Cat("pair ", k + 1, ": ");
    const std::vector<int>& put = p.helpPath;
    if (put.size() < 2) {
      greske.push_back(ime + "its help path has fewer than two cells");
      // The cells of such a path stay unclaimed, so they are reported again below unless another
      // path covers them.
      continue;
    }
    if (put.front() != p.firstElement.index || put.back() != p.secondElement.index)
      greske.push_back(ime + "its help path does not run from its first dot to its second");
    for (size_t i = 0; i < put.size(); ++i) {
      const int c = put[i];
      if (c < 0 || c >= n) {
        greske.push_back(Log::Cat(ime, "cell ", c, " lies outside the grid"));
        continue;
      }
      if (vlasnik[c] >= 0)
        greske.push_back(Log::Cat(ime, "cell ", c, " is also on the path of pair ", vlasnik[c] + 1));
      vlasnik[c] = static_cast<int>(k);
      if (i > 0 && put[i - 1] >= 0 && put[i - 1] < n) {
        const int a = put[i - 1];
        const int dr = std::abs(a / columns - c / columns), dc = std::abs(a % columns - c % columns);
        // Comparing rows and columns separately catches the wrap at a row's end: with 4 columns,
        // cells 3 and 4 differ by 1 as numbers, but dr + dc is 1 + 3 = 4.
        if (dr + dc != 1) greske.push_back(Log::Cat(ime, "cells ", a, " and ", c, " are not neighbours"));
      }
    }
  }
  for (int c = 0; c < n; ++c)
    if (vlasnik[c] < 0) greske.push_back(Log::Cat("cell ", c, " lies on no path"));
  return greske;
}

}  // namespace bamboo
