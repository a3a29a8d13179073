/*
 * Registers the reader and binds one font set of its own beside the base class's fields.
 */
#include "minigames/arcade/texts/xmlParserColoringPages2.h"

#include "engine/kernel/ComponentRegistry.h"

namespace bamboo {

BAMBOO_REGISTER_COMPONENT(xmlParserColoringPages2);

void xmlParserColoringPages2::Bind(FieldBinder& b) {
  CitacMiniIgre::Bind(b);
  BindSkup(b, "ObicanFont", "ObicanFontMaterijal", ObicanFont);
}

}  // namespace bamboo
