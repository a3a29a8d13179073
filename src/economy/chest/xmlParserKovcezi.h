#pragma once
// The list reader of the chest cards' texts (Kovcezi) for 3D text meshes: the captions of the
// items a chest card shows beside the dress-up pieces, in the font of the current language.
#include <string_view>

#include "core/text/ListaTekstova.h"

namespace bamboo {

class xmlParserKovcezi : public ListaTekstova<VrstaListe::Tekst3D> {
  BAMBOO_COMPONENT(xmlParserKovcezi)
 public:
  static constexpr std::string_view pathToLocalizationFile = "Lokalizacija/Kovcezi/";
  static void RegisterMethods(auto& t) { DodajMetode<xmlParserKovcezi>(t); }

 protected:
  std::string_view Folder() const override { return pathToLocalizationFile; }
};

}  // namespace bamboo
