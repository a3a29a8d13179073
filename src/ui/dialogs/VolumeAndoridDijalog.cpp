/*
 * Registers the dialog as a component; its single button is handled inline in the class.
 */
#include "ui/dialogs/VolumeAndoridDijalog.h"

#include "engine/kernel/ComponentRegistry.h"

namespace bamboo {
BAMBOO_REGISTER_COMPONENT(VolumeAndoridDijalog);
}
