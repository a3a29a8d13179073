#pragma once
// The save-slot controller on the bridge object. For now it keeps the key index: loaded when it is
// created, written back when the game goes to the background and when it quits. The slot files,
// the restore and the auto-save's slot come with the save and load screens.
#include "engine/kernel/Component.h"

namespace bamboo {

class SaveLoadControll : public Component {
  BAMBOO_COMPONENT(SaveLoadControll)

 public:
  static SaveLoadControll* control;

  void Awake() override;
  void OnDestroy() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;

  // The one-time save at the first load of the house.
  void AutoSave();
  // Counts the slot files and copies the headers of slots 1 to `brojSlotova` into the slot keys.
  void PodesiLoadSaveEkranNaPocetku(int brojSlotova);
};

}  // namespace bamboo
