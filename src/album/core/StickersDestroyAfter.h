#pragma once
// The little burst where a sticker landed removes itself after `destroyAfter` seconds, or at once
// when the pages come back from another panel.
#include "engine/kernel/Component.h"
#include "engine/kernel/FieldBinder.h"

namespace bamboo {

class StickersDestroyAfter : public Component {
  BAMBOO_COMPONENT(StickersDestroyAfter)
 public:
  float destroyAfter = 2;

  static void RegisterMethods(auto& t) {
    t.Add("DestroyNow", &StickersDestroyAfter::DestroyNow);
    t.Add("Unisti", &StickersDestroyAfter::DestroyNow);
  }
  void Bind(FieldBinder& b) override { b("destroyAfter", destroyAfter); }
  void OnEnable() override;
  void DestroyNow();
};

}  // namespace bamboo
