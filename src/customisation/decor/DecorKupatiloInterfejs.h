#pragma once
// The decoration screen of the bathroom.
#include "customisation/decor/DecorInterfejs.h"

namespace bamboo {

class DecorKupatiloInterfejs : public DecorInterfejs {
  BAMBOO_COMPONENT(DecorKupatiloInterfejs)
 public:
  static const Razlike& Podaci();

 protected:
  const Razlike& razlike() const override { return Podaci(); }
};

}  // namespace bamboo
