#pragma once
// The settings drawer of the house, as the screen flow sees it: its single instance, its text
// input field (switched off while the language, legal and cloud-save dialogs are up) and its open
// request, which needs nothing of its own (the drawer slides in by its parent's animator).
#include "engine/kernel/Component.h"
#include "engine/kernel/FieldBinder.h"

namespace bamboo {

class Drawer : public Component {
  BAMBOO_COMPONENT(Drawer)
 public:
  static inline Drawer* drawerInstance = nullptr;

  GameObject* input = nullptr;

  void Bind(FieldBinder& b) override { b("input", input); }
  static void RegisterMethods(auto& t) { t.Add("PaliDrawer", &Drawer::PaliDrawer); }

  // An engine going away frees its objects without OnDestroy; the shared pointer goes with this.
  ~Drawer() override { OnDestroy(); }
  void Awake() override { drawerInstance = this; }
  void OnDestroy() override {
    if (drawerInstance == this) drawerInstance = nullptr;
  }
  void PaliDrawer() {}
};

}  // namespace bamboo
