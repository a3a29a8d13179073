/*
 * Registers the component; its text getters are inline in the header.
 */
#include "core/text/xmlParserKojiVracaTekst.h"

#include "engine/kernel/ComponentRegistry.h"
#include "engine/kernel/Log.h"

namespace bamboo {

BAMBOO_REGISTER_COMPONENT(xmlParserKojiVracaTekst);

}  // namespace bamboo
