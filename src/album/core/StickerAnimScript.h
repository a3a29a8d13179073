#pragma once
// On every sticker: the end of its sticking animation calls FinishedAnim, which has nothing to do.
#include "engine/kernel/Component.h"

namespace bamboo {

class StickerAnimScript : public Component {
  BAMBOO_COMPONENT(StickerAnimScript)
 public:
  static void RegisterMethods(auto& t) { t.Add("FinishedAnim", &StickerAnimScript::FinishedAnim); }
  void FinishedAnim() {}
};

}  // namespace bamboo
