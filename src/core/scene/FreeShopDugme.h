#pragma once
#include <vector>

#include "engine/kernel/Component.h"
#include "engine/kernel/FieldBinder.h"

namespace bamboo {

// Switches its own object off when enabled.
class FreeShopDugme : public Component {
  BAMBOO_COMPONENT(FreeShopDugme)
 public:
  void OnEnable() override;
};

}  // namespace bamboo
