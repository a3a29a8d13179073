/*
 * Times a reaction state by the engine clock and calls PustiIdle on the close-up's controller near
 * the clip's end; entering the state rearms it.
 */
#include "rooms/teeth/SkriptaZaStanjaScenaPranjaZuba.h"

#include "engine/kernel/Engine.h"
#include "engine/kernel/Time.h"
#include "rooms/teeth/KontrolaAnimacija_PranjeZuba.h"

namespace bamboo {

BAMBOO_REGISTER_STATE_BEHAVIOUR(SkriptaZaStanjaScenaPranjaZuba);

void SkriptaZaStanjaScenaPranjaZuba::OnStateEnter(Animator& animator, const AnimatorStateInfo&) {
  // The search by name happens once per behaviour, even when it finds nothing, so the controller's
  // object has to exist by the first entry.
  if (!trazio_) {
    trazio_ = true;
    if (GameObject* o = animator.engine().Find(KontrolaAnimacija_PranjeZuba::kObjectName))
      kontrola_ = o->GetComponent<KontrolaAnimacija_PranjeZuba>();
  }
  animFinished = false;
  entryTime = animator.time().time();
}

void SkriptaZaStanjaScenaPranjaZuba::OnStateUpdate(Animator& animator, const AnimatorStateInfo& state) {
  exitTime = animator.time().time();
  durrationOfAnim = state.clipLength;
  // With kRanije, a 2 s clip counts as over from 1.99 s on.
  if (animFinished || exitTime - entryTime < durrationOfAnim - kRanije) return;
  animFinished = true;
  if (kontrola_) kontrola_->PustiIdle();
}

}  // namespace bamboo
