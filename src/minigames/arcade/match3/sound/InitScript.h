#pragma once
// The connect-three scene's start: the frame rate of 60 and the listener's volume from the sound
// switch ("MuzikaOn" 2 is off).
#include "engine/kernel/Component.h"

namespace bamboo::match3 {

class InitScript : public Component {
  BAMBOO_COMPONENT(InitScript)
 public:
  static inline InitScript* Instance = nullptr;
  void Awake() override;
  void OnDestroy() override;
  ~InitScript() override { OnDestroy(); }
};

}  // namespace bamboo::match3
