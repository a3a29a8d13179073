#pragma once
// The growth screen (full-screen screen 17): one fill per growth step (sizes 2 to 5 in order); the
// fill of the size the pet grows into fills up while an arrow slides over (in world x) from the
// step before, and about 3 s after opening the screen closes itself. The steps already grown stand full.
//
// A fill shows its amount as its height (its local y scale); its drawing sits above the object's
// origin, so it grows upwards.
#include <vector>

#include "engine/kernel/Component.h"
#include "engine/kernel/FieldBinder.h"
#include "engine/kernel/Math.h"

namespace bamboo {

class EkranRast : public Component {
  BAMBOO_COMPONENT(EkranRast)
 public:
  static constexpr int kKoraka = 100;
  static constexpr double kKorak = 0.03;
  static constexpr float kRast = 0.02f;

  std::vector<GameObject*> fillImages;
  GameObject* arrow = nullptr;
  Vec3 destination;
  bool pomerajArrow = false;

  void Bind(FieldBinder& b) override { b("fillImages", fillImages)("arrow", arrow); }
  void OnEnable() override;
  void OnDisable() override { pomerajArrow = false; }
  void Update() override;
  void InspectExtra(nlohmann::json& out) const override;

  static float Popunjenost(const GameObject* fill);
  static void Popuni(GameObject* fill, float amount);

 private:
  Routine Rasti(GameObject* fill);
  int velicina_ = 0;
};

}  // namespace bamboo
