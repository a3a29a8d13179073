/*
 * Answers questions about a room's styles: lookups by category and element, counts of new
 * elements, and the state tests for the element shown. The lookups rest on the range checks of
 * Postoji and BrojElemenata, so a wrong index ends as null, 0 or kNema. The IsCurrentElement tests
 * start from Prikazan, which finds the current element of the current category. They are separate
 * tests, not one state, so several can hold at once.
 */
#include "customisation/decor/KatalogStilova.h"

namespace bamboo {

bool KatalogStilova::Postoji(int cat, int e) const {
  return cat >= 0 && cat < static_cast<int>(catArray.size()) && e >= 0 && e < BrojElemenata(cat);
}

DecorElement* KatalogStilova::Element(int cat, int e) {
  return Postoji(cat, e) ? &catArray[cat].elements[e] : nullptr;
}

const DecorElement* KatalogStilova::Element(int cat, int e) const {
  return Postoji(cat, e) ? &catArray[cat].elements[e] : nullptr;
}

int KatalogStilova::BrojElemenata(int cat) const {
  if (cat < 0 || cat >= static_cast<int>(catArray.size())) return 0;
  return static_cast<int>(catArray[cat].elements.size());
}

// The first element flagged current wins. The kNema result (1000) can go straight into Element,
// which gives null for it as long as the category has no more than 1000 elements.
int KatalogStilova::getCurrentElementIndex(int cat) const {
  for (int i = 0; i < BrojElemenata(cat); ++i)
    if (catArray[cat].elements[i].current) return i;
  return kNema;
}

int KatalogStilova::getActiveElementIndex(int cat) const {
  for (int i = 0; i < BrojElemenata(cat); ++i)
    if (catArray[cat].elements[i].active) return i;
  return kNema;
}

DecorElement* KatalogStilova::Prikazan() {
  return Element(currentCategoryIndex, getCurrentElementIndex(currentCategoryIndex));
}

const DecorElement* KatalogStilova::Prikazan() const {
  return Element(currentCategoryIndex, getCurrentElementIndex(currentCategoryIndex));
}

// An element can be new twice. With unlockAtLvl 5 at level 5 it is new while untouched and not
// seen, then again once bought and temp_bought are both set, until seen2. With just one of those
// two flags set it is not new, nor with unlockAtLvl 0 or 1.
bool KatalogStilova::JeNov(const DecorElement& e, int level) {
  if (level < e.unlockAtLvl || e.unlockAtLvl < 2) return false;
  bool kupljen = e.bought && e.temp_bought;
  bool nijeKupljen = !e.bought && !e.temp_bought;
  return (!e.seen && nijeKupljen) || (!e.seen2 && kupljen);
}

std::vector<int> KatalogStilova::getUnseenElements(int cat, int level) const {
  std::vector<int> nova;
  for (int i = 0; i < BrojElemenata(cat); ++i)
    if (JeNov(catArray[cat].elements[i], level)) nova.push_back(i);
  return nova;
}

int KatalogStilova::BrojNovih(int cat, int level) const {
  return static_cast<int>(getUnseenElements(cat, level).size());
}

bool KatalogStilova::IsCurrentElementSelected() const {
  const DecorElement* e = Prikazan();
  return e && e->active;
}

bool KatalogStilova::IsCurrentElementLocked(int level) const {
  const DecorElement* e = Prikazan();
  return e && level < e->unlockAtLvl && !e->bought && !e->premium && e->price >= 0;
}

bool KatalogStilova::IsCurrentElementSelect(int level) const {
  const DecorElement* e = Prikazan();
  if (!e) return false;
  // Once the level is reached, a free or bought element can be selected unless it is premium.
  // Otherwise ownership alone decides: at level 3, a free element with unlockAtLvl 5 is refused
  // until bought.
  if (level >= e->unlockAtLvl && e->unlockAtLvl != 0) return !e->premium && (e->price <= 0 || e->bought);
  return e->bought;
}

bool KatalogStilova::IsCurrentElementForDialyBonus() const {
  const DecorElement* e = Prikazan();
  return e && e->tipOtklj >= kDay5 && e->tipOtklj <= kDay30 && !e->bought;
}

bool KatalogStilova::IsCurrentElementForStones() const {
  const DecorElement* e = Prikazan();
  return e && e->tipOtklj == kColecctStones && !e->bought;
}

bool KatalogStilova::IsCurrentElementForInstallGame() const {
  const DecorElement* e = Prikazan();
  return e && (e->tipOtklj == kInstallGame1 || e->tipOtklj == kInstallGame2) && !e->bought;
}

bool KatalogStilova::IsCurrentElementPremium() const {
  const DecorElement* e = Prikazan();
  return e && e->tipOtklj >= kChest1 && e->tipOtklj <= kChest3 && !e->bought;
}

bool KatalogStilova::IsCurrentElementBuyable(int level) const {
  const DecorElement* e = Prikazan();
  return e && e->price > 0 && !e->bought && !e->temp_bought && e->unlockAtLvl != 0 && level >= e->unlockAtLvl;
}

// Never true together with IsCurrentElementBuyable, because temp_bought must be set here and clear
// there; this one also looks at diamonds instead of price.
bool KatalogStilova::IsCurrentElementTempBought(int level) const {
  const DecorElement* e = Prikazan();
  return e && e->diamonds > 0 && !e->bought && e->temp_bought && e->unlockAtLvl != 0 && level >= e->unlockAtLvl;
}

}  // namespace bamboo
