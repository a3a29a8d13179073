#include "engine/input/Physics.h"

#include <algorithm>
#include <cmath>

#include "engine/kernel/ComponentRegistry.h"
#include "engine/kernel/Engine.h"
#include "engine/kernel/GameObject.h"
#include "engine/kernel/Layers.h"
#include "engine/physics/PhysicsWorld.h"

namespace bamboo {

BAMBOO_REGISTER_COMPONENT(BoxCollider);
BAMBOO_REGISTER_COMPONENT(SphereCollider);
BAMBOO_REGISTER_COMPONENT(CircleCollider2D);
BAMBOO_REGISTER_COMPONENT(BoxCollider2D);

namespace {

bool InMask(const GameObject* o, int mask) {
  int layer = o->layer();
  return layer >= 0 && layer < 32 && (static_cast<unsigned>(mask) >> layer) & 1u;
}

float MaxScale(Vec3 s) { return std::max({std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)}); }

}  // namespace

void Collider::OnEnable() { PhysicsWorld::Of(engine()).Add(this); }
void Collider::OnDisable() { PhysicsWorld::Of(engine()).Remove(this); }

namespace {
uint64_t nextCollider2D = 0;
}  // namespace

Collider2D::Collider2D() : serial_(nextCollider2D++) {}
void Collider2D::OnEnable() { PhysicsWorld::Of(engine()).Add(this); }
void Collider2D::OnDisable() { PhysicsWorld::Of(engine()).Remove(this); }

bool BoxCollider::Intersect(const Ray& ray, float& distance) const {
  // In local space the box is axis-aligned; an affine map keeps the ray's parameter, so the
  // distances found there are world distances along the unit world direction.
  Affine inv = transform().worldMatrix().Inverse();
  Vec3 o = inv.Apply(ray.origin), d = inv.ApplyVector(ray.direction);
  float lo[3] = {center.x - size.x / 2, center.y - size.y / 2, center.z - size.z / 2};
  float hi[3] = {center.x + size.x / 2, center.y + size.y / 2, center.z + size.z / 2};
  float po[3] = {o.x, o.y, o.z}, pd[3] = {d.x, d.y, d.z};
  float tEnter = -Physics::kInfinity, tExit = Physics::kInfinity;
  for (int i = 0; i < 3; ++i) {
    if (std::fabs(pd[i]) < 1e-12f) {
      if (po[i] < lo[i] || po[i] > hi[i]) return false;
      continue;
    }
    float t1 = (lo[i] - po[i]) / pd[i], t2 = (hi[i] - po[i]) / pd[i];
    if (t1 > t2) std::swap(t1, t2);
    tEnter = std::max(tEnter, t1);
    tExit = std::min(tExit, t2);
  }
  if (tEnter > tExit || tEnter < 0) return false;
  distance = tEnter;
  return true;
}

bool SphereCollider::Intersect(const Ray& ray, float& distance) const {
  Vec3 c = transform().worldMatrix().Apply(center);
  float r = radius * MaxScale(transform().lossyScale());
  Vec3 oc = ray.origin - c;
  float b = oc.x * ray.direction.x + oc.y * ray.direction.y + oc.z * ray.direction.z;
  float cc = oc.x * oc.x + oc.y * oc.y + oc.z * oc.z - r * r;
  if (cc <= 0) return false;  // starts inside
  float disc = b * b - cc;
  if (disc < 0) return false;
  float t = -b - std::sqrt(disc);
  if (t < 0) return false;
  distance = t;
  return true;
}

bool CircleCollider2D::OverlapPoint(Vec2 world) const {
  Vec3 c = transform().worldMatrix().Apply({offset.x, offset.y, 0});
  Vec3 s = transform().lossyScale();
  float r = radius * std::max(std::fabs(s.x), std::fabs(s.y));
  float dx = world.x - c.x, dy = world.y - c.y;
  return dx * dx + dy * dy <= r * r;
}

bool BoxCollider2D::OverlapPoint(Vec2 world) const {
  Vec3 z = transform().position();
  Vec3 p = transform().worldMatrix().Inverse().Apply({world.x, world.y, z.z});
  return std::fabs(p.x - offset.x) <= size.x / 2 && std::fabs(p.y - offset.y) <= size.y / 2;
}

std::string RaycastHit::name() const { return collider ? collider->gameObject()->name() : std::string(); }

std::vector<RaycastHit> Physics::RaycastAll(Engine& engine, const Ray& ray, float maxDistance, int layerMask) {
  std::vector<RaycastHit> hits;
  for (Collider* c : engine.FindObjectsOfType<Collider>()) {
    if (!InMask(c->gameObject(), layerMask)) continue;
    float t = 0;
    if (c->Intersect(ray, t) && t <= maxDistance) hits.push_back({c, ray.GetPoint(t), t});
  }
  std::stable_sort(hits.begin(), hits.end(), [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
  return hits;
}

bool Physics::Raycast(Engine& engine, const Ray& ray, RaycastHit& hit, float maxDistance, int layerMask) {
  hit = {};
  for (Collider* c : engine.FindObjectsOfType<Collider>()) {
    if (!InMask(c->gameObject(), layerMask)) continue;
    float t = 0;
    if (c->Intersect(ray, t) && t <= maxDistance && (!hit.collider || t < hit.distance))
      hit = {c, ray.GetPoint(t), t};
  }
  return hit.collider != nullptr;
}

std::string Physics::TapName(const Camera& camera, Vec2 screen, int layerMask) {
  RaycastHit hit;
  Raycast(camera.engine(), camera.ScreenPointToRay({screen.x, screen.y, kTapStart}), hit, kTapLength, layerMask);
  return hit.name();
}

std::vector<Collider2D*> Physics2D::OverlapPointAll(Engine& engine, Vec2 world, int layerMask) {
  std::vector<Collider2D*> out;
  for (Collider2D* c : PhysicsWorld::Of(engine).colliders2D())
    if (InMask(c->gameObject(), layerMask) && c->OverlapPoint(world)) out.push_back(c);
  std::sort(out.begin(), out.end(), [](Collider2D* a, Collider2D* b) {
    const float za = a->transform().position().z, zb = b->transform().position().z;
    return za != zb ? za < zb : a->serial() < b->serial();
  });
  return out;
}

Collider2D* Physics2D::OverlapPoint(Engine& engine, Vec2 world, int layerMask) {
  auto all = OverlapPointAll(engine, world, layerMask);
  return all.empty() ? nullptr : all.front();
}

Collider2D* Physics2D::OverlapPoint(Engine& engine, Vec2 world, std::string_view layerName) {
  const int mask = Layers::Of(engine).GetMask({layerName});
  return mask ? OverlapPoint(engine, world, mask) : nullptr;
}

}  // namespace bamboo

namespace bamboo {

std::string Physics::TapNameAnyCamera(Engine& engine, Vec2 screen) {
  auto cams = Camera::AllCameras(engine);
  for (auto it = cams.rbegin(); it != cams.rend(); ++it) {
    if (!(*it)->pixelRect().Contains(screen)) continue;
    std::string name = TapName(**it, screen, (*it)->cullingMask & kDefaultRaycastLayers);
    if (!name.empty()) return name;
  }
  return {};
}

}  // namespace bamboo
