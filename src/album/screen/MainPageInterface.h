#pragma once
// The main page's two buttons that want a tap: the open-bag button pulses while bags wait and no
// sticker is left to place, the shop button while neither bags nor stickers wait.
#include "engine/anim/Animator.h"
#include "engine/kernel/Component.h"
#include "engine/kernel/FieldBinder.h"

namespace bamboo {

class Animator;

class MainPageInterface : public Component {
  BAMBOO_COMPONENT(MainPageInterface)
 public:
  static constexpr const char* kObjectName = "MainPageInterface";
  static constexpr const char* kTreperi = "treperiDugme";

  // No received sticker waits to be placed (set by the album core).
  static bool nemaStikere;

  Animator* otvoriKesicu = nullptr;
  Animator* otvoriShop = nullptr;

  static void RegisterMethods(auto& t) { t.Add("ProveriDugmice", &MainPageInterface::ProveriDugmice); }
  void Bind(FieldBinder& b) override { b("otvoriKesicu", otvoriKesicu)("otvoriShop", otvoriShop); }
  void OnEnable() override { ProveriDugmice(); }
  void ProveriDugmice();

  static void ResetShared() { nemaStikere = false; }
};

}  // namespace bamboo
