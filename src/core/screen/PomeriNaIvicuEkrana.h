#pragma once
// Shared by the edge snaps: moves an object to the world x of a screen point seen through a camera.
#include "engine/kernel/Component.h"
#include "engine/kernel/GameObject.h"
#include "engine/kernel/Log.h"
#include "engine/render/Camera.h"

namespace bamboo {

// Returns the new x, or `current` (unmoved, with a warning) without a camera.
inline float PomeriNaIvicuEkrana(Component& c, const Camera* camera, float screenX, float current) {
  if (!camera) {
    Log::Warning(Log::Cat(c.gameObject()->Path(), ": no camera to snap to the screen edge"));
    return current;
  }
  float x = camera->ScreenToWorldPoint({screenX, 0, 0}).x;
  Vec3 p = c.transform().position();
  c.transform().setPosition({x, p.y, p.z});
  return x;
}

}  // namespace bamboo
