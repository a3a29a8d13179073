#pragma once
// The draw-lines scene's text reader: the mini-games' text file, by the shared mini-game rule.
#include "minigames/puzzle/shell/MiniIgraTekstovi.h"

namespace bamboo {

class xmlParserDrawLines : public MiniIgraTekstovi {
  BAMBOO_COMPONENT(xmlParserDrawLines)
 public:
  static void RegisterMethods(auto& t) { DodajMetode<xmlParserDrawLines>(t); }
};

}  // namespace bamboo
