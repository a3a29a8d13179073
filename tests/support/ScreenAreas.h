#pragma once
// Where shown things lie on the screen, in pixels: the tap areas of the interface's buttons (round
// where the button is drawn round) and the shapes drawn by sprites, each seen through the camera
// that draws its layer, so that layouts can be checked for overlaps and finger-sized buttons.
#include <cmath>
#include <string>
#include <vector>

#include "engine/input/Physics.h"
#include "engine/kernel/Engine.h"
#include "engine/kernel/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"

namespace bamboo::test {

struct ScreenArea {
  std::string name;
  Vec2 centre, half;  // pixels
  bool round = false;

  bool Contains(Vec2 p) const {
    const float dx = (p.x - centre.x) / half.x, dy = (p.y - centre.y) / half.y;
    return round ? dx * dx + dy * dy < 1 : std::fabs(dx) < 1 && std::fabs(dy) < 1;
  }
  // Points spread over the area (its inside for a round one).
  std::vector<Vec2> Samples(int n = 12) const {
    std::vector<Vec2> out;
    for (int i = -n; i <= n; ++i)
      for (int j = -n; j <= n; ++j) {
        const float x = float(i) / float(n), y = float(j) / float(n);
        if (round && x * x + y * y > 1) continue;
        out.push_back({centre.x + x * half.x * 0.98f, centre.y + y * half.y * 0.98f});
      }
    return out;
  }
  bool Overlaps(const ScreenArea& o) const {
    for (Vec2 p : Samples())
      if (o.Contains(p)) return true;
    for (Vec2 p : o.Samples())
      if (Contains(p)) return true;
    return false;
  }
};

// The active camera that draws `layer`, or null.
inline Camera* CameraFor(const Engine& engine, int layer) {
  for (const char* name : {"InterfaceKamera", "Main Camera"})
    if (GameObject* o = engine.Find(name))
      if (auto* c = o->GetComponent<Camera>(); c && c->SeesLayer(layer)) return c;
  return nullptr;
}

// A box of `size` around `offset` in the object's own units, on the screen.
inline ScreenArea OnScreen(const Engine& engine, const GameObject& o, Vec2 size, Vec2 offset, bool round) {
  ScreenArea a{o.name(), {}, {}, round};
  Camera* cam = CameraFor(engine, o.layer());
  if (!cam) return a;
  const Vec3 s = o.transform().lossyScale(), p = o.transform().position();
  const Vec3 c{p.x + offset.x * s.x, p.y + offset.y * s.y, p.z};
  const Vec3 lo = cam->WorldToScreenPoint({c.x - size.x * s.x / 2, c.y - size.y * s.y / 2, c.z});
  const Vec3 hi = cam->WorldToScreenPoint({c.x + size.x * s.x / 2, c.y + size.y * s.y / 2, c.z});
  a.centre = {(lo.x + hi.x) / 2, (lo.y + hi.y) / 2};
  a.half = {std::fabs(hi.x - lo.x) / 2, std::fabs(hi.y - lo.y) / 2};
  return a;
}

// The sprite's drawn shape.
inline ScreenArea SpriteArea(const Engine& engine, const GameObject& o) {
  const auto* s = o.GetComponent<SpriteRenderer>();
  return OnScreen(engine, o, s ? s->size : Vec2{}, {}, s && s->shape == ShapeKind::Ellipse);
}

// Every shown button of the interface layer (`layer`): each active box collider, round when its
// object draws a round sprite. Colliders wider than half the screen (blockers behind dialogs) are
// left out.
inline std::vector<ScreenArea> ShownButtons(const Engine& engine, int layer, float screenWidth) {
  std::vector<ScreenArea> out;
  std::vector<const GameObject*> todo(engine.roots().begin(), engine.roots().end());
  while (!todo.empty()) {
    const GameObject* o = todo.back();
    todo.pop_back();
    if (!o->activeInHierarchy()) continue;
    for (const GameObject* c : o->children()) todo.push_back(c);
    const auto* box = o->GetComponent<BoxCollider>();
    if (o->layer() != layer || !box || !box->enabled()) continue;
    const auto* sprite = o->GetComponent<SpriteRenderer>();
    ScreenArea a = OnScreen(engine, *o, {box->size.x, box->size.y}, {box->center.x, box->center.y},
                            sprite && sprite->shape == ShapeKind::Ellipse);
    if (a.half.x * 2 <= screenWidth / 2) out.push_back(a);
  }
  return out;
}

}  // namespace bamboo::test
