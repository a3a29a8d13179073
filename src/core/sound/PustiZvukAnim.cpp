/*
 * Passes an animation event on to the shared sound table; without a table, a warning is logged.
 */
#include "core/sound/PustiZvukAnim.h"

#include "core/sound/KontrolaZvuka.h"
#include "engine/kernel/ComponentRegistry.h"

namespace bamboo {

BAMBOO_REGISTER_COMPONENT(PustiZvukAnim);

void PustiZvukAnim::PustiZvukAnimacija() { KontrolaZvuka::PustiInterfaceZa(*this, zvuk); }

}  // namespace bamboo
