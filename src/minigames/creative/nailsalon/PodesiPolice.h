#pragma once
// The salon's polish shelf: what an item's tap does. An owned polish is chosen; one not owned is
// bought when the stored coins cover its price (a price equal to the coins is enough, leaving 0),
// and otherwise the salon's coin shop opens and nothing is spent.
#include <string>
#include <string_view>

namespace bamboo {

class PodesiPolice {
 public:
  enum class Ishod { Izabran, Kupljen, FaleNovcici };

  static bool Kupljen(int i);
  // Selects or buys polish i of price `cena` in colour `bojaTekst`; owned and chosen polishes
  // write both selection keys.
  static Ishod KliknutoNaLak(int i, int cena, std::string_view bojaTekst);

 private:
  static std::string KljucKupljen(int i) { return "KupljenLak" + std::to_string(i); }
};

}  // namespace bamboo
