/*
 * Copies the configured render queues onto the materials of the object's Renderer by index.
 */
#include "core/text/SetRenderQueue.h"

#include <algorithm>

#include "engine/kernel/ComponentRegistry.h"
#include "engine/render/Renderer.h"

namespace bamboo {

BAMBOO_REGISTER_COMPONENT(SetRenderQueue);

void SetRenderQueue::OnEnable() {
  Renderer* r = GetComponent<Renderer>();
  if (!r) return;
  // With three materials and the default {3000}, only material 0 changes.
  size_t n = std::min(r->materials.size(), m_queues.size());
  for (size_t i = 0; i < n; ++i) r->materials[i].renderQueue = m_queues[i];
}

}  // namespace bamboo
