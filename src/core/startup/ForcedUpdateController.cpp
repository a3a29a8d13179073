/*
 * Start raises startGame and Update acts on it once; gameStarted is set before the activation, so
 * later frames return early.
 */
#include "core/startup/ForcedUpdateController.h"

#include "engine/kernel/ComponentRegistry.h"
#include "engine/kernel/GameObject.h"

namespace bamboo {

BAMBOO_REGISTER_COMPONENT(ForcedUpdateController);

void ForcedUpdateController::Update() {
  if (gameStarted || !startGame || forcedUpdateShown) return;
  gameStarted = true;
  if (communicationObject) communicationObject->SetActive(true);
}

}  // namespace bamboo
