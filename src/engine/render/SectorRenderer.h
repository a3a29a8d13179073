#pragma once
// A slice of a disc (or a ring, with an inner radius), drawn as one convex fan when it spans at
// most 180 degrees, otherwise as several. Angles are degrees counter-clockwise from the object's
// up direction, so the slices of a wheel are written in the order a clockwise hand meets them
// with negative angles.
//
//   {"type": "SectorRenderer", "radius": 2.5, "fromAngle": -45, "toAngle": 0, "color": "#F08A5D"}
#include "engine/render/Renderer.h"

namespace bamboo {

class SectorRenderer : public Renderer {
  BAMBOO_COMPONENT(SectorRenderer)
 public:
  float radius = 1;
  float innerRadius = 0;
  float fromAngle = 0, toAngle = 90;
  Color color{1, 1, 1, 1};
  int segmentsPerTurn = 96;  // smoothness of the rim

  void Bind(FieldBinder& b) override;
  void Draw(DrawContext& ctx) override;
  bool SetAnimatedFloat(std::string_view property, float value) override;
  bool GetAnimatedFloat(std::string_view property, float& value) const override;
};

}  // namespace bamboo
