#pragma once
// Writes "tap: NAME" to the log when an object is tapped: pressed and released over the same
// collider, in the game's tap pattern (Physics::TapName). With no camera given, every camera that
// shows the point is tried, the one drawn last first, each with its own culling mask as layer mask.
// Placeholder scenes carry it so that taps can be seen working before the real screens exist.
#include <string>

#include "engine/render/Camera.h"
#include "engine/kernel/Component.h"
#include "engine/kernel/FieldBinder.h"

namespace bamboo {

class TapLog : public Component {
  BAMBOO_COMPONENT(TapLog)
 public:
  Camera* camera = nullptr;
  void Bind(FieldBinder& b) override { b("camera", camera); }
  void Update() override;

  // The name of what a tap at this screen point hits, as this component sees it.
  std::string HitAt(Vec2 screen) const;

 private:
  std::string pressed_;
};

}  // namespace bamboo
