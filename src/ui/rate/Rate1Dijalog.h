#pragma once
// Dialog 34, the first step of the rate funnel, shown beside the other dialogs: does the player
// like the game (text 335 with the game's name, text 343)? Yes opens the second step, No and the X
// only close; each answer is an analytics event, and the dialog switches itself off. Every release
// clicks.
#include "ui/dialogs/ModalniDijalog.h"

namespace bamboo {

class TextMesh;

class Rate1Dijalog : public ModalniDijalog {
  BAMBOO_COMPONENT(Rate1Dijalog)
 public:
  TextMesh* textIgre = nullptr;

  void Bind(FieldBinder& b) override;
  static void RegisterMethods(auto& t) { DodajMetode<Rate1Dijalog>(t); }
  void KlikNa2DObjekat(std::string imeObjekta) override;

 protected:
  void Prikazan() override;
  void Nazad() override { UgasiSebe(); }
};

}  // namespace bamboo
