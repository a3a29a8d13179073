#include "core/text/TextLayer.h"

#include <algorithm>

#include "engine/kernel/ComponentRegistry.h"
#include "engine/render/Renderer.h"

namespace bamboo {

BAMBOO_REGISTER_COMPONENT(maska);
BAMBOO_REGISTER_COMPONENT(TextLayer);
BAMBOO_REGISTER_COMPONENT(SetRenderQueue);

void maska::Start() {
  if (Renderer* r = GetComponent<Renderer>()) {
    r->sortingLayerName = imeLayera;
    r->sortingOrder = no_sortingLayer;
  }
}

void TextLayer::RefreshText() {
  if (Renderer* r = GetComponent<Renderer>()) {
    r->sortingLayerName = NazivLayera;
    r->sortingOrder = sortingOrder;
  }
}

void SetRenderQueue::OnEnable() {
  Renderer* r = GetComponent<Renderer>();
  if (!r) return;
  size_t n = std::min(r->materials.size(), m_queues.size());
  for (size_t i = 0; i < n; ++i) r->materials[i].renderQueue = m_queues[i];
}

}  // namespace bamboo
