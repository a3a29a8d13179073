/*
 * Both entry points go through Postavi, which does nothing when the object has no renderer.
 */
#include "minigames/puzzle/drawlines/kit/TextLayer1.h"

#include "engine/kernel/ComponentRegistry.h"
#include "engine/render/Renderer.h"

namespace bamboo {

BAMBOO_REGISTER_COMPONENT(TextLayer1);

void TextLayer1::Postavi(int red) {
  if (auto* r = GetComponent<Renderer>()) {
    r->sortingLayerName = NazivLayera;
    r->sortingOrder = red;
  }
}

}  // namespace bamboo
