/*
 * Sets blend shape 1 to 99.9 when it exceeds 100; lower weights, negative ones included, are left
 * alone.
 */
#include "pet/anim/TestSrediBlend.h"

#include "engine/kernel/ComponentRegistry.h"
#include "engine/kernel/GameObject.h"
#include "engine/render/BlendShapes.h"

namespace bamboo {

BAMBOO_REGISTER_COMPONENT(TestSrediBlend);

void TestSrediBlend::Sredi() {
  if (BlendShapes* b = gameObject()->GetComponent<BlendShapes>(); b && b->GetBlendShapeWeight(1) > 100)
    b->SetBlendShapeWeight(1, 99.9f);
}

}  // namespace bamboo
