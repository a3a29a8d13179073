/*
 * Tidies the page strip on activation: the first time only clears firstEnable, later ones relight
 * the waiting slot unless its index is -1, and a leftover burst is destroyed each time.
 */
#include "album/pages/StickersAlbumPages.h"

#include "album/core/StickersDestroyAfter.h"
#include "album/core/StickersMain.h"
#include "engine/kernel/ComponentRegistry.h"

namespace bamboo {

BAMBOO_REGISTER_COMPONENT(StickersAlbumPages);

void StickersAlbumPages::OnEnable() {
  if (firstEnable) {
    firstEnable = false;
  } else if (stickersMain && stickersMain->indexElementMovingToStartingPos != -1) {
    stickersMain->EnableAnimationForPlaceholder(stickersMain->indexElementMovingToStartingPos);
  }
  if (GameObject* p = particles.get())
    if (auto* d = p->GetComponent<StickersDestroyAfter>()) d->DestroyNow();
  particles = {};
}

}  // namespace bamboo
