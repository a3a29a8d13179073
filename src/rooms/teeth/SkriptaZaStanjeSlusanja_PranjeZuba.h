#pragma once
// On the listening state of the teeth room's close-up: every 0.3 s in the state it asks the
// close-up's controller to switch listening on.
#include "engine/anim/Animator.h"

namespace bamboo {

class KontrolaAnimacija_PranjeZuba;

class SkriptaZaStanjeSlusanja_PranjeZuba : public StateMachineBehaviour {
  BAMBOO_STATE_BEHAVIOUR(SkriptaZaStanjeSlusanja_PranjeZuba)
 public:
  double entryTime = 0, currentTime = 0, timeSpentInState = 0;
  float durrationOfAnim = 0;
  double timeToTryToListen = 0.3;

  void OnStateEnter(Animator& animator, const AnimatorStateInfo& state) override;
  void OnStateUpdate(Animator& animator, const AnimatorStateInfo& state) override;

 private:
  KontrolaAnimacija_PranjeZuba* kontrola_ = nullptr;
  bool trazio_ = false;
};

}  // namespace bamboo
