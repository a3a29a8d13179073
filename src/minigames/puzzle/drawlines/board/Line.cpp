/*
 * Passes points, colour and width on to the bound line renderer, with one value for both ends;
 * without a renderer each call does nothing.
 */
#include "minigames/puzzle/drawlines/board/Line.h"

#include "engine/kernel/ComponentRegistry.h"
#include "engine/render/LineRenderer.h"

namespace bamboo {

BAMBOO_REGISTER_COMPONENT(Line);

void Line::SetPoints(const std::vector<Vec3>& points) {
  if (lineRenderer) lineRenderer->SetPositions(points);
}

void Line::SetColor(Color c) {
  if (lineRenderer) lineRenderer->SetColors(c, c);
}

void Line::SetWidth(float w) {
  if (lineRenderer) lineRenderer->SetWidth(w, w);
}

}  // namespace bamboo
