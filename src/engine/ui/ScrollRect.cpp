/*
 * Moves a content object with the pointer and lets it glide on after release. Each Update runs
 * press, drag, release and glide in that order, so a release starts gliding in the same frame.
 * Both dragging and gliding go through MoveContentTo, which holds locked axes and applies the
 * limits.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Camera.h"
#include "engine/kernel/ComponentRegistry.h"
#include "engine/kernel/Engine.h"
#include "engine/input/Input.h"
#include "engine/kernel/Log.h"

namespace bamboo {

BAMBOO_REGISTER_COMPONENT(ScrollRect);

void ScrollRect::Bind(FieldBinder& b) {
  b("content", content)("eventCamera", eventCamera)("viewportSize", viewportSize);
  b("horizontal", horizontal)("vertical", vertical)("inertia", inertia);
  b("decelerationRate", decelerationRate)("dragThreshold", dragThreshold);
  b("clamped", clamped)("contentMin", contentMin)("contentMax", contentMax);
  b("onBeginDrag", onBeginDrag)("onEndDrag", onEndDrag);
}

Vec2 ScrollRect::contentPosition() const {
  if (!content) return {0, 0};
  Vec3 p = content->transform().localPosition();
  return {p.x, p.y};
}

bool ScrollRect::PointerLocal(Vec2& out) const {
  const Camera* cam = eventCamera ? eventCamera : Camera::Main(engine());
  if (!cam) return false;
  Vec3 screen = Input::Of(engine()).mousePosition();
  Vec3 world = cam->ScreenToWorldPoint({screen.x, screen.y, 10});
  // Undoing this object's own transform keeps the viewport test and the drag in local units,
  // however the object is moved or scaled.
  Vec3 local = transform().worldMatrix().Inverse().Apply(world);
  out = {local.x, local.y};
  return true;
}

void ScrollRect::MoveContentTo(Vec2 p) {
  Vec3 now = content->transform().localPosition();
  if (!horizontal) p.x = now.x;
  if (!vertical) p.y = now.y;
  if (clamped) {
    // std::clamp needs its low bound first; ordering each pair lets contentMin and contentMax be
    // given either way round.
    Vec2 clampedP{std::clamp(p.x, std::min(contentMin.x, contentMax.x), std::max(contentMin.x, contentMax.x)),
                  std::clamp(p.y, std::min(contentMin.y, contentMax.y), std::max(contentMin.y, contentMax.y))};
    if (horizontal && clampedP.x != p.x) velocity_.x = 0;
    if (vertical && clampedP.y != p.y) velocity_.y = 0;
    p = clampedP;
  }
  content->transform().setLocalPosition({p.x, p.y, now.z});
}

void ScrollRect::Fire(const std::vector<ScrollEventTarget>& targets) {
  for (const auto& t : targets)
    if (t.target) t.target->SendMessage(t.method);
}

void ScrollRect::Update() {
  if (!content) return;
  const Input& input = Input::Of(engine());
  const float dt = static_cast<float>(time().unscaledDeltaTime());
  Vec2 local;
  bool havePointer = PointerLocal(local);

  if (input.GetMouseButtonDown(0) && havePointer && std::fabs(local.x) <= viewportSize.x / 2 &&
      std::fabs(local.y) <= viewportSize.y / 2) {
    // Stays set until the release, so a drag that began inside the viewport goes on outside it.
    pressed_ = true;
    Vec3 s = input.mousePosition();
    pressScreen_ = {s.x, s.y};
    velocity_ = {0, 0};
  }

  if (pressed_ && input.GetMouseButton(0) && havePointer) {
    Vec3 s = input.mousePosition();
    if (!dragging_ && (Vec2{s.x, s.y} - pressScreen_).Length() >= dragThreshold) {
      dragging_ = true;
      // Measured from where the threshold was crossed, not from the press, so the content does not
      // jump by the threshold distance.
      pressLocal_ = local;
      contentStart_ = contentPosition();
      Fire(onBeginDrag);
    }
    if (dragging_) {
      Vec2 before = contentPosition();
      Vec2 d = local - pressLocal_;
      MoveContentTo({contentStart_.x + (horizontal ? d.x : 0), contentStart_.y + (vertical ? d.y : 0)});
      if (dt > 0) {
        Vec2 step = (contentPosition() - before) * (1.0f / dt);
        // Smoothed, so one uneven frame does not decide the fling.
        float k = std::min(1.0f, dt * 10);
        // At dt = 0.016, k is 0.16: from rest, a step of 500 units/s raises the velocity to 80.
        // From dt = 0.1 upwards the step is taken whole.
        velocity_ = velocity_ + (step - velocity_) * k;
      }
    }
  }

  if (input.GetMouseButtonUp(0) && pressed_) {
    pressed_ = false;
    if (dragging_) {
      // Cleared before the handlers run, so they read dragging() as false; a press that never
      // became a drag fires nothing.
      dragging_ = false;
      Fire(onEndDrag);
    }
  }

  if (dragging_) return;
  if (!inertia) {
    velocity_ = {0, 0};
    return;
  }
  if (velocity_.x == 0 && velocity_.y == 0) return;
  // The power makes the decay independent of frame rate: two frames of 0.5 s each keep about
  // 0.367, together the 0.135 of one second.
  float keep = std::pow(decelerationRate, dt);
  velocity_ = velocity_ * keep;
  // Decay alone only approaches zero, so slow motion is cut off for each axis separately.
  if (std::fabs(velocity_.x) < 1) velocity_.x = 0;
  if (std::fabs(velocity_.y) < 1) velocity_.y = 0;
  Vec2 p = contentPosition();
  MoveContentTo({p.x + velocity_.x * dt, p.y + velocity_.y * dt});
}

}  // namespace bamboo
