#pragma once
// The connect-three run's double-coins offers: the first screen (prviEkran) and the second, which
// names the bonus the child would miss ("+" and twice the run's coins). "NoDugme" and the Back key
// go from the first screen to the second when the run won 100 coins or more, and otherwise to the
// end screen; from the second screen to the end screen. "YesDugme" asks for the video.
#include "minigames/puzzle/shell/PonudaDuplihNovcica.h"

namespace bamboo {
class AudioSource;
class TextMesh;
}  // namespace bamboo

namespace bamboo::match3 {

class DoubleCoinsScriptConnect : public PonudaDuplihNovcica {
  BAMBOO_COMPONENT(DoubleCoinsScriptConnect)
 public:
  static constexpr int kPragDrugogEkrana = 100;

  bool prviEkran = true;
  AudioSource* KlikZvuk = nullptr;
  GameObject* drugiEkranZaVideo = nullptr;
  GameObject* krajEkran = nullptr;
  TextMesh* brojKoinaBonus = nullptr;

  void Bind(FieldBinder& b) override;
  static void RegisterMethods(auto& t) { DodajMetode<DoubleCoinsScriptConnect>(t); }
  void OnEnable() override;

 protected:
  bool JePrviEkran() const override { return prviEkran; }
  int PragDrugogEkrana() const override { return kPragDrugogEkrana; }
  int Koini() const override;
  void PrikaziDrugiEkran() override;
  void ZavrsiBezVidea() override;
  void PriKliku() override;

 private:
  bool bonusNapisan_ = false;
};

}  // namespace bamboo::match3
