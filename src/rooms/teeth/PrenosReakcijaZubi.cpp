#include "rooms/teeth/PrenosReakcijaZubi.h"

#include "engine/kernel/ComponentRegistry.h"
#include "pet/anim/KontrolaAnimacija.h"
#include "rooms/teeth/KontrolaAnimacija_PranjeZuba.h"

namespace bamboo {

BAMBOO_REGISTER_COMPONENT(PrenosReakcijaZubi);

void PrenosReakcijaZubi::Bind(FieldBinder& b) { b("animacije", animacije)("kontrola", kontrola); }

int PrenosReakcijaZubi::ReakcijaZa(int animacija) {
  switch (animacija) {
    case 30: case 36: return 5;  // a tap on the head
    case 70: return 6;           // shows its dirty teeth
    case 71: return 3;           // the mouth touched
    case 72: return 10;          // brushing starts
    case 73: return 9;           // clean teeth
    case 74: return 4;           // a wink
    case 75: return 2;           // a poke in the right eye
    case 76: return 1;           // a poke in the left eye
    default: return -1;
  }
}

void PrenosReakcijaZubi::OnEnable() { zadnja_ = animacije ? animacije->trenutnaAnimacija : -1; }

void PrenosReakcijaZubi::Update() {
  if (!animacije || !kontrola || animacije->trenutnaAnimacija == zadnja_) return;
  zadnja_ = animacije->trenutnaAnimacija;
  if (int r = ReakcijaZa(zadnja_); r >= 0) kontrola->PrikaziReakciju(r);
}

}  // namespace bamboo
