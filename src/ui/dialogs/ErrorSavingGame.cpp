/*
 * Registers the dialog as a component; its taps are handled inline in the class.
 */
#include "ui/dialogs/ErrorSavingGame.h"

#include "engine/kernel/ComponentRegistry.h"

namespace bamboo {
BAMBOO_REGISTER_COMPONENT(ErrorSavingGame);
}
