#pragma once
// A polyline: its points joined by straight segments whose width and colour run from the first
// point's to the last point's (by length along the line), with round joins where two segments
// meet; the two ends are cut square at their points.
//
//   {"type": "LineRenderer", "positions": [[0, 0, -2], [1, 0, -2], [1, 1, -2]],
//    "startWidth": 0.2, "endWidth": 0.2, "startColor": "#E05A5A", "endColor": "#E05A5A",
//    "sortingLayerName": "Default", "sortingOrder": 1}
//
// The points are world positions (useWorldSpace, the default) or positions in the object's own
// space; widths are in the same units. The material's colour tints the line. A line of fewer than
// two distinct points draws nothing. Like every renderer it is sorted by its object's place.
#include <vector>

#include "engine/render/Renderer.h"

namespace bamboo {

class LineRenderer : public Renderer {
  BAMBOO_COMPONENT(LineRenderer)
 public:
  std::vector<Vec3> positions;
  float startWidth = 0.1f, endWidth = 0.1f;
  Color startColor{1, 1, 1, 1}, endColor{1, 1, 1, 1};
  bool useWorldSpace = true;

  void Bind(FieldBinder& b) override;
  void Draw(DrawContext& ctx) override;

  int positionCount() const { return static_cast<int>(positions.size()); }
  // New points start at the origin.
  void SetPositionCount(int count);
  // Outside 0 .. positionCount - 1 nothing happens (Get gives the origin).
  void SetPosition(int index, Vec3 position);
  Vec3 GetPosition(int index) const;
  void SetPositions(std::vector<Vec3> points) { positions = std::move(points); }
  void SetWidth(float start, float end) { startWidth = start, endWidth = end; }
  void SetColors(Color start, Color end) { startColor = start, endColor = end; }

 private:
  // Kept between frames so that drawing does not allocate.
  std::vector<Vertex2D> vertices_;
  std::vector<int> indices_;
  std::vector<Vec2> points_;
  std::vector<float> along_;
};

}  // namespace bamboo
