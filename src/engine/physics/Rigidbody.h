#pragma once
// Rigid bodies: objects that the physics world moves at every fixed step (PhysicsWorld.h says how).
//
//   {"type": "Rigidbody2D", "bodyType": "Dynamic", "gravityScale": 1, "mass": 1, "drag": 0}
//   {"type": "Rigidbody", "useGravity": true, "isKinematic": false, "mass": 1, "drag": 0}
//
// A dynamic body falls with gravity and takes forces; a kinematic one moves only by its velocity
// (or by whoever moves its object) and still has contacts; a static 2D body stays where it is.
// Colliders on the body's object and on the objects below it belong to it.
#include <string_view>

#include "engine/kernel/Component.h"
#include "engine/kernel/FieldBinder.h"
#include "engine/kernel/Math.h"

namespace bamboo {

// Force: a push over time, divided by the mass and applied at the next fixed step. Impulse: a
// change of momentum at once (velocity += impulse / mass). Acceleration and VelocityChange (3D)
// are the same two without the mass.
enum class ForceMode { Force, Impulse, Acceleration, VelocityChange };
bool EnumFromString(std::string_view s, ForceMode& out);
enum class RigidbodyType2D { Dynamic, Kinematic, Static };
bool EnumFromString(std::string_view s, RigidbodyType2D& out);

class Rigidbody2D : public Component {
  BAMBOO_COMPONENT(Rigidbody2D)
 public:
  RigidbodyType2D bodyType = RigidbodyType2D::Dynamic;
  bool simulated = true;
  float mass = 1;
  float gravityScale = 1;
  float drag = 0;  // the velocity is divided by (1 + drag * step) at every step
  Vec2 velocity;

  void Bind(FieldBinder& b) override;
  void OnEnable() override;
  void OnDisable() override;

  bool isKinematic() const { return bodyType == RigidbodyType2D::Kinematic; }
  void setKinematic(bool on) { bodyType = on ? RigidbodyType2D::Kinematic : RigidbodyType2D::Dynamic; }
  // A force in world axes; only a dynamic body takes it.
  void AddForce(Vec2 force, ForceMode mode = ForceMode::Force);
  // A force in the body's own axes: turned with its object.
  void AddRelativeForce(Vec2 force, ForceMode mode = ForceMode::Force);
  Vec2 position() const;

 private:
  friend class PhysicsWorld;
  Vec2 force_;  // world axes, mass included, until the next step
};

class Rigidbody : public Component {
  BAMBOO_COMPONENT(Rigidbody)
 public:
  bool isKinematic = false;
  bool useGravity = true;
  float mass = 1;
  float drag = 0;
  Vec3 velocity;

  void Bind(FieldBinder& b) override;
  void OnEnable() override;
  void OnDisable() override;

  void AddForce(Vec3 force, ForceMode mode = ForceMode::Force);
  void AddRelativeForce(Vec3 force, ForceMode mode = ForceMode::Force);
  Vec3 position() const;

 private:
  friend class PhysicsWorld;
  Vec3 force_;
};

}  // namespace bamboo
