/*
 * Drives one shared animator, taken when an overlay wakes and none is held; without it Show and
 * Hide do nothing.
 */
#include "minigames/puzzle/drawlines/kit/BlackArea.h"

#include "engine/anim/Animator.h"
#include "engine/kernel/ComponentRegistry.h"

namespace bamboo {

BAMBOO_REGISTER_COMPONENT(BlackArea);

void BlackArea::Awake() {
  if (!animator_) animator_ = GetComponent<Animator>();
}

void BlackArea::Show() {
  if (Animator* a = animator_.get()) a->SetTrigger(kParametar);
}

void BlackArea::Hide() {
  if (Animator* a = animator_.get()) {
    // Clears a pending trigger so that it can't restart the overlay after the jump.
    a->ResetTrigger(kParametar);
    a->Play(kSkriveno);
  }
}

}  // namespace bamboo
