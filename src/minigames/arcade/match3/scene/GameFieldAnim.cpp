/*
 * Passes the animation's end event on to the current LevelManagerView, and does nothing when there
 * is none.
 */
#include "minigames/arcade/match3/scene/GameFieldAnim.h"

#include "engine/kernel/ComponentRegistry.h"
#include "minigames/arcade/match3/scene/LevelManagerView.h"

namespace bamboo::match3 {

BAMBOO_REGISTER_COMPONENT(GameFieldAnim);

void GameFieldAnim::EndAnimGamField() {
  if (LevelManagerView::Instance) LevelManagerView::Instance->EndAnimGamField();
}

}  // namespace bamboo::match3
