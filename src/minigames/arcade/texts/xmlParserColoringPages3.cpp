/*
 * Registers the reader and binds its single own font set on top of the base class's fields.
 */
#include "minigames/arcade/texts/xmlParserColoringPages3.h"

#include "engine/kernel/ComponentRegistry.h"

namespace bamboo {

BAMBOO_REGISTER_COMPONENT(xmlParserColoringPages3);

void xmlParserColoringPages3::Bind(FieldBinder& b) {
  CitacMiniIgre::Bind(b);
  BindSkup(b, "ObicanFont", "ObicanFontMaterijal", ObicanFont);
}

}  // namespace bamboo
