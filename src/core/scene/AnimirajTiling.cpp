/*
 * Scrolls a texture by adding speed on the chosen axes; at the default 0.007, 100 frames move it
 * by 0.7.
 */
#include "core/scene/AnimirajTiling.h"

#include "core/scene/OcistiTekstureSaMaterijala.h"
#include "engine/kernel/ComponentRegistry.h"
#include "engine/render/Renderer.h"

namespace bamboo {

BAMBOO_REGISTER_COMPONENT(AnimirajTiling);

void AnimirajTiling::Update() {
  Material* m = OcistiTekstureSaMaterijala::MaterijalOd(*this, mat);
  if (!m) return;
  if (addX) m->mainTextureOffset.x += speed;
  if (addY) m->mainTextureOffset.y += speed;
}

}  // namespace bamboo
