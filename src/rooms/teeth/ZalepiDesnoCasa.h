#pragma once
// The suction tool's cup, held to the right edge of the teeth room's picture; the tool's home.
#include "rooms/teeth/ZalepiCasu.h"

namespace bamboo {

class ZalepiDesnoCasa : public ZalepiCasu {
  BAMBOO_COMPONENT(ZalepiDesnoCasa)
 public:
  // The world position of the suction tool in its cup, read by the teeth game.
  static inline Vec3 pocPozCetkice{};
  void OnEnable() override { pocPozCetkice = Zalepi(true, pocPozCetkice); }
};

}  // namespace bamboo
