/*
 * Ties the shared reward notice to a side scene's flow: Protok gives the base class the object
 * that flow sits on, or null when none is bound.
 */
#include "economy/standalone/RewardDijalogControllerZaShop.h"

#include "economy/standalone/KontrolaProtokaKrozEkraneZaShop.h"
#include "engine/kernel/ComponentRegistry.h"

namespace bamboo {

BAMBOO_REGISTER_COMPONENT(RewardDijalogControllerZaShop);

void RewardDijalogControllerZaShop::Bind(FieldBinder& b) {
  BindZajednicko(b);
  b("kontrolaProtoka", kontrolaProtokaZaShop);
}

GameObject* RewardDijalogControllerZaShop::Protok() const {
  return kontrolaProtokaZaShop ? kontrolaProtokaZaShop->gameObject() : nullptr;
}

}  // namespace bamboo
