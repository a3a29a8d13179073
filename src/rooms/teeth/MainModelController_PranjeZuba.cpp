/*
 * Reads and writes blend shape weights on one bound mesh, passing index and weight on unchanged.
 */
#include "rooms/teeth/MainModelController_PranjeZuba.h"

#include "engine/kernel/ComponentRegistry.h"
#include "engine/render/BlendShapes.h"

namespace bamboo {

BAMBOO_REGISTER_COMPONENT(MainModelController_PranjeZuba);

float MainModelController_PranjeZuba::GetBlendShapeW(int index) const {
  return prljavstineZubiSkinnedMeshRendererArray ? prljavstineZubiSkinnedMeshRendererArray->GetBlendShapeWeight(index)
                                                 : 0.0f;
}

// Does nothing when no mesh is bound, so a write can be lost silently and GetBlendShapeW will
// still return 0.
void MainModelController_PranjeZuba::SetBlendShapeW(int index, float weight) {
  if (prljavstineZubiSkinnedMeshRendererArray) prljavstineZubiSkinnedMeshRendererArray->SetBlendShapeWeight(index, weight);
}

}  // namespace bamboo
