/*
 * Runs the box as a loop of delayed calls by method name, where each step sets the animator and
 * books its successor through Sledeci.
 */
#include "rooms/giftbox/KutijaKontrola.h"

#include <nlohmann/json.hpp>

#include "engine/anim/Animator.h"
#include "engine/kernel/ComponentRegistry.h"
#include "engine/kernel/Engine.h"
#include "engine/kernel/GameObject.h"
#include "engine/kernel/Random.h"

namespace bamboo {

BAMBOO_REGISTER_COMPONENT(KutijaKontrola);

void KutijaKontrola::InspectExtra(nlohmann::json& e) const { e["BrojAnimacijeKutija"] = broj_; }

void KutijaKontrola::OnEnable() { Sledeci("PoklonPaoNaZemlju", kDoPada); }

void KutijaKontrola::OnDisable() { CancelInvoke(); }

void KutijaKontrola::Sledeci(const char* korak, double posle) {
  CancelInvoke();
  Invoke(korak, posle);
}

void KutijaKontrola::Postavi(int broj) {
  broj_ = broj;
  if (Animator* a = GetComponent<Animator>()) a->SetInteger(kParametar, broj);
}

// If nothing reports the landing earlier, it comes at 1 s, idle at 2.33 s and the first shake at
// 4.33 s.
void KutijaKontrola::PoklonPaoNaZemlju() {
  Postavi(kPad);
  Sledeci("VratiSeUIdle", kKorak);
}

void KutijaKontrola::VratiSeUIdle() {
  Postavi(kIdle);
  Sledeci("Shake", kMirovanje);
}

void KutijaKontrola::Shake() {
  Postavi(GameRandom(engine()).Range(kPrviTres, kZadnjiTres + 1));
  Sledeci("VratiSeUIdle", kKorak);
}

// A tap drops the pending step, so the next shake comes 1.33 + 2 = 3.33 s after it.
void KutijaKontrola::KliknuoNaKutiju() {
  Postavi(kKlik);
  Sledeci("VratiSeUIdle", kKorak);
}

}  // namespace bamboo
