// Codes as digits and as figures, and the time-left text of the own code.
#include "economy/codes/SifraFigure.h"

#include <gtest/gtest.h>

namespace bamboo {
namespace {

// A figure's index is the digit it stands for: '1' is 0, 'A' is 3 and 'G' is 9.
const Konstante::Char10 kFigure{'1', '2', '3', 'A', 'B', 'C', 'D', 'E', 'F', 'G'};

TEST(SifraFigure, DigitsBecomeTheirFiguresAndAnyOtherCharacterStops) {
  struct Slucaj {
    const char* kod;
    std::optional<std::string> figure;
  };
  // One bad character, even the last, voids the whole result: "12345 " gives nullopt, not the five
  // figures before the space.
  for (const Slucaj& s : {Slucaj{"012345", "123ABC"}, Slucaj{"987654", "GFEDCB"}, Slucaj{"000009", "11111G"},
                          Slucaj{"12a456", std::nullopt}, Slucaj{"12345 ", std::nullopt}, Slucaj{"1A", std::nullopt}}) {
    EXPECT_EQ(SifraFigure::UFigure(s.kod, kFigure), s.figure) << s.kod;
  }
}

TEST(SifraFigure, AFigureStandsForItsPlaceInTheTable) {
  for (size_t d = 0; d < kFigure.size(); ++d) EXPECT_EQ(SifraFigure::CifraFigure(kFigure[d], kFigure), char('0' + d));
  // The digits 0 and 4 are not figures, since the table goes from 3 to A, and a lower-case a does
  // not match A.
  for (char c : {'0', '4', 'H', 'a', ' '}) EXPECT_EQ(SifraFigure::CifraFigure(c, kFigure), std::nullopt) << c;
}

TEST(SifraFigure, TimeLeftHasNoLeadingZeros) {
  struct Slucaj {
    int64_t sekundi;
    const char* tekst;
  };
  // 3725 s is 1 h, 2 min and 5 s. Negative time reads as zero.
  for (const Slucaj& s : {Slucaj{425, "0:7:5"}, Slucaj{3599, "0:59:59"}, Slucaj{3600, "1:0:0"}, Slucaj{3725, "1:2:5"},
                          Slucaj{0, "0:0:0"}, Slucaj{-4, "0:0:0"}}) {
    EXPECT_EQ(SifraFigure::PreostaloVreme(s.sekundi), s.tekst) << s.sekundi;
  }
}

}  // namespace
}  // namespace bamboo
