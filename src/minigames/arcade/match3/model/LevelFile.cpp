/*
 * Turns a level's text into settings, working on a copy of the previous level so that a bad file
 * changes nothing. Read recognises each line by its beginning, has Values cut it into integers and
 * checks their ranges; the first failure ends the reading with a line number. Order in the text
 * matters: MODE must precede the COLLECT lines, COLLECT COUNT must precede COLLECT ITEMS on a
 * collect goal, and SIZE must precede the board rows. Block and cage totals are counted from the
 * finished grid.
 */
#include "minigames/arcade/match3/model/LevelFile.h"

#include <charconv>
#include <optional>

#include "engine/kernel/Log.h"

namespace bamboo::match3 {
namespace {

// Dropping the carriage return lets files with CRLF line ends read like any other. The result is a
// view into the caller's text and must not outlive it.
std::string_view Trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t' || s.front() == '\r')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
  return s;
}

std::optional<int> ParseInt(std::string_view s) {
  s = Trim(s);
  // from_chars accepts a minus sign but no plus sign.
  if (!s.empty() && s.front() == '+') s.remove_prefix(1);
  if (s.empty()) return std::nullopt;
  int v = 0;
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  // The whole text must be consumed, so "12a" fails, and a number too large for int fails through
  // ec.
  if (ec != std::errc() || end != s.data() + s.size()) return std::nullopt;
  return v;
}

// Every occurrence of the keyword removed, the rest trimmed and split at "/" (empty parts
// dropped), each part a decimal integer.
bool Values(std::string_view line, std::string_view keyword, std::vector<int>& out, std::string& bad) {
  std::string rest(line);
  // "LIMIT 0/25" becomes " 0/25" here and ends as the values 0 and 25.
  for (size_t at; (at = rest.find(keyword)) != std::string::npos;) rest.erase(at, keyword.size());
  std::string_view r = Trim(rest);
  out.clear();
  while (!r.empty()) {
    size_t slash = r.find('/');
    std::string_view part = r.substr(0, slash);
    r = slash == std::string_view::npos ? std::string_view{} : r.substr(slash + 1);
    // An empty part leaves no gap: "6//4" gives two values, 6 and 4, and the 4 becomes the second.
    if (Trim(part).empty()) continue;
    auto v = ParseInt(part);
    if (!v) {
      bad = std::string(Trim(part));
      return false;
    }
    out.push_back(*v);
  }
  return true;
}

bool StartsWith(std::string_view s, std::string_view p) { return s.substr(0, p.size()) == p; }

}  // namespace

bool LevelFile::Read(std::string_view text, LevelSettings& level, const std::vector<CollectedIngredients>& collectables,
                     std::string& error) {
  LevelSettings l = level;
  // Unlike the other settings, goal entries do not carry over from the level before.
  l.ingrTarget.clear();
  // Board rows need a SIZE from this very text, even though the copy already has the previous
  // level's dimensions.
  bool sized = false;
  int row = 0;
  int lineNumber = 0;
  auto fail = [&](std::string what) {
    error = Log::Cat("line ", lineNumber, ": ", what);
    return false;
  };

  size_t pos = 0;
  while (pos <= text.size()) {
    size_t nl = text.find('\n', pos);
    std::string_view raw = text.substr(pos, nl == std::string_view::npos ? std::string_view::npos : nl - pos);
    // Stepping past the end stops the loop after a last line without a line break. Text that does
    // end in one gives a final empty line, which is skipped.
    pos = nl == std::string_view::npos ? text.size() + 1 : nl + 1;
    ++lineNumber;
    std::string_view line = Trim(raw);
    if (line.empty()) continue;

    std::vector<int> v;
    std::string bad;
    // Fills v for the branch that called it. Values beyond atLeast are accepted, and the branches
    // with fixed fields ignore them.
    auto values = [&](std::string_view keyword, size_t atLeast) {
      if (!Values(line, keyword, v, bad)) return fail(Log::Cat("\"", Log::Printable(bad), "\" is not a whole number"));
      if (v.size() < atLeast) return fail(Log::Cat(Trim(keyword), " needs ", atLeast, " value", atLeast == 1 ? "" : "s"));
      return true;
    };

    // Keywords tested with a trailing blank need something after them, because the line is already
    // trimmed: a bare "CAGE" falls through to the board rows and is refused there.
    if (StartsWith(line, "MODE")) {
      if (!values("MODE", 1)) return false;
      // The check keeps the cast to Target within its six goals.
      if (v[0] < 0 || v[0] > 5) return fail(Log::Cat("MODE ", v[0], " is no goal"));
      l.target = Target(v[0]);
    } else if (StartsWith(line, "SIZE ")) {
      if (!values("SIZE ", 2)) return false;
      if (v[0] < 1 || v[0] > kMaxSide || v[1] < 1 || v[1] > kMaxSide)
        return fail(Log::Cat("SIZE ", v[0], "/", v[1], " is outside 1 to ", kMaxSide));
      l.maxCols = v[0];
      l.maxRows = v[1];
      // Every cell starts as a plain square, so rows or cells the text leaves out stay playable.
      // SIZE 7/8 makes 56 cells, and a repeated SIZE begins the board again.
      l.levelSquaresFile.assign(size_t(l.maxCols * l.maxRows), SquareBlocks{});
      sized = true;
      row = 0;
    } else if (StartsWith(line, "LIMIT")) {
      if (!values("LIMIT", 2)) return false;
      if (v[0] != 0 && v[0] != 1) return fail(Log::Cat("LIMIT kind ", v[0], " is neither moves (0) nor seconds (1)"));
      if (v[1] < 1) return fail(Log::Cat("LIMIT ", v[1], " leaves nothing to play"));
      l.limitType = LIMIT(v[0]);
      l.Limit = v[1];
    } else if (StartsWith(line, "COLOR LIMIT ")) {
      if (!values("COLOR LIMIT ", 1)) return false;
      if (v[0] < 1 || v[0] > kColours) return fail(Log::Cat("COLOR LIMIT ", v[0], " is outside 1 to ", kColours));
      l.colorLimit = v[0];
    } else if (StartsWith(line, "STARS")) {
      if (!values("STARS", 3)) return false;
      l.star1 = v[0];
      l.star2 = v[1];
      l.star3 = v[2];
    } else if (StartsWith(line, "COLLECT COUNT ")) {
      if (!values("COLLECT COUNT ", 0)) return false;
      l.ingrTarget.clear();
      for (size_t i = 0; i < v.size(); ++i) {
        CollectedIngredients entry;
        if (l.target == Target::COLLECT) {
          // A collect goal names the scene's collectables in order; values past them are ignored.
          if (i >= collectables.size()) break;
          entry = collectables[i];
        }
        entry.count = v[i];
        l.ingrTarget.push_back(entry);
      }
    } else if (StartsWith(line, "COLLECT ITEMS ")) {
      if (!values("COLLECT ITEMS ", 0)) return false;
      if (l.target == Target::ITEMS) {
        if (v.size() > l.collectItems.size()) return fail("COLLECT ITEMS names more than 6 colours");
        for (size_t j = 0; j < v.size(); ++j) {
          if (v[j] < 0 || v[j] >= kColours) return fail(Log::Cat("COLLECT ITEMS ", v[j], " is no fruit colour"));
          // Stored one higher so that 0 can mean an empty slot: "1/3" becomes 2 and 4.
          l.collectItems[j] = v[j] + 1;
        }
      } else if (l.target == Target::COLLECT) {
        // Entries are named only as far as COLLECT COUNT has created them; surplus values are
        // ignored.
        for (size_t j = 0; j < v.size() && j < l.ingrTarget.size(); ++j) {
          if (v[j] < 0 || size_t(v[j]) >= collectables.size())
            return fail(Log::Cat("COLLECT ITEMS ", v[j], " names no collectable"));
          l.ingrTarget[j].check = true;
          l.ingrTarget[j].name = collectables[size_t(v[j])].name;
          l.ingrTarget[j].sprite = collectables[size_t(v[j])].sprite;
        }
      }
    } else if (StartsWith(line, "CAGE ")) {
      if (!values("CAGE ", 1)) return false;
      l.cageHP = v[0];
    } else if (StartsWith(line, "BOMBS ")) {
      if (!values("BOMBS ", 2)) return false;
      l.bombsCollect = v[0];
      l.bombTimer = v[1];
    } else if (StartsWith(line, "GETSTARS ")) {
      if (!values("GETSTARS ", 1)) return false;
      if (v[0] < 1 || v[0] > 3) return fail(Log::Cat("GETSTARS ", v[0], " is outside 1 to 3"));
      l.starsTargetCount = CollectStars(v[0]);
    } else {
      if (!sized) return fail("a board row before SIZE");
      if (row >= l.maxRows) return fail(Log::Cat("more than ", l.maxRows, " board rows"));
      int col = 0;
      std::string_view cells = line;
      while (!cells.empty()) {
        size_t blank = cells.find_first_of(" \t");
        std::string_view cell = cells.substr(0, blank);
        cells = blank == std::string_view::npos ? std::string_view{} : Trim(cells.substr(blank));
        if (cell.size() < 2) return fail(Log::Cat("cell \"", Log::Printable(cell), "\" needs two digits"));
        if (cell[0] < '0' || cell[0] > '9' || cell[1] < '0' || cell[1] > '9')
          return fail(Log::Cat("cell \"", Log::Printable(cell), "\" is not two digits"));
        if (col >= l.maxCols) return fail(Log::Cat("row ", row, " has more than ", l.maxCols, " cells"));
        // Cells lie row by row: on a board 7 wide, "23" at column 2 of row 1 goes to index 9 as
        // block 2 with obstacle 3. Characters after the second are ignored.
        l.levelSquaresFile[size_t(col + l.maxCols * row)] = {cell[0] - '0', cell[1] - '0'};
        ++col;
      }
      ++row;
    }
  }

  // The star count may come from the level before. With none at all the target score would be 0
  // and the goal would count as reached from the start.
  if (l.target == Target::SCORE && l.starsTargetCount == CollectStars::NONE)
    return fail("a SCORE level needs GETSTARS 1, 2 or 3");

  // A block digit of 6 counts twice because GenerateLevel builds two layers for it. Cells 20, 60
  // and 13 give 3 blocks and 1 cage.
  l.targetBlocks = 0;
  l.TargetCages = 0;
  for (const SquareBlocks& c : l.levelSquaresFile) {
    if (c.block == 2) l.targetBlocks += 1;
    if (c.block == 6) l.targetBlocks += 2;
    // Only a cage that is built counts: one on a plain square or on one or two block layers.
    if (c.obstacle == 3 && (c.block == 1 || c.block == 2 || c.block == 6)) l.TargetCages += 1;
  }
  level = std::move(l);
  return true;
}

}  // namespace bamboo::match3
