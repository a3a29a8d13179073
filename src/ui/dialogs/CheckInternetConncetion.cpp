/*
 * Registers the dialog as a component; its behaviour sits inline in the class.
 */
#include "ui/dialogs/CheckInternetConncetion.h"

#include "engine/kernel/ComponentRegistry.h"

namespace bamboo {
BAMBOO_REGISTER_COMPONENT(CheckInternetConncetion);
}
