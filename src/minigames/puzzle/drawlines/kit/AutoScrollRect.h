#pragma once
// A list that scrolls by itself (credits): its content runs from scrollRange.x to scrollRange.y at
// autoScrollSpeed and starts over, and stands while a finger is on it.
#include "engine/kernel/Component.h"
#include "engine/kernel/FieldBinder.h"

namespace bamboo {

class AutoScrollRect : public Component {
  BAMBOO_COMPONENT(AutoScrollRect)
 public:
  GameObject* content = nullptr;
  float autoScrollSpeed = 50;
  bool isRunning = true;
  bool isPointerDown = false;
  Vec2 scrollRange{0, 0};
  Vec2 scrollRectContentAPostion{0, 0};

  void Bind(FieldBinder& b) override;
  static void RegisterMethods(auto& t) {
    t.Add("OnPointerDown", &AutoScrollRect::OnPointerDown);
    t.Add("OnPointerUp", &AutoScrollRect::OnPointerUp);
  }
  void Start() override;
  void Update() override { AutoScroll(); }
  void OnPointerDown() { isPointerDown = true; }
  void OnPointerUp() { isPointerDown = false; }
  void AutoScroll();
};

}  // namespace bamboo
