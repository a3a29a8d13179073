#pragma once
// The list reader of the mini-games' texts (MiniIgrice) for interface texts: font only.
#include <string_view>

#include "core/text/ListaTekstova.h"

namespace bamboo {

class xmlParserMiniGamesUI : public ListaTekstova<VrstaListe::UIObican> {
  BAMBOO_COMPONENT(xmlParserMiniGamesUI)
 public:
  static constexpr std::string_view pathToLocalizationFile = lokalizacija::kMiniIgrice;
  static void RegisterMethods(auto& t) { DodajMetode<xmlParserMiniGamesUI>(t); }

 protected:
  std::string_view Folder() const override { return pathToLocalizationFile; }
};

}  // namespace bamboo
