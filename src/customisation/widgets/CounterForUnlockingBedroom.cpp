/*
 * Registers the bedroom countdown component, whose behaviour comes from CounterForUnlocking.
 */
#include "customisation/widgets/CounterForUnlockingBedroom.h"

#include "engine/kernel/ComponentRegistry.h"

namespace bamboo {

BAMBOO_REGISTER_COMPONENT(CounterForUnlockingBedroom);

}  // namespace bamboo
