/*
 * Registers the offer texts' list reader as an engine component.
 */
#include "economy/offers/xmlParserPonude.h"

#include "engine/kernel/ComponentRegistry.h"

namespace bamboo {
BAMBOO_REGISTER_COMPONENT(xmlParserPonude);
}
