/*
 * Walks the subtree from Awake, giving each descendant this object's layer; this object's own
 * renderers keep their order.
 */
#include "economy/chest/PrebaciUSloj.h"

#include "engine/kernel/ComponentRegistry.h"
#include "engine/kernel/GameObject.h"
#include "engine/render/Renderer.h"

namespace bamboo {

BAMBOO_REGISTER_COMPONENT(PrebaciUSloj);

void PrebaciUSloj::Awake() {
  for (GameObject* dete : gameObject()->children()) Prebaci(*dete);
}

void PrebaciUSloj::Prebaci(GameObject& o) const {
  o.setLayer(gameObject()->layer());
  // With a shift of 100, orders 2 and 5 become 102 and 105.
  for (Renderer* r : o.GetComponents<Renderer>()) r->sortingOrder += pomakRedosleda;
  for (GameObject* dete : o.children()) Prebaci(*dete);
}

}  // namespace bamboo
