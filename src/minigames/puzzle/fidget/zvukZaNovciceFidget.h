#pragma once
// The coin sound of the fidget spinner's payout, on the coins object; its animation calls both
// methods by name.
#include "engine/kernel/Component.h"
#include "engine/kernel/FieldBinder.h"

namespace bamboo {

class AudioSource;

class zvukZaNovciceFidget : public Component {
  BAMBOO_COMPONENT(zvukZaNovciceFidget)
 public:
  AudioSource* zvuk = nullptr;

  void Bind(FieldBinder& b) override { b("zvuk", zvuk); }
  static void RegisterMethods(auto& t) {
    t.Add("ZvukZaNovcic", &zvukZaNovciceFidget::ZvukZaNovcic);
    t.Add("ZvukZaNovcicPokupljen", &zvukZaNovciceFidget::ZvukZaNovcicPokupljen);
  }

  void ZvukZaNovcic();
  void ZvukZaNovcicPokupljen() { ZvukZaNovcic(); }
};

}  // namespace bamboo
