#pragma once
// The restore splash scene (12): what the scene before it left behind is let go as it shows.
#include "engine/kernel/Component.h"

namespace bamboo {

class SaveLoadScenaSplashLogo : public Component {
  BAMBOO_COMPONENT(SaveLoadScenaSplashLogo)
 public:
  void OnEnable() override;
};

}  // namespace bamboo
