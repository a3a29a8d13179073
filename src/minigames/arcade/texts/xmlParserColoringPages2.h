#pragma once
// The coloring scene's second text reader (interface texts): the ordinary font for every
// language but Thai; list entries the scene leaves empty are skipped.
#include <array>

#include "core/text/TekstoviFajla.h"
#include "minigames/arcade/texts/CitacMiniIgre.h"

namespace bamboo {

class xmlParserColoringPages2 : public CitacMiniIgre {
  BAMBOO_COMPONENT(xmlParserColoringPages2)
 public:
  static constexpr std::array kBrojke{88, 89, 90, 91, 92, 93, 94, 96, 97, 151, 30, 170, 151, 151, 181, 98, 98, 98, 98, 98, 98, 98, 98, 98, 98, 176, 176, 66, 66, 119, 119};
  static constexpr std::string_view kFolder = lokalizacija::kInterfejs;

  FontSkup ObicanFont{kStandardFont};

  xmlParserColoringPages2() : CitacMiniIgre(kBrojke) {}
  void Bind(FieldBinder& b) override;
  static void RegisterMethods(auto& t) { DodajMetode<xmlParserColoringPages2>(t); }

 protected:
  std::string_view Folder() const override { return kFolder; }
  const FontSkup& Standardni() const override { return ObicanFont; }
  const FontSkup& Ostali() const override { return ObicanFont; }
  bool PrazniDozvoljeni() const override { return true; }
  std::string_view LogJezika() const override { return "*************************** Jezik je *************************** "; }
};

}  // namespace bamboo
