#pragma once
// Every tap of the game is a ray cast through here. While an interstitial advert or the level-up
// window is up, every cast reports that nothing was hit, so no screen reacts underneath them.
#include <string>

#include "engine/render/Camera.h"
#include "engine/input/Physics.h"

namespace bamboo {

struct ClickGate {
  // The same shapes as the physics casts; the hit record is filled even while taps are blocked.
  static bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance);
  static bool Raycast(const Ray& ray, RaycastHit& hit);
  static bool Raycast(Vec3 origin, Vec3 direction, RaycastHit& hit);
  static bool Raycast(Vec3 origin, Vec3 direction, RaycastHit& hit, float maxDistance, int layerMask);

  // The shared tap of the screens: a ray from the camera through the screen point, starting 4.71
  // units in front of it and at most 30 units long, through the gate. The hit object's name, or
  // "" when nothing was hit (or taps are blocked).
  static std::string ImeObjekta(const Camera& camera, Vec2 screenPoint);
  // The same tap seeing only the layers the camera draws: for rooms whose interface and scene
  // cameras stand at one place, so that each ray finds only what its own camera shows.
  static std::string ImeObjektaKamere(const Camera& camera, Vec2 screenPoint);

 private:
  static bool Blokirano();
};

}  // namespace bamboo
