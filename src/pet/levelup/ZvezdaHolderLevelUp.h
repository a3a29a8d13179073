#pragma once
// The holder of the level star: the window's animation hangs it under the centre of the screen
// (state 0) or under the dialog (state 3), and every showing after the first puts it back where it
// first stood.
#include "engine/kernel/Component.h"
#include "engine/kernel/FieldBinder.h"
#include "engine/kernel/Math.h"

namespace bamboo {

class ZvezdaHolderLevelUp : public Component {
  BAMBOO_COMPONENT(ZvezdaHolderLevelUp)
 public:
  GameObject* centerPosition = nullptr;
  GameObject* dialogPosition2 = nullptr;
  GameObject* levelText = nullptr;
  GameObject* levelNumberText = nullptr;
  Vec3 startPosition;
  bool prviPut = true;

  void Bind(FieldBinder& b) override;
  static void RegisterMethods(auto& t) {
    t.Add("SetState", &ZvezdaHolderLevelUp::SetState);
  }
  void OnEnable() override;

  void SetState(int state);
  void SetTextsAndAnimate(const std::string& level, const std::string& number);
};

}  // namespace bamboo
