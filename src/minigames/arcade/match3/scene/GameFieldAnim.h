#pragma once
// On the board root: the event at the end of the board's entry animation starts play.
#include "engine/kernel/Component.h"

namespace bamboo::match3 {

class GameFieldAnim : public Component {
  BAMBOO_COMPONENT(GameFieldAnim)
 public:
  static void RegisterMethods(auto& t) { t.Add("EndAnimGamField", &GameFieldAnim::EndAnimGamField); }
  void EndAnimGamField();
};

}  // namespace bamboo::match3
