/*
 * Copies the stronger of two face shapes onto this object's own mesh in LateUpdate, skipping the
 * frame when either mesh is absent.
 */
#include "rooms/teeth/PratiUstaBlend.h"

#include <algorithm>

#include "engine/kernel/ComponentRegistry.h"
#include "engine/render/BlendShapes.h"

namespace bamboo {

BAMBOO_REGISTER_COMPONENT(PratiUstaBlend);

void PratiUstaBlend::LateUpdate() {
  BlendShapes* svoj = GetComponent<BlendShapes>();
  if (!svoj || !ustaSkin) return;
  svoj->SetBlendShapeWeight(0, std::max(ustaSkin->GetBlendShapeWeight(19), ustaSkin->GetBlendShapeWeight(17)));
}

}  // namespace bamboo
