#pragma once
// The list reader of the offer dialogs' texts ("Lokalizacija/Ponude/"): titles and row captions,
// for 3D text meshes.
#include <string_view>

#include "core/text/ListaTekstova.h"

namespace bamboo {

class xmlParserPonude : public ListaTekstova<VrstaListe::Tekst3D> {
  BAMBOO_COMPONENT(xmlParserPonude)
 public:
  static constexpr std::string_view pathToLocalizationFile = "Lokalizacija/Ponude/";
  static void RegisterMethods(auto& t) { DodajMetode<xmlParserPonude>(t); }

 protected:
  std::string_view Folder() const override { return pathToLocalizationFile; }
};

}  // namespace bamboo
