#pragma once
// The brush's cup, held to the left edge of the teeth room's picture; the brush's home.
#include "rooms/teeth/ZalepiCasu.h"

namespace bamboo {

class zalepiLevoCasa : public ZalepiCasu {
  BAMBOO_COMPONENT(zalepiLevoCasa)
 public:
  // The world position of the brush in its cup, read by the teeth game.
  static inline Vec3 pocPozCetkice{};
  void OnEnable() override { pocPozCetkice = Zalepi(false, pocPozCetkice); }
};

}  // namespace bamboo
