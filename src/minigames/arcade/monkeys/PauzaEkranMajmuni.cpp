/*
 * Ties the shared pause screen to the monkeys game through the static flags of kontrolaMajmuni.
 * PriPrikazu raises pauza, which halts the launcher and the monkeys, and UgasiPauzu lowers it and
 * gives back what was silenced. Restartuj and Izadji mark that the scene is being left before the
 * base acts, so PriSkrivanju then does not resume the game.
 */
#include "minigames/arcade/monkeys/PauzaEkranMajmuni.h"

#include "engine/kernel/ComponentRegistry.h"
#include "engine/kernel/Engine.h"
#include "minigames/arcade/monkeys/kontrolaEkrana.h"
#include "minigames/arcade/monkeys/kontrolaMajmuni.h"
#include "minigames/arcade/monkeys/kontrolaZvukaMajmuni.h"

namespace bamboo {

BAMBOO_REGISTER_COMPONENT(PauzaEkranMajmuni);

void PauzaEkranMajmuni::Bind(FieldBinder& b) {
  PauseScript::Bind(b);
  b("upaliEkran", upaliEkran)("zvuci", zvuci)("shakeEfekat", shakeEfekat);
}

void PauzaEkranMajmuni::PriPrikazu() {
  PauseScript::PriPrikazu();
  if (shakeEfekat) shakeEfekat->SetActive(false);
  if (zvuci) {
    zvuci->PuzirajLoop(kontrolaZvukaMajmuni::kMuzika);
    zvuci->ZaustaviZvuk(kontrolaZvukaMajmuni::kBombaCeka);
  }
  kontrolaMajmuni::pauza = true;
}

void PauzaEkranMajmuni::PriSkrivanju() {
  // Leaving the scene from here closes nothing: the play screen stays as it is.
  if (odlazi_ || kontrolaMajmuni::restart || !kontrolaMajmuni::pauza) return;
  UgasiPauzu();
}

void PauzaEkranMajmuni::UgasiPauzu() {
  // Cleared first: showing the play screen below switches the other screens off, and a hide that
  // reaches PriSkrivanju then returns early instead of calling back here.
  kontrolaMajmuni::pauza = false;
  const bool bomba = kontrolaMajmuni::igra.aktivnaBomba && !kontrolaMajmuni::igra.krajIgre;
  if (zvuci) {
    zvuci->PustiLoop(kontrolaZvukaMajmuni::kMuzika);
    if (bomba) zvuci->PustiZvuk(kontrolaZvukaMajmuni::kBombaCeka);
  }
  if (upaliEkran) upaliEkran->UpaliEkran(kontrolaEkrana::kIgra);
  if (bomba && shakeEfekat) shakeEfekat->SetActive(true);
}

void PauzaEkranMajmuni::Restartuj() {
  kontrolaMajmuni::restart = true;
  PauseScript::Restartuj();
}

void PauzaEkranMajmuni::Izadji() {
  odlazi_ = true;
  PauseScript::Izadji();
}

}  // namespace bamboo
