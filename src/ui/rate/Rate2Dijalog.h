#pragma once
// Dialog 35, the second step of the rate funnel, beside the other dialogs: how many stars for the
// pet (text 336 with the character's name, text 342)? Five stars asks the host for the store's
// rating page ("RateUS"), four or fewer opens the third step, "I don't want to say" only closes;
// each answer is an analytics event, and Back switches the dialog off as the answers do. Every
// release clicks.
#include "ui/dialogs/ModalniDijalog.h"

namespace bamboo {

class TextMesh;

class Rate2Dijalog : public ModalniDijalog {
  BAMBOO_COMPONENT(Rate2Dijalog)
 public:
  TextMesh* textIgre = nullptr;

  void Bind(FieldBinder& b) override;
  static void RegisterMethods(auto& t) { DodajMetode<Rate2Dijalog>(t); }
  void KlikNa2DObjekat(std::string imeObjekta) override;

 protected:
  void Prikazan() override;
  void Nazad() override { UgasiSebe(); }
};

}  // namespace bamboo
