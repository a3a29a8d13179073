/*
 * Registers the left-hand cup component; its behaviour is inline in the header.
 */
#include "rooms/teeth/zalepiLevoCasa.h"

#include "engine/kernel/ComponentRegistry.h"

namespace bamboo {

BAMBOO_REGISTER_COMPONENT(zalepiLevoCasa);

}  // namespace bamboo
