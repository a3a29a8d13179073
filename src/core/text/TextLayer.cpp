/*
 * Copies the bound layer name and order onto the object's own Renderer; an object without one is
 * left alone.
 */
#include "core/text/TextLayer.h"

#include <algorithm>

#include "engine/kernel/ComponentRegistry.h"
#include "engine/render/Renderer.h"

namespace bamboo {

BAMBOO_REGISTER_COMPONENT(TextLayer);

void TextLayer::RefreshText() {
  if (Renderer* r = GetComponent<Renderer>()) {
    r->sortingLayerName = NazivLayera;
    r->sortingOrder = sortingOrder;
  }
}

}  // namespace bamboo
