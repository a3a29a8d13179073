#pragma once
#include "engine/kernel/Component.h"
#include "engine/kernel/FieldBinder.h"

namespace bamboo {

// The coin sounds of an animation: its events call ZvukZaNovcic (a coin flies) and
// ZvukZaNovcicPokupljen (a coin lands) by name, each playing its table sound as an interface sound.
class zvukZaNovcice : public Component {
  BAMBOO_COMPONENT(zvukZaNovcice)
 public:
  int kojiZvuk = 9;
  int kojiZvukPokupljen = 9;

  void Bind(FieldBinder& b) override { b("kojiZvuk", kojiZvuk)("kojiZvukPokupljen", kojiZvukPokupljen); }
  static void RegisterMethods(auto& t) {
    t.Add("ZvukZaNovcic", &zvukZaNovcice::ZvukZaNovcic);
    t.Add("ZvukZaNovcicPokupljen", &zvukZaNovcice::ZvukZaNovcicPokupljen);
  }

  void ZvukZaNovcic();
  void ZvukZaNovcicPokupljen();
};

}  // namespace bamboo
