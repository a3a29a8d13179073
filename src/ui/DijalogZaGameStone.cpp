/*
 * Registers the component; its page number is static and needs no instance.
 */
#include "ui/DijalogZaGameStone.h"

#include "engine/ComponentRegistry.h"

namespace bamboo {
BAMBOO_REGISTER_COMPONENT(DijalogZaGameStone);
}
