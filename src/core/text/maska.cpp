/*
 * Applies the bound layer name and order once, in Start; without a Renderer nothing happens.
 */
#include "core/text/maska.h"

#include <algorithm>

#include "engine/kernel/ComponentRegistry.h"
#include "engine/render/Renderer.h"

namespace bamboo {

BAMBOO_REGISTER_COMPONENT(maska);

void maska::Start() {
  if (Renderer* r = GetComponent<Renderer>()) {
    r->sortingLayerName = imeLayera;
    r->sortingOrder = no_sortingLayer;
  }
}

}  // namespace bamboo
