#pragma once
// Where the pet is drawn on the screen: points of every shape it draws, each taken through its
// whole transform, so that turned arms and a tilted head are where the screen shows them. Rooms
// check these points against their buttons, so that no part of the pet hides under one.
#include <string>
#include <vector>

#include "engine/kernel/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "support/ScreenAreas.h"

namespace bamboo::test {

struct TackaLjubimca {
  std::string ime;
  Vec2 p;
};

// The pet's body `telo` (the sparkles of its effects fly about on purpose and are left out by
// starting below them); faint shapes are left out.
inline std::vector<TackaLjubimca> TackeLjubimca(const GameObject& telo, const Camera& kamera) {
  std::vector<TackaLjubimca> out;
  std::vector<const GameObject*> todo{&telo};
  while (!todo.empty()) {
    const GameObject* o = todo.back();
    todo.pop_back();
    if (!o->activeInHierarchy()) continue;
    for (const GameObject* c : o->children()) todo.push_back(c);
    const auto* s = o->GetComponent<SpriteRenderer>();
    if (!s || !s->enabled() || s->color.a < 0.3f || s->size.x <= 0) continue;
    const Affine m = o->transform().worldMatrix();
    const bool okrugao = s->shape == ShapeKind::Ellipse;
    constexpr int n = 8;
    for (int i = -n; i <= n; ++i)
      for (int j = -n; j <= n; ++j) {
        const float x = float(i) / n, y = float(j) / n;
        if (okrugao && x * x + y * y > 1) continue;
        const Vec3 e = kamera.WorldToScreenPoint(m.Apply({x * s->size.x / 2, y * s->size.y / 2, 0}));
        out.push_back({o->name(), {e.x, e.y}});
      }
  }
  return out;
}

// The first point of the pet under one of `dugmad`, as a message, or empty.
inline std::string PrvoPreklapanje(const std::vector<TackaLjubimca>& tacke, const std::vector<ScreenArea>& dugmad) {
  for (const TackaLjubimca& t : tacke)
    for (const ScreenArea& b : dugmad)
      if (b.Contains(t.p))
        return t.ime + " under " + b.name + " at " + std::to_string(int(t.p.x)) + ", " + std::to_string(int(t.p.y));
  return {};
}

}  // namespace bamboo::test
