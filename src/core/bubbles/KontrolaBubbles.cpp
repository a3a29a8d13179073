/*
 * Switches two sets of bubble objects, drives the pulse flag of the room buttons and plays the
 * bubble sound. Showing a bubble clears both sets first; a room bubble must then pass the blocking
 * test, while a bedroom bubble skips it. Lists may have gaps, so entries are tested before use.
 */
#include "core/bubbles/KontrolaBubbles.h"

#include "core/state/Konstante.h"
#include "economy/WatchVideoAwesome.h"
#include "engine/anim/Animator.h"
#include "engine/kernel/ComponentRegistry.h"
#include "engine/kernel/GameObject.h"
#include "engine/kernel/Log.h"
#include "pet/potions/PotionsDijalog.h"

namespace bamboo {

BAMBOO_REGISTER_COMPONENT(KontrolaBubbles);

namespace {

void Sakrij(const std::vector<GameObject*>& list) {
  for (GameObject* b : list)
    if (b) b->SetActive(false);
}

GameObject* Entry(const std::vector<GameObject*>& list, int n) {
  return n >= 0 && static_cast<size_t>(n) < list.size() ? list[n] : nullptr;
}

}  // namespace

// The first test that holds decides. A sleep dialog lifts only the dialog test: the potions,
// listening and video tests still block.
bool KontrolaBubbles::ProveriZaBubble() {
  if (PotionsDijalog::prikazanEkran) return true;
  if (slushanjeObjekat && slushanjeObjekat->activeInHierarchy()) return true;
  if (Konstante::dialogActive && !Konstante::sleepDialogActive) return true;
  return WatchVideoAwesome::prikazanVideoAwesome;
}

void KontrolaBubbles::UpaliBubble(int n) {
  UgasiSveBubbles();
  UgasiSveBubblesZaSpavacu();
  if (ProveriZaBubble()) return;
  UgasiSlushanje();
  UgasiSveBubbles();
  GameObject* bubble = Entry(bubbles, n);
  // An empty or out-of-range entry ends here, so for room bubbles the sound plays only when there
  // is one to show.
  if (!bubble) {
    Log::Warning(Log::Cat("KontrolaBubbles: nema bubble ", n));
    return;
  }
  PustiZvukBubble();
  bubble->SetActive(true);
}

void KontrolaBubbles::UpaliBubbleZaSpavacu(int n) {
  UgasiSveBubbles();
  UgasiSveBubblesZaSpavacu();
  if (GameObject* bubble = Entry(bubblesZaSpavacu, n)) bubble->SetActive(true);
  PustiZvukBubble();
}

void KontrolaBubbles::UgasiSveBubbles() { Sakrij(bubbles); }

void KontrolaBubbles::UgasiSveBubblesZaSpavacu() {
  Log::Info("UgasiSveBubblesZaSpavacu");
  Sakrij(bubblesZaSpavacu);
}

void KontrolaBubbles::PulsirajSobu(int room) {
  if (room < 0 || static_cast<size_t>(room) >= dugmiciSobe.size() || !dugmiciSobe[room]) {
    Log::Warning(Log::Cat("KontrolaBubbles: nema dugmeta sobe ", room));
    return;
  }
  dugmiciSobe[room]->SetBool(kTreperi, true);
}

void KontrolaBubbles::ZavrshiPulsiranje() {
  // The flag is cleared on all buttons, because the call does not say which room was pulsing.
  for (Animator* a : dugmiciSobe)
    if (a) a->SetBool(kTreperi, false);
}

void KontrolaBubbles::UgasiSlushanje() {
  if (animacije) animacije->SendMessage("UgasiSlushanje", {}, SendMessageOptions::DontRequireReceiver);
}

void KontrolaBubbles::PustiZvukBubble() {
  if (kontrolaZvuka)
    kontrolaZvuka->PustiZvukInterface(kZvukBubble);
  else
    Log::Warning("KontrolaBubbles: there is no sound table");
}

}  // namespace bamboo
