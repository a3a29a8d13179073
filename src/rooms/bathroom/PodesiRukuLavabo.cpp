/*
 * Registers the sink's hand as a component; PodesiRuku supplies the behaviour.
 */
#include "rooms/bathroom/PodesiRukuLavabo.h"

#include "engine/kernel/ComponentRegistry.h"

namespace bamboo {

BAMBOO_REGISTER_COMPONENT(PodesiRukuLavabo);

}  // namespace bamboo
