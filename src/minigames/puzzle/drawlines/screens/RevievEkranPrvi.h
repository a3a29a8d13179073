#pragma once
// The first screen of the draw-lines double-coins offer ("DoubleCoins1Ekran"): about the run's
// coins; "No" goes to the missing-bonus screen from 50 coins, else to the end screen. Its first
// showing locks the HUD's pause button.
#include "minigames/puzzle/shell/PonudaDuplihNovcica.h"

namespace bamboo {

class TextMesh;

class RevievEkranPrvi : public PonudaDuplihNovcica {
  BAMBOO_COMPONENT(RevievEkranPrvi)
 public:
  GameObject* krajEkran = nullptr;
  GameObject* missingBonus = nullptr;
  GameObject* pauseDugme = nullptr;
  TextMesh* coinsText = nullptr;  // the run's coins, when the screen shows them

  void Bind(FieldBinder& b) override;
  static void RegisterMethods(auto& t) { DodajMetode<RevievEkranPrvi>(t); }
  void OnEnable() override;

 protected:
  bool JePrviEkran() const override { return true; }
  int Koini() const override;
  void PrikaziDrugiEkran() override;
  void ZavrsiBezVidea() override;

 private:
  bool prikazan_ = false;
};

}  // namespace bamboo
