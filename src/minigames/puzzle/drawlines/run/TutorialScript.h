#pragma once
// The draw-lines how-to pages: a strip of four pages that glides left and right, one page a press,
// with a half-second lock between presses; closing them starts the board.
#include "engine/kernel/Component.h"
#include "engine/kernel/FieldBinder.h"

namespace bamboo {

class TutorialScript : public Component {
  BAMBOO_COMPONENT(TutorialScript)
 public:
  static constexpr float kStrana = 600;    // a page's width in the strip's units
  static constexpr float kPoslednja = -1800;

  GameObject* tutorialHolder = nullptr;
  float sliderSpeed = 1;        // strip units a second
  float jedinica = 1;           // world units per strip unit
  float currentPosition = 0;
  bool mozePoziv = true;

  void Bind(FieldBinder& b) override;
  static void RegisterMethods(auto& t) {
    t.Add("MoveTutorialLeft", &TutorialScript::MoveTutorialLeft);
    t.Add("MoveTutorialRight", &TutorialScript::MoveTutorialRight);
    t.Add("OmoguciPoziv", &TutorialScript::OmoguciPoziv);
    t.Add("CloseTutaMutaButo", &TutorialScript::CloseTutaMutaButo);
  }
  void OnEnable() override;
  void Update() override;

  void MoveTutorialLeft();
  void MoveTutorialRight();
  void OmoguciPoziv() { mozePoziv = true; }
  void CloseTutaMutaButo();

 private:
  bool Zakljucaj();
};

}  // namespace bamboo
