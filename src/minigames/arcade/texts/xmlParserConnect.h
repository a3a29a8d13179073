#pragma once
// The connect-three scene's text reader (mini-game texts). The last listed mesh keeps the text the
// scene gives it. It also answers the HUD's lookups and sets up the level goals' descriptions.
#include <array>
#include <string>

#include "core/text/TekstoviFajla.h"
#include "minigames/arcade/texts/CitacMiniIgre.h"

namespace bamboo {

class xmlParserConnect : public CitacMiniIgre {
  BAMBOO_COMPONENT(xmlParserConnect)
 public:
  static constexpr std::array kBrojke{75, 78, 68, 27, 54, 1, 2, 3, 109, 71, 28, 14, 0};
  static constexpr std::string_view kFolder = lokalizacija::kMiniIgrice;

  FontSkup ObicanFont{kStandardFont};
  FontSkup specijalniFont{kSpecijalniFont};

  xmlParserConnect() : CitacMiniIgre(kBrojke) {}
  void Bind(FieldBinder& b) override;
  static void RegisterMethods(auto& t) { DodajMetode<xmlParserConnect>(t); }

  // Text n of the mini-game texts in the stored language, shaped for Arabic.
  static std::string VratiMiTekst(Engine& engine, int n);
  // The scale of text n of the same file.
  static float VratiMiVelicinu(Engine& engine, int n);
  // The goals' descriptions of a level: entries 0 to 6 the texts 80 to 86, entry 7 the text 101.
  static void SetUpMissions(Engine& engine, std::array<std::string, 8>& targetDiscriptions);

 protected:
  std::string_view Folder() const override { return kFolder; }
  const FontSkup& Standardni() const override { return ObicanFont; }
  const FontSkup& Ostali() const override { return specijalniFont; }
  bool ZadnjiOstaje() const override { return true; }
};

}  // namespace bamboo
