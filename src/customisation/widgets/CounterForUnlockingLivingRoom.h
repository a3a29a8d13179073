#pragma once
// The delivery countdown of the living room's decoration screen.
#include "customisation/widgets/CounterForUnlocking.h"

namespace bamboo {

class CounterForUnlockingLivingRoom : public CounterForUnlocking {
  BAMBOO_COMPONENT(CounterForUnlockingLivingRoom)
 public:
  static void RegisterMethods(auto& t) { Register<CounterForUnlockingLivingRoom>(t); }
};

}  // namespace bamboo
