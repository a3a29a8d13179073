#pragma once
// The list reader of the tutorial's own texts ("Lokalizacija/Tutorijal/"): the thought bubbles
// and the naming dialog, for 3D text meshes, as the interface reader does.
#include <string_view>

#include "core/text/ListaTekstova.h"

namespace bamboo {

class xmlParserTutorijal : public ListaTekstova<VrstaListe::Tekst3D> {
  BAMBOO_COMPONENT(xmlParserTutorijal)
 public:
  static constexpr std::string_view pathToLocalizationFile = "Lokalizacija/Tutorijal/";
  static void RegisterMethods(auto& t) { DodajMetode<xmlParserTutorijal>(t); }

 protected:
  std::string_view Folder() const override { return pathToLocalizationFile; }
};

}  // namespace bamboo
