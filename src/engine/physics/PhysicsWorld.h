#pragma once
// The engine's physics world: the enabled colliders and bodies of active objects (they join and
// leave it as they are switched on and off), the gravity, and the fixed step.
//
// At every fixed step, after FixedUpdate:
//  1. Bodies move (semi-implicit Euler over the step dt): a dynamic body's velocity gains
//     gravity (2D: times its gravityScale; 3D: when it uses gravity) and the forces added since the
//     last step, is divided by (1 + drag * dt), and carries the body: position += velocity * dt.
//     A kinematic body moves by its velocity alone; a static 2D body, or one not simulated, stays.
//  2. Trigger contacts are found: two colliders of the same kind (2D or 3D) touch when their shapes
//     overlap (2D boxes and circles, 3D boxes and spheres; edges touching count). A pair counts
//     when at least one of the two is a trigger and at least one belongs to a body, and not both
//     to the same body: a moving trigger needs a body, a kinematic one when nothing should push it.
//     A pair that begins to touch sends OnTriggerEnter2D (3D: OnTriggerEnter) to every component
//     of each collider's object, and of its body's object when that is another, with the other
//     collider; a pair that stops touching sends OnTriggerExit2D (OnTriggerExit) the same way. A
//     collider that is switched off or destroyed leaves its contacts without an exit.
// Bodies do not collide: contacts are reported, nothing is pushed apart.
//
// Gravity is (0, -9.81) in 2D and (0, -9.81, 0) in 3D; every scene load puts both back to these
// before the new scene wakes, so a scene's own gravity never reaches the next one.
#include <cstdint>
#include <set>
#include <unordered_set>
#include <utility>
#include <vector>

#include "engine/kernel/Math.h"

namespace bamboo {

class Collider;
class Collider2D;
class Engine;
class Rigidbody;
class Rigidbody2D;

class PhysicsWorld {
 public:
  static constexpr Vec2 kDefaultGravity2D{0, -9.81f};
  static constexpr Vec3 kDefaultGravity{0, -9.81f, 0};

  // The engine's world; created (with its fixed-step and scene hooks) on first use.
  static PhysicsWorld& Of(Engine& engine);
  explicit PhysicsWorld(Engine& engine);

  Vec2 gravity2D() const { return gravity2D_; }
  void setGravity2D(Vec2 g) { gravity2D_ = g; }
  Vec3 gravity() const { return gravity_; }
  void setGravity(Vec3 g) { gravity_ = g; }
  void ResetGravity();

  // One fixed step of dt seconds (the engine calls it; tests may too).
  void Step(float dt);

  // Members, in the order they joined.
  const std::vector<Collider2D*>& colliders2D() const { return colliders2D_; }
  const std::vector<Collider*>& colliders() const { return colliders_; }
  size_t bodyCount() const { return bodies2D_.size() + bodies_.size(); }

  // Called by the colliders and bodies as they are switched on and off.
  void Add(Collider2D* c);
  void Remove(Collider2D* c);
  void Add(Collider* c);
  void Remove(Collider* c);
  void Add(Rigidbody2D* b);
  void Remove(Rigidbody2D* b);
  void Add(Rigidbody* b);
  void Remove(Rigidbody* b);
  // Bumped whenever a body joins or leaves: colliders look their body up again then.
  uint64_t bodyGeneration() const { return bodyGeneration_; }

 private:
  void Move2D(float dt);
  void Move3D(float dt);
  void Contacts2D();
  void Contacts3D();
  bool Alive(const void* collider) const { return live_.contains(collider); }

  Engine& engine_;
  Vec2 gravity2D_ = kDefaultGravity2D;
  Vec3 gravity_ = kDefaultGravity;
  std::vector<Collider2D*> colliders2D_;
  std::vector<Collider*> colliders_;
  std::vector<Rigidbody2D*> bodies2D_;
  std::vector<Rigidbody*> bodies_;
  std::unordered_set<const void*> live_;  // every member collider
  // Pairs touching at the last step, the lower address first.
  std::set<std::pair<Collider2D*, Collider2D*>> touching2D_;
  std::set<std::pair<Collider*, Collider*>> touching_;
  uint64_t bodyGeneration_ = 1;
};

}  // namespace bamboo
