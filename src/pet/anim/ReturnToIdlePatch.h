#pragma once
// On a state of the pet's animator: entering it tells the animation controller the state's clip
// length, and the controller returns to the idle machine after it when the current record asks.
#include "engine/anim/Animator.h"

namespace bamboo {

class ReturnToIdlePatch : public StateMachineBehaviour {
  BAMBOO_STATE_BEHAVIOUR(ReturnToIdlePatch)
 public:
  void OnStateEnter(Animator& animator, const AnimatorStateInfo& state) override;
};

}  // namespace bamboo
