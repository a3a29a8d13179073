#pragma once
// The decoration screen of the bedroom.
#include "customisation/decor/DecorInterfejs.h"

namespace bamboo {

class DecorSpavacaInterfejs : public DecorInterfejs {
  BAMBOO_COMPONENT(DecorSpavacaInterfejs)
 public:
  static const Razlike& Podaci();

 protected:
  const Razlike& razlike() const override { return Podaci(); }
};

}  // namespace bamboo
