#pragma once
// The friend-code panel's main page ("CodeShareingMainLocked"): one button to type a friend's code,
// one to see the player's own code, and the X (or Back) that closes the whole panel.
#include "economy/codes/KodPodpanel.h"

namespace bamboo {

class CodeShareIngZakljucan : public KodPodpanel {
  BAMBOO_COMPONENT(CodeShareIngZakljucan)
 protected:
  void Klik(const std::string& ime) override;
  void Nazad() override;
};

}  // namespace bamboo
