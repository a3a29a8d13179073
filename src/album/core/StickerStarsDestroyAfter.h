#pragma once
// A sparkle star over a placed sticker: it lives `destroyAfter` seconds; shown once more while it
// still lives, it goes at once.
#include "engine/kernel/Component.h"
#include "engine/kernel/FieldBinder.h"

namespace bamboo {

class StickerStarsDestroyAfter : public Component {
  BAMBOO_COMPONENT(StickerStarsDestroyAfter)
 public:
  float destroyAfter = 1;
  bool enabled_ = false;

  static void RegisterMethods(auto& t) { t.Add("Unisti", &StickerStarsDestroyAfter::Unisti); }
  void Bind(FieldBinder& b) override { b("destroyAfter", destroyAfter)("enabled", enabled_); }
  void OnEnable() override;
  void Unisti();
};

}  // namespace bamboo
