/*
 * Activates communicationObject once, on the first update with startGame set and forcedUpdateShown
 * clear; gameStarted blocks any repeat.
 */
#include "core/ForcedUpdateController.h"

#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"

namespace bamboo {

BAMBOO_REGISTER_COMPONENT(ForcedUpdateController);

void ForcedUpdateController::Update() {
  if (gameStarted || !startGame || forcedUpdateShown) return;
  gameStarted = true;
  if (communicationObject) communicationObject->SetActive(true);
}

}  // namespace bamboo
