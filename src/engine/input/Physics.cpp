/*
 * Answers which colliders a ray hits or a world point lies in, and which object a screen tap
 * names. Each 3D shape has its own ray test that yields a distance and, for quads and meshes, a
 * texture coordinate; Physics filters by layer and picks or sorts the hits. The 2D queries walk
 * the colliders registered with PhysicsWorld on enable, while the raycasts ask the engine for its
 * Collider objects. The ray tests take the ray's direction to have unit length, so that the ray's
 * parameter is a distance.
 */
#include "engine/input/Physics.h"

#include <algorithm>
#include <cmath>

#include "engine/kernel/ComponentRegistry.h"
#include "engine/kernel/Engine.h"
#include "engine/kernel/GameObject.h"
#include "engine/kernel/Layers.h"
#include "engine/kernel/Log.h"
#include "engine/physics/PhysicsWorld.h"

namespace bamboo {

BAMBOO_REGISTER_COMPONENT(BoxCollider);
BAMBOO_REGISTER_COMPONENT(SphereCollider);
BAMBOO_REGISTER_COMPONENT(QuadCollider);
BAMBOO_REGISTER_COMPONENT(MeshCollider);
BAMBOO_REGISTER_COMPONENT(CircleCollider2D);
BAMBOO_REGISTER_COMPONENT(BoxCollider2D);

namespace {

bool InMask(const GameObject* o, int mask) {
  int layer = o->layer();
  // The range test comes first because shifting a 32-bit value by a negative count or by 32 and
  // more is undefined. A mask of 5 admits layers 0 and 2.
  return layer >= 0 && layer < 32 && (static_cast<unsigned>(mask) >> layer) & 1u;
}

// Gives a sphere under uneven scale one radius, that of its most stretched axis; the signs of
// mirrored axes drop out.
float MaxScale(Vec3 s) { return std::max({std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)}); }

}  // namespace

void Collider::OnEnable() { PhysicsWorld::Of(engine()).Add(this); }
void Collider::OnDisable() { PhysicsWorld::Of(engine()).Remove(this); }

namespace {
uint64_t nextCollider2D = 0;
}  // namespace

// The serial records creation order, which OverlapPointAll uses to order colliders at equal depth.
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
  // The stretch of the ray inside all the slabs checked so far; each axis can only narrow it. For
  // a box of size 2 at the origin and a ray from z = -5 along +z, the z slab gives 4 to 6 and the
  // hit is at 4.
  float tEnter = -Physics::kInfinity, tExit = Physics::kInfinity;
  for (int i = 0; i < 3; ++i) {
    // A ray parallel to this pair of faces never crosses them, so it misses unless it already runs
    // between them. This also avoids dividing by zero.
    if (std::fabs(pd[i]) < 1e-12f) {
      if (po[i] < lo[i] || po[i] > hi[i]) return false;
      continue;
    }
    float t1 = (lo[i] - po[i]) / pd[i], t2 = (hi[i] - po[i]) / pd[i];
    if (t1 > t2) std::swap(t1, t2);
    tEnter = std::max(tEnter, t1);
    tExit = std::min(tExit, t2);
  }
  // A negative entry means the box is behind the origin or the ray starts inside it; both count as
  // a miss.
  if (tEnter > tExit || tEnter < 0) return false;
  distance = tEnter;
  return true;
}

bool SphereCollider::Intersect(const Ray& ray, float& distance) const {
  Vec3 c = transform().worldMatrix().Apply(center);
  float r = radius * MaxScale(transform().lossyScale());
  Vec3 oc = ray.origin - c;
  // Half the linear term of the quadratic for the hit distance, whose leading term is 1 for a unit
  // direction. With the centre 5 ahead and radius 1, b is -5, cc is 24, disc is 1 and t is 4.
  float b = oc.x * ray.direction.x + oc.y * ray.direction.y + oc.z * ray.direction.z;
  float cc = oc.x * oc.x + oc.y * oc.y + oc.z * oc.z - r * r;
  if (cc <= 0) return false;  // starts inside
  float disc = b * b - cc;
  if (disc < 0) return false;
  // The smaller root is the near side. It is negative when the sphere lies behind the origin.
  float t = -b - std::sqrt(disc);
  if (t < 0) return false;
  distance = t;
  return true;
}

bool QuadCollider::Intersect(const Ray& ray, float& distance) const {
  Vec2 uv;
  return IntersectTextured(ray, distance, uv);
}

bool QuadCollider::IntersectTextured(const Ray& ray, float& distance, Vec2& textureCoord) const {
  // In local space the quad lies in the plane z = center.z; as for the box, the ray's parameter
  // there is the world distance.
  Affine inv = transform().worldMatrix().Inverse();
  Vec3 o = inv.Apply(ray.origin), d = inv.ApplyVector(ray.direction);
  // Rejects a ray parallel to the plane and an empty quad before the divisions below. The sign of
  // d.z is not tested, so the quad is hit from both sides.
  if (std::fabs(d.z) < 1e-12f || size.x <= 0 || size.y <= 0) return false;
  const float t = (center.z - o.z) / d.z;
  if (t < 0) return false;
  // Maps the hit point to 0..1 across the quad, edges included: 1 unit right of the centre of a
  // quad 4 wide gives u = 0.75.
  const float u = (o.x + t * d.x - center.x) / size.x + 0.5f, v = (o.y + t * d.y - center.y) / size.y + 0.5f;
  if (u < 0 || u > 1 || v < 0 || v > 1) return false;
  distance = t;
  textureCoord = {u, v};
  return true;
}

void MeshCollider::Bind(FieldBinder& b) {
  b("vertices", vertices)("uv", uv)("triangles", triangles)("isTrigger", isTrigger);
}

bool MeshCollider::Intersect(const Ray& ray, float& distance) const {
  Vec2 uvAt;
  return IntersectTextured(ray, distance, uvAt);
}

bool MeshCollider::IntersectTextured(const Ray& ray, float& distance, Vec2& textureCoord) const {
  const Affine world = transform().worldMatrix();
  const int n = static_cast<int>(vertices.size());
  auto sub = [](Vec3 a, Vec3 b) { return Vec3{a.x - b.x, a.y - b.y, a.z - b.z}; };
  auto cross = [](Vec3 a, Vec3 b) { return Vec3{a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; };
  auto dot = [](Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; };
  // Vertices beyond the end of `uv` count as (0, 0), so a mesh without texture coordinates can
  // still be hit.
  auto uvOf = [this](int i) { return i < static_cast<int>(uv.size()) ? uv[static_cast<size_t>(i)] : Vec2{}; };
  bool hit = false;
  float best = Physics::kInfinity;
  // Leftover indices that do not fill a triangle are ignored: 7 indices make two triangles.
  for (size_t k = 0; k + 2 < triangles.size(); k += 3) {
    const int i0 = triangles[k], i1 = triangles[k + 1], i2 = triangles[k + 2];
    if (i0 < 0 || i1 < 0 || i2 < 0 || i0 >= n || i1 >= n || i2 >= n) {
      // One warning per collider, naming the first bad triangle counted from 0; the other
      // triangles are still tested.
      if (!warned_) Log::Warning(Log::Cat("mesh collider of '", gameObject()->name(), "': triangle ", k / 3,
                                          " names a vertex it does not have"));
      warned_ = true;
      continue;
    }
    // Moeller-Trumbore in world space, so a stretched object keeps true distances.
    const Vec3 p0 = world.Apply(vertices[size_t(i0)]), p1 = world.Apply(vertices[size_t(i1)]),
               p2 = world.Apply(vertices[size_t(i2)]);
    const Vec3 e1 = sub(p1, p0), e2 = sub(p2, p0);
    const Vec3 p = cross(ray.direction, e2);
    const float det = dot(e1, p);
    // Skips triangles seen edge-on or without area. Either sign of det passes, so both faces can
    // be hit.
    if (std::fabs(det) < 1e-12f) continue;
    const float inv = 1 / det;
    const Vec3 s = sub(ray.origin, p0);
    const float b1 = dot(s, p) * inv;
    if (b1 < 0 || b1 > 1) continue;
    const Vec3 q = cross(s, e1);
    const float b2 = dot(ray.direction, q) * inv;
    if (b2 < 0 || b1 + b2 > 1) continue;
    const float t = dot(e2, q) * inv;
    // On equal distances the earlier triangle stays.
    if (t < 0 || t >= best) continue;
    best = t;
    hit = true;
    const Vec2 a = uvOf(i0), b = uvOf(i1), c = uvOf(i2);
    const float b0 = 1 - b1 - b2;
    // Blends the corners by the hit's weights, which sum to 1: b1 = b2 = 0.25 leaves 0.5 for the
    // first corner. Overwritten by each nearer hit, so it ends up matching `best`.
    textureCoord = {b0 * a.x + b1 * b.x + b2 * c.x, b0 * a.y + b1 * b.y + b2 * c.y};
  }
  if (hit) distance = best;
  return hit;
}

bool CircleCollider2D::OverlapPoint(Vec2 world) const {
  Vec3 c = transform().worldMatrix().Apply({offset.x, offset.y, 0});
  Vec3 s = transform().lossyScale();
  float r = radius * std::max(std::fabs(s.x), std::fabs(s.y));
  float dx = world.x - c.x, dy = world.y - c.y;
  // Comparing squares saves the root; a point on the rim counts as inside.
  return dx * dx + dy * dy <= r * r;
}

bool BoxCollider2D::OverlapPoint(Vec2 world) const {
  Vec3 z = transform().position();
  // Takes the point at the object's own depth into local space, where the box is upright and
  // unscaled. With size 2 and scale 3, a point 2.5 to the side becomes about 0.83, within the half
  // size of 1.
  Vec3 p = transform().worldMatrix().Inverse().Apply({world.x, world.y, z.z});
  return std::fabs(p.x - offset.x) <= size.x / 2 && std::fabs(p.y - offset.y) <= size.y / 2;
}

std::string RaycastHit::name() const { return collider ? collider->gameObject()->name() : std::string(); }

std::vector<RaycastHit> Physics::RaycastAll(Engine& engine, const Ray& ray, float maxDistance, int layerMask) {
  std::vector<RaycastHit> hits;
  for (Collider* c : engine.FindObjectsOfType<Collider>()) {
    if (!InMask(c->gameObject(), layerMask)) continue;
    float t = 0;
    Vec2 uv;
    if (c->IntersectTextured(ray, t, uv) && t <= maxDistance) hits.push_back({c, ray.GetPoint(t), t, uv});
  }
  // Nearest first; the stable sort leaves hits at equal distance in the order the engine listed
  // them.
  std::stable_sort(hits.begin(), hits.end(), [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
  return hits;
}

bool Physics::Raycast(Engine& engine, const Ray& ray, RaycastHit& hit, float maxDistance, int layerMask) {
  // Clears what an earlier query left, since the loop and the result both read hit.collider as
  // "something found".
  hit = {};
  for (Collider* c : engine.FindObjectsOfType<Collider>()) {
    if (!InMask(c->gameObject(), layerMask)) continue;
    float t = 0;
    Vec2 uv;
    // The strict comparison lets the first listed collider win a tie, which is also the one
    // RaycastAll puts first.
    if (c->IntersectTextured(ray, t, uv) && t <= maxDistance && (!hit.collider || t < hit.distance))
      hit = {c, ray.GetPoint(t), t, uv};
  }
  return hit.collider != nullptr;
}

std::string Physics::TapName(const Camera& camera, Vec2 screen, int layerMask) {
  RaycastHit hit;
  Raycast(camera.engine(), camera.ScreenPointToRay({screen.x, screen.y, kTapStart}), hit, kTapLength, layerMask);
  // Empty when nothing was hit, which TapNameAnyCamera takes as a sign to try another camera.
  return hit.name();
}

std::vector<Collider2D*> Physics2D::OverlapPointAll(Engine& engine, Vec2 world, int layerMask) {
  std::vector<Collider2D*> out;
  for (Collider2D* c : PhysicsWorld::Of(engine).colliders2D())
    if (InMask(c->gameObject(), layerMask) && c->OverlapPoint(world)) out.push_back(c);
  std::sort(out.begin(), out.end(), [](Collider2D* a, Collider2D* b) {
    const float za = a->transform().position().z, zb = b->transform().position().z;
    // Smallest z first, then the older collider, so the result does not depend on the order in
    // which colliders were enabled.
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
  // No collider passes a mask of 0, so the search is skipped.
  return mask ? OverlapPoint(engine, world, mask) : nullptr;
}

}  // namespace bamboo

namespace bamboo {

std::string Physics::TapNameAnyCamera(Engine& engine, Vec2 screen) {
  auto cams = Camera::AllCameras(engine);
  // Goes through the cameras from last to first and stops at the first that yields a name. A hit
  // on an object with an empty name counts as a miss here.
  for (auto it = cams.rbegin(); it != cams.rend(); ++it) {
    // A camera that draws into a render texture is not on the screen.
    if (!(*it)->targetTexture.empty() || !(*it)->pixelRect().Contains(screen)) continue;
    // Limits the tap to layers this camera draws and that default raycasts accept.
    std::string name = TapName(**it, screen, (*it)->cullingMask & kDefaultRaycastLayers);
    if (!name.empty()) return name;
  }
  return {};
}

}  // namespace bamboo
