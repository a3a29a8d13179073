#pragma once
// A dialog of the draw-lines kit: shown and hidden through its animator ("On" and "Off") with the
// dimming overlay "BlackArea" behind it. The game's draw-lines scene shows none of them; the
// Back-key handler can hide them all.
#include "engine/kernel/Component.h"
#include "engine/anim/Animator.h"
#include "engine/kernel/FieldBinder.h"

namespace bamboo {


class Dialog : public Component {
  BAMBOO_COMPONENT(Dialog)
 public:
  Animator* animator = nullptr;
  Animator* blackAreaAnimator = nullptr;
  bool visible = false;

  void Bind(FieldBinder& b) override { b("animator", animator)("blackAreaAnimator", blackAreaAnimator)("visible", visible); }
  static void RegisterMethods(auto& t) {
    t.Add("Show", &Dialog::Show);
    t.Add("Hide", &Dialog::Hide);
  }
  void Start() override;
  void Show();
  void Hide();
};

}  // namespace bamboo
