/*
 * Registers the component; the header keeps its shared instance pointer current.
 */
#include "ui/Drawer.h"

#include "engine/ComponentRegistry.h"

namespace bamboo {
BAMBOO_REGISTER_COMPONENT(Drawer);
}
