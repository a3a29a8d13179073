#pragma once
// The delivery countdown of the kitchen's decoration screen.
#include "customisation/widgets/CounterForUnlocking.h"

namespace bamboo {

class CounterForUnlockingKitchen : public CounterForUnlocking {
  BAMBOO_COMPONENT(CounterForUnlockingKitchen)
 public:
  static void RegisterMethods(auto& t) { Register<CounterForUnlockingKitchen>(t); }
};

}  // namespace bamboo
