#pragma once
// Colliders on named objects, ray casts against them and 2D point queries.
//
// A 3D ray cast sees the boxes, spheres, quads and meshes of active objects whose collider is
// enabled and whose layer is in the mask; it reports the nearest hit, with the texture coordinate
// under it on a quad or a mesh. A ray that starts inside a collider does not
// hit that collider. 2D colliders are seen only by the 2D queries.
//
// Enabled colliders of active objects are members of the engine's physics world (see
// engine/physics/PhysicsWorld.h), which reports trigger contacts; `isTrigger` marks a collider
// whose contacts are reported. A collider class that overrides OnEnable or OnDisable calls these.
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/kernel/Component.h"
#include "engine/kernel/FieldBinder.h"
#include "engine/kernel/Math.h"

namespace bamboo {

class Rigidbody;
class Rigidbody2D;

class Collider : public Component {
 public:
  bool isTrigger = false;
  // Distance along the ray to where it enters the collider; false when it misses.
  virtual bool Intersect(const Ray& ray, float& distance) const = 0;
  // The same with the texture coordinate (u, v) at the hit; (0, 0) where the collider has none.
  virtual bool IntersectTextured(const Ray& ray, float& distance, Vec2& textureCoord) const {
    textureCoord = {};
    return Intersect(ray, distance);
  }
  void OnEnable() override;
  void OnDisable() override;
  // The body on this object or the nearest object above it; null when there is none.
  Rigidbody* attachedRigidbody() const;

 private:
  friend class PhysicsWorld;
  mutable Rigidbody* body_ = nullptr;
  mutable uint64_t bodyGeneration_ = 0;  // of the world's bodies when body_ was looked up
};

// A box of `size` around `center`, in the object's local space (turns and scales with it).
class BoxCollider : public Collider {
  BAMBOO_COMPONENT(BoxCollider)
 public:
  Vec3 center;
  Vec3 size{1, 1, 1};
  void Bind(FieldBinder& b) override { b("center", center)("size", size)("isTrigger", isTrigger); }
  bool Intersect(const Ray& ray, float& distance) const override;
};

// A sphere around `center`; its radius grows with the largest scale of the object.
class SphereCollider : public Collider {
  BAMBOO_COMPONENT(SphereCollider)
 public:
  Vec3 center;
  float radius = 0.5f;
  void Bind(FieldBinder& b) override { b("center", center)("radius", radius)("isTrigger", isTrigger); }
  bool Intersect(const Ray& ray, float& distance) const override;
};

// A flat rectangle of `size` around `center` in the object's local x-y plane, hit from either side.
// Its texture coordinates run from (0, 0) at the corner of smallest local x and y to (1, 1) at the
// opposite one, the way a picture lies on a quad.
class QuadCollider : public Collider {
  BAMBOO_COMPONENT(QuadCollider)
 public:
  Vec3 center;
  Vec2 size{1, 1};
  void Bind(FieldBinder& b) override { b("center", center)("size", size)("isTrigger", isTrigger); }
  bool Intersect(const Ray& ray, float& distance) const override;
  bool IntersectTextured(const Ray& ray, float& distance, Vec2& textureCoord) const override;
};

// A triangle mesh given as data, in the object's local space: vertex positions, one texture
// coordinate per vertex (missing ones count as (0, 0)) and three vertex indices per triangle.
// Triangles are hit from either side; a triangle with an index out of range is left out (logged
// once). The hit's texture coordinate is interpolated across the triangle it falls on.
class MeshCollider : public Collider {
  BAMBOO_COMPONENT(MeshCollider)
 public:
  std::vector<Vec3> vertices;
  std::vector<Vec2> uv;
  std::vector<int> triangles;
  void Bind(FieldBinder& b) override;
  bool Intersect(const Ray& ray, float& distance) const override;
  bool IntersectTextured(const Ray& ray, float& distance, Vec2& textureCoord) const override;

 private:
  mutable bool warned_ = false;
};

class Collider2D : public Component {
 public:
  bool isTrigger = false;
  Collider2D();
  virtual bool OverlapPoint(Vec2 world) const = 0;
  void OnEnable() override;
  void OnDisable() override;
  Rigidbody2D* attachedRigidbody() const;
  // Creation order of the 2D colliders, which breaks ties of the point queries.
  uint64_t serial() const { return serial_; }

 private:
  friend class PhysicsWorld;
  uint64_t serial_;
  mutable Rigidbody2D* body_ = nullptr;
  mutable uint64_t bodyGeneration_ = 0;
};

class CircleCollider2D : public Collider2D {
  BAMBOO_COMPONENT(CircleCollider2D)
 public:
  Vec2 offset;
  float radius = 0.5f;
  void Bind(FieldBinder& b) override { b("offset", offset)("radius", radius)("isTrigger", isTrigger); }
  bool OverlapPoint(Vec2 world) const override;
};

class BoxCollider2D : public Collider2D {
  BAMBOO_COMPONENT(BoxCollider2D)
 public:
  Vec2 offset;
  Vec2 size{1, 1};
  void Bind(FieldBinder& b) override { b("offset", offset)("size", size)("isTrigger", isTrigger); }
  bool OverlapPoint(Vec2 world) const override;
};

struct RaycastHit {
  Collider* collider = nullptr;
  Vec3 point;
  float distance = 0;
  // Where the ray met the collider's picture, 0..1 from its bottom-left corner; (0, 0) on boxes
  // and spheres.
  Vec2 textureCoord;
  GameObject* gameObject() const { return collider ? collider->gameObject() : nullptr; }
  // The hit object's name; empty when nothing was hit.
  std::string name() const;
};

struct Physics {
  static constexpr int kAllLayers = -1;
  // Every layer but 2 ("Ignore Raycast").
  static constexpr int kDefaultRaycastLayers = ~(1 << 2);
  static constexpr float kInfinity = std::numeric_limits<float>::infinity();

  // The nearest hit within maxDistance (infinity: unlimited); false (and an empty hit) when there is none.
  static bool Raycast(Engine& engine, const Ray& ray, RaycastHit& hit, float maxDistance = kInfinity,
                      int layerMask = kDefaultRaycastLayers);
  // Every hit, nearest first.
  static std::vector<RaycastHit> RaycastAll(Engine& engine, const Ray& ray, float maxDistance = kInfinity,
                                            int layerMask = kDefaultRaycastLayers);

  // The game's tap: a ray from the camera through the screen point, starting 4.71 units in front
  // of the camera, at most 30 units long. Returns the hit object's name, or "" for none.
  static constexpr float kTapStart = 4.71f;
  static constexpr float kTapLength = 30.0f;
  static std::string TapName(const Camera& camera, Vec2 screen, int layerMask = kDefaultRaycastLayers);
  // The same through every camera that shows the point, the one drawn last first, each with its
  // own culling mask as the layer mask; "" when none hits anything.
  static std::string TapNameAnyCamera(Engine& engine, Vec2 screen);
};

struct Physics2D {
  // The 2D collider under a world point (the one nearest the viewer, smallest z, when several
  // overlap; equal z: the first created); null when there is none.
  static Collider2D* OverlapPoint(Engine& engine, Vec2 world, int layerMask = Physics::kDefaultRaycastLayers);
  static std::vector<Collider2D*> OverlapPointAll(Engine& engine, Vec2 world,
                                                  int layerMask = Physics::kDefaultRaycastLayers);
  // The same on one layer named in the layer table (Layers.h); null for an unknown name (logged).
  static Collider2D* OverlapPoint(Engine& engine, Vec2 world, std::string_view layerName);
};

}  // namespace bamboo
