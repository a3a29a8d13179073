#include "core/state/SaveLoadControll.h"

#include "core/state/KeyStore.h"
#include "engine/kernel/ComponentRegistry.h"
#include "engine/kernel/Engine.h"
#include "engine/kernel/Log.h"

namespace bamboo {

BAMBOO_REGISTER_COMPONENT(SaveLoadControll);

SaveLoadControll* SaveLoadControll::control = nullptr;

void SaveLoadControll::Awake() {
  KeyStore::UcitajListu();
  if (control && control != this) {
    // The entry scene was loaded again: the bridge that came with it goes.
    engine().Destroy(gameObject());
    return;
  }
  control = this;
}

void SaveLoadControll::OnDestroy() {
  if (control == this) control = nullptr;
}

void SaveLoadControll::OnApplicationPause(bool paused) {
  if (paused) KeyStore::SacuvajListuNaPauzi();
}

void SaveLoadControll::OnApplicationQuit() {
  KeyStore::SacuvajCeluListu();
  KeyStore::Save();
}

void SaveLoadControll::AutoSave() { Log::Info("AutoSave: the save slots are not in the game yet"); }

void SaveLoadControll::PodesiLoadSaveEkranNaPocetku(int brojSlotova) {
  Log::Info("PodesiLoadSaveEkranNaPocetku " + std::to_string(brojSlotova) + ": the save slots are not in the game yet");
}

}  // namespace bamboo
