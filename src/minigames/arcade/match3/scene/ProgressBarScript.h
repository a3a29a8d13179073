#pragma once
// The score bar of a connect-three level: its fill grows from the left with the level's score,
// reaching the first, second and third star's place at their scores (the board says how full).
// The fill is a sprite whose width is scaled from its left edge.
#include "engine/kernel/Component.h"
#include "engine/kernel/FieldBinder.h"

namespace bamboo::match3 {

class ProgressBarScript : public Component {
  BAMBOO_COMPONENT(ProgressBarScript)
 public:
  static inline ProgressBarScript* Instance = nullptr;

  GameObject* slider = nullptr;  // the fill
  float maxWidth = 1;

  void Bind(FieldBinder& b) override { b("slider", slider); }
  void OnEnable() override;
  void OnDestroy() override;
  ~ProgressBarScript() override { OnDestroy(); }

  // Fill := maxWidth × x (0 to 1).
  void UpdateDisplay(float x);
  void ResetBar() { UpdateDisplay(0); }
  float fill() const { return fill_; }

 private:
  float width_ = 0;  // the fill's full width
  float fill_ = 0;
};

}  // namespace bamboo::match3
