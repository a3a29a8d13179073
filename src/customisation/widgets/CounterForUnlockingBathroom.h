#pragma once
// The delivery countdown of the bathroom's decoration screen.
#include "customisation/widgets/CounterForUnlocking.h"

namespace bamboo {

class CounterForUnlockingBathroom : public CounterForUnlocking {
  BAMBOO_COMPONENT(CounterForUnlockingBathroom)
 public:
  static void RegisterMethods(auto& t) { Register<CounterForUnlockingBathroom>(t); }
};

}  // namespace bamboo
