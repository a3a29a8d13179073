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
  auto cams = Camera::AllCameras(engine());
  for (auto it = cams.rbegin(); it != cams.rend(); ++it) {
    if (!(*it)->pixelRect().Contains(screen)) continue;
    std::string name = Physics::TapName(**it, screen, (*it)->cullingMask & Physics::kDefaultRaycastLayers);
    if (!name.empty()) return name;
  }
  return {};
}

void TapLog::Update() {
  const Input& in = Input::Of(engine());
  Vec3 p = in.mousePosition();
  if (in.GetMouseButtonDown()) pressed_ = HitAt({p.x, p.y});
  if (in.GetMouseButtonUp()) {
    if (!pressed_.empty() && HitAt({p.x, p.y}) == pressed_) Log::Info("tap: " + pressed_);
    pressed_.clear();
  }
}

}  // namespace bamboo
