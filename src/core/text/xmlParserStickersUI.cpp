/*
 * Registers the xmlParserStickersUI component; its code is in the header.
 */
#include "core/text/xmlParserStickersUI.h"

#include "engine/kernel/ComponentRegistry.h"

namespace bamboo {

BAMBOO_REGISTER_COMPONENT(xmlParserStickersUI);

}  // namespace bamboo
