/*
 * The first enable sets enabled_ and schedules Unisti; a later enable finds the flag set and
 * destroys the object without waiting.
 */
#include "album/core/StickerStarsDestroyAfter.h"

#include "engine/kernel/ComponentRegistry.h"
#include "engine/kernel/Engine.h"

namespace bamboo {

BAMBOO_REGISTER_COMPONENT(StickerStarsDestroyAfter);

void StickerStarsDestroyAfter::OnEnable() {
  if (enabled_) {
    Unisti();
    return;
  }
  enabled_ = true;
  Invoke("Unisti", destroyAfter);
}

void StickerStarsDestroyAfter::Unisti() {
  CancelInvoke();
  engine().Destroy(gameObject());
}

}  // namespace bamboo
