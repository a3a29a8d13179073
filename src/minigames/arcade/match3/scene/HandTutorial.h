#pragma once
// The hand of the first level's lesson: when its overlay shows, it draws the lesson's chain, fruit
// to fruit at 3 units a second, at each physics step, then starts over with the fruits' places of
// that moment, until the overlay goes. With fewer than two places it does not show.
#include <vector>

#include "engine/kernel/Component.h"
#include "engine/kernel/FieldBinder.h"
#include "engine/kernel/Math.h"

namespace bamboo::match3 {

class TutorialManager;

class HandTutorial : public Component {
  BAMBOO_COMPONENT(HandTutorial)
 public:
  static constexpr float kSpeed = 3;

  TutorialManager* tutorialManager = nullptr;

  void Bind(FieldBinder& b) override { b("tutorialManager", tutorialManager); }
  void OnEnable() override;
  void FixedUpdate() override;

  void PrepareAnimateHand();
  void AnimateHand(std::vector<Vec3> positions);

 private:
  std::vector<Vec3> positions_;
  size_t leg_ = 0;
  double legStart_ = 0;
};

}  // namespace bamboo::match3
