#pragma once
// The list reader of the sticker album's texts (StickersCollection) for interface texts: font only.
#include <string_view>

#include "core/text/ListaTekstova.h"

namespace bamboo {

class xmlParserStickersUI : public ListaTekstova<VrstaListe::UIObican> {
  BAMBOO_COMPONENT(xmlParserStickersUI)
 public:
  static constexpr std::string_view pathToLocalizationFile = lokalizacija::kStickersCollection;
  static void RegisterMethods(auto& t) { DodajMetode<xmlParserStickersUI>(t); }

 protected:
  std::string_view Folder() const override { return pathToLocalizationFile; }
};

}  // namespace bamboo
