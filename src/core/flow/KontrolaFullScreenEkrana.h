#pragma once
// The full-screen layer of the house: an array of screen objects indexed by screen number
// (numbers without a screen hold empty entries). It owns Konstante::fullscreenActive.
#include <vector>

#include "engine/kernel/Component.h"
#include "engine/kernel/FieldBinder.h"

namespace bamboo {

class KontrolaFullScreenEkrana : public Component {
  BAMBOO_COMPONENT(KontrolaFullScreenEkrana)
 public:
  static constexpr int kZvukOtvaranja = 20;

  std::vector<GameObject*> ekraniFullScreen;

  void Bind(FieldBinder& b) override { b("ekraniFullScreen", ekraniFullScreen); }
  static void RegisterMethods(auto& t) {
    t.Add("UkljuciEkran", &KontrolaFullScreenEkrana::UkljuciEkran);
    t.Add("UgasiSveEkrane", &KontrolaFullScreenEkrana::UgasiSveEkrane);
  }

  // Screen n shown (sound 20), every other screen hidden.
  void UkljuciEkran(int n);
  void UgasiSveEkrane();
};

}  // namespace bamboo
