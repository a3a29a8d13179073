/*
 * Registers the fixture's bubble-recording component with the engine's component registry.
 */
#include "pet/anim/KontrolaAnimacijaFixture.h"

#include "engine/kernel/ComponentRegistry.h"

namespace bamboo {

BAMBOO_REGISTER_COMPONENT(SnimacBubblea);

}  // namespace bamboo
