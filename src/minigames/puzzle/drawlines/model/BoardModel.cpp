/*
 * Holds the rules of the board as plain data: Build makes the cells and one line per pair, and
 * PressCell, MoveOnto and ReleaseFinger then follow one finger. A press on a dot opens a line,
 * each accepted move adds a cell to its path, and reaching the partner dot completes it, while a
 * release before that wipes it. Help draws a stored path through the same steps. version_ goes up
 * with the changes to the board, and a pair's number k is also its line's index.
 */
#include "minigames/puzzle/drawlines/model/BoardModel.h"

#include <algorithm>

#include "engine/kernel/Log.h"
#include "engine/kernel/Random.h"

namespace bamboo {

bool BoardModel::Cell::OneOfAdjacents(int cell) const {
  return std::find(adjacents.begin(), adjacents.end(), cell) != adjacents.end();
}

std::vector<int> BoardModel::Adjacents(int i, int j, int rows, int columns, Movements m) {
  // Cells are numbered row by row, column + row * columns: in a grid of 3 columns row 1, column 2
  // is cell 5. Candidates beyond an edge are dropped below, so a corner has two neighbours with
  // four movements.
  std::vector<std::pair<int, int>> kandidati = {{i, j + 1}, {i, j - 1}, {i - 1, j}, {i + 1, j}};
  if (m == Movements::EIGHT_MOVEMENTS)
    kandidati.insert(kandidati.end(), {{i - 1, j + 1}, {i - 1, j - 1}, {i + 1, j + 1}, {i + 1, j - 1}});
  else if (m != Movements::FOUR_MOVEMENTS)
    return {};
  std::vector<int> out;
  for (auto [r, c] : kandidati)
    if (r >= 0 && r < rows && c >= 0 && c < columns) out.push_back(c + r * columns);
  return out;
}

bool BoardModel::Build(int rows, int columns, Movements m, const Level& level) {
  // The old board goes first, so a failed build leaves built_ false and the other calls refuse to
  // work on it.
  built_ = false;
  cells_.clear();
  lines_.clear();
  Forget();
  movements = 0;
  ++version_;
  if (rows <= 0 || columns <= 0) {
    Log::Warning(Log::Cat("draw lines: a grid of ", rows, "x", columns, " has no cells"));
    return false;
  }
  rows_ = rows;
  columns_ = columns;
  level_ = level;
  cells_.resize(static_cast<size_t>(rows) * columns);
  for (int i = 0; i < rows; ++i)
    for (int j = 0; j < columns; ++j) {
      Cell& c = cells_[j + i * columns];
      c.index = j + i * columns;
      c.adjacents = Adjacents(i, j, rows, columns, m);
    }
  const int n = rows * columns;
  for (size_t k = 0; k < level.elementsPairs.size(); ++k) {
    const Level::ElementsPair& p = level.elementsPairs[k];
    const int a = p.firstElement.index, b = p.secondElement.index;
    // Both dots must lie on the grid, differ, and be free of earlier pairs, as a cell can carry
    // only one line index.
    if (a < 0 || a >= n || b < 0 || b >= n || a == b || !cells_[a].isEmpty || !cells_[b].isEmpty) {
      Log::Warning(Log::Cat("draw lines: pair ", k + 1, " (cells ", a, " and ", b, ") does not fit the ", rows, "x",
                            columns, " grid; the board is not built"));
      cells_.clear();
      return false;
    }
    // Each dot gets the other as its target, so a line can be started from either end.
    for (auto [c, partner] : {std::pair{a, b}, std::pair{b, a}}) {
      cells_[c].gridLineIndex = static_cast<int>(k);
      cells_[c].elementPairIndex = static_cast<int>(k);
      cells_[c].isEmpty = false;
      cells_[c].tragetIndex = partner;
    }
    Line line;
    line.index = static_cast<int>(k);
    line.firstGridCell = a;
    line.secondGridCell = b;
    lines_.push_back(line);
  }
  built_ = true;
  return true;
}

void BoardModel::Forget() {
  currentLine_ = currentCell_ = previousCell_ = -1;
  clickMoving_ = false;
}

BoardModel::Press BoardModel::PressCell(int cell) {
  if (!built_ || cell < 0 || cell >= static_cast<int>(cells_.size())) return Press::Ignored;
  // Stored before the cell is judged, so an ignored press still moves the finger's position.
  currentCell_ = previousCell_ = cell;
  Cell& c = cells_[cell];
  if (!c.currentlyUsed) {
    if (c.isEmpty) {
      Log::Info(Log::Cat("Current grid cell of index ", cell, " is Ignored [Reason : Empty,Not Currently Used]"));
      return Press::Ignored;
    }
    clickMoving_ = true;
    // The dot is passed as its own predecessor, so it keeps its own line index. A press is not
    // counted as a movement.
    OnNewGridCell(cell, cell, false);
    return Press::Started;
  }
  if (c.gridLineIndex < 0 || !lines_[c.gridLineIndex].completedLine) return Press::Ignored;
  // A joined line under the finger is wiped; the same press draws nothing.
  const int line = c.gridLineIndex;
  lines_[line].completedLine = false;
  ClearPath(line);
  Forget();
  return Press::CutJoinedLine;
}

BoardModel::Move BoardModel::MoveOnto(int cell) {
  if (!built_ || cell < 0 || cell >= static_cast<int>(cells_.size())) return Move::Ignored;
  currentCell_ = cell;
  // Also true after a press that wiped a joined line: Forget cleared currentLine_, so the rest of
  // that drag draws nothing.
  if (currentLine_ < 0) {
    Log::Info("Current Line is undefined");
    return Move::Ignored;
  }
  if (previousCell_ < 0) {
    Log::Info("Previous GridCell is undefined");
    return Move::Ignored;
  }
  const Cell& prev = cells_[previousCell_];
  // Only a neighbour of the last accepted cell counts; a finger that skips a cell has to come back
  // to one.
  if (cell == previousCell_ || !prev.OneOfAdjacents(cell)) return Move::Ignored;
  Cell& c = cells_[cell];
  if (c.currentlyUsed) {
    if (c.gridLineIndex < 0) return Move::Ignored;
    if (c.gridLineIndex == currentLine_) {
      // Back on its own line, the finger cuts off what lies after this cell. This counts as one
      // movement.
      RemoveElements(currentLine_, cell);
      previousCell_ = cell;
      ++movements;
      ++version_;
      return Move::CutBack;
    }
    // The other line is wiped whole, which takes this cell out of its path before the current line
    // claims it.
    ClearPath(c.gridLineIndex);
  }
  if (!c.isEmpty && cell != cells_[previousCell_].tragetIndex) {
    Log::Info(Log::Cat("Current grid cell of index ", cell, " is Ignored [Reason : Not the wanted Traget]"));
    return Move::Ignored;
  }
  // The target travels along the path from the first dot, so the last cell knows where the line
  // must end.
  const int target = cells_[previousCell_].tragetIndex;
  OnNewGridCell(cell, previousCell_, true);
  if (cell == target) {
    OnCompletePath(currentLine_);
    return Move::Joined;
  }
  if (onStep) onStep(cell);
  previousCell_ = cell;
  return Move::Extended;
}

void BoardModel::ReleaseFinger() {
  if (currentLine_ >= 0 && !lines_[currentLine_].completedLine) ClearPath(currentLine_);
  Forget();
}

// Adds a cell to the current line. The line index, and for a cell without a dot the target too, is
// copied from the previous cell. currentLine_ is taken from the cell only when none is set, so an
// earlier drag must have been ended first.
void BoardModel::OnNewGridCell(int cell, int previous, bool increaseMovements) {
  Cell& c = cells_[cell];
  if (currentLine_ < 0) currentLine_ = c.gridLineIndex;
  if (increaseMovements) ++movements;
  c.currentlyUsed = true;
  c.gridLineIndex = cells_[previous].gridLineIndex;
  ++version_;
  if (c.gridLineIndex < 0) return;
  if (c.isEmpty) c.tragetIndex = cells_[previous].tragetIndex;
  lines_[currentLine_].path.push_back(cell);
}

void BoardModel::OnCompletePath(int line) {
  Line& l = lines_[line];
  Log::Info(Log::Cat("Path completed between [GridCell ", l.GetFirstPathElement(), " and GridCell ",
                     l.GetLastPathElement(), "]"));
  l.completedLine = true;
  ++version_;
  // The drag is over before onJoined runs, so the handler finds no line in progress and further
  // moves are ignored until a new press.
  Forget();
  if (onJoined) onJoined(line);
}

void BoardModel::ResetCell(int cell) {
  Cell& c = cells_[cell];
  c.currentlyUsed = false;
  // A dot keeps its line and target, which Build gave it; a plain cell goes back to belonging to
  // no line.
  if (c.isEmpty) {
    c.tragetIndex = -1;
    c.gridLineIndex = -1;
  }
}

void BoardModel::ClearPath(int line) {
  Line& l = lines_[line];
  for (int cell : l.path) ResetCell(cell);
  l.completedLine = false;
  l.path.clear();
  ++version_;
}

void BoardModel::RemoveElements(int line, int cell) {
  std::vector<int>& path = lines_[line].path;
  auto it = std::find(path.begin(), path.end(), cell);
  // The cell itself stays: cutting 0, 1, 2, 5 at 1 keeps two entries. A cell that is not on the
  // path empties it.
  const size_t keep = it == path.end() ? 0 : static_cast<size_t>(it - path.begin()) + 1;
  while (path.size() > keep) {
    ResetCell(path.back());
    path.pop_back();
  }
  ++version_;
}

int BoardModel::HelpCandidate(Random& random) const {
  if (!built_) return -1;
  std::vector<int> kandidati;
  for (size_t k = 0; k < level_.elementsPairs.size(); ++k) {
    const std::vector<int>& put = level_.elementsPairs[k].helpPath;
    if (put.empty() || lines_[k].completedLine) continue;
    // A path is offered only if it is wholly free, so help never runs over a drawn line. The range
    // check here also guards the indexing below.
    bool slobodan = std::all_of(put.begin(), put.end(), [&](int c) {
      return c >= 0 && c < static_cast<int>(cells_.size()) && !cells_[c].currentlyUsed;
    });
    // A path must join its own pair's two dots through neighbours to be drawn.
    bool ispravan = slobodan && (put.front() == lines_[k].firstGridCell || put.front() == lines_[k].secondGridCell) &&
                    put.back() == cells_[put.front()].tragetIndex;
    for (size_t i = 1; ispravan && i < put.size(); ++i) ispravan = cells_[put[i - 1]].OneOfAdjacents(put[i]);
    if (ispravan) kandidati.push_back(static_cast<int>(k));
  }
  if (kandidati.empty()) return -1;
  return kandidati[random.Range(0, static_cast<int>(kandidati.size()))];
}

// Expects a k that HelpCandidate has approved, as the path's cells are not checked again. The
// steps add no movements and do not call onStep, but onJoined is called at the end.
void BoardModel::ApplyHelp(int k) {
  if (!built_ || k < 0 || k >= static_cast<int>(lines_.size())) return;
  const std::vector<int>& put = level_.elementsPairs[k].helpPath;
  if (put.empty()) return;
  Forget();
  currentLine_ = cells_[lines_[k].firstGridCell].gridLineIndex;
  for (size_t p = 0; p < put.size(); ++p) OnNewGridCell(put[p], put[p == 0 ? 0 : p - 1], false);
  OnCompletePath(currentLine_);
}

int BoardModel::Help(Random& random) {
  const int k = HelpCandidate(random);
  if (k >= 0) ApplyHelp(k);
  return k;
}

void BoardModel::RefreshGrid() {
  movements = 0;
  for (Line& l : lines_)
    if (l.completedLine) ClearPath(l.index);
  Forget();
  ++version_;
}

int BoardModel::JoinedLines() const {
  return static_cast<int>(std::count_if(lines_.begin(), lines_.end(), [](const Line& l) { return l.completedLine; }));
}

bool BoardModel::Complete() const {
  // A board without pairs is never complete; all_of over no lines would say true.
  if (!built_ || lines_.empty()) return false;
  // Joining the pairs is not enough: with all lines joined but 8 of 9 cells covered the board is
  // still open.
  return std::all_of(lines_.begin(), lines_.end(), [](const Line& l) { return l.completedLine; }) &&
         std::all_of(cells_.begin(), cells_.end(), [](const Cell& c) { return c.currentlyUsed; });
}

}  // namespace bamboo
