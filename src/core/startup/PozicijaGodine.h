#pragma once
// One row of the age list: its animator's "Blend" follows the row's world height, so rows change
// their look as they pass the middle, and a row in the middle band asks the list's tick for a tick.
#include "engine/kernel/Component.h"
#include "engine/kernel/FieldBinder.h"
#include "engine/kernel/Weak.h"

namespace bamboo {

class Animator;

class PozicijaGodine : public Component {
  BAMBOO_COMPONENT(PozicijaGodine)
 public:
  static constexpr float kSredinaOd = -1.6f;
  static constexpr float kSredinaDo = -1.38f;

  bool logujPoziciju = false;

  void Bind(FieldBinder& b) override { b("logujPoziciju", logujPoziciju); }
  void Update() override;
  void DosaoNaSredinu();

 private:
  Weak<Animator> animator_;  // the row's own, found once
};

}  // namespace bamboo
