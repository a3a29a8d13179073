/*
 * Passes the wanted album page through a static in Konstante and lets the flow controller open the
 * album.
 */
#include "ui/dialogs/DijalogZaGameStone.h"

#include "core/flow/KontrolaProtokaKrozEkrane.h"
#include "core/state/Konstante.h"
#include "engine/kernel/ComponentRegistry.h"

namespace bamboo {

BAMBOO_REGISTER_COMPONENT(DijalogZaGameStone);

void DijalogZaGameStone::KlikNa2DObjekat(std::string imeObjekta) {
  Klik();
  if (imeObjekta == "OpenGameStoneDugme") {
    // The album counts its pages from 0.
    Konstante::kojiEkranOtvoritiGameStone = pageNum - 1;
    // The page must be stored before this call, ready for the album as it opens: pageNum 1 is
    // stored as 0.
    if (kontrolaProtoka) kontrolaProtoka->UpaliSobuStikeri();
  } else if (imeObjekta == "xDugme") {
    ZatvoriSveBezAnimacije();
  }
}

}  // namespace bamboo
