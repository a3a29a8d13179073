/*
 * Passes the animation's landing event on to the linked box; without a box nothing happens.
 */
#include "rooms/giftbox/AnimacijaSanta.h"

#include "engine/kernel/ComponentRegistry.h"
#include "rooms/giftbox/KutijaKontrola.h"

namespace bamboo {

BAMBOO_REGISTER_COMPONENT(AnimacijaSanta);

void AnimacijaSanta::PaoPoklon() {
  if (kutija) kutija->PoklonPaoNaZemlju();
}

}  // namespace bamboo
