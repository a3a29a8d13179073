#include "engine/render/Gradient.h"

namespace bamboo {

Color Gradient::Evaluate(float t) const {
  if (keys.empty()) return {1, 1, 1, 1};
  // The nearest key at or before t and the nearest at or after it, by one scan of unsorted keys.
  const Key* lo = nullptr;
  const Key* hi = nullptr;
  for (const Key& k : keys) {
    if (k.time <= t && (!lo || k.time >= lo->time)) lo = &k;
    if (k.time >= t && (!hi || k.time < hi->time)) hi = &k;
  }
  if (!lo) return hi->color;
  if (!hi) return lo->color;
  float span = hi->time - lo->time;
  if (span <= 0) return lo->color;
  float f = (t - lo->time) / span;
  const Color &a = lo->color, &b = hi->color;
  return {a.r + (b.r - a.r) * f, a.g + (b.g - a.g) * f, a.b + (b.b - a.b) * f, a.a + (b.a - a.a) * f};
}

}  // namespace bamboo
