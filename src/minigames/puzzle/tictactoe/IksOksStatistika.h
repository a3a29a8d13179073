#pragma once
// The win, loss and draw counts of tic-tac-toe and their keys in the key store: in single player
// for all difficulties together and for each of the four ("brojPobedaX", "brojPobedaXEasy" ...
// "brojNeresenoExpert"), in two players for X, O and draws ("brojPobedaXMulti" ...).
#include <array>
#include <string>

namespace bamboo {

struct IksOksStatistika {
  // Kinds of result: the player's (X's) win, the bot's (O's) win, a draw.
  enum Ishod { kPobedaX = 0, kPobedaO = 1, kNereseno = 2 };

  // Groups: 0 all difficulties, 1 to 4 the difficulties; the two-player group is its own record.
  static constexpr std::array<const char*, 5> kGrupe{"", "Easy", "Medium", "Hard", "Expert"};
  static constexpr const char* kMulti = "Multi";

  static std::string Kljuc(Ishod ishod, const std::string& grupa);
};

inline std::string IksOksStatistika::Kljuc(Ishod ishod, const std::string& grupa) {
  static constexpr std::array<const char*, 3> kPocetak{"brojPobedaX", "brojPobedaO", "brojNereseno"};
  return kPocetak[ishod] + grupa;
}

}  // namespace bamboo
