/*
 * Finds and lengthens help paths on a grid whose cells are plain indices, split into row and
 * column by the column count. GetRandomPath ties the search together: it collects the unused
 * cells, shuffles them and tries them two by two, letting FindPath fill a table of predecessors
 * that GetGridPath walks back into a path. GetClosePairElement and ShiftToGridCell work on pairs
 * that already exist, picking an end near a cell and moving an end along Walk's cells. Nothing is
 * kept between calls.
 */
#include "minigames/puzzle/drawlines/model/GridUtil.h"

#include <cstdlib>
#include <deque>

#include "engine/kernel/Random.h"

namespace bamboo {

void GridUtil::Shuffle(std::vector<int>& list, int times, Random& random) {
  for (int t = 0; t < times; ++t) {
    std::vector<int> ostatak = list, novi;
    novi.reserve(list.size());
    while (!ostatak.empty()) {
      int i = random.Range(0, static_cast<int>(ostatak.size()));
      novi.push_back(ostatak[i]);
      ostatak.erase(ostatak.begin() + i);
    }
    list = std::move(novi);
  }
}

int GridUtil::CalculateDistanceBetween(int a, int b, int columns) {
  return std::abs(a / columns - b / columns) + std::abs(a % columns - b % columns);
}

bool GridUtil::GridCellUsed(const std::vector<Level::ElementsPair>& pairs, int index) {
  for (const auto& p : pairs)
    for (int c : p.helpPath)
      if (c == index) return true;
  return false;
}

std::vector<int> GridUtil::FindPath(const std::vector<Level::ElementsPair>& pairs, int from, int to, int rows,
                                    int columns) {
  const int n = rows * columns;
  if (from < 0 || from >= n || to < 0 || to >= n) return {};
  std::vector<char> used(n, 0);
  // Cells on help paths are blocked before the search, so a used target other than the start is
  // not reached. The start itself is queued without this test.
  for (const auto& p : pairs)
    for (int c : p.helpPath)
      if (c >= 0 && c < n) used[c] = 1;
  std::vector<int> table(n, -2);  // -2: not reached
  std::deque<int> queue{from};
  table[from] = from;
  while (!queue.empty()) {
    const int cell = queue.front();
    queue.pop_front();
    if (cell == to) break;
    const int i = cell / columns, j = cell % columns;
    const std::pair<int, int> susedi[] = {{i, j + 1}, {i, j - 1}, {i - 1, j}, {i + 1, j}};
    for (auto [r, c] : susedi) {
      if (r < 0 || r >= rows || c < 0 || c >= columns) continue;
      const int s = c + r * columns;
      if (table[s] != -2 || used[s]) continue;
      table[s] = cell;
      queue.push_back(s);
    }
  }
  return table;
}

std::vector<int> GridUtil::GetGridPath(const std::vector<int>& table, int from, int to) {
  if (table.empty() || to < 0 || to >= static_cast<int>(table.size()) || from < 0 ||
      from >= static_cast<int>(table.size()))
    return {};
  std::vector<int> put;
  // The table leads backwards, so the cells are gathered from the target and turned round at the
  // end. On 2 rows of 3 free columns, from 0 to 5, the steps 5, 2, 1 and then 0 become 0, 1, 2, 5.
  // A cell still at -2 means the target was not reached, and the size test ends the loop if the
  // table runs in a circle.
  for (int c = to; c != from; c = table[c]) {
    if (table[c] < 0) return {};
    put.push_back(c);
    if (put.size() > table.size()) return {};
  }
  put.push_back(from);
  return {put.rbegin(), put.rend()};
}

GridUtil::RandomPath GridUtil::GetRandomPath(const Level& level, int rows, int columns, Random& random) {
  std::vector<int> slobodne;
  for (int c = 0; c < rows * columns; ++c)
    if (!GridCellUsed(level.elementsPairs, c)) slobodne.push_back(c);
  Shuffle(slobodne, 1, random);
  // A path can be walked either way, so each two cells are tried once, with b after a. As a and b
  // differ, a path found here has at least two cells.
  for (size_t a = 0; a < slobodne.size(); ++a)
    for (size_t b = a + 1; b < slobodne.size(); ++b) {
      std::vector<int> put =
          GetGridPath(FindPath(level.elementsPairs, slobodne[a], slobodne[b], rows, columns), slobodne[a], slobodne[b]);
      if (!put.empty()) return {slobodne[a], slobodne[b], std::move(put)};
    }
  return {};
}

GridUtil::ClosePair GridUtil::GetClosePairElement(int cell, const std::vector<Level::ElementsPair>& pairs, int columns) {
  ClosePair best;
  int bestDistance = 0;
  for (size_t k = 0; k < pairs.size(); ++k)
    for (bool first : {true, false}) {
      const int end = first ? pairs[k].firstElement.index : pairs[k].secondElement.index;
      const int d = CalculateDistanceBetween(end, cell, columns);
      if (best.pair < 0 || d < bestDistance) {
        best = {static_cast<int>(k), first};
        bestDistance = d;
      }
    }
  return best;
}

std::vector<int> GridUtil::Walk(int from, int to, int columns) {
  std::vector<int> out;
  int r = from / columns, c = from % columns;
  const int tr = to / columns, tc = to % columns;
  // The column is settled first: with 4 columns, going from 1 to 11 gives 2, 3 along the row and
  // then 7, 11 down the column. Equal cells give an empty walk.
  while (c != tc) {
    c += c < tc ? 1 : -1;
    out.push_back(c + r * columns);
  }
  while (r != tr) {
    r += r < tr ? 1 : -1;
    out.push_back(c + r * columns);
  }
  return out;
}

void GridUtil::ShiftToGridCell(Level::ElementsPair& pair, bool first, int target, int columns) {
  Level::Element& end = first ? pair.firstElement : pair.secondElement;
  // The end sits at the front of the path when it is the path's first cell.
  const bool naPocetku = !pair.helpPath.empty() && pair.helpPath.front() == end.index;
  // Inserting the cells one by one at the front reverses them, which leaves the target as the new
  // first cell: with 4 columns, moving end 5 of path 5, 6 to cell 0 walks 4, 0 and gives 0, 4, 5,
  // 6. The side is settled before the loop because the first insertion changes the front.
  for (int c : Walk(end.index, target, columns)) {
    if (naPocetku)
      pair.helpPath.insert(pair.helpPath.begin(), c);
    else
      pair.helpPath.push_back(c);
  }
  end.index = target;
}

}  // namespace bamboo
