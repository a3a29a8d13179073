#pragma once
// The friend's-code pad ("CodeShareIngEntercode"): ten figure keys fill six slots from the left,
// backspace and clear take figures out, and the confirm button, usable once all six are filled,
// asks the online service through the bridge ("CheckCode" with the six digits) whether this is a
// friend's living code. The player's own stored code is refused here without asking anybody. A
// refusal empties the slots and shows the notice for a second; "AskForCode" invites friends to
// send a code.
#include <string>
#include <vector>

#include "economy/codes/KodPodpanel.h"

namespace bamboo {

class TextMesh;

class CodeShareIngEnterCode : public KodPodpanel {
  BAMBOO_COMPONENT(CodeShareIngEnterCode)
 public:
  static constexpr double kTrajanjeGreske = 1;

  std::string sifra = "      ";        // the digits entered; a space is an empty slot
  std::vector<TextMesh*> kodText;      // the six slots as figures
  std::vector<TextMesh*> numpad;       // labels of the keys "Numpad1" .. "Numpad10"
  GameObject* InvalidCode = nullptr;
  GameObject* EnterCodeBtnEnabled = nullptr;
  GameObject* EnterCodeBtnDisabled = nullptr;

  void Bind(FieldBinder& b) override;
  static void RegisterMethods(auto& m) {
    m.Add("IncorrectCode", &CodeShareIngEnterCode::IncorrectCode);
    m.Add("SkloniGresku", &CodeShareIngEnterCode::SkloniGresku);
  }
  void OnEnable() override;

  // The code was refused (the shop forwards the host's refusal without its argument).
  void IncorrectCode();
  // Ends the refusal's second.
  void SkloniGresku();

 protected:
  void Klik(const std::string& ime) override;
  void Nazad() override;

 private:
  void Isprazni();
  void Unesi(size_t taster);
  void Obrisi();
  void Potvrdi();
  void Slot(size_t i, char cifra);
  bool Popunjeno() const;
  bool GreskaPrikazana() const;
  void PotvrdaUpotrebljiva(bool da);
};

}  // namespace bamboo
