#pragma once
// What a level-up pays: coins and diamonds by level from fixed tables, and one sticker bag, paid
// when the level-up window opens ("SetNewLevelUpDrop"). The items a level unlocks come from the
// catalogues; until a catalogue is in the house it answers with no items.
//
// One instance per house scene, on the object "ItemsContoller" (so spelled). The wallet and the
// screen flow are reached by message name and are optional.
#include <vector>

#include "engine/kernel/Component.h"
#include "engine/kernel/FieldBinder.h"
#include "pet/level/LevelElement.h"

namespace bamboo {

class ItemsControllScript : public Component {
  BAMBOO_COMPONENT(ItemsControllScript)
 public:
  static constexpr const char* kObjectName = "ItemsContoller";
  static constexpr int kBrojNivoaUTabeli = 29;
  static constexpr int kKoiniPosleTabele = 350;
  static constexpr int kDijamantiPosleTabele = 20;

  GameObject* coinsKontroler = nullptr;   // the wallet
  GameObject* kontrolaProtoka = nullptr;  // the screen flow (the sticker bag)

  void Bind(FieldBinder& b) override;
  static void RegisterMethods(auto& t);

  // The payout of reaching `level` (level 1 is the tables' first entry).
  static int DodajKoine(int level);
  static int DodajDijamente(int level);
  // The items that unlock exactly at `level`, from every catalogue in the house.
  std::vector<LevelElement> CheckAllElementsOnLevel(int level) const;
  // Pays the reward of the current level: one sticker bag, its diamonds and its coins.
  void SetNewLevelUpDrop();
};

void ItemsControllScript::RegisterMethods(auto& t) {
  t.Add("SetNewLevelUpDrop", &ItemsControllScript::SetNewLevelUpDrop);
}

}  // namespace bamboo
