#pragma once
// On a reaction state of the teeth room's close-up: once the state's clip has (nearly) played
// through, the close-up goes back to its idle (and its extended idle cycle), once per entry.
#include "engine/anim/Animator.h"

namespace bamboo {

class KontrolaAnimacija_PranjeZuba;

class SkriptaZaStanjaScenaPranjaZuba : public StateMachineBehaviour {
  BAMBOO_STATE_BEHAVIOUR(SkriptaZaStanjaScenaPranjaZuba)
 public:
  static constexpr double kRanije = 0.01;

  double entryTime = 0, exitTime = 0;
  float durrationOfAnim = 0;
  bool animFinished = false;

  void OnStateEnter(Animator& animator, const AnimatorStateInfo& state) override;
  void OnStateUpdate(Animator& animator, const AnimatorStateInfo& state) override;

 private:
  KontrolaAnimacija_PranjeZuba* kontrola_ = nullptr;
  bool trazio_ = false;
};

}  // namespace bamboo
