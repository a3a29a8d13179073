/*
 * Refreshes a plate's empty marker after a short wait, which each new request restarts, or at once
 * while the object is inactive.
 */
#include "rooms/kitchen/ProveraHranaNaTanjiru.h"

#include "engine/kernel/ComponentRegistry.h"

namespace bamboo {

BAMBOO_REGISTER_COMPONENT(ProveraHranaNaTanjiru);

void ProveraHranaNaTanjiru::ProveriTanjire() {
  if (!gameObject()->activeInHierarchy()) return Osvezi();
  StopRoutine("ProveriPosle");
  StartRoutine("ProveriPosle", ProveriPosle());
}

Routine ProveraHranaNaTanjiru::ProveriPosle() {
  co_await Wait(kKasnjenje);
  Osvezi();
}

void ProveraHranaNaTanjiru::Osvezi() {
  if (!tanjir || !prazno) return;
  const auto& deca = tanjir->children();
  // Only the first child counts. The empty test must come first, as front() on an empty list is
  // undefined.
  prazno->SetActive(deca.empty() || !deca.front()->activeSelf());
}

}  // namespace bamboo
