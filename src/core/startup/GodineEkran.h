#pragma once
// The age and gender screen of the entry scene: a snapping list of ages, a two-sided gender
// toggle (male on the left, female on the right) and OK, X and privacy buttons. Confirming (OK, X
// or Back) stores the year of birth, tells the host year and gender, and switches the entry
// loader on.
#include <string>

#include "core/flow/TapPattern.h"
#include "engine/kernel/Component.h"
#include "engine/kernel/FieldBinder.h"

namespace bamboo {

class AudioSource;
class Camera;
class SnapujSlider;

class GodineEkran : public Component {
  BAMBOO_COMPONENT(GodineEkran)
 public:
  static constexpr float kKrajToggla = 0.791f;
  static constexpr float kStigaoNaKraj = 0.79f;
  static constexpr float kVisinaToggla = 1.744f;
  static constexpr float kKorakToggla = 0.2f;
  static constexpr double kTrajanjeTapa = 0.15;  // real seconds

  Camera* HudCamera = nullptr;
  AudioSource* dugme = nullptr;
  GameObject* loaderGame = nullptr;
  SnapujSlider* slider = nullptr;
  GameObject* toggleGame = nullptr;
  GameObject* aktivanMuskiPolGame = nullptr;
  GameObject* aktivanZenskiPolGame = nullptr;
  GameObject* aktivanNeutralniPol = nullptr;

  int trenutniPol = 2;  // 1 male, 2 female
  std::string rez2dKamera;
  float vremeKlika = 0;
  bool dragSlider = false;
  bool returnSlider = false;
  bool goToLeft = false;

  static void RegisterMethods(auto& t) {
    t.Add("PodesiGodineIPol", &GodineEkran::PodesiGodineIPol);
    t.Add("KlikNa2DObjekat", &GodineEkran::KlikNa2DObjekat);
    t.Add("ScrollMuskiPol", &GodineEkran::ScrollMuskiPol);
    t.Add("ScrollZenskiPol", &GodineEkran::ScrollZenskiPol);
  }
  void Bind(FieldBinder& b) override;
  void Update() override;

  void PodesiGodineIPol();
  void KlikNa2DObjekat(std::string name);
  void ScrollMuskiPol();
  void ScrollZenskiPol();

 private:
  void Potvrdi();
  void Zvuk();
  void Klizi();

  TapPattern tap_;
};

}  // namespace bamboo
