#pragma once
// The decoration screen of the living room.
#include "customisation/decor/DecorInterfejs.h"

namespace bamboo {

class DecorDnevnaInterfejs : public DecorInterfejs {
  BAMBOO_COMPONENT(DecorDnevnaInterfejs)
 public:
  static const Razlike& Podaci();

 protected:
  const Razlike& razlike() const override { return Podaci(); }
};

}  // namespace bamboo
