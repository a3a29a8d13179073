/*
 * Turns pushes on 2D and 3D bodies into velocity changes, or into acceleration that the physics
 * world applies. A body joins its engine's PhysicsWorld when enabled and leaves it when disabled.
 * Lasting pushes gather in force_ until a step uses them, while instant ones change velocity
 * straight away. The relative variants turn the vector into world axes and hand it to AddForce,
 * which decides whether the body takes it.
 */
#include "engine/physics/Rigidbody.h"

#include <algorithm>
#include <cmath>

#include "engine/kernel/ComponentRegistry.h"
#include "engine/kernel/GameObject.h"
#include "engine/physics/PhysicsWorld.h"

namespace bamboo {

BAMBOO_REGISTER_COMPONENT(Rigidbody2D);
BAMBOO_REGISTER_COMPONENT(Rigidbody);

namespace {

// A mass of 0 or less would make forces infinite.
float SafeMass(float m) { return std::max(m, 1e-4f); }

// A vector of almost no length gives zero, so an axis scaled to nothing adds no push and nothing
// is divided by zero.
Vec3 Unit(Vec3 v) {
  const float len = v.Length();
  return len > 1e-12f ? v * (1 / len) : Vec3{};
}

}  // namespace

// Names must match exactly, case included; for any other name out keeps its value.
bool EnumFromString(std::string_view s, ForceMode& out) {
  if (s == "Force") out = ForceMode::Force;
  else if (s == "Impulse") out = ForceMode::Impulse;
  else if (s == "Acceleration") out = ForceMode::Acceleration;
  else if (s == "VelocityChange") out = ForceMode::VelocityChange;
  else return false;
  return true;
}

bool EnumFromString(std::string_view s, RigidbodyType2D& out) {
  if (s == "Dynamic") out = RigidbodyType2D::Dynamic;
  else if (s == "Kinematic") out = RigidbodyType2D::Kinematic;
  else if (s == "Static") out = RigidbodyType2D::Static;
  else return false;
  return true;
}

// --- Rigidbody2D ---

void Rigidbody2D::Bind(FieldBinder& b) {
  b("bodyType", bodyType)("simulated", simulated)("mass", mass)("gravityScale", gravityScale)("drag", drag);
  b("velocity", velocity);
}

void Rigidbody2D::OnEnable() { PhysicsWorld::Of(engine()).Add(this); }
void Rigidbody2D::OnDisable() {
  // Drops the pushes not yet applied, or they would act once the body is enabled again.
  force_ = {};
  PhysicsWorld::Of(engine()).Remove(this);
}

void Rigidbody2D::AddForce(Vec2 force, ForceMode mode) {
  if (bodyType != RigidbodyType2D::Dynamic) return;
  switch (mode) {
    // Mass is divided out here, so force_ holds acceleration: a force of 10 on mass 2 adds 5, and
    // changing the mass afterwards does not alter what has gathered.
    case ForceMode::Force: force_ = force_ + force * (1 / SafeMass(mass)); break;
    case ForceMode::Acceleration: force_ = force_ + force; break;
    case ForceMode::Impulse: velocity = velocity + force * (1 / SafeMass(mass)); break;
    case ForceMode::VelocityChange: velocity = velocity + force; break;
  }
}

void Rigidbody2D::AddRelativeForce(Vec2 force, ForceMode mode) {
  const Affine m = transform().worldMatrix();
  // Unit axes keep the object's scale out of the push: with the object turned a quarter
  // counterclockwise and scaled by 3, (1, 0) becomes (0, 1), not (0, 3).
  const Vec3 x = Unit(m.ApplyVector({1, 0, 0})), y = Unit(m.ApplyVector({0, 1, 0}));
  const Vec3 w = x * force.x + y * force.y;
  AddForce({w.x, w.y}, mode);
}

Vec2 Rigidbody2D::position() const {
  const Vec3 p = transform().position();
  return {p.x, p.y};
}

// --- Rigidbody ---

void Rigidbody::Bind(FieldBinder& b) {
  b("isKinematic", isKinematic)("useGravity", useGravity)("mass", mass)("drag", drag)("velocity", velocity);
}

void Rigidbody::OnEnable() { PhysicsWorld::Of(engine()).Add(this); }
void Rigidbody::OnDisable() {
  force_ = {};
  PhysicsWorld::Of(engine()).Remove(this);
}

void Rigidbody::AddForce(Vec3 force, ForceMode mode) {
  if (isKinematic) return;
  switch (mode) {
    case ForceMode::Force: force_ = force_ + force * (1 / SafeMass(mass)); break;
    case ForceMode::Acceleration: force_ = force_ + force; break;
    // Takes effect at once, whatever the step length: an impulse of 10 on mass 2 adds 5 to the
    // velocity.
    case ForceMode::Impulse: velocity = velocity + force * (1 / SafeMass(mass)); break;
    case ForceMode::VelocityChange: velocity = velocity + force; break;
  }
}

void Rigidbody::AddRelativeForce(Vec3 force, ForceMode mode) {
  const Affine m = transform().worldMatrix();
  AddForce(Unit(m.ApplyVector({1, 0, 0})) * force.x + Unit(m.ApplyVector({0, 1, 0})) * force.y +
               Unit(m.ApplyVector({0, 0, 1})) * force.z,
           mode);
}

Vec3 Rigidbody::position() const { return transform().position(); }

}  // namespace bamboo
