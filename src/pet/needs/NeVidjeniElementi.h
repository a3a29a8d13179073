#pragma once
// What the need notifications ask of a decoration or dress-up catalogue: per category, how many of
// its items the current level makes available and the player has not looked at yet. A catalogue
// component implements it; the notifications find it on the catalogue's object.
#include <vector>

namespace bamboo {

class NeVidjeniElementi {
 public:
  virtual ~NeVidjeniElementi() = default;
  virtual std::vector<int> GetCategoryIndecesAndElementsNumberForUnseenElements() = 0;
};

}  // namespace bamboo
