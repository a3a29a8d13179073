/*
 * Shows and pays out a finished monkeys game from the shared static kontrolaMajmuni::igra. The
 * base class drives it through the overridden hooks. The krajIgre flag is set at each showing and
 * cleared when the screen is disabled.
 */
#include "minigames/arcade/monkeys/KrajIgreEkran.h"

#include <algorithm>

#include "core/state/CoinsKontroler.h"
#include "core/state/KeyStore.h"
#include "core/state/Konstante.h"
#include "engine/kernel/ComponentRegistry.h"
#include "engine/kernel/Engine.h"
#include "engine/render/Text.h"
#include "minigames/arcade/monkeys/kontrolaMajmuni.h"
#include "minigames/puzzle/shell/MiniIgra.h"

namespace bamboo {

BAMBOO_REGISTER_COMPONENT(KrajIgreEkran);

void KrajIgreEkran::Bind(FieldBinder& b) {
  KrajIgrice::Bind(b);
  b("lastScoreTXT", lastScoreTXT)("highScoreTXT", highScoreTXT)("CoinsScoreTXT", CoinsScoreTXT);
}

// While the flag is set, MajmuniIgra::Zavrsi refuses to run and Uspori may slow the launcher.
void KrajIgreEkran::PriSvakomPrikazu() { kontrolaMajmuni::igra.krajIgre = true; }

void KrajIgreEkran::OnDisable() { kontrolaMajmuni::igra.krajIgre = false; }

void KrajIgreEkran::IsplatiRun() {
  const MajmuniIgra& igra = kontrolaMajmuni::igra;
  // With 40 stored, a score of 55 is saved, shown as the best and reported; a score of 30 leaves
  // 40, and 40 is what the bridge gets.
  const int rekord = std::max(KeyStore::GetInt(kKljucRekorda, 0), igra.scoreBroj);
  if (igra.scoreBroj > KeyStore::GetInt(kKljucRekorda, 0)) KeyStore::SetInt(kKljucRekorda, igra.scoreBroj);
  if (lastScoreTXT) lastScoreTXT->text = std::to_string(igra.scoreBroj) + " PT";
  if (highScoreTXT) highScoreTXT->text = std::to_string(rekord) + " PT";
  if (CoinsScoreTXT) CoinsScoreTXT->text = std::to_string(igra.coinsBroj);
  const int stanje = CoinsKontroler::Credit(KeyStore::GetInt("brojKoina", 0), igra.coinsBroj);
  KeyStore::SetInt("brojKoina", stanje);
  // Keeps the in-memory balance equal to the one just stored.
  Konstante::brojKoina = stanje;
  KeyStore::Save();
  miniigra::Mostu(engine(), "ScoreZaMajmune", rekord);
}

void KrajIgreEkran::ResetujRun(bool restart) { kontrolaMajmuni::restart = restart; }

}  // namespace bamboo
