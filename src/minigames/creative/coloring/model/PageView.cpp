/*
 * Does the arithmetic of zooming and panning without keeping any state: the caller holds the
 * gesture's start values and the smoothed zoom, and passes them in again.
 */
#include "minigames/creative/coloring/model/PageView.h"

#include <algorithm>

namespace bamboo::coloring {

float PageView::PinchTowards(float smoothed, float startDistance, float startZoom, float distance,
                             float frameSeconds) {
  if (distance <= 0) return smoothed;  // fingers on one spot: no scale to aim at
  float target = startDistance * startZoom / distance;
  // Capping the factor at 1 makes a frame of 0.2 s or longer land on the target instead of
  // overshooting it.
  float t = std::clamp(frameSeconds * 5, 0.0f, 1.0f);
  return smoothed + (target - smoothed) * t;
}

float PageView::ClampZoom(float zoom) { return std::clamp(zoom, kMaxZoom, kFullPage); }

std::optional<Vec3> PageView::Pan(Vec3 firstTouch, Vec3 finger, Vec3 negatedStart, float zoom) {
  if (zoom >= kFullPage) return std::nullopt;
  float lx = 4.8986306f - 0.97972614f * zoom, ly = 5.000005f - 1.000001f * zoom;
  return Vec3{std::clamp(firstTouch.x - finger.x - negatedStart.x, -lx, lx),
              std::clamp(firstTouch.y - finger.y - negatedStart.y, -ly, ly), 0};
}

}  // namespace bamboo::coloring
