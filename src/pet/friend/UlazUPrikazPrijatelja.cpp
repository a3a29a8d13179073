/*
 * Turns the scene into the friend's pet view when a static flag, set before the scene loads, asks
 * for it.
 */
#include "pet/friend/UlazUPrikazPrijatelja.h"

#include <vector>

#include "bridge/friends/FacebookSve.h"
#include "engine/kernel/ComponentRegistry.h"
#include "engine/kernel/Engine.h"
#include "engine/kernel/Log.h"

namespace bamboo {

BAMBOO_REGISTER_COMPONENT(UlazUPrikazPrijatelja);

void UlazUPrikazPrijatelja::Awake() {
  if (!FacebookSve::otvaraSePrikaz) return;
  // The request counts once: the next load without a new one runs the scene normally.
  FacebookSve::otvaraSePrikaz = false;
  Log::Info("scene 16 shows a friend's pet");
  // The loop walks a copy, since switching objects off may run code that changes the root list.
  for (GameObject* root : std::vector<GameObject*>(engine().roots()))
    if (root != gameObject() && !root->keptAcrossLoads()) root->SetActive(false);
  if (prikaz) prikaz->SetActive(true);
}

}  // namespace bamboo
