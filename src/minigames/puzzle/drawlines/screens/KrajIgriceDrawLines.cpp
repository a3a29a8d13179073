/*
 * Settles a run on its end screen: it locks the pause button, reports the play missions, pays out
 * the coins, keeps the record and clears the run. The payout and the reset work on the same static
 * SelectLevelManualy::run, so the payout has to come first or it would find cleared counters.
 */
#include "minigames/puzzle/drawlines/screens/KrajIgriceDrawLines.h"

#include <algorithm>

#include "core/state/CoinsKontroler.h"
#include "core/state/KeyStore.h"
#include "core/state/Konstante.h"
#include "economy/MisijeGlavnaKontrola.h"
#include "engine/kernel/ComponentRegistry.h"
#include "engine/render/Camera.h"
#include "engine/render/Text.h"
#include "minigames/puzzle/drawlines/run/HudKontrola.h"
#include "minigames/puzzle/drawlines/run/SelectLevelManualy.h"
#include "minigames/puzzle/shell/MiniIgra.h"

namespace bamboo {

BAMBOO_REGISTER_COMPONENT(KrajIgriceDrawLines);

void KrajIgriceDrawLines::Bind(FieldBinder& b) {
  KrajIgrice::Bind(b);
  b("hudCamera", hudCamera)("novcicTxt", novcicTxt)("scoreTxt", scoreTxt)("highscoreTxt", highscoreTxt)("pauseDugme", pauseDugme);
}

Camera* KrajIgriceDrawLines::KameraTapova() { return hudCamera; }

// Works on its arguments alone: 30 coins and 120 points with a video and an old record of 100 give
// 60 and 120; without the video, 30 and 120.
KrajIgriceDrawLines::Isplata KrajIgriceDrawLines::Obracunaj(int koini, int poeni, bool video, int stariRekord) {
  return {video ? koini * 2 : koini, std::max(stariRekord, poeni)};
}

void KrajIgriceDrawLines::PriSvakomPrikazu() {
  // The pause button of the run's HUD (the scene's own HUD gave way to the kept one).
  GameObject* dugme = HudKontrola::hudKontrola() ? HudKontrola::hudKontrola()->pauseDugme : pauseDugme;
  miniigra::DugmeUkljuceno(dugme, false);
  if (MisijeGlavnaKontrola* m = MisijeGlavnaKontrola::kontrolaMisija)
    for (int id : DrawLinesRun::kMisijeIgranja) m->IspunjenZadatak(id, 1, 0);
}

void KrajIgriceDrawLines::IsplatiRun() {
  DrawLinesRun& run = SelectLevelManualy::run;
  const Isplata i = Obracunaj(run.brojOsvojenihNovcica, run.brojOsvojenihPoena, run.odgledaoVideoDrawLines,
                              KeyStore::GetInt(kKljucRekorda, 0));
  // The doubled sum goes back into the run and the flag is cleared, so one video cannot double
  // twice: 30 becomes 60, not 120.
  run.brojOsvojenihNovcica = i.koini;
  run.odgledaoVideoDrawLines = false;
  if (novcicTxt) novcicTxt->text = std::to_string(i.koini);
  if (scoreTxt) scoreTxt->text = std::to_string(run.brojOsvojenihPoena);
  // An equal score writes nothing. The text below reads the record after this write, so a new best
  // shows at once.
  if (KeyStore::GetInt(kKljucRekorda, 0) < run.brojOsvojenihPoena) KeyStore::SetInt(kKljucRekorda, run.brojOsvojenihPoena);
  if (highscoreTxt) highscoreTxt->text = std::to_string(KeyStore::GetInt(kKljucRekorda, 0));
  miniigra::Mostu(engine(), "ScoreZaDrawLines", run.brojOsvojenihPoena);
  // The payout is added to the stored balance; the result goes to both the store and
  // Konstante::brojKoina so that the two agree, and Save follows once the record and the balance
  // are written.
  const int stanje = CoinsKontroler::Credit(KeyStore::GetInt("brojKoina", 0), i.koini);
  KeyStore::SetInt("brojKoina", stanje);
  Konstante::brojKoina = stanje;
  KeyStore::Save();
}

void KrajIgriceDrawLines::ResetujRun(bool restart) {
  SelectLevelManualy::run.Resetuj(true);
  // The HUD outlives the scene, so on a restart its texts must be rewritten or they would still
  // show the old run's points and coins.
  if (restart) HudKontrola::Osvezi();
}

}  // namespace bamboo
