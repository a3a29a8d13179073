#pragma once
// A thrown shot (the object "Metak", one for the scene, shown while it flies): it flies along the
// launcher's angle at 8 units a second and stops at the first trigger it enters. The game says
// whether it landed there (a border or a monkey: the shot is put away) or only stopped.
// Its looks are the children "MetakKolac", "MetakBomba" and "MetakSmanjivanje".
#include "engine/kernel/Component.h"
#include "engine/kernel/FieldBinder.h"
#include "minigames/arcade/monkeys/MajmuniIgra.h"

namespace bamboo {

class kontrolaMajmuni;

class KretanjeBanana : public Component {
  BAMBOO_COMPONENT(KretanjeBanana)
 public:
  static constexpr float kBrzinaLeta = 8;

  bool kreni = false;
  float Speed = 10;
  float ugao = 0;
  MajmuniIgra::Metak vrsta = MajmuniIgra::Metak::Kolac;
  kontrolaMajmuni* glavnaKontrola = nullptr;

  void Bind(FieldBinder& b) override { b("glavnaKontrola", glavnaKontrola)("Speed", Speed); }
  void FixedUpdate() override;
  void OnTriggerEnter2D(Collider2D& other) override;

  // Starts a flight from that point at that angle (degrees) with the look of its kind.
  void KreciSe(float angle, MajmuniIgra::Metak kind, Vec3 from);
};

}  // namespace bamboo
