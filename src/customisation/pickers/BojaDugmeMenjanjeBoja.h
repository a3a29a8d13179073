#pragma once
// The colour button of the decoration screens: one round button showing the current colour; each
// tap steps to the next colour of the palette (after the last comes the first again) and tells the
// decoration screen. Any palette from one colour up works.
#include <string>
#include <vector>

#include "core/flow/TapPattern.h"
#include "engine/kernel/Component.h"
#include "engine/kernel/FieldBinder.h"
#include "engine/kernel/Math.h"

namespace bamboo {

class Camera;
class SpriteRenderer;

class BojaDugmeMenjanjeBoja : public Component {
  BAMBOO_COMPONENT(BojaDugmeMenjanjeBoja)
 public:
  static constexpr const char* kDugme = "BojaDuggme";
  static constexpr int kZvukDugme = 0;

  Camera* HudCamera = nullptr;
  GameObject* InterfejsSkripta = nullptr;
  SpriteRenderer* bojaIkonice = nullptr;
  std::vector<Color> nizBoja1;
  int trenutniIndeks = 0;

  void Bind(FieldBinder& b) override;
  static void RegisterMethods(auto& t) {
    t.Add("SimulirajKlikNaProzor", &BojaDugmeMenjanjeBoja::SimulirajKlikNaProzor);
    t.Add("ObojiElement", &BojaDugmeMenjanjeBoja::ObojiElement);
  }
  void Update() override;

  // Takes the palette and the current colour, and shows it.
  void Setuj_Vrednosti(const std::vector<Color>& nizBoja, int selectedColorIndex);
  // The same step as a tap on the button.
  void SimulirajKlikNaProzor();
  // Reports the current colour to the decoration screen.
  void ObojiElement();

 private:
  void PokaziBoju();
  TapPattern taps_;
};

}  // namespace bamboo
