/*
 * Registers the text reader component, whose behaviour comes from its base class.
 */
#include "minigames/puzzle/tapthecolor/XMLMiniTapTheColor.h"

#include "engine/kernel/ComponentRegistry.h"

namespace bamboo {

BAMBOO_REGISTER_COMPONENT(XMLMiniTapTheColor);

}  // namespace bamboo
