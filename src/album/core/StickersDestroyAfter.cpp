/*
 * Each enable schedules the name Unisti, registered to DestroyNow, which cancels that pending call
 * before destroying the object.
 */
#include "album/core/StickersDestroyAfter.h"

#include "engine/kernel/ComponentRegistry.h"
#include "engine/kernel/Engine.h"

namespace bamboo {

BAMBOO_REGISTER_COMPONENT(StickersDestroyAfter);

void StickersDestroyAfter::OnEnable() { Invoke("Unisti", destroyAfter); }

void StickersDestroyAfter::DestroyNow() {
  CancelInvoke();
  engine().Destroy(gameObject());
}

}  // namespace bamboo
