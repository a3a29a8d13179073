/*
 * Shows how an item is paid for by turning on one icon and the price box, and plays the press
 * animation. FrizideriSvi calls PodesiDugme with the item's terms and the two animation methods on
 * touch.
 */
#include "rooms/fridge/PodesiDugmeHrana.h"

#include "engine/anim/Animator.h"
#include "engine/kernel/ComponentRegistry.h"
#include "engine/render/Text.h"

namespace bamboo {

BAMBOO_REGISTER_COMPONENT(PodesiDugmeHrana);

void PodesiDugmeHrana::Bind(FieldBinder& b) {
  b("icons", icons)("cena", cena)("lockedButton", lockedButton)("stanje", stanje);
}

void PodesiDugmeHrana::PodesiDugme(KatalogHrane::TipKupovineHrane tip, int coins, bool locked, int lockedLevel) {
  using T = KatalogHrane::TipKupovineHrane;
  lockedButton = locked;
  if (locked) {
    stanje = kStanjeZakljucano;
    if (icons.size() > 3 && icons[3])
      if (auto* t = icons[3]->GetComponentInChildren<TextMesh>(true)) t->text = std::to_string(lockedLevel);
  } else {
    stanje = tip == T::Video ? 2 : tip == T::Dijamanti ? 1 : 0;
  }
  for (size_t i = 0; i < icons.size(); ++i)
    if (icons[i]) icons[i]->SetActive(static_cast<int>(i) == stanje);
  if (!cena) return;
  // Only coins (0) and diamonds (1) have a price; the box is hidden for video and locked items,
  // though the number is still written.
  bool saCenom = stanje == 0 || stanje == 1;
  cena->text = std::to_string(coins);
  if (GameObject* kutija = cena->gameObject()->parent()) kutija->SetActive(saCenom);
}

void PodesiDugmeHrana::Klik(bool on) {
  // A locked button ignores press and release alike.
  if (lockedButton) return;
  if (auto* a = gameObject()->GetComponent<Animator>()) a->SetBool("Klik", on);
}

void PodesiDugmeHrana::AnimirajSe() { Klik(true); }
void PodesiDugmeHrana::OdAnimirajSe() { Klik(false); }

}  // namespace bamboo
