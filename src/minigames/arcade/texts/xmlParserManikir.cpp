/*
 * Registers the reader and binds its two own font sets after the fields that the base class binds.
 */
#include "minigames/arcade/texts/xmlParserManikir.h"

#include "engine/kernel/ComponentRegistry.h"

namespace bamboo {

BAMBOO_REGISTER_COMPONENT(xmlParserManikir);

void xmlParserManikir::Bind(FieldBinder& b) {
  CitacMiniIgre::Bind(b);
  BindSkup(b, "ObicanFont", "ObicanFontMaterijal", ObicanFont);
  BindSkup(b, "specijalniFont", "specijalniFontMaterijal", specijalniFont);
}

}  // namespace bamboo
