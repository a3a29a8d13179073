/*
 * Registers the component by name; its reading comes from the ListaTekstova base.
 */
#include "economy/chest/xmlParserKovcezi.h"

#include "engine/kernel/ComponentRegistry.h"

namespace bamboo {

BAMBOO_REGISTER_COMPONENT(xmlParserKovcezi);

}  // namespace bamboo
