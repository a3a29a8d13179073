#pragma once
// The coloring scene's third text reader (item names): the ordinary font for every language but
// Thai; list entries the scene leaves empty are skipped.
#include <array>

#include "core/text/TekstoviFajla.h"
#include "minigames/arcade/texts/CitacMiniIgre.h"

namespace bamboo {

class xmlParserColoringPages3 : public CitacMiniIgre {
  BAMBOO_COMPONENT(xmlParserColoringPages3)
 public:
  static constexpr std::array kBrojke{146, 147};
  static constexpr std::string_view kFolder = lokalizacija::kImenaItema;

  FontSkup ObicanFont{kStandardFont};

  xmlParserColoringPages3() : CitacMiniIgre(kBrojke) {}
  void Bind(FieldBinder& b) override;
  static void RegisterMethods(auto& t) { DodajMetode<xmlParserColoringPages3>(t); }

 protected:
  std::string_view Folder() const override { return kFolder; }
  const FontSkup& Standardni() const override { return ObicanFont; }
  const FontSkup& Ostali() const override { return ObicanFont; }
  bool PrazniDozvoljeni() const override { return true; }
  std::string_view LogJezika() const override { return "*************************** Jezik je *************************** "; }
};

}  // namespace bamboo
