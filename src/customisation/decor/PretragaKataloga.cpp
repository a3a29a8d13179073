/*
 * Chooses which element of a category the decoration screen shows next. A paging step takes the
 * neighbour of the current element, lets Izaberi move it past elements the player should not see
 * yet, and hands the result to the `prikazi` callback. The searches for new elements scan from the
 * start of the category instead. It works on the caller's catalogue by reference, so that
 * catalogue must outlive it.
 */
#include "customisation/decor/PretragaKataloga.h"

#include "core/state/Konstante.h"
#include "customisation/catalogue/DecorKatalog.h"
#include "engine/kernel/Log.h"

namespace bamboo {

// An unlockAtLvl of 0 is never reached, whatever the level.
bool PretragaKataloga::Dostignut(const Element& e, int level) {
  return e.unlockAtLvl != 0 && e.unlockAtLvl <= level;
}

bool PretragaKataloga::Poznat(const Element& e) { return e.seen || e.bought; }

// Sources numbered between Chest3 and InstallGame1 fall outside both ranges and do not count.
bool PretragaKataloga::IsElementGetNotOnLevel(const Element& e) {
  return (e.tipOtklj >= Konstante::Day5 && e.tipOtklj <= Konstante::Chest3) ||
         (e.tipOtklj >= Konstante::InstallGame1 && e.tipOtklj <= Konstante::StickerCollection5);
}

int PretragaKataloga::Broj(int cat) const {
  return cat < 0 || cat >= int(catArray_.size()) ? 0 : int(catArray_[size_t(cat)].elements.size());
}

int PretragaKataloga::getCurrentElementIndex(int cat) const {
  for (int i = 0; i < Broj(cat); ++i)
    if (El(cat, i).current) return i;
  return DecorKatalog::kNema;
}

int PretragaKataloga::getNextElementIndex(int cat) const {
  int n = Broj(cat);
  int i = getCurrentElementIndex(cat);
  if (i == DecorKatalog::kNema || i + 1 >= n) return 0;
  return i + 1;
}

int PretragaKataloga::getPreviousElementIndex(int cat) const {
  int n = Broj(cat);
  int i = getCurrentElementIndex(cat);
  // No current element reads as the "no such element" index: past the end, so back to 0.
  int p = (i == DecorKatalog::kNema) ? i - 1 : (i - 1 < 0 ? n - 1 : i - 1);
  return (p >= n || p < 0) ? 0 : p;
}

// Accepts `od` at once when it is reached or known; otherwise two scans run from it, and neither
// wraps: when both fail the result is 0. Say the level is 3 and a forward step lands on element 3,
// locked until 5 and unseen: if element 4 has showNext, the first scan returns 4.
int PretragaKataloga::Izaberi(int cat, int level, int od, int korak, int doTeaser) const {
  if (od < 0 || od >= Broj(cat)) return 0;
  const Element& prvi = El(cat, od);
  if (Dostignut(prvi, level) || Poznat(prvi)) return od;
  int kraj = korak > 0 ? Broj(cat) - 1 : 0;
  for (int i = od; korak > 0 ? i <= kraj : i >= doTeaser; i += korak) {
    const Element& e = El(cat, i);
    if (e.bought || e.seen || e.showNext) return i;
  }
  // Runs only after no teaser was found, and takes what the level has opened; going back it goes
  // down to element 0.
  for (int i = od; korak > 0 ? i <= kraj : i >= 0; i += korak) {
    const Element& e = El(cat, i);
    if (Dostignut(e, level) || Poznat(e) || (spavaca_ && IsElementGetNotOnLevel(e))) return i;
  }
  return 0;
}

void PretragaKataloga::ViewNextElement(int cat, int level, const Prikazi& prikazi) const {
  if (Broj(cat) == 0) return;
  prikazi(cat, Izaberi(cat, level, getNextElementIndex(cat), +1, 0));
}

void PretragaKataloga::ViewPrevElement(int cat, int level, const Prikazi& prikazi) const {
  if (Broj(cat) == 0) return;
  // Going back, the teaser scan stops at element 1: element 0 is reached by the last scan.
  prikazi(cat, Izaberi(cat, level, getPreviousElementIndex(cat), -1, 1));
}

bool PretragaKataloga::ViewNextUnseenElement(int cat, int level, const Prikazi& prikazi) const {
  Log::Info("ViewNextUnseenElement");
  for (int i = 0; i < Broj(cat); ++i)
    if (DecorKatalog::JeNovo(El(cat, i), level)) {
      prikazi(cat, i);
      return true;
    }
  return false;
}

std::vector<int> PretragaKataloga::getNewElements(int cat) const {
  std::vector<int> nova;
  for (int i = 0; i < Broj(cat); ++i)
    if (El(cat, i).boolNew) nova.push_back(i);
  return nova;
}

bool PretragaKataloga::ViewNextNewElement(int cat, const Prikazi& prikazi) {
  std::vector<int> nova = getNewElements(cat);
  if (nova.empty()) return false;
  // Cleared before showing, so the next call moves on to the next marked element.
  El(cat, nova.front()).boolNew = false;
  prikazi(cat, nova.front());
  return true;
}

int PretragaKataloga::BrojAktvnihElemenata(int cat, int level) const {
  int n = 0;
  for (int i = 0; i < Broj(cat); ++i) {
    const Element& e = El(cat, i);
    // An element bought ahead of its level counts here only once seen, unless its unlockAtLvl is
    // 0.
    if (e.seen || Dostignut(e, level) || (e.unlockAtLvl == 0 && e.bought)) ++n;
  }
  return n;
}

}  // namespace bamboo
