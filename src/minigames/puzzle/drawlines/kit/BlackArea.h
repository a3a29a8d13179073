#pragma once
// The dimming overlay of the draw-lines board: shown (its animator's trigger "Running") when a
// board is complete, hidden each time its object is enabled. One overlay serves everyone through
// the static animator.
#include "engine/kernel/Component.h"
#include "engine/anim/Animator.h"
#include "engine/kernel/Weak.h"

namespace bamboo {


class BlackArea : public Component {
  BAMBOO_COMPONENT(BlackArea)
 public:
  static constexpr const char* kParametar = "Running";
  static constexpr const char* kSkriveno = "Skriveno";

  void Awake() override;
  void OnEnable() override { Hide(); }

  static void Show();
  static void Hide();
  static Animator* blackAreaAnimator() { return animator_.get(); }

 private:
  static inline Weak<Animator> animator_;
};

}  // namespace bamboo
