#pragma once
// The tic-tac-toe scene's text reader: the mini-games' text file by the shared rule, without a
// special font (every language but Thai takes the ordinary one).
#include "minigames/puzzle/shell/MiniIgraTekstovi.h"

namespace bamboo {

class IksOksXML : public MiniIgraTekstovi {
  BAMBOO_COMPONENT(IksOksXML)
 public:
  static void RegisterMethods(auto& t) { DodajMetode<IksOksXML>(t); }

 protected:
  bool ImaSpecijalniFont() const override { return false; }
};

}  // namespace bamboo
