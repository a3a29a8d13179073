/*
 * Adds the mini-game's text reader to the engine's component registry.
 */
#include "minigames/puzzle/tictactoe/IksOksXML.h"

#include "engine/kernel/ComponentRegistry.h"

namespace bamboo {

BAMBOO_REGISTER_COMPONENT(IksOksXML);

}  // namespace bamboo
