#pragma once
// The fortune teller's room (room 13 of the house): a magic ball on a table. A tap on the ball
// wakes it, a little spirit rises out of it and a card shows a fortune, one of texts 0 to 50 of the
// fortune-teller texts. The first visit ever explains the room once. While the ball's sequence runs
// (5.33 s) the room takes no input, the Back key included.
//
// It sits on the room's HUD object; its ball and spirit are in the room's 3D part.
#include <string>
#include <vector>

#include "engine/kernel/Component.h"
#include "engine/kernel/FieldBinder.h"
#include "engine/kernel/Routine.h"

namespace bamboo {

class Animator;
class Camera;
class KontrolaProtokaKrozEkrane;
class TextMesh;
class xmlParserKojiVracaTekst;

class TruthSoba : public Component {
  BAMBOO_COMPONENT(TruthSoba)
 public:
  static constexpr int kBrojTekstova = 51;  // fortunes 0 to 50
  static constexpr int kPrviTekstIntroa = 51;
  static constexpr const char* kKljucIntro = "prikazaoDijalogTruth";

  Camera* hudKamera = nullptr;
  Camera* mainKamera = nullptr;
  KontrolaProtokaKrozEkrane* kontrolaProtoka = nullptr;
  GameObject* introDijalog = nullptr;
  TextMesh* truthText = nullptr;
  Animator* modelAnim = nullptr;    // the ball: trigger "BallClicked"
  GameObject* porukaDijalog = nullptr;  // the message card: animator bool "Show"
  GameObject* duhEfekat = nullptr;
  xmlParserKojiVracaTekst* tekstovi = nullptr;
  // The intro's texts: entry i shows fortune-teller text kPrviTekstIntroa + i.
  std::vector<TextMesh*> introTekstovi;

  bool nijeOdradioSekvencu = true;
  bool mozeKlik = true;

  void Bind(FieldBinder& b) override;
  static void RegisterMethods(auto& t) {
    t.Add("KlikNa2DObjekat", &TruthSoba::KlikNa2DObjekat);
    t.Add("KlikNa3DObjekat", &TruthSoba::KlikNa3DObjekat);
  }
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void InspectExtra(nlohmann::json& out) const override;

  void KlikNa2DObjekat(std::string ime);
  void KlikNa3DObjekat(std::string ime);

  // The ball's sound after a tap, for r uniform in 0 to 99.
  static int ZvukLopte(int r);
  // The fortune text shown (its number), -1 before the first.
  int brojTeksta() const { return brojTeksta_; }

 private:
  Routine OdradiTruthSekvencu();
  void IzaberiTekst();
  void PrikaziPoruku(bool prikazi);
  void PostaviTekst(TextMesh* t, int n);

  std::string pritisnutHud_, pritisnutScena_;
  int brojTeksta_ = -1;
  int64_t upaljenFrame_ = -1;
};

}  // namespace bamboo
