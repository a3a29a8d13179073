/*
 * Registers the component; its one method is empty in the header.
 */
#include "album/core/StickerAnimScript.h"

#include "engine/kernel/ComponentRegistry.h"

namespace bamboo {

BAMBOO_REGISTER_COMPONENT(StickerAnimScript);

}  // namespace bamboo
