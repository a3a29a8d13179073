/*
 * Draws a chain as separate line renderers, gathered from the object's children when it awakes.
 * SetVertexCount decides which segments show, then AddPoint stores each position and joins it to
 * the one stored before. A segment has to exist before its point arrives, so the count is set
 * first and points follow in index order.
 */
#include "minigames/arcade/match3/scene/LineConnect.h"

#include <algorithm>

#include "engine/kernel/ComponentRegistry.h"
#include "engine/kernel/Engine.h"
#include "engine/kernel/GameObject.h"
#include "engine/kernel/SceneManager.h"
#include "engine/render/LineRenderer.h"

namespace bamboo::match3 {

BAMBOO_REGISTER_COMPONENT(LineConnect);

void LineConnect::Awake() {
  lines.clear();
  for (GameObject* c : gameObject()->children())
    if (auto* lr = c->GetComponent<LineRenderer>()) lines.push_back(lr);
}

void LineConnect::SetSorting(LineRenderer& lr) {
  lr.sortingLayerName = "Default";
  lr.sortingOrder = 1;
}

void LineConnect::SetVertexCount(int count) {
  count = std::min(count, kPoints);
  // The copy is made from the first segment, so an object without a child renderer gets none.
  if (int(lines.size()) < count && !lines.empty()) {
    // One copy per call, as the chain grows by one fruit a frame.
    if (GameObject* copy = engine().scenes().Clone(*lines[0]->gameObject(), gameObject()))
      if (auto* lr = copy->GetComponent<LineRenderer>()) lines.push_back(lr);
  }
  for (int i = 0; i < int(lines.size()); ++i) {
    const bool on = i < count;
    lines[size_t(i)]->setEnabled(on);
    if (on) SetSorting(*lines[size_t(i)]);
  }
}

void LineConnect::AddPoint(Vec3 position, int index) {
  if (index < 0 || index >= kPoints) return;
  points[size_t(index)] = position;
  // Index 3 stretches segment 3 from points[2] to points[3].
  if (index >= 1 && index < int(lines.size()))
    lines[size_t(index)]->SetPositions({points[size_t(index - 1)], points[size_t(index)]});
}

int LineConnect::VisibleSegments() const {
  int n = 0;
  for (const LineRenderer* lr : lines)
    if (lr->enabled() && lr->positions.size() >= 2 && lr->positions[0] != lr->positions[1]) ++n;
  return n;
}

}  // namespace bamboo::match3
