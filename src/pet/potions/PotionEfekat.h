#pragma once
// A burst of small shapes (sparkles, bubbles, hearts): each time the object is shown its children
// fly out from the centre along their own direction, drift upwards, swell and fade; then the
// object hides itself. What the shapes are and where they point is scene data.
#include <vector>

#include "engine/kernel/Component.h"
#include "engine/kernel/FieldBinder.h"
#include "engine/kernel/Math.h"

namespace bamboo {

class SpriteRenderer;

class PotionEfekat : public Component {
  BAMBOO_COMPONENT(PotionEfekat)
 public:
  float trajanje = 1.4f;  // seconds until it hides
  float razlet = 1.6f;    // how far a shape flies out, in units, over the whole burst
  float uspon = 0.8f;     // upward drift over the whole burst

  void Bind(FieldBinder& b) override { b("trajanje", trajanje)("razlet", razlet)("uspon", uspon); }
  void Awake() override;
  void OnEnable() override;
  void Update() override;

 private:
  struct Deo {
    GameObject* objekat;
    Vec3 pocetak;
    Vec3 velicina;
    std::vector<std::pair<SpriteRenderer*, float>> providnost;  // renderer, its own alpha
  };
  void Postavi(float t);
  std::vector<Deo> delovi_;
  float proteklo_ = 0;
};

}  // namespace bamboo
