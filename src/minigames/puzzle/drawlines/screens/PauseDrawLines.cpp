/*
 * Steers the draw-lines pause through the hooks it overrides from PauseScript. Showing and hiding
 * switch the clock flag of the shared SelectLevelManualy::run, while restart and exit also reset
 * that run and refresh the HUD.
 */
#include "minigames/puzzle/drawlines/screens/PauseDrawLines.h"

#include "engine/kernel/ComponentRegistry.h"
#include "engine/render/Camera.h"
#include "engine/kernel/Engine.h"
#include "engine/kernel/SceneManager.h"
#include "minigames/puzzle/drawlines/run/HudKontrola.h"
#include "minigames/puzzle/drawlines/run/SelectLevelManualy.h"

namespace bamboo {

BAMBOO_REGISTER_COMPONENT(PauseDrawLines);

void PauseDrawLines::Bind(FieldBinder& b) {
  PauseScript::Bind(b);
  b("HUDCamera", HUDCamera)("eventsSkripta", eventsSkripta);
}

void PauseDrawLines::PriPrikazu() { SelectLevelManualy::run.tajmerUpaljen = false; }

void PauseDrawLines::PriSkrivanju() { SelectLevelManualy::run.tajmerUpaljen = true; }

void PauseDrawLines::Nastavi(bool saKlikom) {
  if (saKlikom) Klik();
  engine().time().setTimeScale(1);
  // A living HUD component has its object switched on directly; PrikaziHud is the way back only
  // when there is none.
  if (HudKontrola* h = HudKontrola::hudKontrola()) h->gameObject()->SetActive(true);
  else PrikaziHud();
  if (eventsSkripta) eventsSkripta->SendMessage("ResumeGameButtonEvent", {}, SendMessageOptions::DontRequireReceiver);
  gameObject()->SetActive(false);
}

void PauseDrawLines::Restartuj() {
  Klik();
  SelectLevelManualy::run.Resetuj(false);
  HudKontrola::Osvezi();
  engine().scenes().LoadScene(engine().scenes().activeName());
}

void PauseDrawLines::Izadji() {
  Klik();
  engine().time().setTimeScale(1);
  // The run is reset before Osvezi, so the HUD refresh comes when the new run's values are already
  // in place.
  SelectLevelManualy::run.Resetuj(false);
  HudKontrola::Osvezi();
  if (loader) loader->SetActive(true);
}

}  // namespace bamboo
