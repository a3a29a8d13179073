/*
 * Configures the shared reader with a number list, a folder and two font sets; loading and writing
 * stay in the base class.
 */
#pragma once
// The monkeys scene's text reader (mini-game texts).
#include <array>

#include "core/text/TekstoviFajla.h"
#include "minigames/arcade/texts/CitacMiniIgre.h"

namespace bamboo {

class xmlParserMajmuni : public CitacMiniIgre {
  BAMBOO_COMPONENT(xmlParserMajmuni)
 public:
  // Order matters, as the index is shared with Tekstovi: mesh 3 gets text 1 and mesh 6 text 0,
  // unless the bound list differs.
  static constexpr std::array kBrojke{31, 32, 33, 1, 2, 3, 0, 68, 27, 54, 109, 71, 28};
  static constexpr std::string_view kFolder = lokalizacija::kMiniIgrice;

  // Starting fonts, which Bind can replace.
  FontSkup ObicanFont{kStandardFont};
  FontSkup specijalniFont{kSpecijalniFont};

  xmlParserMajmuni() : CitacMiniIgre(kBrojke) {}
  void Bind(FieldBinder& b) override;
  static void RegisterMethods(auto& t) { DodajMetode<xmlParserMajmuni>(t); }

 protected:
  std::string_view Folder() const override { return kFolder; }
  const FontSkup& Standardni() const override { return ObicanFont; }
  const FontSkup& Ostali() const override { return specijalniFont; }
  std::string_view LogJezika() const override { return "Jezik je  "; }
};

}  // namespace bamboo
