#pragma once
// The list reader of the economy's own texts ("Lokalizacija/Ekonomija/"): the video offer, the
// promo-code dialog and the prize panels, for 3D text meshes, as the interface reader does.
#include <string_view>

#include "core/text/ListaTekstova.h"

namespace bamboo {

class xmlParserEkonomija : public ListaTekstova<VrstaListe::Tekst3D> {
  BAMBOO_COMPONENT(xmlParserEkonomija)
 public:
  static constexpr std::string_view pathToLocalizationFile = "Lokalizacija/Ekonomija/";
  static void RegisterMethods(auto& t) { DodajMetode<xmlParserEkonomija>(t); }

 protected:
  std::string_view Folder() const override { return pathToLocalizationFile; }
};

}  // namespace bamboo
