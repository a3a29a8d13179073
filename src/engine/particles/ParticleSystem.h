#pragma once
// A small particle system: drops, bubbles and sparkles that fly, fall and fade, drawn as shapes,
// and that tell the objects they hit that they were hit.
//
//   {"type": "ParticleSystem", "emissionRate": 90, "startLifetime": 0.9, "startSpeed": [5, 7],
//    "direction": [0, -1], "spreadAngle": 12, "gravity": [0, -6], "startSize": [0.1, 0.2],
//    "shape": "Ellipse", "startColor": "#3AA7D9", "endColor": "#3AA7D900",
//    "collidesWith": "DrzacPene", "killOnCollision": true}
//
// Particles live in world space: moving the emitter leaves the drops already in the air where they
// are. They are emitted at the object's position, spread along its local x over `emitterWidth`,
// flying along its local `direction` turned by up to `spreadAngle` degrees either way.
//
// Collisions: every step each particle is tested against the 2D colliders (circles and boxes) of
// the active objects under `collidesWith` (every 2D collider of the scene when it is not set) whose
// layer is in `collisionMask`; the search does not go below an object that has a 2D collider, whose
// children count as part of it. The object hit receives the message "OnParticleCollision" with this
// object's name (no receiver required); with `killOnCollision` the particle ends there, otherwise
// it reports a collider once each time it enters it.
//
// Pictures: with a main texture on its material each particle is that picture, tinted by its
// colour. A sheet of tilesX x tilesY tiles (numbered row by row from the top-left) shows one tile:
// the one at `frameOverTime` (0 to 1) through the sheet, floor(frameOverTime * tiles), or with
// `randomTile` one drawn for each particle as it is born. Without a picture it is the shape.
//
// Colour: a particle is born with the system's startColor at that moment and fades towards
// endColor over its life. Gravity: `gravity` times `gravityModifier` (0: none).
//
// Deterministic: the system draws from its own random source seeded by `seed` (so it never
// changes the game's own random choices) and advances by the frame's game time.
#include <cstdint>
#include <vector>

#include "engine/kernel/Math.h"
#include "engine/kernel/Random.h"
#include "engine/render/Renderer.h"

namespace bamboo {

class Collider2D;

class ParticleSystem : public Renderer {
  BAMBOO_COMPONENT(ParticleSystem)
 public:
  static constexpr const char* kCollisionMessage = "OnParticleCollision";

  struct Particle {
    Vec2 position, velocity;
    float age = 0, lifetime = 1;
    Color color;    // at birth
    int tile = -1;  // a tile of its own (randomTile), else -1
    const Collider2D* inside = nullptr;  // compared only, never followed
  };

  // --- settings ---
  int maxParticles = 200;
  float emissionRate = 60;  // particles a second while emitting
  bool playOnEnable = true;
  float startLifetime = 1;
  Vec2 startSpeed{4, 6};  // a speed drawn between the two, units a second
  Vec2 direction{0, -1};  // local
  float spreadAngle = 10;
  float emitterWidth = 0;
  Vec2 gravity{0, -9.8f};  // world units a second squared
  float gravityModifier = 1;
  Vec2 startSize{0.1f, 0.2f};
  ShapeKind shape = ShapeKind::Ellipse;
  Color startColor{1, 1, 1, 1}, endColor{1, 1, 1, 0};
  int seed = 1;
  int collisionMask = -1;
  GameObject* collidesWith = nullptr;
  bool killOnCollision = true;
  int tilesX = 1, tilesY = 1;
  float frameOverTime = 0;
  bool randomTile = false;

  static void RegisterMethods(auto& t) {
    t.Add("Play", &ParticleSystem::Play);
    t.Add("Stop", &ParticleSystem::Stop);
    t.Add("Clear", &ParticleSystem::Clear);
  }
  void Bind(FieldBinder& b) override;
  void InspectExtra(nlohmann::json& e) const override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void Draw(DrawContext& ctx) override;

  // Emission on and off; particles in the air live on after Stop.
  void Play() { emitting_ = true; }
  void Stop() { emitting_ = false; }
  void Clear();
  bool isEmitting() const { return emitting_; }
  // Emits n particles at once (bursts, tests).
  void Emit(int n);
  // Advances every particle by dt seconds, emits what is due, and reports collisions.
  void Simulate(float dt);
  const std::vector<Particle>& particles() const { return particles_; }
  // The tile a particle shows, 0 .. tilesX * tilesY - 1.
  int TileOf(const Particle& p) const;
  // Collisions reported since the system was enabled.
  int64_t collisionCount() const { return collisions_; }

 private:
  struct Target {
    const Collider2D* collider;
    GameObject* object;
    bool circle;
    Vec2 center;  // circle centre, or the box's centre in the object's local space
    float radius2 = 0;
    Affine toLocal;     // boxes: world to the object's local space
    Vec2 half;          // boxes: half extents
    Vec2 boundsMin, boundsMax;  // world bounds, for a quick reject
  };
  void GatherTargets();
  void AddTarget(const Collider2D& c);
  const Target* Hit(Vec2 p) const;

  std::vector<Particle> particles_;
  std::vector<Target> targets_;
  Random random_;
  float pending_ = 0;  // emission owed, in particles
  bool emitting_ = false;
  int64_t collisions_ = 0;
};

}  // namespace bamboo
