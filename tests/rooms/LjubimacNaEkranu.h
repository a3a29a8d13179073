#pragma once
// Where the pet is drawn on the screen: points of every shape it draws, each taken through its
// whole transform, so that turned arms and a tilted head are where the screen shows them. Rooms
// check these points against their buttons, so that no part of the pet hides under one.
#include <functional>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/kernel/Engine.h"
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

// The pet's body under its model object, or null.
inline const GameObject* TeloLjubimca(const GameObject& model) {
  for (const GameObject* c : model.children())
    if (c->name() == "Telo") return c;
  return nullptr;
}

// Has the pet play each of `animacije` for two and a half seconds and says, for each that brings
// it under one of `dugmad()`, where it first did. Only frames of the asked animation count:
// waving and asking for a need come from the pet's idle time in every room. An animation that never
// shows in those seconds, or a pet that draws nothing, is a message too: nothing was checked.
inline std::vector<std::string> PodDugmadimaUAnimacijama(Engine& engine, Animator& anim, const GameObject& telo,
                                                         const Camera& kamera, const std::vector<int>& animacije,
                                                         const std::function<std::vector<ScreenArea>()>& dugmad) {
  std::vector<std::string> out;
  for (int a : animacije) {
    int uzorci = 0;
    for (int f = 0; f < 150; f += 5) {
      // The room's own animation code may set the number back between frames: ask again each one.
      for (int k = 0; k < 5; ++k) {
        anim.SetInteger("BrojAnimacije", a);
        engine.Step(1.0 / 60);
      }
      const std::string stanje = anim.GetCurrentStateInfo().name;
      if (!stanje.starts_with(std::to_string(a) + " ")) continue;
      const std::vector<TackaLjubimca> tacke = TackeLjubimca(telo, kamera);
      if (tacke.empty()) continue;
      ++uzorci;
      if (const std::string dodir = PrvoPreklapanje(tacke, dugmad()); !dodir.empty()) {
        out.push_back("animation \"" + stanje + "\": " + dodir);
        break;
      }
    }
    if (uzorci == 0) out.push_back("animation " + std::to_string(a) + " never showed the pet in 2.5 s");
  }
  return out;
}

// The same for the pet of a house scene: `model` is its "MainModelParrent" and `ljubimac` its root,
// whose layer's camera draws it. A pet without its animator, body or camera is one message.
inline std::vector<std::string> LjubimacPodDugmadima(Engine& engine, GameObject& model, const GameObject& ljubimac,
                                                     const std::vector<int>& animacije,
                                                     const std::function<std::vector<ScreenArea>()>& dugmad) {
  auto* anim = model.GetComponent<Animator>();
  const GameObject* telo = TeloLjubimca(model);
  const Camera* kamera = CameraFor(engine, ljubimac.layer());
  if (!anim || !telo || !kamera) return {"the pet has no animator, body or camera"};
  return PodDugmadimaUAnimacijama(engine, *anim, *telo, *kamera, animacije, dugmad);
}

}  // namespace bamboo::test
