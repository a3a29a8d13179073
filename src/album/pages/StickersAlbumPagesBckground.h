#pragma once
// The album index's background stays where it is while the list of pages scrolls: it starts at
// the height opposite to the list's offset.
#include "engine/kernel/Component.h"

namespace bamboo {

class StickersAlbumPagesBckground : public Component {
  BAMBOO_COMPONENT(StickersAlbumPagesBckground)
 public:
  void Start() override;
};

}  // namespace bamboo
