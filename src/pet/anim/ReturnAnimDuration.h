#pragma once
// On a state of the pet's animator: entering it only tells the animation controller the state's
// clip length (for the follow-ups that wait one clip, and the dress-up idle).
#include "engine/anim/Animator.h"

namespace bamboo {

class ReturnAnimDuration : public StateMachineBehaviour {
  BAMBOO_STATE_BEHAVIOUR(ReturnAnimDuration)
 public:
  void OnStateEnter(Animator& animator, const AnimatorStateInfo& state) override;
};

}  // namespace bamboo
