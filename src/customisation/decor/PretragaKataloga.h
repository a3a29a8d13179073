#pragma once
// How the decoration screen pages a category: it skips elements the player has no reason to see
// yet (locked ones ahead of the pet's level), shows a locked element as a teaser right after one
// that was seen or applied, and wraps around. The searches only choose an index; showing it (and
// so marking it seen) is the room style's job, handed in as `prikazi`.
#include <functional>
#include <vector>

#include "customisation/catalogue/Category.h"

namespace bamboo {

class PretragaKataloga {
 public:
  using Prikazi = std::function<void(int cat, int e)>;

  // The bedroom also lets paging reach elements that come from a source other than the level.
  PretragaKataloga(std::vector<Category>& catArray, bool spavaca) : catArray_(catArray), spavaca_(spavaca) {}

  int getNextElementIndex(int cat) const;
  int getPreviousElementIndex(int cat) const;
  void ViewNextElement(int cat, int level, const Prikazi& prikazi) const;
  void ViewPrevElement(int cat, int level, const Prikazi& prikazi) const;
  // Shows the category's first new element; false (and nothing shown) when it has none.
  bool ViewNextUnseenElement(int cat, int level, const Prikazi& prikazi) const;
  // Bedroom: the elements marked new in the data, and showing the first of them.
  std::vector<int> getNewElements(int cat) const;
  bool ViewNextNewElement(int cat, const Prikazi& prikazi);
  int BrojAktvnihElemenata(int cat, int level) const;
  int getCurrentElementIndex(int cat) const;

  static bool Dostignut(const Element& e, int level);
  static bool Poznat(const Element& e);
  static bool IsElementGetNotOnLevel(const Element& e);

 private:
  // The index a step from `od` lands on, scanning in steps of `korak`; going back, the teaser
  // scan stops at `doTeaser`.
  int Izaberi(int cat, int level, int od, int korak, int doTeaser) const;
  int Broj(int cat) const;
  Element& El(int cat, int i) const { return catArray_[size_t(cat)].elements[size_t(i)]; }
  std::vector<Category>& catArray_;
  bool spavaca_;
};

}  // namespace bamboo
