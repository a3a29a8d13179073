#pragma once
// An underline sized to the 3D text above it, set once shortly after it first appears (the text
// has its language by then). Russian gets a fixed underline; a text too wide for the screen gets
// a short one.
#include "engine/kernel/Component.h"
#include "engine/kernel/FieldBinder.h"

namespace bamboo {

class TextMesh;

class linijaIspodTeksta : public Component {
  BAMBOO_COMPONENT(linijaIspodTeksta)
 public:
  static constexpr double kKasnjenje = 0.05;
  static constexpr float kNajvecaSirina = 3.78f;
  static constexpr float kSirinaPreduge = 2;
  static constexpr float kDebljina = 0.02f;

  TextMesh* text = nullptr;
  GameObject* linijaIspod = nullptr;

  void Bind(FieldBinder& b) override { b("text", text)("linijaIspod", linijaIspod); }
  void Start() override;
  // The text's width in world units: the advances of the characters its font has.
  float SirinaTeksta() const;
  void Podesi();

 private:
  Routine Sacekaj();
};

}  // namespace bamboo
