/*
 * Moves the bodies at each fixed step, then finds which trigger colliders touch and tells their
 * objects about changes. Of creates the world on first use and ties it to the engine's fixed step
 * and to scene changes. Colliders and bodies enter and leave through Add and Remove. Each step
 * turns colliders into world shapes, collects the touching pairs, and compares them with the set
 * kept from the step before: vanished pairs give exit callbacks, new ones enter callbacks. Nothing
 * here pushes objects apart; contacts are only reported. The 2D and 3D sides run the same scheme
 * on separate lists.
 */
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/input/Physics.h"
#include "engine/kernel/Engine.h"
#include "engine/kernel/GameObject.h"
#include "engine/kernel/SceneManager.h"
#include "engine/physics/Rigidbody.h"

namespace bamboo {

namespace {

float Dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
float Dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
Vec3 Cross(Vec3 a, Vec3 b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }

// A collider's shape in world space: a circle (sphere) or a turned box, with its bounds.
struct Shape2D {
  bool circle = false;
  Vec2 centre;
  float radius = 0;
  Vec2 axis[2];
  float half[2] = {0, 0};
  Vec2 lo, hi;
};

struct Shape3D {
  bool sphere = false;
  Vec3 centre;
  float radius = 0;
  Vec3 axis[3];
  float half[3] = {0, 0, 0};
  Vec3 lo, hi;
};

// Returns false for a shape that cannot take part: another collider type, or a box with a scale of
// practically zero along an axis. The caller then leaves the collider out of all pairs.
bool MakeShape(const Collider2D& c, Shape2D& s) {
  const Affine m = c.transform().worldMatrix();
  if (const auto* circle = dynamic_cast<const CircleCollider2D*>(&c)) {
    const Vec3 k = m.Apply({circle->offset.x, circle->offset.y, 0});
    const Vec3 scale = c.transform().lossyScale();
    s.circle = true;
    s.centre = {k.x, k.y};
    s.radius = std::fabs(circle->radius) * std::max(std::fabs(scale.x), std::fabs(scale.y));
    s.lo = {k.x - s.radius, k.y - s.radius};
    s.hi = {k.x + s.radius, k.y + s.radius};
    return true;
  }
  const auto* box = dynamic_cast<const BoxCollider2D*>(&c);
  if (!box) return false;
  const Vec3 k = m.Apply({box->offset.x, box->offset.y, 0});
  s.centre = {k.x, k.y};
  const float size[2] = {box->size.x, box->size.y};
  for (int i = 0; i < 2; ++i) {
    // A column of the matrix is the image of a local unit axis: its direction is the box's side
    // and its length the scale. A box 2 wide under scale 3 has a column of length 3 and a half
    // size of 1 * 3 = 3.
    const Vec2 col{m.m[0][i], m.m[1][i]};
    const float len = col.Length();
    if (len < 1e-12f) return false;
    s.axis[i] = col * (1 / len);
    s.half[i] = std::fabs(size[i]) / 2 * len;
  }
  // The reach of a turned box along x is the sum of both half sides projected on x. With half
  // sizes 1 and a turn of 45 degrees that is 0.707 + 0.707, about 1.414.
  const float ex = s.half[0] * std::fabs(s.axis[0].x) + s.half[1] * std::fabs(s.axis[1].x);
  const float ey = s.half[0] * std::fabs(s.axis[0].y) + s.half[1] * std::fabs(s.axis[1].y);
  s.lo = {s.centre.x - ex, s.centre.y - ey};
  s.hi = {s.centre.x + ex, s.centre.y + ey};
  return true;
}

// Works like the 2D version with a third axis. A sphere takes the largest of the three scales, so
// it stays a sphere under uneven scaling.
bool MakeShape(const Collider& c, Shape3D& s) {
  const Affine m = c.transform().worldMatrix();
  if (const auto* sphere = dynamic_cast<const SphereCollider*>(&c)) {
    const Vec3 scale = c.transform().lossyScale();
    s.sphere = true;
    s.centre = m.Apply(sphere->center);
    s.radius = std::fabs(sphere->radius) * std::max({std::fabs(scale.x), std::fabs(scale.y), std::fabs(scale.z)});
    const Vec3 r{s.radius, s.radius, s.radius};
    s.lo = s.centre - r;
    s.hi = s.centre + r;
    return true;
  }
  const auto* box = dynamic_cast<const BoxCollider*>(&c);
  if (!box) return false;  // quads and meshes answer rays only
  s.centre = m.Apply(box->center);
  const float size[3] = {box->size.x, box->size.y, box->size.z};
  float extent[3] = {0, 0, 0};
  for (int i = 0; i < 3; ++i) {
    const Vec3 col{m.m[0][i], m.m[1][i], m.m[2][i]};
    const float len = col.Length();
    if (len < 1e-12f) return false;
    s.axis[i] = col * (1 / len);
    s.half[i] = std::fabs(size[i]) / 2 * len;
  }
  for (int i = 0; i < 3; ++i) {
    const Vec3& a = s.axis[i];
    extent[0] += s.half[i] * std::fabs(a.x);
    extent[1] += s.half[i] * std::fabs(a.y);
    extent[2] += s.half[i] * std::fabs(a.z);
  }
  const Vec3 e{extent[0], extent[1], extent[2]};
  s.lo = s.centre - e;
  s.hi = s.centre + e;
  return true;
}

// Bounds that just meet count as overlapping, which keeps this quick test from rejecting pairs the
// exact tests accept as touching.
bool BoundsOverlap(Vec2 alo, Vec2 ahi, Vec2 blo, Vec2 bhi) {
  return alo.x <= bhi.x && blo.x <= ahi.x && alo.y <= bhi.y && blo.y <= ahi.y;
}
bool BoundsOverlap(Vec3 alo, Vec3 ahi, Vec3 blo, Vec3 bhi) {
  return alo.x <= bhi.x && blo.x <= ahi.x && alo.y <= bhi.y && blo.y <= ahi.y && alo.z <= bhi.z && blo.z <= ahi.z;
}

// The point of a box nearest to p, measured from its centre along its axes.
template <class V, int N>
V NearestInBox(const V& centre, const V (&axis)[N], const float (&half)[N], V p) {
  const V d = p - centre;
  V at = centre;
  // Clamping along each axis keeps the point in the box. For half sizes 1 and an offset of (3,
  // 0.5) it gives (1, 0.5); a point inside gives itself, so its distance is zero. The axes must be
  // of unit length and at right angles.
  for (int i = 0; i < N; ++i) at = at + axis[i] * std::clamp(Dot(d, axis[i]), -half[i], half[i]);
  return at;
}

bool Overlap(const Shape2D& a, const Shape2D& b) {
  if (!BoundsOverlap(a.lo, a.hi, b.lo, b.hi)) return false;
  if (a.circle && b.circle) {
    const Vec2 d = a.centre - b.centre;
    const float r = a.radius + b.radius;
    // Squared lengths save a square root. Radii 1 and 2 with centres 3 apart give 9 <= 9, so
    // shapes that just touch count as overlapping.
    return Dot(d, d) <= r * r;
  }
  if (a.circle || b.circle) {
    const Shape2D& c = a.circle ? a : b;
    const Shape2D& box = a.circle ? b : a;
    const Vec2 d = c.centre - NearestInBox(box.centre, box.axis, box.half, c.centre);
    return Dot(d, d) <= c.radius * c.radius;
  }
  // Two turned boxes are apart when some box axis separates them.
  const Vec2 t = b.centre - a.centre;
  for (const Vec2& n : {a.axis[0], a.axis[1], b.axis[0], b.axis[1]}) {
    // Each box's reach along n is the sum of its projected half sides. If the centres lie further
    // apart along n than both reaches together, a gap exists and the boxes cannot touch.
    const float ra = a.half[0] * std::fabs(Dot(a.axis[0], n)) + a.half[1] * std::fabs(Dot(a.axis[1], n));
    const float rb = b.half[0] * std::fabs(Dot(b.axis[0], n)) + b.half[1] * std::fabs(Dot(b.axis[1], n));
    if (std::fabs(Dot(t, n)) > ra + rb) return false;
  }
  return true;
}

bool Overlap(const Shape3D& a, const Shape3D& b) {
  if (!BoundsOverlap(a.lo, a.hi, b.lo, b.hi)) return false;
  if (a.sphere && b.sphere) {
    const Vec3 d = a.centre - b.centre;
    const float r = a.radius + b.radius;
    return Dot(d, d) <= r * r;
  }
  if (a.sphere || b.sphere) {
    const Shape3D& s = a.sphere ? a : b;
    const Shape3D& box = a.sphere ? b : a;
    const Vec3 d = s.centre - NearestInBox(box.centre, box.axis, box.half, s.centre);
    return Dot(d, d) <= s.radius * s.radius;
  }
  // Separating axes of two turned boxes: the six face normals and the nine edge crossings.
  const Vec3 t = b.centre - a.centre;
  // The crossings are not of unit length, but the distance and both reaches grow with the length
  // of n alike, so the comparison still holds. The slack is scaled by the same length and makes
  // boxes that barely touch count as touching despite rounding.
  auto separates = [&](Vec3 n) {
    const float len = n.Length();
    if (len < 1e-6f) return false;  // parallel edges: their face normals decide
    float ra = 0, rb = 0;
    for (int i = 0; i < 3; ++i) {
      ra += a.half[i] * std::fabs(Dot(a.axis[i], n));
      rb += b.half[i] * std::fabs(Dot(b.axis[i], n));
    }
    return std::fabs(Dot(t, n)) > ra + rb + 1e-6f * len;
  };
  for (int i = 0; i < 3; ++i)
    if (separates(a.axis[i]) || separates(b.axis[i])) return false;
  // The face normals alone are not enough in 3D: two boxes can miss each other edge to edge with a
  // gap that shows only along the cross product of those edges.
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j)
      if (separates(Cross(a.axis[i], b.axis[j]))) return false;
  return true;
}

// Gives a pair one fixed form, so (a, b) and (b, a) are the same key in the sets of touching
// pairs. std::less orders unrelated pointers reliably, which a bare < does not promise.
template <class C>
std::pair<C*, C*> Ordered(C* a, C* b) {
  return std::less<C*>()(a, b) ? std::pair{a, b} : std::pair{b, a};
}

template <class List, class T>
void EraseKeepingOrder(List& list, T* item) {
  list.erase(std::remove(list.begin(), list.end(), item), list.end());
}

}  // namespace

PhysicsWorld& PhysicsWorld::Of(Engine& engine) {
  // The hooks are added only when the world is created, so later calls do not make it step twice.
  // They hold a plain pointer, so the world has to outlive every call of them.
  if (auto* w = engine.Service<PhysicsWorld>()) return *w;
  PhysicsWorld* w = engine.SetService(std::make_unique<PhysicsWorld>(engine));
  engine.AddFixedStepHook([w, &engine] { w->Step(static_cast<float>(engine.time().fixedDeltaTime())); });
  engine.scenes().AddSceneChangeHook([w] { w->ResetGravity(); });
  return *w;
}

PhysicsWorld::PhysicsWorld(Engine& engine) : engine_(engine) {}

void PhysicsWorld::ResetGravity() {
  gravity2D_ = kDefaultGravity2D;
  gravity_ = kDefaultGravity;
}

void PhysicsWorld::Add(Collider2D* c) {
  // A second Add of the same collider stops here; a duplicate in the list would be tested against
  // itself as if it were two colliders. live_ serves the 2D and 3D colliders together.
  if (!live_.insert(c).second) return;
  colliders2D_.push_back(c);
}

void PhysicsWorld::Remove(Collider2D* c) {
  if (!live_.erase(c)) return;
  EraseKeepingOrder(colliders2D_, c);
  // Pairs with this collider are forgotten at once, so no later step reads its pointer. They also
  // cannot show up as ended, so the other collider gets no exit callback for a removed one.
  std::erase_if(touching2D_, [c](const auto& p) { return p.first == c || p.second == c; });
}

void PhysicsWorld::Add(Collider* c) {
  if (!live_.insert(c).second) return;
  colliders_.push_back(c);
}

void PhysicsWorld::Remove(Collider* c) {
  if (!live_.erase(c)) return;
  EraseKeepingOrder(colliders_, c);
  std::erase_if(touching_, [c](const auto& p) { return p.first == c || p.second == c; });
}

void PhysicsWorld::Add(Rigidbody2D* b) {
  if (std::find(bodies2D_.begin(), bodies2D_.end(), b) != bodies2D_.end()) return;
  bodies2D_.push_back(b);
  // A new body can change the answer of attachedRigidbody for colliders at or below its object, so
  // the raised count makes each cached answer be looked up again on next use.
  ++bodyGeneration_;
}

void PhysicsWorld::Remove(Rigidbody2D* b) {
  EraseKeepingOrder(bodies2D_, b);
  ++bodyGeneration_;
}

void PhysicsWorld::Add(Rigidbody* b) {
  if (std::find(bodies_.begin(), bodies_.end(), b) != bodies_.end()) return;
  bodies_.push_back(b);
  ++bodyGeneration_;
}

void PhysicsWorld::Remove(Rigidbody* b) {
  EraseKeepingOrder(bodies_, b);
  ++bodyGeneration_;
}

// All bodies move before the contacts are looked for, so callbacks see the positions of this step
// and not a mix of old and new ones.
void PhysicsWorld::Step(float dt) {
  Move2D(dt);
  Move3D(dt);
  Contacts2D();
  Contacts3D();
}

void PhysicsWorld::Move2D(float dt) {
  for (Rigidbody2D* b : bodies2D_) {
    // The force is taken and cleared even for bodies that do not move, so one given to a static or
    // switched-off body is lost rather than saved up.
    const Vec2 force = std::exchange(b->force_, Vec2{});
    if (!b->simulated || b->bodyType == RigidbodyType2D::Static) continue;
    if (b->bodyType == RigidbodyType2D::Dynamic) {
      // Force adds to the velocity like an acceleration, with no mass involved. Dividing by 1 +
      // drag * dt slows the body without ever turning it round, however large the drag: with drag
      // 5 and a step of 0.02 the velocity is divided by 1.1.
      b->velocity = (b->velocity + (gravity2D_ * b->gravityScale + force) * dt) * (1 / (1 + std::max(0.0f, b->drag) * dt));
    }
    if (b->velocity == Vec2{}) continue;
    const Vec3 p = b->transform().position();
    // Uses the velocity just computed. From rest under an acceleration of -10, a step of 0.02
    // gives -0.2 and moves the body by -0.004. The depth z is kept.
    b->transform().setPosition({p.x + b->velocity.x * dt, p.y + b->velocity.y * dt, p.z});
  }
}

void PhysicsWorld::Move3D(float dt) {
  for (Rigidbody* b : bodies_) {
    const Vec3 force = std::exchange(b->force_, Vec3{});
    // A kinematic body keeps the velocity it was given: neither gravity, force nor drag changes
    // it.
    if (b->isKinematic) {
      if (!(b->velocity == Vec3{})) b->transform().setPosition(b->transform().position() + b->velocity * dt);
      continue;
    }
    const Vec3 g = b->useGravity ? gravity_ : Vec3{};
    b->velocity = (b->velocity + (g + force) * dt) * (1 / (1 + std::max(0.0f, b->drag) * dt));
    if (!(b->velocity == Vec3{})) b->transform().setPosition(b->transform().position() + b->velocity * dt);
  }
}

Rigidbody2D* Collider2D::attachedRigidbody() const {
  PhysicsWorld& world = PhysicsWorld::Of(engine());
  // The walk up the parents is repeated only when the world's body count of changes has moved on.
  // The nearest active body wins, starting with the collider's own object; finding none is
  // remembered as well.
  if (bodyGeneration_ != world.bodyGeneration()) {
    body_ = nullptr;
    for (const GameObject* o = gameObject(); o && !body_; o = o->parent())
      if (auto* b = o->GetComponent<Rigidbody2D>(); b && b->isActiveAndEnabled()) body_ = b;
    bodyGeneration_ = world.bodyGeneration();
  }
  return body_;
}

Rigidbody* Collider::attachedRigidbody() const {
  PhysicsWorld& world = PhysicsWorld::Of(engine());
  if (bodyGeneration_ != world.bodyGeneration()) {
    body_ = nullptr;
    for (const GameObject* o = gameObject(); o && !body_; o = o->parent())
      if (auto* b = o->GetComponent<Rigidbody>(); b && b->isActiveAndEnabled()) body_ = b;
    bodyGeneration_ = world.bodyGeneration();
  }
  return body_;
}

namespace {

// Finds the pairs that touch now among colliders of one kind; only pairs with a body are looked at.
template <class C, class Shape, class Body>
std::set<std::pair<C*, C*>> Touching(const std::vector<C*>& colliders, Body* (C::*bodyOf)() const) {
  struct Entry {
    C* collider;
    Body* body;
    Shape shape;
    bool ok;
  };
  std::vector<Entry> entries;
  entries.reserve(colliders.size());
  std::vector<size_t> moving;
  for (C* c : colliders) {
    Entry e{c, (c->*bodyOf)(), {}, false};
    e.ok = MakeShape(*c, e.shape);
    // Pairs are started only from colliders with a body, so two colliders without one are never
    // compared, and a scene of mostly fixed colliders costs little.
    if (e.ok && e.body) moving.push_back(entries.size());
    entries.push_back(e);
  }
  std::set<std::pair<C*, C*>> now;
  for (size_t i : moving) {
    const Entry& a = entries[i];
    for (size_t j = 0; j < entries.size(); ++j) {
      const Entry& b = entries[j];
      // Colliders of one body are parts of the same thing and do not report each other.
      if (j == i || !b.ok || b.body == a.body) continue;
      // With bodies at entries 2 and 5, the pair is tested at i = 2 and skipped at i = 5. A
      // collider without a body at entry 0 starts no pairs itself, so it must not be skipped.
      if (b.body && j < i) continue;  // a pair of two bodies is looked at once
      // At least one of the two has to be a trigger; this cheap test comes before the shape test.
      if (!a.collider->isTrigger && !b.collider->isTrigger) continue;
      if (Overlap(a.shape, b.shape)) now.insert(Ordered(a.collider, b.collider));
    }
  }
  return now;
}

// Tells the object of `self` (and of its body, when that is another object) about `other`.
template <class C, class F, class Alive>
void Tell(C* self, C* other, F callback, const Alive& alive) {
  // An earlier callback of the same step may have removed either collider, so both are checked
  // before they are read.
  if (!alive(self) || !alive(other)) return;
  GameObject* own = self->gameObject();
  auto* body = self->attachedRigidbody();
  GameObject* bodyObject = body ? body->gameObject() : nullptr;
  // When the body sits on the collider's own object, the second entry is null, so its components
  // are not told twice.
  for (GameObject* o : {own, bodyObject == own ? nullptr : bodyObject}) {
    if (!o) continue;
    // A callback may switch things off or destroy them at once: each call checks again.
    for (size_t i = 0; i < o->components().size(); ++i) {
      if (!alive(self) || !alive(other) || !o->activeInHierarchy()) return;
      Component* c = o->components()[i].get();
      if (!c->destroyed()) callback(*c, *other);
    }
  }
}

}  // namespace

void PhysicsWorld::Contacts2D() {
  // Without bodies no pair can form, but pairs left from the last step still need their exit
  // callbacks, so both must be empty to stop here.
  if (bodies2D_.empty() && touching2D_.empty()) return;
  auto now = Touching<Collider2D, Shape2D, Rigidbody2D>(colliders2D_, &Collider2D::attachedRigidbody);
  std::vector<std::pair<Collider2D*, Collider2D*>> ended, begun;
  // Both sets are sorted by the same order, as set_difference requires. If AB and BC touched
  // before and BC and CD touch now, AB has ended and CD has begun; BC brings no callback.
  std::set_difference(touching2D_.begin(), touching2D_.end(), now.begin(), now.end(), std::back_inserter(ended));
  std::set_difference(now.begin(), now.end(), touching2D_.begin(), touching2D_.end(), std::back_inserter(begun));
  // Stored before any callback runs: a collider removed by a callback is then erased from the new
  // set and does not come back. The loops below go over their own lists, which that removal does
  // not disturb.
  touching2D_ = std::move(now);
  auto alive = [this](const void* c) { return Alive(c); };
  // Exits go out before enters, so an object that passes from one trigger straight into another
  // leaves the first before it enters the second.
  for (auto [a, b] : ended) {
    Tell(a, b, [](Component& c, Collider2D& o) { c.OnTriggerExit2D(o); }, alive);
    Tell(b, a, [](Component& c, Collider2D& o) { c.OnTriggerExit2D(o); }, alive);
  }
  for (auto [a, b] : begun) {
    Tell(a, b, [](Component& c, Collider2D& o) { c.OnTriggerEnter2D(o); }, alive);
    Tell(b, a, [](Component& c, Collider2D& o) { c.OnTriggerEnter2D(o); }, alive);
  }
}

void PhysicsWorld::Contacts3D() {
  if (bodies_.empty() && touching_.empty()) return;
  auto now = Touching<Collider, Shape3D, Rigidbody>(colliders_, &Collider::attachedRigidbody);
  std::vector<std::pair<Collider*, Collider*>> ended, begun;
  std::set_difference(touching_.begin(), touching_.end(), now.begin(), now.end(), std::back_inserter(ended));
  std::set_difference(now.begin(), now.end(), touching_.begin(), touching_.end(), std::back_inserter(begun));
  // As in 2D, the new set is in place before the callbacks, so Remove works on current pairs while
  // they run.
  touching_ = std::move(now);
  auto alive = [this](const void* c) { return Alive(c); };
  for (auto [a, b] : ended) {
    Tell(a, b, [](Component& c, Collider& o) { c.OnTriggerExit(o); }, alive);
    Tell(b, a, [](Component& c, Collider& o) { c.OnTriggerExit(o); }, alive);
  }
  for (auto [a, b] : begun) {
    Tell(a, b, [](Component& c, Collider& o) { c.OnTriggerEnter(o); }, alive);
    Tell(b, a, [](Component& c, Collider& o) { c.OnTriggerEnter(o); }, alive);
  }
}

}  // namespace bamboo
