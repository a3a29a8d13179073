/*
 * Registers the xmlParserMiniGamesUI component; its code is in the header.
 */
#include "core/text/xmlParserMiniGamesUI.h"

#include "engine/kernel/ComponentRegistry.h"

namespace bamboo {

BAMBOO_REGISTER_COMPONENT(xmlParserMiniGamesUI);

}  // namespace bamboo
