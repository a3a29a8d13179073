/*
 * Remembers the name hit when the button goes down and logs a tap when the release hits the same
 * name.
 */
#include "engine/input/TapLog.h"

#include "engine/kernel/ComponentRegistry.h"
#include "engine/kernel/Engine.h"
#include "engine/input/Input.h"
#include "engine/kernel/Log.h"
#include "engine/input/Physics.h"

namespace bamboo {

BAMBOO_REGISTER_COMPONENT(TapLog);

std::string TapLog::HitAt(Vec2 screen) const {
  if (camera) return Physics::TapName(*camera, screen);
  return Physics::TapNameAnyCamera(engine(), screen);
}

void TapLog::Update() {
  const Input& in = Input::Of(engine());
  Vec3 p = in.mousePosition();
  // The press is handled before the release, so both arriving in one frame can still make a tap.
  if (in.GetMouseButtonDown()) pressed_ = HitAt({p.x, p.y});
  if (in.GetMouseButtonUp()) {
    if (!pressed_.empty() && HitAt({p.x, p.y}) == pressed_) Log::Info("tap: " + pressed_);
    pressed_.clear();
  }
}

}  // namespace bamboo
