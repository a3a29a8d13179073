#include "customisation/decor/PretragaKataloga.h"

#include "customisation/decor/KatalogStilova.h"
#include "engine/kernel/Log.h"

namespace bamboo {

bool PretragaKataloga::Dostignut(const DecorElement& e, int level) {
  return e.unlockAtLvl != 0 && e.unlockAtLvl <= level;
}

bool PretragaKataloga::Poznat(const DecorElement& e) { return e.seen || e.bought; }

bool PretragaKataloga::IsElementGetNotOnLevel(const DecorElement& e) {
  return (e.tipOtklj >= KatalogStilova::kDay5 && e.tipOtklj <= KatalogStilova::kChest3) ||
         (e.tipOtklj >= KatalogStilova::kInstallGame1 && e.tipOtklj <= KatalogStilova::kSticker5);
}

int PretragaKataloga::getNextElementIndex(int cat) const {
  int n = katalog_.BrojElemenata(cat);
  int i = katalog_.getCurrentElementIndex(cat);
  if (i == KatalogStilova::kNema || i + 1 >= n) return 0;
  return i + 1;
}

int PretragaKataloga::getPreviousElementIndex(int cat) const {
  int n = katalog_.BrojElemenata(cat);
  int i = katalog_.getCurrentElementIndex(cat);
  // No current element reads as the "no such element" index: past the end, so back to 0.
  int p = (i == KatalogStilova::kNema) ? i - 1 : (i - 1 < 0 ? n - 1 : i - 1);
  return (p >= n || p < 0) ? 0 : p;
}

void PretragaKataloga::SetItemsVisible() {
  for (DecorKategorija& k : katalog_.catArray)
    for (size_t i = 0; i + 1 < k.elements.size(); ++i)
      if (k.elements[i].active || k.elements[i].seen) k.elements[i + 1].showNext = true;
}

int PretragaKataloga::Izaberi(int cat, int level, int od, int korak, int doTeaser) const {
  const DecorElement* prvi = katalog_.Element(cat, od);
  if (!prvi) return 0;
  if (Dostignut(*prvi, level) || Poznat(*prvi)) return od;
  int kraj = korak > 0 ? katalog_.BrojElemenata(cat) - 1 : 0;
  for (int i = od; korak > 0 ? i <= kraj : i >= doTeaser; i += korak) {
    const DecorElement& e = *katalog_.Element(cat, i);
    if (e.bought || e.seen || e.showNext) return i;
  }
  for (int i = od; korak > 0 ? i <= kraj : i >= 0; i += korak) {
    const DecorElement& e = *katalog_.Element(cat, i);
    if (Dostignut(e, level) || Poznat(e) || (spavaca_ && IsElementGetNotOnLevel(e))) return i;
  }
  return 0;
}

void PretragaKataloga::ViewNextElement(int cat, int level, const Prikazi& prikazi) const {
  if (katalog_.BrojElemenata(cat) == 0) return;
  prikazi(cat, Izaberi(cat, level, getNextElementIndex(cat), +1, 0));
}

void PretragaKataloga::ViewPrevElement(int cat, int level, const Prikazi& prikazi) const {
  if (katalog_.BrojElemenata(cat) == 0) return;
  // Going back, the teaser scan stops at element 1: element 0 is reached by the last scan.
  prikazi(cat, Izaberi(cat, level, getPreviousElementIndex(cat), -1, 1));
}

bool PretragaKataloga::ViewNextUnseenElement(int cat, int level, const Prikazi& prikazi) const {
  Log::Info("ViewNextUnseenElement");
  std::vector<int> nova = katalog_.getUnseenElements(cat, level);
  if (nova.empty()) return false;
  prikazi(cat, nova.front());
  return true;
}

std::vector<int> PretragaKataloga::getNewElements(int cat) const {
  std::vector<int> nova;
  for (int i = 0; i < katalog_.BrojElemenata(cat); ++i)
    if (katalog_.Element(cat, i)->boolNew) nova.push_back(i);
  return nova;
}

bool PretragaKataloga::ViewNextNewElement(int cat, const Prikazi& prikazi) {
  std::vector<int> nova = getNewElements(cat);
  if (nova.empty()) return false;
  katalog_.Element(cat, nova.front())->boolNew = false;
  prikazi(cat, nova.front());
  return true;
}

int PretragaKataloga::BrojAktvnihElemenata(int cat, int level) const {
  int n = 0;
  for (int i = 0; i < katalog_.BrojElemenata(cat); ++i) {
    const DecorElement& e = *katalog_.Element(cat, i);
    if (e.seen || Dostignut(e, level) || (e.unlockAtLvl == 0 && e.bought)) ++n;
  }
  return n;
}

}  // namespace bamboo
