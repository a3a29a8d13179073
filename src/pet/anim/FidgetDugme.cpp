/*
 * Puts the button at one fixed local position each time it is enabled.
 */
#include "pet/anim/FidgetDugme.h"

#include "engine/kernel/ComponentRegistry.h"
#include "engine/kernel/GameObject.h"

namespace bamboo {

BAMBOO_REGISTER_COMPONENT(FidgetDugme);

void FidgetDugme::OnEnable() { transform().setLocalPosition({-0.4899974f, 3.618f, 0}); }

}  // namespace bamboo
