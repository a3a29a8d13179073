#pragma once
// Dialog 23: may the chosen slot of the local load screen replace the game being played?
#include "ui/PotvrdaDijalog.h"

namespace bamboo {

class LoadGameEkran;

class AreYouSureToLoad : public PotvrdaDijalog {
  BAMBOO_COMPONENT(AreYouSureToLoad)
 public:
  LoadGameEkran* loadEkran = nullptr;

  void Bind(FieldBinder& b) override;
  static void RegisterMethods(auto& t) { t.Add("KlikNa2DObjekat", &AreYouSureToLoad::KlikNa2DObjekat); }

 protected:
  void Da() override;
  void Vrati() override;
};

}  // namespace bamboo
