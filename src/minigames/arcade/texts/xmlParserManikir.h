/*
 * Configures the shared reader with a number list, a folder and two font sets; the base class does
 * the loading and writing.
 */
#pragma once
// The nail salon's text reader (interface texts).
#include <array>

#include "core/text/TekstoviFajla.h"
#include "minigames/arcade/texts/CitacMiniIgre.h"

namespace bamboo {

class xmlParserManikir : public CitacMiniIgre {
  BAMBOO_COMPONENT(xmlParserManikir)
 public:
  // Repeats are meant to be kept: meshes 0 to 2 all get text 124, and dropping one would shift
  // every later text by a mesh.
  static constexpr std::array kBrojke{124, 124, 124, 68, 203, 11, 10, 122, 123};
  static constexpr std::string_view kFolder = lokalizacija::kInterfejs;

  FontSkup ObicanFont{kStandardFont};
  FontSkup specijalniFont{kSpecijalniFont};

  xmlParserManikir() : CitacMiniIgre(kBrojke) {}
  void Bind(FieldBinder& b) override;
  static void RegisterMethods(auto& t) { DodajMetode<xmlParserManikir>(t); }

 protected:
  std::string_view Folder() const override { return kFolder; }
  const FontSkup& Standardni() const override { return ObicanFont; }
  const FontSkup& Ostali() const override { return specijalniFont; }
  std::string_view LogJezika() const override { return "Jezik je  "; }
};

}  // namespace bamboo
