/*
 * Turns a list of points into one batch of coloured triangles. Draw maps the points to device
 * pixels, drops repeats and records the running length at each kept point; width and colour are
 * then read off as a share of the total length, so that pass must finish first. Each segment
 * becomes a quad and each bend gets a fan, all gathered in the reused member vectors and sent in a
 * single call.
 */
#include "engine/render/LineRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/kernel/ComponentRegistry.h"
#include "engine/kernel/GameObject.h"

namespace bamboo {

BAMBOO_REGISTER_COMPONENT(LineRenderer);

namespace {

constexpr float kPi = 3.14159265358979323846f;
// A round join is a fan of slices of at most this angle.
constexpr float kJoinStep = kPi / 9;

Color Mix(Color a, Color b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

}  // namespace

void LineRenderer::Bind(FieldBinder& b) {
  Renderer::Bind(b);
  b("positions", positions)("startWidth", startWidth)("endWidth", endWidth);
  b("startColor", startColor)("endColor", endColor)("useWorldSpace", useWorldSpace);
}

void LineRenderer::SetPositionCount(int count) { positions.resize(static_cast<size_t>(std::max(0, count))); }

void LineRenderer::SetPosition(int index, Vec3 position) {
  if (index >= 0 && index < positionCount()) positions[static_cast<size_t>(index)] = position;
}

Vec3 LineRenderer::GetPosition(int index) const {
  return index >= 0 && index < positionCount() ? positions[static_cast<size_t>(index)] : Vec3{};
}

void LineRenderer::Draw(DrawContext& ctx) {
  if (positions.size() < 2) return;
  // The line is built in device pixels, so that its joins are round on the screen.
  const Affine toDevice = useWorldSpace ? ctx.toDevice * transform().worldMatrix().Inverse() : ctx.toDevice;
  // One unit along x measured in pixels, used to scale the widths: a first column of (30, 40)
  // gives 50.
  const float pixelsPerUnit = std::hypot(toDevice.m[0][0], toDevice.m[1][0]);
  points_.clear();
  along_.clear();
  float length = 0;
  for (const Vec3& p : positions) {
    const Vec3 d = toDevice.Apply(p);
    const Vec2 q{d.x, d.y};
    if (!points_.empty()) {
      const float step = (q - points_.back()).Length();
      // Measured from the last kept point, so tiny steps still count once they add up. It also
      // keeps segment lengths and the total above zero, which the divisions below rely on.
      if (step < 1e-4f) continue;  // a repeated point adds no segment
      length += step;
    }
    points_.push_back(q);
    along_.push_back(length);
  }
  const size_t n = points_.size();
  if (n < 2) return;

  Color tint = ctx.tint;
  if (!materials.empty()) tint = tint * materials[0].color;
  auto colourAt = [&](size_t i) { return Mix(startColor, endColor, along_[i] / length) * tint; };
  // Half the width in pixels: widths 0.2 to 0.4 at the middle of the line with 50 pixels a unit
  // give 0.3 * 50 / 2 = 7.5.
  auto halfAt = [&](size_t i) {
    return std::max(0.0f, (startWidth + (endWidth - startWidth) * (along_[i] / length)) * pixelsPerUnit / 2);
  };
  // Alpha is blended linearly, so if neither end is visible nothing between them is.
  if (startColor.a * tint.a <= 0 && endColor.a * tint.a <= 0) return;

  vertices_.clear();
  indices_.clear();
  auto vertex = [&](Vec2 p, Color c) {
    vertices_.push_back({p.x, p.y, c, 0, 0});
    return static_cast<int>(vertices_.size() - 1);
  };
  auto normalOf = [&](size_t i) {  // of the segment from point i to point i + 1
    const Vec2 d = points_[i + 1] - points_[i];
    const float len = d.Length();
    return Vec2{-d.y / len, d.x / len};
  };
  for (size_t i = 0; i + 1 < n; ++i) {
    const Vec2 nrm = normalOf(i);
    const float ha = halfAt(i), hb = halfAt(i + 1);
    const Color ca = colourAt(i), cb = colourAt(i + 1);
    // The corners a and b lie on the normal's side, c and d opposite; the two triangles share the
    // diagonal from a to c.
    const int a = vertex(points_[i] + nrm * ha, ca), b = vertex(points_[i + 1] + nrm * hb, cb);
    const int c = vertex(points_[i + 1] - nrm * hb, cb), d = vertex(points_[i] - nrm * ha, ca);
    indices_.insert(indices_.end(), {a, b, c, a, c, d});
  }
  // Where two segments meet, the outer side of the turn is closed by a fan around the point.
  for (size_t i = 1; i + 1 < n; ++i) {
    const Vec2 n1 = normalOf(i - 1), n2 = normalOf(i);
    const Vec2 d2 = points_[i + 1] - points_[i];
    // A next segment leaning towards n1 opens the gap on the other side. Going (1, 0) and then (0,
    // 1), n1 is (0, 1), the product is 1 and the outer side is -n1.
    const float side = d2.x * n1.x + d2.y * n1.y > 0 ? -1.0f : 1.0f;
    const float a1 = std::atan2(side * n1.y, side * n1.x);
    // The difference of two angles can exceed half a turn, so it is wrapped to the short way
    // round: 170 to -170 degrees gives -340, then 20.
    float turn = std::atan2(side * n2.y, side * n2.x) - a1;
    while (turn > kPi) turn -= 2 * kPi;
    while (turn < -kPi) turn += 2 * kPi;
    if (std::fabs(turn) < 1e-3f) continue;  // a straight run needs no join
    const float h = halfAt(i);
    const Color c = colourAt(i);
    const int centre = vertex(points_[i], c);
    // A right-angle bend takes ceil(90 / 20) = 5 slices of 18 degrees each.
    const int slices = std::max(1, static_cast<int>(std::ceil(std::fabs(turn) / kJoinStep)));
    int prev = vertex(points_[i] + Vec2{std::cos(a1), std::sin(a1)} * h, c);
    for (int k = 1; k <= slices; ++k) {
      const float a = a1 + turn * static_cast<float>(k) / static_cast<float>(slices);
      const int next = vertex(points_[i] + Vec2{std::cos(a), std::sin(a)} * h, c);
      indices_.insert(indices_.end(), {centre, prev, next});
      prev = next;
    }
  }
  ctx.device.DrawSolidTriangles(vertices_.data(), static_cast<int>(vertices_.size()), indices_.data(),
                           static_cast<int>(indices_.size()));
}

}  // namespace bamboo
