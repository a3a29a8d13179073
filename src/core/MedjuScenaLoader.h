#pragma once
// The loader scene (build index 1): whoever leaves a scene toward the house or the tutorial sets
// the target and the splash picture here, then loads scene 1. These values live for the launch.
#include "engine/Component.h"

namespace bamboo {

class MedjuScenaLoader : public Component {
  BAMBOO_COMPONENT(MedjuScenaLoader)

 public:
  static inline int sceneForLoadMedjuscena = 2;
  static inline bool firstLoader = true;
  static inline int numberForSplash = 1;
  // Launch values, for tests that begin a fresh launch.
  static void ResetLaunchState() {
    sceneForLoadMedjuscena = 2;
    firstLoader = true;
    numberForSplash = 1;
  }
};

}  // namespace bamboo
