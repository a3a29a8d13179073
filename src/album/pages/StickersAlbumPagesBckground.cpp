#include "album/pages/StickersAlbumPagesBckground.h"

#include "engine/kernel/ComponentRegistry.h"

namespace bamboo {

BAMBOO_REGISTER_COMPONENT(StickersAlbumPagesBckground);

// Copies the grandparent's height with its sign turned: a list at y = 3 puts the background at -3.
// Without a grandparent it stays put.
void StickersAlbumPagesBckground::Start() {
  GameObject* roditelj = gameObject()->parent();
  GameObject* deda = roditelj ? roditelj->parent() : nullptr;
  if (!deda) return;
  Vec3 p = transform().localPosition();
  p.y = -deda->transform().localPosition().y;
  transform().setLocalPosition(p);
}

}  // namespace bamboo
