/*
 * Registers the IzgledPovrsine component with the engine's component registry.
 */
#include "customisation/decor/IzgledPovrsine.h"

#include "engine/kernel/ComponentRegistry.h"

namespace bamboo {

BAMBOO_REGISTER_COMPONENT(IzgledPovrsine);

}  // namespace bamboo
