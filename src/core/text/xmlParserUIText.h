#pragma once
// The list reader of the interface texts (Interfejs) for interface texts: font only; entries may be
// shown flat.
#include <string_view>

#include "core/text/ListaTekstova.h"

namespace bamboo {

class xmlParserUIText : public ListaTekstova<VrstaListe::UITekst> {
  BAMBOO_COMPONENT(xmlParserUIText)
 public:
  static constexpr std::string_view pathToLocalizationFile = lokalizacija::kInterfejs;
  static void RegisterMethods(auto& t) { DodajMetode<xmlParserUIText>(t); }

 protected:
  std::string_view Folder() const override { return pathToLocalizationFile; }
};

}  // namespace bamboo
