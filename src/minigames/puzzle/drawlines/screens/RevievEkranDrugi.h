#pragma once
// The second ("missing bonus") screen of the draw-lines double-coins offer
// ("DoubleCoinsMissingBonus2Ekran"): shows twice the run's coins each time it is shown; "No" and
// Back go to the end screen.
#include "minigames/puzzle/shell/PonudaDuplihNovcica.h"

namespace bamboo {

class TextMesh;

class RevievEkranDrugi : public PonudaDuplihNovcica {
  BAMBOO_COMPONENT(RevievEkranDrugi)
 public:
  TextMesh* coinsText = nullptr;
  GameObject* krajEkran = nullptr;

  void Bind(FieldBinder& b) override;
  static void RegisterMethods(auto& t) { DodajMetode<RevievEkranDrugi>(t); }
  void OnEnable() override;

 protected:
  bool JePrviEkran() const override { return false; }
  int Koini() const override;
  void PrikaziDrugiEkran() override {}
  void ZavrsiBezVidea() override;
};

}  // namespace bamboo
