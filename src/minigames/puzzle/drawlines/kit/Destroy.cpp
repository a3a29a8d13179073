/*
 * Destroys the component's own object when the call scheduled in Start comes due.
 */
#include "minigames/puzzle/drawlines/kit/Destroy.h"

#include "engine/kernel/ComponentRegistry.h"
#include "engine/kernel/Engine.h"

namespace bamboo {

BAMBOO_REGISTER_COMPONENT(Destroy);

void Destroy::Ukloni() { engine().Destroy(gameObject()); }

}  // namespace bamboo
