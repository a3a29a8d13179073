/*
 * Supplies the bathroom's values for the shared decoration screen, in one static table handed out
 * by reference.
 */
#include "customisation/decor/DecorKupatiloInterfejs.h"

#include "core/state/Konstante.h"
#include "economy/MisijeGlavnaKontrola.h"
#include "engine/kernel/ComponentRegistry.h"

namespace bamboo {

BAMBOO_REGISTER_COMPONENT(DecorKupatiloInterfejs);

const DecorInterfejs::Razlike& DecorKupatiloInterfejs::Podaci() {
  // The -1 matches no category, so no tap logs an uncoloured element; false silences the
  // missing-state log.
  static const Razlike r{{"btn_Lavaboi_Dugme", "btn_Kade_Dugme", "btn_Pod_Dugme", "btn_Tepih_Dugme", "btn_Zid_Dugme"},
                         4, 4, &Konstante::shopIzKupatila,
                         MisijeGlavnaKontrola::Mission78_Change_the_way_your_bathroom_looks_at_least_once, "UpaliSobuKupatilo", false,
                         -1, false, 71};
  return r;
}

}  // namespace bamboo
