#pragma once
// The end of a connect-three run, on "MenuFailed": when it is switched on it shows the first
// double-coins offer when the run won coins and a rewarded video is available, and the end screen
// otherwise. The host's message of a finished video ("OdgledaoVideoConncet", sent here only for a
// video this offer asked for) doubles the run's coins, pays the run's coins once more into
// "brojKoina" and shows the end screen.
#include "engine/kernel/Component.h"
#include "engine/kernel/FieldBinder.h"

namespace bamboo::match3 {

class MenuFailedScript : public Component {
  BAMBOO_COMPONENT(MenuFailedScript)
 public:
  GameObject* krajEkran = nullptr;
  GameObject* doubleCoinsEkran = nullptr;
  GameObject* doubleCoinsEkran2 = nullptr;

  void Bind(FieldBinder& b) override {
    b("krajEkran", krajEkran)("doubleCoinsEkran", doubleCoinsEkran)("doubleCoinsEkran2", doubleCoinsEkran2);
  }
  static void RegisterMethods(auto& t) { t.Add("OdgledaoVideoConncet", &MenuFailedScript::OdgledaoVideoConncet); }

  void OnEnable() override;
  void OdgledaoVideoConncet();

  // The coins of the run as the level manager counts them (0 without one).
  static int CoinsWon();
  static void SetCoinsWon(int coins);
  // Shows one of the three screens and hides the other two.
  void Prikazi(GameObject* ekran);
};

}  // namespace bamboo::match3
