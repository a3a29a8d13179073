#pragma once
#include <string>
#include <string_view>

#include "core/text/TekstoviFajla.h"
#include "engine/kernel/Component.h"

namespace bamboo {

// The names of decoration and dress-up items, by number.
class DressUpLocalization : public Component {
  BAMBOO_COMPONENT(DressUpLocalization)
 public:
  static constexpr std::string_view pathToLocalizationFile = lokalizacija::kItems;

  std::string VratiMiTekst(int n) { return lokalizacija::Tekst(engine(), pathToLocalizationFile, n); }
  std::string VratiMiTekstBezEntera(int n) { return lokalizacija::TekstBezEntera(engine(), pathToLocalizationFile, n); }
  // The scale of item name n; logs "Tekst je " and the name.
  float VratiVelicinu(int n);
};

}  // namespace bamboo
