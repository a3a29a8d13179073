/*
 * Shows a day's state by switching marker children and reads it back from the same children, so
 * the state has no field of its own. A marker that the button lacks is ignored when set and counts
 * as off when read.
 */
#include "economy/daily/DugmeZadatak.h"

#include "engine/kernel/ComponentRegistry.h"
#include "engine/kernel/GameObject.h"

namespace bamboo {

BAMBOO_REGISTER_COMPONENT(DugmeZadatak);

namespace {
// Child 2 is left out of these, so no change of state touches it.
constexpr size_t kDeteDanas = 0, kDeteZakljucan = 1, kDetePokupljen = 3;

void Postavi(GameObject& dugme, size_t dete, bool upaljeno) {
  if (dete < dugme.children().size()) dugme.children()[dete]->SetActive(upaljeno);
}
bool Upaljeno(const GameObject& dugme, size_t dete) {
  return dete < dugme.children().size() && dugme.children()[dete]->activeSelf();
}
}  // namespace

void DugmeZadatak::SetujAktivnoStanje(int stanje) {
  size_t prikazan = 0;
  switch (stanje) {
    case DugmeZadatak::kPokupljen: prikazan = kDetePokupljen; break;
    case DugmeZadatak::kDanas: prikazan = kDeteDanas; break;
    case DugmeZadatak::kZakljucan: prikazan = kDeteZakljucan; break;
    // Returns before any marker is switched, so an unknown value keeps the present look.
    default: return;
  }
  for (size_t dete : {kDeteDanas, kDeteZakljucan, kDetePokupljen}) Postavi(*gameObject(), dete, dete == prikazan);
}

int DugmeZadatak::Stanje() const {
  const GameObject& d = *gameObject();
  const bool danas = Upaljeno(d, kDeteDanas), zak = Upaljeno(d, kDeteZakljucan), pok = Upaljeno(d, kDetePokupljen);
  // Each test also wants the other two markers off: today and lock lit together give 0.
  if (pok && !danas && !zak) return DugmeZadatak::kPokupljen;
  if (danas && !zak && !pok) return DugmeZadatak::kDanas;
  if (zak && !danas && !pok) return DugmeZadatak::kZakljucan;
  return 0;
}

}  // namespace bamboo
