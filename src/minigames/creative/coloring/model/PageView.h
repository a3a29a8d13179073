#pragma once
// How the coloring page's zoom camera and the panned picture follow the fingers: the zoom is the
// camera's orthographic size, 5 for the whole page down to 1 for the closest view.
#include <optional>

#include "engine/kernel/Math.h"

namespace bamboo::coloring {

class PageView {
 public:
  static constexpr float kFullPage = 5, kMaxZoom = 1;
  // A press released sooner than this is a tap (a finger; a mouse click must be quicker).
  static constexpr float kTapSeconds = 0.15f, kClickSeconds = 0.1f;

  static bool IsTap(float heldSeconds, bool mouse) { return heldSeconds < (mouse ? kClickSeconds : kTapSeconds); }

  // One frame of a pinch: the smoothed zoom eases towards the start zoom scaled by how far the
  // fingers have spread (startDistance / distance), at five times the frame time.
  static float PinchTowards(float smoothed, float startDistance, float startZoom, float distance, float frameSeconds);
  // The camera's size for a smoothed zoom: within kMaxZoom..kFullPage.
  static float ClampZoom(float zoom);

  // The picture's position while a finger pans: the offset at the start of the gesture minus the
  // finger's movement since, kept within bounds that shrink to nothing at the whole page. Nothing
  // at the whole page (a zoom of 5 or more).
  static std::optional<Vec3> Pan(Vec3 firstTouch, Vec3 finger, Vec3 negatedStart, float zoom);

  // Height of the two colliders above and below the visible picture, which keep taps on the page.
  static float BlockerHeight(float zoom) { return 1.0266666f * zoom + 3.6666667f; }
};

}  // namespace bamboo::coloring
