#pragma once
// The album index's page buttons, three to a line, a little wider apart on wider screens.
#include <vector>

#include "engine/kernel/Component.h"
#include "engine/kernel/FieldBinder.h"

namespace bamboo {

class StickersAlbumPagesLayout : public Component {
  BAMBOO_COMPONENT(StickersAlbumPagesLayout)
 public:
  std::vector<GameObject*> Pages;
  void Bind(FieldBinder& b) override { b("Pages", Pages); }
  void Start() override;
  static float Razmak();
};

}  // namespace bamboo
