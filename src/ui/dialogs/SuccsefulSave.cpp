/*
 * Registers the dialog as a component; chime and taps are handled inline in the class.
 */
#include "ui/dialogs/SuccsefulSave.h"

#include "engine/kernel/ComponentRegistry.h"

namespace bamboo {
BAMBOO_REGISTER_COMPONENT(SuccsefulSave);
}
