/*
 * Registers the tutorial's text reader; the reading itself is inherited from ListaTekstova.
 */
#include "tutorial/xmlParserTutorijal.h"

#include "engine/kernel/ComponentRegistry.h"

namespace bamboo {
BAMBOO_REGISTER_COMPONENT(xmlParserTutorijal);
}
