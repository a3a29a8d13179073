#pragma once
// The draw-lines Back key and app pause: the Back key, and the app going to the background or
// coming back, pause the board (the pause screen) unless the pause, the end screen or an offer
// screen is already up.
#include <string>

#include "engine/kernel/Component.h"
#include "engine/kernel/FieldBinder.h"

namespace bamboo {

class EscapeEvent : public Component {
  BAMBOO_COMPONENT(EscapeEvent)
 public:
  static constexpr const char* kEkrani[] = {"PauseEkran", "KrajEkran", "DoubleCoins1Ekran", "DoubleCoinsMissingBonus2Ekran"};

  GameObject* eventi = nullptr;
  bool pauza = false;
  std::string eventCallBack;
  bool leaveTheApplication = false;

  void Bind(FieldBinder& b) override {
    b("eventi", eventi)("pauza", pauza)("eventCallBack", eventCallBack)("leaveTheApplication", leaveTheApplication);
  }
  static void RegisterMethods(auto& t) {
    t.Add("OnEscapeClick", &EscapeEvent::OnEscapeClick);
    t.Add("HideVisibleDialogs", &EscapeEvent::HideVisibleDialogsPoruka);
  }
  void Start() override { pauza = true; }
  void Update() override;
  void OnApplicationPause(bool paused) override;

  void OnEscapeClick();
  // Hides every shown dialog of the kit's dialog widget; true when it hid any.
  bool HideVisibleDialogs();

 private:
  void HideVisibleDialogsPoruka() { HideVisibleDialogs(); }
};

}  // namespace bamboo
