/*
 * Registers the living room countdown component, whose behaviour comes from CounterForUnlocking.
 */
#include "customisation/widgets/CounterForUnlockingLivingRoom.h"

#include "engine/kernel/ComponentRegistry.h"

namespace bamboo {

BAMBOO_REGISTER_COMPONENT(CounterForUnlockingLivingRoom);

}  // namespace bamboo
