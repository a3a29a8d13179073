/*
 * Casts the rays for taps and reports no hit while either of two flags in Konstante is set. The
 * Raycast overloads lead to that check in Blokirano, and both name lookups go through them. A
 * blocked tap therefore gives the same empty name as a tap that hits nothing.
 */
#include "core/screen/ClickGate.h"

#include "core/state/Konstante.h"
#include "engine/kernel/Engine.h"
#include "engine/kernel/Log.h"

namespace bamboo {

bool ClickGate::Blokirano() {
  if (!Konstante::Chartboost && !Konstante::levelUpAktivan) return false;
  Log::Info("blokiran klik zbog chartboost");
  return true;
}

bool ClickGate::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance) {
  // The cast runs even when blocked, so hit may be filled although the result is false; callers
  // must go by the result.
  bool blocked = Blokirano();
  bool found = Physics::Raycast(*Engine::Current(), ray, hit, maxDistance);
  return found && !blocked;
}

bool ClickGate::Raycast(const Ray& ray, RaycastHit& hit) { return Raycast(ray, hit, Physics::kInfinity); }

namespace {
Ray MakeRay(Vec3 origin, Vec3 direction) {
  float len = direction.Length();
  // Unit length makes maxDistance count in world units: (0, 0, 2) becomes (0, 0, 1). A zero
  // direction is passed on unchanged, which avoids dividing by zero.
  return Ray{origin, len > 0 ? direction * (1.0f / len) : direction};
}
}  // namespace

bool ClickGate::Raycast(Vec3 origin, Vec3 direction, RaycastHit& hit) {
  return Raycast(MakeRay(origin, direction), hit, Physics::kInfinity);
}

bool ClickGate::Raycast(Vec3 origin, Vec3 direction, RaycastHit& hit, float maxDistance, int layerMask) {
  bool blocked = Blokirano();
  bool found = Physics::Raycast(*Engine::Current(), MakeRay(origin, direction), hit, maxDistance, layerMask);
  return found && !blocked;
}

std::string ClickGate::ImeObjekta(const Camera& camera, Vec2 screenPoint) {
  RaycastHit hit;
  Ray ray = camera.ScreenPointToRay({screenPoint.x, screenPoint.y, Physics::kTapStart});
  if (!Raycast(ray, hit, Physics::kTapLength)) return "";
  return hit.name();
}

std::string ClickGate::ImeObjektaKamere(const Camera& camera, Vec2 screenPoint) {
  RaycastHit hit;
  const Ray ray = camera.ScreenPointToRay({screenPoint.x, screenPoint.y, Physics::kTapStart});
  // Keeps the layers present in both masks, so a tap cannot hit an object on a layer this camera
  // does not draw: 0110 and 0011 leave 0010. ImeObjekta applies no such camera mask.
  const int layers = camera.cullingMask & Physics::kDefaultRaycastLayers;
  if (!Raycast(ray.origin, ray.direction, hit, Physics::kTapLength, layers)) return "";
  return hit.name();
}

}  // namespace bamboo
