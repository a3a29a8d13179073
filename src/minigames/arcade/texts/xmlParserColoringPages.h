#pragma once
// The coloring scene's first text reader (mini-game texts): the eastern font for the six
// standard-font languages, the ordinary one for the rest; list entries the scene leaves empty are
// skipped. It also gives the library single texts.
#include <array>
#include <string>

#include "core/text/TekstoviFajla.h"
#include "minigames/arcade/texts/CitacMiniIgre.h"

namespace bamboo {

class xmlParserColoringPages : public CitacMiniIgre {
  BAMBOO_COMPONENT(xmlParserColoringPages)
 public:
  static constexpr std::array kBrojke{49, 64, 57, 26, 28};
  static constexpr std::string_view kFolder = lokalizacija::kMiniIgrice;

  FontSkup istocnjackiFont{kStandardFont};
  FontSkup ObicanFont{kSpecijalniFont};

  xmlParserColoringPages() : CitacMiniIgre(kBrojke) {}
  void Bind(FieldBinder& b) override;
  static void RegisterMethods(auto& t) { DodajMetode<xmlParserColoringPages>(t); }

  // Text n of the mini-game texts in the stored language, shaped for Arabic; the file stays in aset.
  std::string VratiMiTekstBojanka(int n);

 protected:
  std::string_view Folder() const override { return kFolder; }
  const FontSkup& Standardni() const override { return istocnjackiFont; }
  const FontSkup& Ostali() const override { return ObicanFont; }
  bool PrazniDozvoljeni() const override { return true; }
  std::string_view LogJezika() const override { return "*************************** Jezik je *************************** "; }
};

}  // namespace bamboo
