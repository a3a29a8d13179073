/*
 * Registers the xmlParserUIText component; its code is in the header.
 */
#include "core/text/xmlParserUIText.h"

#include "engine/kernel/ComponentRegistry.h"

namespace bamboo {

BAMBOO_REGISTER_COMPONENT(xmlParserUIText);

}  // namespace bamboo
