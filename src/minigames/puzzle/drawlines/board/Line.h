#pragma once
// The line of one draw-lines pair ("Line " + second + "-" + first, tag "GridLine"): the path drawn
// through the centres of its cells, thick and round-jointed, in the pair's line colour.
#include <vector>

#include "engine/kernel/Component.h"
#include "engine/kernel/FieldBinder.h"

namespace bamboo {

class LineRenderer;

class Line : public Component {
  BAMBOO_COMPONENT(Line)
 public:
  int index = 0;
  int firstGridCell = -1, secondGridCell = -1;
  std::vector<int> path;
  bool completedLine = false;
  float pointZPosition = -3;
  LineRenderer* lineRenderer = nullptr;

  void Bind(FieldBinder& b) override {
    b("index", index)("firstGridCell", firstGridCell)("secondGridCell", secondGridCell)("path", path);
    b("completedLine", completedLine)("pointZPosition", pointZPosition)("lineRenderer", lineRenderer);
  }
  // The polyline through these points (world positions).
  void SetPoints(const std::vector<Vec3>& points);
  void SetColor(Color lineColor);
  void SetWidth(float lineWidth);
};

}  // namespace bamboo
