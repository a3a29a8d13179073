#pragma once
// A colour gradient: colour keys at times 0 to 1, blended linearly between neighbouring keys and
// held flat before the first and after the last. In scene data:
//   {"keys": [{"time": 0, "color": "#E05A5A"}, {"time": 1, "color": "#4CAF7A"}]}
// The keys may be given in any order. Without keys it is white.
#include <vector>

#include "engine/kernel/FieldBinder.h"
#include "engine/kernel/Math.h"

namespace bamboo {

struct Gradient {
  struct Key {
    float time = 0;
    Color color{1, 1, 1, 1};
    void Bind(FieldBinder& b) { b("time", time)("color", color); }
  };
  std::vector<Key> keys;

  void Bind(FieldBinder& b) { b("keys", keys); }
  Color Evaluate(float t) const;
};

}  // namespace bamboo
