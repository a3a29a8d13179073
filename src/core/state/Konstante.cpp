#include "core/state/Konstante.h"

namespace bamboo {

// Set by the build (CMake cache variables BAMBOO_TIP_STORA, BAMBOO_PARTNER_PACKAGE_1 and _2).
const Konstante::TipStora Konstante::kBuildTipStora = Konstante::TipStora::BAMBOO_TIP_STORA;
const Konstante::String2 Konstante::kBuildPaketiEksternihIgara = {BAMBOO_PARTNER_PACKAGE_1,
                                                                  BAMBOO_PARTNER_PACKAGE_2};

// Fields are defined in this file after the two build constants above, so their dynamic
// initialisation reads them already set.
#define BAMBOO_KONSTANTE_DEFINE(T, name, value) decltype(Konstante::name) Konstante::name = value;
BAMBOO_KONSTANTE_FIELDS(BAMBOO_KONSTANTE_DEFINE)
#undef BAMBOO_KONSTANTE_DEFINE

void Konstante::ResetToDefaults() {
#define BAMBOO_KONSTANTE_RESET(T, name, value) name = value;
  BAMBOO_KONSTANTE_FIELDS(BAMBOO_KONSTANTE_RESET)
#undef BAMBOO_KONSTANTE_RESET
}

}  // namespace bamboo
