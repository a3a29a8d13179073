#pragma once
// An interface panel placed by the screen's shape (the edge snaps are zalepiLevo and zalepiDesno).
#include "engine/kernel/Component.h"

namespace bamboo {

// Its anchored x becomes (screen width / screen height) x -470 on a letterboxed tall screen, else -400.
class ZalepiKanvas : public Component {
  BAMBOO_COMPONENT(ZalepiKanvas)
 public:
  void OnEnable() override;
};

}  // namespace bamboo
