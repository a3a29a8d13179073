/*
 * Ties the board's freeze to this object's active state, so enabling and disabling it must come in
 * pairs.
 */
#include "minigames/puzzle/drawlines/screens/YesButtonReward.h"

#include "engine/kernel/ComponentRegistry.h"
#include "minigames/puzzle/drawlines/board/GameManager.h"
#include "minigames/puzzle/drawlines/kit/Timer.h"

namespace bamboo {

BAMBOO_REGISTER_COMPONENT(YesButtonReward);

void YesButtonReward::Bind(FieldBinder& b) { b("topCanvas", topCanvas)("game", game); }

void YesButtonReward::OnEnable() {
  if (topCanvas) topCanvas->SetActive(false);
  if (game && game->timer) game->timer->Pause();
  // isRunning is static, so the board is stopped even when no game is bound.
  GameManager::isRunning = false;
}

void YesButtonReward::OnDisable() {
  if (topCanvas) topCanvas->SetActive(true);
  if (game && game->timer) game->timer->Resume();
  GameManager::isRunning = true;
}

}  // namespace bamboo
