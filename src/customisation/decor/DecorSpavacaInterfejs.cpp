/*
 * Supplies the bedroom's values for the shared decoration screen.
 */
#include "customisation/decor/DecorSpavacaInterfejs.h"

#include "core/state/Konstante.h"
#include "engine/kernel/ComponentRegistry.h"

namespace bamboo {

BAMBOO_REGISTER_COMPONENT(DecorSpavacaInterfejs);

const DecorInterfejs::Razlike& DecorSpavacaInterfejs::Podaci() {
  // The fields after spavaca keep their defaults, so there is no exit sound and no colour-wheel
  // button.
  static const Razlike r{{"btn_Lampe_Dugme", "btn_Kreveti_Dugme", "btn_Zid_Dugme", "btn_Posteljine_Dugme", "btn_Slike_Dugme"}, 2, 2, &Konstante::shopIzSpavace, 74, "UpaliSobuSpavacu", true};
  return r;
}

}  // namespace bamboo
