#pragma once
// The chain's line: one segment (a line renderer) from each chained fruit to the next. The
// segments are the renderers of the object's children, in order; a longer chain copies the first
// child, and the copies stay for later chains. Segment 0 is shown with the others but takes no
// points (it keeps the template's), so a chain of n fruits shows n - 1 segments.
#include <array>
#include <vector>

#include "engine/kernel/Component.h"
#include "engine/kernel/Math.h"

namespace bamboo {
class LineRenderer;
}

namespace bamboo::match3 {

class LineConnect : public Component {
  BAMBOO_COMPONENT(LineConnect)
 public:
  static constexpr int kPoints = 200;

  std::vector<LineRenderer*> lines;
  std::array<Vec3, kPoints> points{};

  void Awake() override;
  // At least `count` segments exist; exactly the first `count` are shown.
  void SetVertexCount(int count);
  // Chain position `index`; from 1 on it places segment `index` from the position before.
  void AddPoint(Vec3 position, int index);
  void SetSorting(LineRenderer& lr);
  // Segments with two distinct ends that are shown.
  int VisibleSegments() const;
};

}  // namespace bamboo::match3
