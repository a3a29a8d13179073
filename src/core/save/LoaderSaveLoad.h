#pragma once
// The restore splash's picture: unless this is the launch's first loader, one of the three splash
// pictures at random, kept for the loader scene that follows so that both show the same one.
#include "engine/kernel/Component.h"

namespace bamboo {

class LoaderSaveLoad : public Component {
  BAMBOO_COMPONENT(LoaderSaveLoad)
 public:
  void Start() override;
};

}  // namespace bamboo
