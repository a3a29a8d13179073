/*
 * Converts between digits and figures by their position in one table, and formats a countdown.
 */
#include "economy/codes/SifraFigure.h"

namespace bamboo {

std::optional<std::string> SifraFigure::UFigure(std::string_view kod, const Konstante::Char10& figure) {
  std::string out;
  for (char c : kod) {
    if (c < '0' || c > '9') return std::nullopt;
    out += figure[size_t(c - '0')];
  }
  return out;
}

// If a figure stood twice in the table, the lower digit would win.
std::optional<char> SifraFigure::CifraFigure(char figura, const Konstante::Char10& figure) {
  for (size_t d = 0; d < figure.size(); ++d)
    if (figure[d] == figura) return char('0' + d);
  return std::nullopt;
}

// Negative time counts as zero. 3725 seconds give 1 hour, 62 % 60 = 2 minutes and 5 seconds:
// "1:2:5".
std::string SifraFigure::PreostaloVreme(int64_t sekundi) {
  if (sekundi < 0) sekundi = 0;
  const int64_t sati = sekundi / 3600, minuti = sekundi / 60 % 60, sek = sekundi % 60;
  return std::to_string(sati) + ":" + std::to_string(minuti) + ":" + std::to_string(sek);
}

}  // namespace bamboo
