/*
 * Sends the Back key and app pause events down one path, OnEscapeClick, which asks eventi for the
 * pause screen. HideVisibleDialogs works apart from that path and sets the game going again after
 * certain dialogs.
 */
#include "minigames/puzzle/drawlines/screens/EscapeEvent.h"

#include "engine/input/Input.h"
#include "engine/kernel/ComponentRegistry.h"
#include "engine/kernel/Engine.h"
#include "minigames/puzzle/drawlines/board/GameManager.h"
#include "minigames/puzzle/drawlines/kit/Dialog.h"

namespace bamboo {

BAMBOO_REGISTER_COMPONENT(EscapeEvent);

void EscapeEvent::Update() {
  if (Input::Of(engine()).BackPressed()) OnEscapeClick();
}

void EscapeEvent::OnApplicationPause(bool) { OnEscapeClick(); }

void EscapeEvent::OnEscapeClick() {
  // A screen counts as up when Find returns it, so these names must match the scene's objects.
  for (const char* ekran : kEkrani)
    if (engine().Find(ekran)) return;
  if (eventi) eventi->SendMessage("PauseButtonEvent", {}, SendMessageOptions::DontRequireReceiver);
}

bool EscapeEvent::HideVisibleDialogs() {
  bool sakrio = false;
  for (Dialog* d : engine().FindObjectsOfType<Dialog>()) {
    if (!d->visible) continue;
    d->Hide();
    sakrio = true;
    // The tag decides how play goes on: the help dialog only sets the running flag, the pause
    // dialog goes through Resume, and other dialogs are just hidden.
    if (d->gameObject()->tag() == "NeedHelpDialog") GameManager::isRunning = true;
    if (d->gameObject()->tag() == "PauseDialog") GameManager::Resume();
  }
  return sakrio;
}

}  // namespace bamboo
