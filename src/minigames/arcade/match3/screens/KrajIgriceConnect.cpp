/*
 * Fills the end screen's texts and settles the record from the static LevelManager::GlobalScore.
 * That score belongs to no object, so it is put back to 0 both in the reset hook and when the
 * screen is disabled.
 */
#include "minigames/arcade/match3/screens/KrajIgriceConnect.h"

#include <string>

#include "core/state/KeyStore.h"
#include "engine/kernel/ComponentRegistry.h"
#include "engine/render/Text.h"
#include "minigames/arcade/match3/model/LevelManager.h"
#include "minigames/arcade/match3/screens/MenuFailedScript.h"
#include "minigames/puzzle/shell/MiniIgra.h"

namespace bamboo::match3 {

BAMBOO_REGISTER_COMPONENT(KrajIgriceConnect);

void KrajIgriceConnect::Bind(FieldBinder& b) {
  KrajIgrice::Bind(b);
  b("brojKoina", brojKoina)("score", score)("highScore", highScore);
}

void KrajIgriceConnect::PriSvakomPrikazu() {
  const int global = LevelManager::GlobalScore;
  if (brojKoina) brojKoina->text = std::to_string(MenuFailedScript::CoinsWon());
  if (score) score->text = std::to_string(global);
  // The old record is read before the write: 300 stored and 450 scored stores and shows 450, while
  // 200 scored writes nothing and shows 300.
  const int stari = KeyStore::GetInt(kKljucRekorda, 0);
  if (stari < global) KeyStore::SetInt(kKljucRekorda, global);
  if (highScore) highScore->text = std::to_string(NoviRekord(stari, global));
  miniigra::Mostu(engine(), "ScoreZaConnect", global);
}

void KrajIgriceConnect::ResetujRun(bool) { LevelManager::GlobalScore = 0; }

// PriSvakomPrikazu must have read the score before this runs.
void KrajIgriceConnect::OnDisable() { LevelManager::GlobalScore = 0; }

}  // namespace bamboo::match3
