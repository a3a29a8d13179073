#pragma once
// The tap-the-color scene's text reader: the mini-games' text file by the shared rule.
#include "minigames/puzzle/shell/MiniIgraTekstovi.h"

namespace bamboo {

class XMLMiniTapTheColor : public MiniIgraTekstovi {
  BAMBOO_COMPONENT(XMLMiniTapTheColor)
 public:
  static void RegisterMethods(auto& t) { DodajMetode<XMLMiniTapTheColor>(t); }
};

}  // namespace bamboo
