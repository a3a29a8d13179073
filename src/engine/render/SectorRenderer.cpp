/*
 * Draws a disc slice or ring piece by cutting its angle range into parts of at most 90 degrees and
 * filling each with convex polygons. Bind and the animation methods handle the slice's own fields
 * and leave the rest to Renderer.
 */
#include "engine/render/SectorRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/kernel/ComponentRegistry.h"

namespace bamboo {

BAMBOO_REGISTER_COMPONENT(SectorRenderer);

namespace {
constexpr float kPi = 3.14159265358979323846f;

// Angle 0 points up and positive angles turn left: 90 degrees at radius 2 gives (-2, 0).
Vec2 Point(float radius, float degrees) {
  float r = degrees * kPi / 180;
  return {-std::sin(r) * radius, std::cos(r) * radius};
}
}  // namespace

void SectorRenderer::Bind(FieldBinder& b) {
  Renderer::Bind(b);
  b("radius", radius)("innerRadius", innerRadius)("fromAngle", fromAngle)("toAngle", toAngle);
  b("color", color)("segmentsPerTurn", segmentsPerTurn);
}

void SectorRenderer::Draw(DrawContext& ctx) {
  float a0 = std::min(fromAngle, toAngle), a1 = std::max(fromAngle, toAngle);
  // More than a full turn would paint over itself and blend twice with a translucent colour, so
  // -90 to 400 becomes -90 to 270.
  a1 = std::min(a1, a0 + 360);
  if (a1 <= a0 || radius <= 0) return;
  Color c = color;
  if (!materials.empty()) c = c * materials[0].color;
  const float inner = std::clamp(innerRadius, 0.f, radius);
  const float step = 360.f / std::max(8, segmentsPerTurn);
  const Rect bounds{-radius, -radius, 2 * radius, 2 * radius};
  // Pieces of at most 90 degrees stay convex, with or without a hole.
  for (float from = a0; from < a1; from += 90) {
    float to = std::min(a1, from + 90);
    // Rounded up, so a step never exceeds the requested smoothness: 96 segments a turn make steps
    // of 3.75 degrees, 24 for a quarter.
    int n = std::max(1, static_cast<int>(std::ceil((to - from) / step)));
    std::vector<Vec2> poly;
    if (inner <= 0) {
      poly.push_back({0, 0});
      for (int i = 0; i <= n; ++i) poly.push_back(Point(radius, from + (to - from) * i / n));
      ctx.FillConvex(0, poly, bounds, c);
      continue;
    }
    // A ring piece: one convex quad per rim step.
    for (int i = 0; i < n; ++i) {
      float s = from + (to - from) * i / n, e = from + (to - from) * (i + 1) / n;
      poly = {Point(inner, s), Point(radius, s), Point(radius, e), Point(inner, e)};
      ctx.FillConvex(0, poly, bounds, c);
    }
  }
}

bool SectorRenderer::SetAnimatedFloat(std::string_view property, float value) {
  if (AnimateColor(property, "color.", color, &value, nullptr)) return true;
  return Renderer::SetAnimatedFloat(property, value);
}

bool SectorRenderer::GetAnimatedFloat(std::string_view property, float& value) const {
  if (AnimateColor(property, "color.", const_cast<Color&>(color), nullptr, &value)) return true;
  return Renderer::GetAnimatedFloat(property, value);
}

}  // namespace bamboo
