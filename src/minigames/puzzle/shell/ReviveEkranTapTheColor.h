#pragma once
// The double-coins offer of tap the color: one class on both screens (prviEkran on the first).
// Its coins are the static brojOsvojenihnovcica; ending without the video is the game's own end
// step (PoginuoSigurno on the game's controller object). "XBonusDugme" goes from the first screen
// to the second whatever the coins, and from the second ends the run. The second screen shows "+"
// and twice the coins each time it is shown. The reward itself reaches the game
// ("OdgledaoTapTheColorVideo" to "HolderTapTheColor").
#include "minigames/puzzle/shell/PonudaDuplihNovcica.h"

namespace bamboo {

class TextMesh;

class ReviveEkranTapTheColor : public PonudaDuplihNovcica {
  BAMBOO_COMPONENT(ReviveEkranTapTheColor)
 public:
  static inline int brojOsvojenihnovcica = 0;

  bool prviEkran = false;
  GameObject* missingBonus = nullptr;
  TextMesh* brojKoinaBonus = nullptr;
  GameObject* kontrola = nullptr;

  void Bind(FieldBinder& b) override;
  static void RegisterMethods(auto& t) { DodajMetode<ReviveEkranTapTheColor>(t); }
  void OnEnable() override;

 protected:
  bool JePrviEkran() const override { return prviEkran; }
  int Koini() const override { return brojOsvojenihnovcica; }
  void PrikaziDrugiEkran() override;
  void ZavrsiBezVidea() override;
  bool DrugoDugme(const std::string& name) override;
};

}  // namespace bamboo
