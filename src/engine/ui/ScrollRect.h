#pragma once
// A small scroll view: its content (a direct child) follows the finger while it drags inside the
// viewport, a rectangle of `viewportSize` local units centred on this object. After the release
// the content keeps moving with the velocity it had, which decays by `decelerationRate` each
// second (0.135: 13.5 % of the speed is left after one second) until it is below 1 unit/s.
//
//   {"type": "ScrollRect", "content": "Sadrzaj", "viewportSize": [320, 300], "horizontal": false,
//    "clamped": true, "contentMin": [0, 0], "contentMax": [0, 5925],
//    "onBeginDrag": [{"target": "Lista", "method": "PoceoDrag"}], "onEndDrag": [...]}
//
// A press becomes a drag once the pointer has moved `dragThreshold` screen pixels; a press inside
// the viewport stops a fling. Velocity is in content units per second (local units of this
// object), readable and settable. With `clamped` the content's local position stays within
// contentMin .. contentMax and the velocity along an axis stops at its limit. Pointer positions
// are taken through `eventCamera` (the main camera when none is set). Real time drives it, so a
// list still scrolls while game time is stopped.
#include <string>
#include <vector>

#include "engine/kernel/Component.h"
#include "engine/kernel/FieldBinder.h"
#include "engine/kernel/Math.h"

namespace bamboo {

class Camera;

struct ScrollEventTarget {
  GameObject* target = nullptr;
  std::string method;
  void Bind(FieldBinder& b) { b("target", target)("method", method); }
};

class ScrollRect : public Component {
  BAMBOO_COMPONENT(ScrollRect)
 public:
  GameObject* content = nullptr;
  Camera* eventCamera = nullptr;
  Vec2 viewportSize{100, 100};
  bool horizontal = true;
  bool vertical = true;
  bool inertia = true;
  float decelerationRate = 0.135f;
  float dragThreshold = 5;
  bool clamped = false;
  Vec2 contentMin{0, 0};
  Vec2 contentMax{0, 0};
  std::vector<ScrollEventTarget> onBeginDrag;
  std::vector<ScrollEventTarget> onEndDrag;

  void Bind(FieldBinder& b) override;
  void Update() override;

  Vec2 velocity() const { return velocity_; }
  void setVelocity(Vec2 v) { velocity_ = v; }
  bool dragging() const { return dragging_; }
  // The content's local position along the axes this view scrolls.
  Vec2 contentPosition() const;

 private:
  // The pointer in this object's local units; false without a camera.
  bool PointerLocal(Vec2& out) const;
  void MoveContentTo(Vec2 p);
  static void Fire(const std::vector<ScrollEventTarget>& targets);

  Vec2 velocity_{0, 0};
  bool pressed_ = false;
  bool dragging_ = false;
  Vec2 pressScreen_{0, 0};
  Vec2 pressLocal_{0, 0};
  Vec2 contentStart_{0, 0};
};

}  // namespace bamboo
