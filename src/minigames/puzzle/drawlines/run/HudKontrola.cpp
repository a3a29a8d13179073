/*
 * Keeps one HUD registered and writes the run's points and coins into its texts. Nothing here
 * polls the counters, so code that changes them must call Osvezi or one of the two setters.
 */
#include "minigames/puzzle/drawlines/run/HudKontrola.h"

#include "engine/kernel/ComponentRegistry.h"
#include "engine/kernel/Engine.h"
#include "engine/render/Text.h"
#include "minigames/puzzle/drawlines/run/SelectLevelManualy.h"

namespace bamboo {

BAMBOO_REGISTER_COMPONENT(HudKontrola);

void HudKontrola::Awake() {
  if (instance_ && instance_.get() != this) {
    gameObject()->SetActive(false);
    engine().Destroy(gameObject());
    return;
  }
  instance_ = this;
  // Only a root HUD is marked to outlive the scene.
  if (!gameObject()->parent()) engine().DontDestroyOnLoad(gameObject());
  PodesiPoene();
  PodesiNovcice();
}

void HudKontrola::OnDestroy() {
  // A surplus HUD destroyed by Awake comes through here too and must not clear the entry of the
  // kept one.
  if (instance_.get() == this) instance_ = {};
}

void HudKontrola::PodesiPoene() {
  if (poeni) poeni->text = std::to_string(SelectLevelManualy::run.brojOsvojenihPoena);
}

void HudKontrola::PodesiNovcice() {
  if (novcici) novcici->text = std::to_string(SelectLevelManualy::run.brojOsvojenihNovcica);
}

void HudKontrola::Osvezi() {
  if (HudKontrola* h = hudKontrola()) {
    h->PodesiPoene();
    h->PodesiNovcice();
  }
}

}  // namespace bamboo
