#pragma once
// Freezes the draw-lines board while a reward dialog is up: shown, it hides the top canvas, pauses
// the level timer and stops the board; hidden, it undoes all three.
#include "engine/kernel/Component.h"
#include "engine/kernel/FieldBinder.h"

namespace bamboo {

class GameManager;

class YesButtonReward : public Component {
  BAMBOO_COMPONENT(YesButtonReward)
 public:
  GameObject* topCanvas = nullptr;
  GameManager* game = nullptr;

  void Bind(FieldBinder& b) override;
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace bamboo
