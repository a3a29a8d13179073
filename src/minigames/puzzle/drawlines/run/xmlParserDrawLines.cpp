/*
 * Registers the text reader; its behaviour comes from MiniIgraTekstovi.
 */
#include "minigames/puzzle/drawlines/run/xmlParserDrawLines.h"

#include "engine/kernel/ComponentRegistry.h"

namespace bamboo {

BAMBOO_REGISTER_COMPONENT(xmlParserDrawLines);

}  // namespace bamboo
