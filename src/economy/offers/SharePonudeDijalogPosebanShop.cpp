/*
 * Registers the side scenes' share dialog, whose behaviour is all inherited.
 */
#include "economy/offers/SharePonudeDijalogPosebanShop.h"

#include "engine/kernel/ComponentRegistry.h"

namespace bamboo {

BAMBOO_REGISTER_COMPONENT(SharePonudeDijalogPosebanShop);

}  // namespace bamboo
