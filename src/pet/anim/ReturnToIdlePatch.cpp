/*
 * On each state entry, hands the clip length to VratiUIdlePoPotrebi of the controller found by
 * name; a missing object or component is skipped.
 */
#include "pet/anim/ReturnToIdlePatch.h"

#include "engine/kernel/Engine.h"
#include "pet/anim/KontrolaAnimacija.h"

namespace bamboo {

BAMBOO_REGISTER_STATE_BEHAVIOUR(ReturnToIdlePatch);

void ReturnToIdlePatch::OnStateEnter(Animator& animator, const AnimatorStateInfo& state) {
  if (GameObject* o = animator.engine().Find(KontrolaAnimacija::kObjectName))
    if (auto* k = o->GetComponent<KontrolaAnimacija>()) k->VratiUIdlePoPotrebi(state.length);
}

}  // namespace bamboo
