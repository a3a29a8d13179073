/*
 * Ends a failed purchase in one of two ways: Odustani gives up, while "GoDugme" marks the asking
 * screen in a shopIz flag of Konstante and moves on to the coin shop.
 */
#include "ui/dialogs/NotEnoughCoinsDijalog.h"

#include "core/flow/KontrolaProtokaKrozEkrane.h"
#include "core/state/Konstante.h"
#include "engine/kernel/ComponentRegistry.h"

namespace bamboo {

BAMBOO_REGISTER_COMPONENT(NotEnoughCoinsDijalog);

void NotEnoughCoinsDijalog::Bind(FieldBinder& b) {
  ModalniDijalog::Bind(b);
  b("dressUpSoba", dressUpSoba)("dnevnaSoba", dnevnaSoba)("kuhinjaSoba", kuhinjaSoba);
  b("kupatiloSoba", kupatiloSoba)("spavacaSoba", spavacaSoba);
}

void NotEnoughCoinsDijalog::Odustani() {
  Konstante::shopIzFrizidera = false;
  ZatvoriSve();
}

void NotEnoughCoinsDijalog::KlikNa2DObjekat(std::string imeObjekta) {
  Klik();
  if (imeObjekta == "xDugmeNotEnough") {
    Odustani();
  } else if (imeObjekta == "GoDugme") {
    // Accepts null, so a scene may leave some of the five screens unset. If dnevnaSoba and
    // spavacaSoba were both up, only shopIzDnevne would be set; if none is up, no flag changes.
    auto shown = [](GameObject* o) { return o && o->activeInHierarchy(); };
    // The first screen that is up decides; a fridge that asked keeps its own flag.
    if (shown(dressUpSoba))
      Konstante::shopIzDressUp = true;
    else if (shown(dnevnaSoba))
      Konstante::shopIzDnevne = true;
    else if (shown(kuhinjaSoba))
      Konstante::shopIzKuhinje = true;
    else if (shown(kupatiloSoba))
      Konstante::shopIzKupatila = true;
    else if (shown(spavacaSoba))
      Konstante::shopIzSpavace = true;
    // The flag is set before this call, so the shop can already find it when it opens.
    if (kontrolaProtoka) kontrolaProtoka->UpaliShopZaCoins();
    ZatvoriSveBezAnimacije();
  }
}

}  // namespace bamboo
