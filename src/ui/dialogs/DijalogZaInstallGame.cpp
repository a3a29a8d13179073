/*
 * Maps the tapped button's name to one of two package names and sends the child to the store with
 * it.
 */
#include "ui/dialogs/DijalogZaInstallGame.h"

#include "core/state/Konstante.h"
#include "engine/kernel/ComponentRegistry.h"
#include "ui/Linkovi.h"

namespace bamboo {

BAMBOO_REGISTER_COMPONENT(DijalogZaInstallGame);

void DijalogZaInstallGame::Bind(FieldBinder& b) {
  ModalniDijalog::Bind(b);
  b("prodavnicaLink", prodavnicaLink);
}

void DijalogZaInstallGame::KlikNa2DObjekat(std::string imeObjekta) {
  Klik();
  if (imeObjekta == "InstallDugme1" || imeObjekta == "InstallDugme2") {
    const auto& paketi = Konstante::paketiEksternihIgara;
    // Just two names pass the test above, so the else side is "InstallDugme2": it takes package 1,
    // "InstallDugme1" takes package 0.
    linkovi::OtvoriProdavnicu(engine(), prodavnicaLink, paketi[imeObjekta == "InstallDugme1" ? 0 : 1]);
    ZatvoriSveBezAnimacije();
  } else if (imeObjekta == "xDugme") {
    ZatvoriSveBezAnimacije();
  }
}

}  // namespace bamboo
