#pragma once
// Spreads the need buttons of a room HUD across the screen once, when the scene starts: the first
// stands 0.57 units in from the left edge, the last 0.57 units in from the right edge (through the
// interface camera), the others evenly between; their heights stay. One button stands at the left.
#include <vector>

#include "engine/kernel/Component.h"
#include "engine/kernel/FieldBinder.h"

namespace bamboo {

class Camera;

class DugmiciSredina : public Component {
  BAMBOO_COMPONENT(DugmiciSredina)
 public:
  static constexpr float kOdIvice = 0.57f;

  Camera* HUDCamera = nullptr;
  std::vector<GameObject*> dugmiciEnergija;  // left to right

  void Bind(FieldBinder& b) override { b("HUDCamera", HUDCamera)("dugmiciEnergija", dugmiciEnergija); }
  static void RegisterMethods(auto& t) { t.Add("PodesiDugmice", &DugmiciSredina::PodesiDugmice); }
  void Start() override { PodesiDugmice(); }
  void PodesiDugmice();
};

}  // namespace bamboo
