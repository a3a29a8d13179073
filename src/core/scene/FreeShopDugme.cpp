/*
 * Keeps its object hidden: each time the object is switched on, OnEnable switches it off again.
 */
#include "core/scene/FreeShopDugme.h"

#include "core/state/KeyStore.h"
#include "engine/kernel/ComponentRegistry.h"
#include "engine/kernel/GameObject.h"

namespace bamboo {

BAMBOO_REGISTER_COMPONENT(FreeShopDugme);

void FreeShopDugme::OnEnable() { gameObject()->SetActive(false); }

}  // namespace bamboo
