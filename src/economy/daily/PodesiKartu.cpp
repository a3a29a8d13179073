/*
 * Switches the parts of one reward card on and off to match its prize. Coin and diamond cards take
 * two calls, one for the icon and one for the amount, while a single call for food or an item
 * picks the picture and hides the amount. Each reference may be null and is then skipped.
 */
#include "economy/daily/PodesiKartu.h"

#include <string>

#include "engine/anim/Animator.h"
#include "engine/kernel/ComponentRegistry.h"
#include "engine/kernel/GameObject.h"
#include "engine/kernel/Log.h"
#include "engine/render/Text.h"

namespace bamboo {

BAMBOO_REGISTER_COMPONENT(PodesiKartu);

namespace {
// Hides every icon and shows icon i; an index outside the list shows none (logged).
void PokaziJednu(const std::vector<GameObject*>& ikonice, int i, const char* vrsta) {
  // All go off first, so a card that is set a second time doesn't keep its former picture beside
  // the new one.
  for (GameObject* o : ikonice)
    if (o) o->SetActive(false);
  if (i < 0 || i >= static_cast<int>(ikonice.size()) || !ikonice[size_t(i)]) {
    Log::Warning(Log::Cat("PodesiKartu: no ", vrsta, " icon ", i));
    return;
  }
  ikonice[size_t(i)]->SetActive(true);
}
}  // namespace

void PodesiKartu::PodesiNovcicIliDijamant(bool novcic) {
  if (novcicIco) novcicIco->SetActive(novcic);
  if (dijamantIco) dijamantIco->SetActive(!novcic);
}

void PodesiKartu::PodesiDobitak(int n) {
  if (!dobitak) return;
  // Switched on again because an earlier food or item picture may have hidden it.
  dobitak->gameObject()->SetActive(true);
  dobitak->text = std::to_string(n);
}

void PodesiKartu::PodesiIkonicuHrane(int i) {
  if (dobitak) dobitak->gameObject()->SetActive(false);
  PokaziJednu(ikoniceHrane, i, "food");
}

void PodesiKartu::PodesiIkonicuItem(int i) {
  if (dobitak) dobitak->gameObject()->SetActive(false);
  PokaziJednu(ikoniceItemi, i, "item");
}

Animator* PodesiKartu::AnimatorKarte(GameObject& karta) {
  GameObject* o = &karta;
  for (int dubina = 0; dubina < 4; ++dubina) {
    // Checked at each of the four levels, since front() on an empty list is undefined.
    if (o->children().empty()) return nullptr;
    o = o->children().front();
  }
  return o->GetComponent<Animator>();
}

}  // namespace bamboo
