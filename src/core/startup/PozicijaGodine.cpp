/*
 * Polls the row's world height every frame and passes it on to the row's animator and, through the
 * parent, to the list's tick.
 */
#include "core/startup/PozicijaGodine.h"

#include <string>

#include "core/sound/KontrolaZvuka.h"
#include "core/sound/SliderZvuk.h"
#include "engine/anim/Animator.h"
#include "engine/kernel/ComponentRegistry.h"
#include "engine/kernel/GameObject.h"
#include "engine/kernel/Log.h"

namespace bamboo {

BAMBOO_REGISTER_COMPONENT(PozicijaGodine);

void PozicijaGodine::Update() {
  float y = transform().position().y;
  if (logujPoziciju) Log::Info(std::to_string(y));
  // Both limits are excluded, and the call repeats on every frame the row spends inside the band,
  // not just on entry.
  if (y > kSredinaOd && y < kSredinaDo) DosaoNaSredinu();
  if (!animator_) animator_ = GetComponent<Animator>();
  if (Animator* a = animator_.get()) a->SetFloat("Blend", y);
}

void PozicijaGodine::DosaoNaSredinu() {
  // The tick of the list sits on the row's parent, the list's content.
  if (GameObject* p = gameObject()->parent())
    if (auto* tick = p->GetComponent<SliderZvuk>()) tick->ProveriSlider();
}

}  // namespace bamboo
