#pragma once
// One category of a room's decoration catalogue. Category 0 of every room holds the room's
// styles (type Upgrade); its elements are addressed by index, as the saved flags are.
#include <string>
#include <vector>

#include "customisation/catalogue/Element.h"
#include "engine/kernel/FieldBinder.h"

namespace bamboo {

struct Category {
  // The rooms number their kinds alike; each name belongs to one room or more.
  enum Type : int {
    KonzolaGames = 0, Kreveti = 0, Frizideri = 0, Lavaboi = 0,
    KonzolaSlike = 1, Lampe = 1, Elementi = 1, Kade = 1,
    Zid = 2,
    Pod = 3, Posteljina = 3, Stoljnak = 3,
    Tepih = 4, Slike = 4, Prozor = 4,
    Upgrade = 5,
  };

  std::string categoryName;
  int categoryType = Upgrade;
  std::vector<Element> elements;
  bool colorableSimple = false;
  int paletteIndex = 0;

  void Bind(FieldBinder& b) {
    b("categoryName", categoryName)("categoryType", categoryType)("elements", elements);
    b("colorableSimple", colorableSimple)("paletteIndex", paletteIndex);
  }
};

}  // namespace bamboo
