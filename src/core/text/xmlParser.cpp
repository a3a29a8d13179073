/*
 * Registers the xmlParser component; its code is in the header.
 */
#include "core/text/xmlParser.h"

#include "engine/kernel/ComponentRegistry.h"

namespace bamboo {

BAMBOO_REGISTER_COMPONENT(xmlParser);

}  // namespace bamboo
