/*
 * When a bubble is shown, the model-size step and the current room pick one stored local position,
 * and two bubbles known by name also start a room button pulsing. Hiding either of them ends the
 * pulse. The controller is reached through the parent chain, so renaming or reparenting a bubble
 * cuts this link.
 */
#include "core/bubbles/pozicijaBubles.h"

#include "core/state/KeyStore.h"
#include "core/state/Konstante.h"
#include "core/bubbles/KontrolaBubbles.h"
#include "engine/kernel/ComponentRegistry.h"
#include "engine/kernel/GameObject.h"
#include "engine/kernel/Log.h"
#include "rooms/UgasiGameObjekatNaVreme.h"

namespace bamboo {

BAMBOO_REGISTER_COMPONENT(pozicijaBubles);

Vec3 PodesavanjaBubbles::GetPosition(int i) const {
  if (HasPosition(i)) return position[i];
  Log::Warning(Log::Cat("PodesavanjaBubbles: nema pozicije ", i));
  return {};
}

void PodesavanjaBubbles::SetPositionData(const Transform& t, int i) {
  if (position.empty()) position.resize(3);
  if (!HasPosition(i)) {
    Log::Warning(Log::Cat("PodesavanjaBubbles: nema pozicije ", i));
    return;
  }
  position[i] = t.localPosition();
}

int pozicijaBubles::Korak(int velicinaModela) {
  if (velicinaModela >= 1 && velicinaModela <= 3) return velicinaModela - 1;
  if (velicinaModela >= 4 && velicinaModela <= 5) return velicinaModela - 4;
  Log::Warning(Log::Cat("velicinaModela van opsega: ", velicinaModela));
  return 0;
}

namespace {

// The bubble controller sits on the parent of the bubble's parent.
KontrolaBubbles* Kontrola(const GameObject& bubble) {
  GameObject* group = bubble.parent();
  GameObject* owner = group ? group->parent() : nullptr;
  return owner && !owner->destroyed() ? owner->GetComponent<KontrolaBubbles>() : nullptr;
}

}  // namespace

void pozicijaBubles::OnEnable() {
  int korak = Korak(KeyStore::GetInt("velicinaModela", 1));
  const int soba = Konstante::kojaSoba;
  const std::string& ime = gameObject()->name();

  if (ime == kKupatiloAvatar)
    if (auto* tajmer = GetComponent<UgasiGameObjekatNaVreme>()) tajmer->vreme = soba == 3 ? 8.0f : 5.0f;

  // An unknown room is logged but keeps this first table, so the bubble still gets a position.
  const PodesavanjaBubbles* tabela = &podesavanjaDnevna;
  switch (soba) {
    case 0: break;
    case 1: tabela = &podesavanjaKuhinja; break;
    case 2: tabela = &podesavanjaKupatilo; break;
    case 3: tabela = &podesavanjaSpavaca; break;
    default: Log::Info("Greska...nije u sobe a pali se"); break;
  }
  // Testing first leaves the bubble where it was when the table is too short; GetPosition alone
  // would send it to the origin.
  if (tabela->HasPosition(korak))
    transform().setLocalPosition(tabela->GetPosition(korak));
  else
    Log::Warning(Log::Cat(gameObject()->Path(), ": nema pozicije za korak ", korak));

  // A bubble never makes the button of the room it is shown in pulse.
  int dugme = -1;
  // In room 3 the hunger bubble sets dugme to 1 and button 1 pulses; in room 1 dugme stays -1 and
  // nothing does.
  if (ime == kKuhinjaBubble && (soba == 0 || soba == 2 || soba == 3)) dugme = 1;
  if (ime == kKupatiloAvatar && (soba == 0 || soba == 1 || soba == 3)) dugme = 2;
  if (dugme >= 0)
    if (KontrolaBubbles* k = Kontrola(*gameObject())) k->PulsirajSobu(dugme);
}

void pozicijaBubles::OnDisable() {
  const std::string& ime = gameObject()->name();
  if (ime != kKuhinjaBubble && ime != kKupatiloAvatar) return;
  // This clears the pulse on all room buttons, not only the one this bubble started.
  if (KontrolaBubbles* k = Kontrola(*gameObject())) k->ZavrshiPulsiranje();
}

}  // namespace bamboo
