/*
 * Each time its object is enabled, draws a variant, hands its number to the animator and starts a
 * routine that plays the matching sound after that variant's wait.
 */
#include "pet/anim/PodesiRandomAnim.h"

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/kernel/ComponentRegistry.h"
#include "engine/kernel/GameObject.h"
#include "engine/kernel/Random.h"

namespace bamboo {

BAMBOO_REGISTER_COMPONENT(PodesiRandomAnim);

void PodesiRandomAnim::OnEnable() {
  const int k = GameRandom(engine()).Range(0, int(cekanja.size()));
  if (Animator* a = gameObject()->GetComponent<Animator>()) a->SetInteger("brojkaAnimacija", k);
  StartRoutine("PustiZvuk", PustiZvuk(k));
}

Routine PodesiRandomAnim::PustiZvuk(int k) {
  co_await Wait(cekanja[size_t(k)]);
  // The bound list may be shorter than cekanja or have empty slots; such a variant stays silent.
  if (size_t(k) < zvuciAnim.size() && zvuciAnim[size_t(k)]) zvuciAnim[size_t(k)]->Play();
}

}  // namespace bamboo
