/*
 * Drives a board's clock and ends the board when time runs out. OnEnable enters the board into the
 * countdown, Update advances it by the frame time and passes on the starting touch, and KrajIgre
 * does the time-out work that OnDisable partly undoes. The seconds and the running flag sit in the
 * static run and so pass from board to board, while the countdown object and the bar value belong
 * to this component.
 */
#include "minigames/puzzle/drawlines/run/NoviTajmer.h"

#include "engine/audio/AudioSource.h"
#include "engine/input/Input.h"
#include "engine/kernel/ComponentRegistry.h"
#include "engine/kernel/Engine.h"
#include "engine/render/Text.h"
#include "minigames/puzzle/drawlines/board/GameManager.h"
#include "minigames/puzzle/drawlines/run/HudKontrola.h"
#include "minigames/puzzle/drawlines/run/SelectLevelManualy.h"

namespace bamboo {

BAMBOO_REGISTER_COMPONENT(NoviTajmer);

void NoviTajmer::Bind(FieldBinder& b) {
  b("pocetniObjekat", pocetniObjekat)("poginuoJeFinal", poginuoJeFinal)("krajEkran", krajEkran)("hudCeo", hudCeo);
  b("poginuoZvuk", poginuoZvuk)("revievEkran", revievEkran);
}

void NoviTajmer::Prikazi(float traka) {
  if (GameObject* t = engine().Find(kTraka)) t->transform().setLocalScale({traka, 1, 1});
  if (GameObject* t = engine().Find(kTekst))
    if (auto* m = t->GetComponent<TextMesh>())
      m->text = std::to_string(DrawLinesCountdown::Prikaz(SelectLevelManualy::run.sekundeDoKraja));
}

void NoviTajmer::OnEnable() {
  DrawLinesRun& run = SelectLevelManualy::run;
  // Comes before Prikazi, which draws traka_ and the run's seconds; the other way round the
  // display would show the values from before this board.
  sat_.Prikazan(run, traka_);
  // The start card waits only for the first board of a run.
  sat_.cekaDodir = !run.tajmerUpaljen;
  if (pocetniObjekat && run.tajmerUpaljen) pocetniObjekat->SetActive(false);
  Prikazi(traka_);
}

void NoviTajmer::Update() {
  DrawLinesRun& run = SelectLevelManualy::run;
  // A press counts only while the start card is up, so later presses on the board never reach the
  // countdown as a touch.
  const bool dodir = Input::Of(engine()).GetMouseButtonDown(0) && pocetniObjekat && pocetniObjekat->activeSelf();
  if (dodir) pocetniObjekat->SetActive(false);
  const bool isteklo = sat_.Korak(run, static_cast<float>(time().deltaTime()), dodir, traka_);
  // After the time-out the bar and the seconds stay as they are.
  if (run.tajmerUpaljen && (isteklo || !sat_.poginuoJeFinal())) Prikazi(traka_);
  if (isteklo) {
    poginuoJeFinal = true;
    KrajIgre();
  }
}

void NoviTajmer::KrajIgre() {
  GameManager::isRunning = false;
  // The registered HUD goes first, since a later board's own HUD destroys itself in Awake; hudCeo
  // serves only when none is registered.
  GameObject* hud = HudKontrola::hudKontrola() ? HudKontrola::hudKontrola()->gameObject() : hudCeo;
  if (hud) {
    hud->SetActive(false);
    // OnDisable uses this only as a mark that a HUD was hidden; the object it shows is the
    // registered HUD.
    sakrivenHud_ = hud;
  }
  if (poginuoZvuk && poginuoZvuk->isActiveAndEnabled()) poginuoZvuk->Play();
  if (krajEkran) krajEkran->SetActive(true);
}

void NoviTajmer::OnDisable() {
  // The HUD hidden at time-out comes back; the kept HUD is the one of the run.
  if (!sakrivenHud_) return;
  if (HudKontrola* h = HudKontrola::hudKontrola()) h->gameObject()->SetActive(true);
  sakrivenHud_ = nullptr;
}

}  // namespace bamboo
