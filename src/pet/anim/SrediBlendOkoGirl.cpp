/*
 * Reads the weight in LateUpdate and writes only when it is out of bounds: 130 becomes 99.9, -4
 * becomes 0, exactly 100 stays.
 */
#include "pet/anim/SrediBlendOkoGirl.h"

#include "engine/kernel/ComponentRegistry.h"
#include "engine/kernel/GameObject.h"
#include "engine/render/BlendShapes.h"

namespace bamboo {

BAMBOO_REGISTER_COMPONENT(SrediBlendOkoGirl);

void SrediBlendOkoGirl::LateUpdate() {
  BlendShapes* b = gameObject()->GetComponent<BlendShapes>();
  if (!b) return;
  const float w = b->GetBlendShapeWeight(2);
  if (w > 100)
    b->SetBlendShapeWeight(2, 99.9f);
  else if (w < 0)
    b->SetBlendShapeWeight(2, 0);
}

}  // namespace bamboo
