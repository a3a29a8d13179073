#pragma once
// The picture generators draw with shapes as signed distances in pixels (negative inside), so
// that every edge can be smoothed by its distance and shapes combine by min and max.
#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

namespace bamboo::tools {

constexpr float kPi = 3.14159265f;

struct P {
  float x, y;
};

using Shape = std::function<float(P)>;

inline Shape Circle(P c, float r) {
  return [=](P p) { return std::hypot(p.x - c.x, p.y - c.y) - r; };
}

inline Shape Ellipse(P c, float rx, float ry, float deg = 0) {
  float a = deg * kPi / 180, ca = std::cos(a), sa = std::sin(a);
  return [=](P p) {
    float dx = p.x - c.x, dy = p.y - c.y;
    float u = (dx * ca + dy * sa) / rx, v = (-dx * sa + dy * ca) / ry;
    return (std::hypot(u, v) - 1) * std::min(rx, ry);
  };
}

inline Shape RoundRect(P min, P max, float r) {
  return [=](P p) {
    float cx = (min.x + max.x) / 2, cy = (min.y + max.y) / 2;
    float hx = (max.x - min.x) / 2 - r, hy = (max.y - min.y) / 2 - r;
    float qx = std::fabs(p.x - cx) - hx, qy = std::fabs(p.y - cy) - hy;
    return std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f)) + std::min(std::max(qx, qy), 0.0f) - r;
  };
}

// A convex polygon (points in either order around it).
inline Shape Polygon(std::vector<P> pts) {
  return [=](P p) {
    float area = 0;
    for (size_t i = 0; i < pts.size(); ++i) {
      P a = pts[i], b = pts[(i + 1) % pts.size()];
      area += a.x * b.y - b.x * a.y;
    }
    float s = area > 0 ? 1.0f : -1.0f, d = -1e9f;
    for (size_t i = 0; i < pts.size(); ++i) {
      P a = pts[i], b = pts[(i + 1) % pts.size()];
      float ex = b.x - a.x, ey = b.y - a.y, len = std::hypot(ex, ey);
      d = std::max(d, s * ((p.x - a.x) * ey - (p.y - a.y) * ex) / len);
    }
    return d;
  };
}

inline Shape Minus(Shape a, Shape b) {
  return [=](P p) { return std::max(a(p), -b(p)); };
}
inline Shape And(Shape a, Shape b) {
  return [=](P p) { return std::max(a(p), b(p)); };
}

}  // namespace bamboo::tools
