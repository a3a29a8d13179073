/*
 * Registers the kitchen countdown component, whose behaviour comes from CounterForUnlocking.
 */
#include "customisation/widgets/CounterForUnlockingKitchen.h"

#include "engine/kernel/ComponentRegistry.h"

namespace bamboo {

BAMBOO_REGISTER_COMPONENT(CounterForUnlockingKitchen);

}  // namespace bamboo
