/*
 * Remembers in bio_ that the shop was shown, so the first call after it hides still answers true.
 */
#include "album/core/OdmorZaShop.h"

#include "engine/kernel/GameObject.h"

namespace bamboo {

bool OdmorZaShop::Miruje(const GameObject* shop) {
  if (shop && shop->activeInHierarchy()) {
    bio_ = true;
    return true;
  }
  if (bio_) {
    bio_ = false;
    return true;
  }
  return false;
}

}  // namespace bamboo
