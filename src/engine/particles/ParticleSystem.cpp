/*
 * Emits particles, moves them, tests them against colliders and draws them. Update passes the
 * frame's game time to Simulate, which first emits what the rate owes, then collects the collision
 * targets afresh and steps the particles, packing the survivors to the front of the same vector.
 * Positions and velocities are in world space, and Draw turns them back into the object's local
 * space. Enabling reseeds the random source and empties the system, so each enabled period starts
 * from the same state.
 */
#include "engine/particles/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include <nlohmann/json.hpp>

#include "engine/input/Physics.h"
#include "engine/kernel/ComponentRegistry.h"
#include "engine/kernel/Engine.h"
#include "engine/kernel/GameObject.h"
#include "engine/kernel/Layers.h"
#include "engine/kernel/Time.h"

namespace bamboo {

BAMBOO_REGISTER_COMPONENT(ParticleSystem);

namespace {

// The range test comes before the shift, since shifting a 32-bit value by 32 or more, or by a
// negative count, is undefined. Layer 5 passes with mask 32, and mask -1 passes layers 0 to 31.
bool InMask(const GameObject& o, int mask) {
  const int layer = o.layer();
  return layer >= 0 && layer < 32 && ((static_cast<unsigned>(mask) >> layer) & 1u);
}

Color Mix(Color a, Color b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

constexpr float kColourSteps = 12;

float MaxAbs(float a, float b) { return std::max(std::fabs(a), std::fabs(b)); }

}  // namespace

void ParticleSystem::Bind(FieldBinder& b) {
  Renderer::Bind(b);
  b("maxParticles", maxParticles)("emissionRate", emissionRate)("playOnEnable", playOnEnable);
  b("startLifetime", startLifetime)("startSpeed", startSpeed)("direction", direction);
  b("spreadAngle", spreadAngle)("emitterWidth", emitterWidth)("gravity", gravity)("gravityModifier", gravityModifier);
  b("startSize", startSize)("tilesX", tilesX)("tilesY", tilesY)("frameOverTime", frameOverTime)("randomTile", randomTile);
  b("shape", shape)("startColor", startColor)("endColor", endColor)("seed", seed);
  BindLayerMask(b, "collisionMask", collisionMask);
  b("collidesWith", collidesWith)("killOnCollision", killOnCollision);
}

void ParticleSystem::InspectExtra(nlohmann::json& e) const {
  e["particleCount"] = particles_.size();
  e["emitting"] = emitting_;
  e["collisionCount"] = collisions_;
}

void ParticleSystem::OnEnable() {
  random_.Seed(static_cast<uint64_t>(seed));
  particles_.clear();
  // A fraction left from before would make the first particle come early.
  pending_ = 0;
  collisions_ = 0;
  emitting_ = playOnEnable;
}

// Hidden water leaves no drops hanging in the air for the next time it is shown.
void ParticleSystem::OnDisable() { Clear(); }

void ParticleSystem::Clear() {
  particles_.clear();
  pending_ = 0;
}

void ParticleSystem::Update() { Simulate(static_cast<float>(time().deltaTime())); }

void ParticleSystem::Emit(int n) {
  const Affine world = transform().worldMatrix();
  const Vec3 origin = world.Apply({});
  // Only the angle of `direction` counts, not its length; the speed comes from startSpeed. A zero
  // direction gives angle 0, along local x.
  const float base = std::atan2(direction.y, direction.x);
  const float spread = spreadAngle * std::numbers::pi_v<float> / 180;
  // At maxParticles the rest of the request is dropped, not kept for later.
  for (int i = 0; i < n && static_cast<int>(particles_.size()) < maxParticles; ++i) {
    // The draws run in a fixed order: angle, speed, offset, then the tile if wanted. Adding or
    // moving one changes every later particle for the same seed.
    const float a = base + random_.Range(-spread, spread);
    const float speed = random_.Range(startSpeed.x, startSpeed.y);
    const Vec3 v = world.ApplyVector({std::cos(a) * speed, std::sin(a) * speed, 0});
    const Vec3 along = world.ApplyVector({random_.Range(-emitterWidth / 2, emitterWidth / 2), 0, 0});
    Particle p;
    p.position = {origin.x + along.x, origin.y + along.y};
    p.velocity = {v.x, v.y};
    // Draw divides by the lifetime, so it is kept above zero.
    p.lifetime = std::max(startLifetime, 1e-3f);
    p.color = startColor;
    if (randomTile) p.tile = random_.Range(0, std::max(1, tilesX) * std::max(1, tilesY));
    particles_.push_back(p);
  }
}

void ParticleSystem::Simulate(float dt) {
  if (dt < 0) dt = 0;
  if (emitting_) {
    // Fractions carry over between steps. At rate 90 and 1/60 s, 1.5 are owed: one is emitted and
    // 0.5 stays, then 2.0 are owed and two are emitted.
    pending_ += emissionRate * dt;
    const int due = static_cast<int>(pending_);
    pending_ -= static_cast<float>(due);
    Emit(due);
  }
  if (particles_.empty()) return;
  // Collected anew each step, so moved, hidden or destroyed colliders are not tested from old
  // data. Particles emitted just above take part in this step too.
  GatherTargets();
  size_t kept = 0;
  for (size_t i = 0; i < particles_.size(); ++i) {
    Particle p = particles_[i];
    p.age += dt;
    if (p.age >= p.lifetime) continue;
    // Velocity changes first and the new velocity moves the particle, so the result depends on the
    // step length.
    p.velocity = p.velocity + gravity * (gravityModifier * dt);
    p.position = p.position + p.velocity * dt;
    const Target* hit = targets_.empty() ? nullptr : Hit(p.position);
    // Compared with the collider of the previous step: entering reports once, staying inside does
    // not, and leaving resets `inside` to null so that a return reports again.
    if (hit && hit->collider != p.inside) {
      ++collisions_;
      // The receiver may hide or destroy itself; destruction waits for the end of the frame.
      hit->object->SendMessage(kCollisionMessage, MessageArg(gameObject()->name()),
                               SendMessageOptions::DontRequireReceiver);
      if (killOnCollision) continue;
    }
    p.inside = hit ? hit->collider : nullptr;
    // `kept` is never ahead of `i`, so writing here cannot overwrite a particle still to be read.
    // Particles that expired or were killed are skipped and cut off by the resize.
    particles_[kept++] = p;
  }
  particles_.resize(kept);
}

void ParticleSystem::GatherTargets() {
  targets_.clear();
  if (!collidesWith) {
    for (Collider2D* c : engine().FindObjectsOfType<Collider2D>())
      if (InMask(*c->gameObject(), collisionMask)) AddTarget(*c);
    return;
  }
  // The loop below checks only children before adding them, so the root is checked here.
  if (!collidesWith->activeInHierarchy()) return;
  std::vector<GameObject*> open{collidesWith};
  while (!open.empty()) {
    GameObject* o = open.back();
    open.pop_back();
    bool hasCollider = false;
    for (Collider2D* c : o->GetComponents<Collider2D>()) {
      // Set even when the collider is disabled or masked out, so such an object still ends the
      // search below it.
      hasCollider = true;
      if (c->enabled() && InMask(*o, collisionMask)) AddTarget(*c);
    }
    // An object with a collider stands for what is under it (a blob and its drawn parts).
    if (hasCollider) continue;
    for (GameObject* ch : o->children())
      if (ch->activeInHierarchy()) open.push_back(ch);
  }
}

void ParticleSystem::AddTarget(const Collider2D& c) {
  Target t{&c, c.gameObject(), false, {}, 0, {}, {}, {}, {}};
  const Affine m = c.transform().worldMatrix();
  if (const auto* circle = dynamic_cast<const CircleCollider2D*>(&c)) {
    const Vec3 s = c.transform().lossyScale();
    // A circle stays a circle under uneven scale and takes the larger one: radius 0.5 with scale
    // (2, 3) gives 1.5.
    const float r = circle->radius * MaxAbs(s.x, s.y);
    const Vec3 ctr = m.Apply({circle->offset.x, circle->offset.y, 0});
    t.circle = true;
    t.center = {ctr.x, ctr.y};
    t.radius2 = r * r;
    t.boundsMin = {ctr.x - r, ctr.y - r};
    t.boundsMax = {ctr.x + r, ctr.y + r};
  } else if (const auto* box = dynamic_cast<const BoxCollider2D*>(&c)) {
    // The point is brought into the box's local space, where the box is upright, so centre and
    // half size stay unscaled. The world bounds below only spare that transform for distant
    // points: a unit square turned by 45 degrees reaches about 0.707 from its centre.
    t.toLocal = m.Inverse();
    t.center = box->offset;
    t.half = box->size * 0.5f;
    // The world bounds of the turned box: its corners' extremes.
    t.boundsMin = {1e30f, 1e30f};
    t.boundsMax = {-1e30f, -1e30f};
    for (float sx : {-1.0f, 1.0f})
      for (float sy : {-1.0f, 1.0f}) {
        const Vec3 k = m.Apply({box->offset.x + sx * t.half.x, box->offset.y + sy * t.half.y, 0});
        t.boundsMin = {std::min(t.boundsMin.x, k.x), std::min(t.boundsMin.y, k.y)};
        t.boundsMax = {std::max(t.boundsMax.x, k.x), std::max(t.boundsMax.y, k.y)};
      }
  } else {
    return;  // a 2D collider of another shape: not seen by particles
  }
  targets_.push_back(t);
}

// Gives the first match in list order, so where targets overlap the earlier one hides the later.
// Points on the edge count as inside.
const ParticleSystem::Target* ParticleSystem::Hit(Vec2 p) const {
  for (const Target& t : targets_) {
    if (p.x < t.boundsMin.x || p.x > t.boundsMax.x || p.y < t.boundsMin.y || p.y > t.boundsMax.y) continue;
    if (t.circle) {
      const float dx = p.x - t.center.x, dy = p.y - t.center.y;
      if (dx * dx + dy * dy <= t.radius2) return &t;
    } else {
      const Vec3 l = t.toLocal.Apply({p.x, p.y, 0});
      if (std::fabs(l.x - t.center.x) <= t.half.x && std::fabs(l.y - t.center.y) <= t.half.y) return &t;
    }
  }
  return nullptr;
}

int ParticleSystem::TileOf(const Particle& p) const {
  const int tiles = std::max(1, tilesX) * std::max(1, tilesY);
  // The clamp covers a sheet whose tile count was lowered after the particle was born.
  if (p.tile >= 0) return std::min(p.tile, tiles - 1);
  // A frame given as tile / tiles lands on that tile, not a rounding error below it.
  return std::clamp(static_cast<int>(std::floor(frameOverTime * static_cast<float>(tiles) + 1e-3f)), 0, tiles - 1);
}

void ParticleSystem::Draw(DrawContext& ctx) {
  if (particles_.empty()) return;
  const Affine toLocal = transform().worldMatrix().Inverse();
  const Color tint = materials.empty() ? Color{} : materials[0].color;
  const TextureHandle picture =
      materials.empty() || materials[0].mainTexture.empty() ? 0 : ctx.device.Texture(materials[0].mainTexture).handle;
  const int across = std::max(1, tilesX), down = std::max(1, tilesY);
  for (const Particle& p : particles_) {
    // The colour moves in a few steps: each colour of a shape is a picture of its own to the
    // software renderer.
    const float t = std::floor(std::clamp(p.age / p.lifetime, 0.0f, 1.0f) * kColourSteps) / kColourSteps;
    const Vec3 l = toLocal.Apply({p.position.x, p.position.y, 0});
    const Rect bounds{l.x - startSize.x / 2, l.y - startSize.y / 2, startSize.x, startSize.y};
    const Color colour = Mix(p.color, endColor, t) * tint;
    if (!picture) {
      ctx.FillShape(shape, bounds, std::min(startSize.x, startSize.y) / 2, colour);
      continue;
    }
    // Tile 6 of a sheet 4 across lies in column 2, row 1.
    const int tile = TileOf(p), column = tile % across, row = tile / across;
    const float u0 = static_cast<float>(column) / static_cast<float>(across);
    const float v0 = static_cast<float>(row) / static_cast<float>(down);
    ctx.Quad(picture, {bounds.x, bounds.y}, {bounds.x + bounds.width, bounds.y + bounds.height}, u0, v0,
             u0 + 1.0f / static_cast<float>(across), v0 + 1.0f / static_cast<float>(down), colour);
  }
}

}  // namespace bamboo
