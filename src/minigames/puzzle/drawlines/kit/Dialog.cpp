/*
 * Shows and hides a dialog through its animator, together with the overlay's trigger, and keeps
 * visible in step. Start looks up whichever animators were left unbound.
 */
#include "minigames/puzzle/drawlines/kit/Dialog.h"

#include "engine/anim/Animator.h"
#include "engine/kernel/ComponentRegistry.h"
#include "engine/kernel/Engine.h"

namespace bamboo {

BAMBOO_REGISTER_COMPONENT(Dialog);

void Dialog::Start() {
  visible = false;
  if (!animator) animator = GetComponent<Animator>();
  if (!blackAreaAnimator)
    if (GameObject* o = engine().Find("BlackArea")) blackAreaAnimator = o->GetComponent<Animator>();
}

void Dialog::Show() {
  if (blackAreaAnimator) blackAreaAnimator->SetTrigger("Running");
  if (animator) {
    // Off is lowered before On is raised, so the two are not set together; Hide does the reverse.
    animator->SetBool("Off", false);
    animator->SetTrigger("On");
  }
  visible = true;
}

void Dialog::Hide() {
  if (blackAreaAnimator) blackAreaAnimator->ResetTrigger("Running");
  if (animator) {
    animator->SetBool("On", false);
    animator->SetTrigger("Off");
  }
  visible = false;
}

}  // namespace bamboo
