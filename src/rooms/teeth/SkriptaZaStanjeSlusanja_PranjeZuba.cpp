/*
 * Repeats a request to the close-up's controller for as long as the animator stays in this state,
 * spacing the calls by the engine clock.
 */
#include "rooms/teeth/SkriptaZaStanjeSlusanja_PranjeZuba.h"

#include "engine/kernel/Engine.h"
#include "engine/kernel/Time.h"
#include "rooms/teeth/KontrolaAnimacija_PranjeZuba.h"

namespace bamboo {

BAMBOO_REGISTER_STATE_BEHAVIOUR(SkriptaZaStanjeSlusanja_PranjeZuba);

void SkriptaZaStanjeSlusanja_PranjeZuba::OnStateEnter(Animator& animator, const AnimatorStateInfo& state) {
  if (!trazio_) {
    trazio_ = true;
    if (GameObject* o = animator.engine().Find(KontrolaAnimacija_PranjeZuba::kObjectName))
      kontrola_ = o->GetComponent<KontrolaAnimacija_PranjeZuba>();
  }
  entryTime = animator.time().time();
  durrationOfAnim = state.clipLength;
  timeToTryToListen = 0.3;
}

void SkriptaZaStanjeSlusanja_PranjeZuba::OnStateUpdate(Animator& animator, const AnimatorStateInfo&) {
  currentTime = animator.time().time();
  timeSpentInState = currentTime - entryTime;
  if (timeSpentInState < timeToTryToListen) return;
  // Counting restarts from now, not from the due time: a request at 0.32 s makes the next due at
  // 0.62 s. timeSpentInState therefore measures time since the last request.
  entryTime = currentTime;
  if (kontrola_) kontrola_->UkljuciSlusanje("bilosta");
}

}  // namespace bamboo
