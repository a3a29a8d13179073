#pragma once
// A friend code travels as six digits and shows as six figures: digit d is drawn as the figure
// character numpadFigures[d]. These are the conversions both code panels share, and the time-left
// text of the my-code countdown.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/state/Konstante.h"

namespace bamboo {

class SifraFigure {
 public:
  static constexpr size_t kDuzina = 6;

  // The figure text of a digit code; nullopt at the first character that is not a digit 0 to 9.
  static std::optional<std::string> UFigure(std::string_view kod, const Konstante::Char10& figure);
  // The digit character a figure stands for, or nullopt for a character outside the table.
  static std::optional<char> CifraFigure(char figura, const Konstante::Char10& figure);
  // Time left as "H:M:S", or "0:M:S" below an hour; decimal without leading zeros ("0:7:5").
  static std::string PreostaloVreme(int64_t sekundi);
};

}  // namespace bamboo
