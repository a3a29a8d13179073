#pragma once
// The decoration screen of the kitchen.
#include "customisation/decor/DecorInterfejs.h"

namespace bamboo {

class DecorKuhinjaInterfejs : public DecorInterfejs {
  BAMBOO_COMPONENT(DecorKuhinjaInterfejs)
 public:
  static const Razlike& Podaci();

 protected:
  const Razlike& razlike() const override { return Podaci(); }
};

}  // namespace bamboo
