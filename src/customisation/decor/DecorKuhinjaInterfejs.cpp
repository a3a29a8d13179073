#include "customisation/decor/DecorKuhinjaInterfejs.h"

#include "core/state/Konstante.h"
#include "economy/MisijeGlavnaKontrola.h"
#include "engine/kernel/ComponentRegistry.h"

namespace bamboo {

BAMBOO_REGISTER_COMPONENT(DecorKuhinjaInterfejs);

const DecorInterfejs::Razlike& DecorKuhinjaInterfejs::Podaci() {
  // Its colour button opens the tablecloth's colour wheel in place of the paging row.
  static const Razlike r{{"btn_KuhElementi_Dugme", "btn_Frizideri_Dugme", "btn_Prozor_Dugme", "btn_Zid_Dugme",
                          "btn_Stolnjak_Dugme"},
                         3, 4, &Konstante::shopIzKuhinje,
                         MisijeGlavnaKontrola::Mission67_Change_the_way_your_kitchen_looks_at_least_once, "UpaliSobuKuhinju", false,
                         3, true, 71, "BojaStolnjakaDugme"};
  return r;
}

}  // namespace bamboo
