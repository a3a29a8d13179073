/*
 * Finds the pet's controller by object name on each state entry and passes it the clip length;
 * without the object or the component nothing happens.
 */
#include "pet/anim/ReturnAnimDuration.h"

#include "engine/kernel/Engine.h"
#include "pet/anim/KontrolaAnimacija.h"

namespace bamboo {

BAMBOO_REGISTER_STATE_BEHAVIOUR(ReturnAnimDuration);

void ReturnAnimDuration::OnStateEnter(Animator& animator, const AnimatorStateInfo& state) {
  if (GameObject* o = animator.engine().Find(KontrolaAnimacija::kObjectName))
    if (auto* k = o->GetComponent<KontrolaAnimacija>()) k->VratiSamoDuzinuAnimacije(state.length);
}

}  // namespace bamboo
