#pragma once
// The game-stone dialog (dialog 14): it opens the sticker album at the page the screen flow chose.
#include "engine/kernel/Component.h"

namespace bamboo {

class DijalogZaGameStone : public Component {
  BAMBOO_COMPONENT(DijalogZaGameStone)
 public:
  // The album page to open; set before the dialog is shown.
  static inline int pageNum = 0;
};

}  // namespace bamboo
