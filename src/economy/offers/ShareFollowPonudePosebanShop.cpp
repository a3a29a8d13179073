/*
 * Registers the eight-row follow dialog, whose behaviour is all inherited.
 */
#include "economy/offers/ShareFollowPonudePosebanShop.h"

#include "engine/kernel/ComponentRegistry.h"

namespace bamboo {

BAMBOO_REGISTER_COMPONENT(ShareFollowPonudePosebanShop);

}  // namespace bamboo
