#pragma once
// The teeth room's text reader: once, when it starts, each text mesh of its list gets the
// interface text of the same place in its number list (the room uses one, text 68), in the stored
// language, with the language's font, the text's scale from the file and Arabic shaped.
#include <string>
#include <vector>

#include "engine/kernel/Component.h"
#include "engine/kernel/FieldBinder.h"
#include "core/text/Jezici.h"
#include "engine/render/Renderer.h"
#include "engine/render/Text.h"

namespace bamboo {


class xmlParserPranjeZuba : public Component {
  BAMBOO_COMPONENT(xmlParserPranjeZuba)
 public:
  std::vector<TextMesh*> Tekstovi;
  std::vector<int> brojkeZaTekstove{68};
  std::string taiFont{kThaiFont}, specijalniFont{kSpecijalniFont}, ObicanFont{kStandardFont};
  Material taiMaterijal, specijalniFontMaterijal, ObicanFontMaterijal;

  void Bind(FieldBinder& b) override;
  void Start() override;

 private:
  bool imaTai_ = false, imaSpecijalni_ = false, imaObican_ = false;
};

}  // namespace bamboo
