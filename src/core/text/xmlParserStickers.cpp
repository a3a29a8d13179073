/*
 * Registers the xmlParserStickers component; its code is in the header.
 */
#include "core/text/xmlParserStickers.h"

#include "engine/kernel/ComponentRegistry.h"

namespace bamboo {

BAMBOO_REGISTER_COMPONENT(xmlParserStickers);

}  // namespace bamboo
