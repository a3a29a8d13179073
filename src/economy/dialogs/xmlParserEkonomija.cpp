/*
 * Registers the economy text reader, whose behaviour comes from its base template.
 */
#include "economy/dialogs/xmlParserEkonomija.h"

#include "engine/kernel/ComponentRegistry.h"

namespace bamboo {
BAMBOO_REGISTER_COMPONENT(xmlParserEkonomija);
}
