#pragma once
// The list reader of the interface texts (Interfejs) for 3D text meshes: font and material, scale
// from the file.
#include <string_view>

#include "core/text/ListaTekstova.h"

namespace bamboo {

class xmlParser : public ListaTekstova<VrstaListe::Tekst3D> {
  BAMBOO_COMPONENT(xmlParser)
 public:
  static constexpr std::string_view pathToLocalizationFile = lokalizacija::kInterfejs;
  static void RegisterMethods(auto& t) { DodajMetode<xmlParser>(t); }

 protected:
  std::string_view Folder() const override { return pathToLocalizationFile; }
};

}  // namespace bamboo
