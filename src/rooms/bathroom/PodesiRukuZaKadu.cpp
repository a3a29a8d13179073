/*
 * Registers the tub's hand as a component; PodesiRuku supplies the behaviour.
 */
#include "rooms/bathroom/PodesiRukuZaKadu.h"

#include "engine/kernel/ComponentRegistry.h"

namespace bamboo {

BAMBOO_REGISTER_COMPONENT(PodesiRukuZaKadu);

}  // namespace bamboo
