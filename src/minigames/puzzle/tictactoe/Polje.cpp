/*
 * Adds the board cell's component to the engine's component registry.
 */
#include "minigames/puzzle/tictactoe/Polje.h"

#include "engine/kernel/ComponentRegistry.h"

namespace bamboo {

BAMBOO_REGISTER_COMPONENT(Polje);

}  // namespace bamboo
