#pragma once
// Dialog 13: an item that installing another of the maker's apps unlocks. Its opener names the app
// in the text and renames the install button "InstallDugme1" or "InstallDugme2"; the button opens
// the store page of that app (Konstante::paketiEksternihIgara 0 or 1) and closes the dialogs
// without their animation, as the X and Back do. Every release clicks.
#include "ui/dialogs/ModalniDijalog.h"

namespace bamboo {

class DijalogZaInstallGame : public ModalniDijalog {
  BAMBOO_COMPONENT(DijalogZaInstallGame)
 public:
  std::string prodavnicaLink{"market://details?id="};

  void Bind(FieldBinder& b) override;
  static void RegisterMethods(auto& t) { DodajMetode<DijalogZaInstallGame>(t); }
  void KlikNa2DObjekat(std::string imeObjekta) override;

 protected:
  void Nazad() override { ZatvoriSveBezAnimacije(); }
};

}  // namespace bamboo
