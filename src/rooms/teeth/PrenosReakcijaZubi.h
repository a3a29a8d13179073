#pragma once
// The whole pet is hidden in the teeth room, so its close-up shows the teeth-room reactions the
// pet's main controller plays (brushing starts, touching the mouth, clean or dirty teeth, a poke in
// an eye, a tap on the head): each new record of the main controller with a close-up reaction is
// handed to the close-up's controller. The main controller plays the sounds.
#include "engine/kernel/Component.h"
#include "engine/kernel/FieldBinder.h"

namespace bamboo {

class KontrolaAnimacija;
class KontrolaAnimacija_PranjeZuba;

class PrenosReakcijaZubi : public Component {
  BAMBOO_COMPONENT(PrenosReakcijaZubi)
 public:
  KontrolaAnimacija* animacije = nullptr;
  KontrolaAnimacija_PranjeZuba* kontrola = nullptr;

  // The close-up's IntSwitch for a record of the main controller; -1 for none.
  static int ReakcijaZa(int animacija);

  void Bind(FieldBinder& b) override;
  void OnEnable() override;
  void Update() override;

 private:
  int zadnja_ = -1;
};

}  // namespace bamboo
