/*
 * Steers the end of a run between three screens, with the level manager's CoinsWon as the shared
 * count. OnEnable picks the first screen from it; the finished-video message changes it, pays the
 * wallet and moves on.
 */
#include "minigames/arcade/match3/screens/MenuFailedScript.h"

#include "engine/render/Text.h"
#include "core/state/CoinsKontroler.h"
#include "core/state/KeyStore.h"
#include "core/state/Konstante.h"
#include "engine/kernel/ComponentRegistry.h"
#include "engine/kernel/GameObject.h"
#include "engine/kernel/Log.h"
#include "minigames/arcade/match3/model/LevelManager.h"

namespace bamboo::match3 {

BAMBOO_REGISTER_COMPONENT(MenuFailedScript);

int MenuFailedScript::CoinsWon() { return LevelManager::THIS ? LevelManager::THIS->CoinsWon : 0; }

void MenuFailedScript::SetCoinsWon(int coins) {
  if (LevelManager::THIS) LevelManager::THIS->CoinsWon = coins;
}

void MenuFailedScript::Prikazi(GameObject* ekran) {
  // The others go off before the chosen one comes on; a null ekran leaves all three hidden.
  for (GameObject* o : {krajEkran, doubleCoinsEkran, doubleCoinsEkran2})
    if (o && o != ekran) o->SetActive(false);
  if (ekran) ekran->SetActive(true);
}

void MenuFailedScript::OnEnable() {
  Prikazi(CoinsWon() != 0 && Konstante::imaVideoReklame ? doubleCoinsEkran : krajEkran);
}

void MenuFailedScript::OdgledaoVideoConncet() {
  const int doubled = CoinsWon() * 2;
  SetCoinsWon(doubled);
  // Halving gives back the run's own amount: 40 coins become 80 in CoinsWon, but 40 are credited
  // here.
  KeyStore::SetInt("brojKoina", CoinsKontroler::Credit(KeyStore::GetInt("brojKoina"), doubled / 2));
  Log::Info(Log::Cat("connect three: the video doubled the run's coins to ", doubled));
  Prikazi(krajEkran);
}

}  // namespace bamboo::match3
