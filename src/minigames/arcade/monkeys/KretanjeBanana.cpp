/*
 * Flies the scene's one shot from KreciSe to the first trigger it meets. The kreni flag gates both
 * the movement and the trigger, so an idle shot ignores contacts.
 */
#include "minigames/arcade/monkeys/KretanjeBanana.h"

#include <cmath>

#include "engine/input/Physics.h"
#include "engine/kernel/ComponentRegistry.h"
#include "engine/kernel/Engine.h"
#include "minigames/arcade/monkeys/kontrolaMajmuni.h"

namespace bamboo {

BAMBOO_REGISTER_COMPONENT(KretanjeBanana);

void KretanjeBanana::KreciSe(float angle, MajmuniIgra::Metak kind, Vec3 from) {
  using Metak = MajmuniIgra::Metak;
  ugao = angle;
  vrsta = kind;
  // Replaces the Speed bound from the scene.
  Speed = kBrzinaLeta;
  GameObject* o = gameObject();
  // The shot keeps its own z, so its depth does not follow the launcher's.
  o->transform().setPosition({from.x, from.y, o->transform().position().z});
  for (auto [ime, k] : {std::pair{"MetakKolac", Metak::Kolac}, std::pair{"MetakBomba", Metak::Bomba},
                        std::pair{"MetakSmanjivanje", Metak::Smanjivanje}})
    if (GameObject* izgled = o->Find(ime)) izgled->SetActive(k == kind);
  o->SetActive(true);
  kreni = true;
}

void KretanjeBanana::FixedUpdate() {
  if (!kreni) return;
  const float dt = float(time().fixedDeltaTime());
  // The factor turns degrees into radians. At 90 degrees, a step of 0.02 s moves the shot 0.16
  // units up.
  const float rad = ugao * 0.017453292f;
  Vec3 p = transform().localPosition();
  p.x += Speed * std::cos(rad) * dt;
  p.y += Speed * std::sin(rad) * dt;
  transform().setLocalPosition(p);
}

void KretanjeBanana::OnTriggerEnter2D(Collider2D& other) {
  if (!kreni) return;
  // Cleared before the game is asked, so one flight reports a single landing.
  kreni = false;
  if (glavnaKontrola && glavnaKontrola->Sleteo(other.gameObject()->name(), vrsta)) gameObject()->SetActive(false);
}

}  // namespace bamboo
