#pragma once
// Dialog 10: not enough coins for what the child tried to buy. "GoDugme" remembers which screen
// asked (the dress-up screen or one room's decoration screen, the first of them that is shown), so
// that the coin shop can return there, and asks for the shop; the X ("xDugmeNotEnough") and Back
// forget a fridge that asked and close every dialog. Every release clicks.
#include "ui/dialogs/ModalniDijalog.h"

namespace bamboo {

class NotEnoughCoinsDijalog : public ModalniDijalog {
  BAMBOO_COMPONENT(NotEnoughCoinsDijalog)
 public:
  GameObject* dressUpSoba = nullptr;
  GameObject* dnevnaSoba = nullptr;
  GameObject* kuhinjaSoba = nullptr;
  GameObject* kupatiloSoba = nullptr;
  GameObject* spavacaSoba = nullptr;

  void Bind(FieldBinder& b) override;
  static void RegisterMethods(auto& t) { DodajMetode<NotEnoughCoinsDijalog>(t); }
  void KlikNa2DObjekat(std::string imeObjekta) override;

 protected:
  void Nazad() override { Odustani(); }

 private:
  void Odustani();
};

}  // namespace bamboo
