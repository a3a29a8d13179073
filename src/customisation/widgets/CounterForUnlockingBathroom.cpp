/*
 * Registers the bathroom countdown component, whose behaviour comes from CounterForUnlocking.
 */
#include "customisation/widgets/CounterForUnlockingBathroom.h"

#include "engine/kernel/ComponentRegistry.h"

namespace bamboo {

BAMBOO_REGISTER_COMPONENT(CounterForUnlockingBathroom);

}  // namespace bamboo
