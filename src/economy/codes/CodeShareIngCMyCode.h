#pragma once
// The player's own friend code ("CodeShareingCMyCode"): the code the online service gave, shown
// as figures, the time it still holds, and the share button that sends the figures to friends
// through the host. A code lives one hour from its arrival by the device clock; without a living
// code the panel asks the service for one ("GetMyCode" to the bridge) and waits.
//
// The code and its end are stored ("ActiveShareCodeString", "ExpireShareCodeTime"), so a code
// shown after a restart counts down from its stored end. The share button is usable only while a
// code of six digits is shown: there is nothing to share otherwise.
#include <string>

#include "economy/codes/KodPodpanel.h"

namespace bamboo {

class TextMesh;

class CodeShareIngCMyCode : public KodPodpanel {
  BAMBOO_COMPONENT(CodeShareIngCMyCode)
 public:
  static constexpr const char* kKljucKoda = "ActiveShareCodeString";
  static constexpr const char* kKljucIsteka = "ExpireShareCodeTime";
  static constexpr double kTrajanjeKoda = 3600;

  TextMesh* sifraText = nullptr;
  TextMesh* expiresInText = nullptr;
  GameObject* enabledButton = nullptr;
  GameObject* disabledButton = nullptr;
  bool timerActive = false;
  float t = 0;

  void Bind(FieldBinder& b) override;
  static void RegisterMethods(auto& m) {
    m.Add("CodeFromFirebase", &CodeShareIngCMyCode::CodeFromFirebase);
    m.Add("ActivateTimer", &CodeShareIngCMyCode::ActivateTimer);
  }
  void OnEnable() override;

  // The player's new code from the service.
  void CodeFromFirebase(std::string code);
  void ActivateTimer(bool active) { timerActive = active; }

 protected:
  void Klik(const std::string& ime) override;
  void Nazad() override;
  void Osvezi() override;

 private:
  // Shows a six-digit code as figures; false (and a new code asked for) otherwise.
  bool PrikaziKod(const std::string& code);
  void GetCode();
  void ShareDugme(bool upotrebljivo);
  // Seconds until the stored end (0 or less: no living code).
  double Preostalo() const;
  void NapisiPreostalo(double sekundi);
  void Zatvori();
};

}  // namespace bamboo
