/*
 * Resets the animator's parameter when an animation event calls VratiAnim; an object without an
 * Animator is left as it is.
 */
#include "core/scene/VratiAnimaciju.h"

#include <charconv>

#include "engine/anim/Animator.h"
#include "engine/kernel/ComponentRegistry.h"
#include "engine/render/Text.h"

namespace bamboo {

BAMBOO_REGISTER_COMPONENT(VratiAnimaciju);

void VratiAnimaciju::VratiAnim() {
  if (Animator* a = GetComponent<Animator>()) a->SetInteger(kParametar, -1);
}

}  // namespace bamboo
