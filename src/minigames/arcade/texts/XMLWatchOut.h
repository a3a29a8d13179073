/*
 * Supplies the number list, folder and font sets that the base's PromeniJezik works with, and adds
 * no steps of its own.
 */
#pragma once
// The watch-out scene's text reader (mini-game texts).
#include <array>

#include "core/text/TekstoviFajla.h"
#include "minigames/arcade/texts/CitacMiniIgre.h"

namespace bamboo {

class XMLWatchOut : public CitacMiniIgre {
  BAMBOO_COMPONENT(XMLWatchOut)
 public:
  // Paired by position with Tekstovi: mesh 4 gets text 16 unless the bound field replaces this
  // default list.
  static constexpr std::array kBrojke{0, 1, 2, 3, 16, 17, 18, 15, 68, 27, 54, 109, 71, 28};
  static constexpr std::string_view kFolder = lokalizacija::kMiniIgrice;

  FontSkup ObicanFont{kStandardFont};
  FontSkup specijalniFont{kSpecijalniFont};

  XMLWatchOut() : CitacMiniIgre(kBrojke) {}
  void Bind(FieldBinder& b) override;
  static void RegisterMethods(auto& t) { DodajMetode<XMLWatchOut>(t); }

 protected:
  std::string_view Folder() const override { return kFolder; }
  const FontSkup& Standardni() const override { return ObicanFont; }
  const FontSkup& Ostali() const override { return specijalniFont; }
};

}  // namespace bamboo
