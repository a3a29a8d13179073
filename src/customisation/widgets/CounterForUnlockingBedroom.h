#pragma once
// The delivery countdown of the bedroom's decoration screen.
#include "customisation/widgets/CounterForUnlocking.h"

namespace bamboo {

class CounterForUnlockingBedroom : public CounterForUnlocking {
  BAMBOO_COMPONENT(CounterForUnlockingBedroom)
 public:
  static void RegisterMethods(auto& t) { Register<CounterForUnlockingBedroom>(t); }
};

}  // namespace bamboo
