/*
 * Registers the right-hand cup component; its behaviour is inline in the header.
 */
#include "rooms/teeth/ZalepiDesnoCasa.h"

#include "engine/kernel/ComponentRegistry.h"

namespace bamboo {

BAMBOO_REGISTER_COMPONENT(ZalepiDesnoCasa);

}  // namespace bamboo
