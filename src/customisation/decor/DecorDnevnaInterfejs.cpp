/*
 * Hands the shared decoration interface the living room's button names and settings as one table,
 * built once and returned by reference.
 */
#include "customisation/decor/DecorDnevnaInterfejs.h"

#include "core/state/Konstante.h"
#include "engine/kernel/ComponentRegistry.h"

namespace bamboo {

BAMBOO_REGISTER_COMPONENT(DecorDnevnaInterfejs);

const DecorInterfejs::Razlike& DecorDnevnaInterfejs::Podaci() {
  static const Razlike r{{"btn_Kanvasi_Dugme", "btn_Games_Dugme", "btn_Pod_Dugme", "btn_Zid_Dugme", "btn_Tepih_Dugme"}, 3, 4, &Konstante::shopIzDnevne, 35, "UpaliSobuDnevnu", false};
  return r;
}

}  // namespace bamboo
