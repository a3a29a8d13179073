#pragma once
// The list reader of the sticker album's texts (StickersCollection) for 3D text meshes: font and
// material, scale on every entry.
#include <string_view>

#include "core/text/ListaTekstova.h"

namespace bamboo {

class xmlParserStickers : public ListaTekstova<VrstaListe::Stikeri3D> {
  BAMBOO_COMPONENT(xmlParserStickers)
 public:
  static constexpr std::string_view pathToLocalizationFile = lokalizacija::kStickersCollection;
  static void RegisterMethods(auto& t) {
    DodajMetode<xmlParserStickers>(t);
    t.Add("PodesiFontZaPrikazDijamanata", &xmlParserStickers::PodesiFontZaPrikazDijamanata);
  }
  void PodesiFontZaPrikazDijamanata() {}

 protected:
  std::string_view Folder() const override { return pathToLocalizationFile; }
};

}  // namespace bamboo
