#pragma once
// What a level-up pays and shows: coins and diamonds by level from fixed tables, and one sticker
// bag, paid when the level-up window opens ("SetNewLevelUpDrop"), which also fills the window's
// reward slots with the items that have just become available in the catalogues (an icon and a
// name each). After a rewarded video the same coins and diamonds are paid once more
// ("DoubleReward"). It also unlocks the catalogue items of bought chests and counts the unseen new
// items for the host's badge.
//
// One instance per house scene, on the object "ItemsContoller" (so spelled). The wallet, the
// screen flow and the catalogues are reached by message or looked up; none is required.
#include <string>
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
  GameObject* kontrolaProtoka = nullptr;  // the screen flow (the sticker bag, the doubled-reward dialog)
  // The reward slots of the level-up window: the slot objects, their icon holders and their texts.
  std::vector<GameObject*> dugmici, slike, tekstovi;
  // One drawing per icon number; a slot shows a copy of the one its item's kind names.
  std::vector<GameObject*> ikonice;
  GameObject* kolicinaNovcicaKojaSeDodajeTextNajnovijiLvlUp = nullptr;
  GameObject* kolicinaDijamanataKojaSeDodajeTextNajnovijiLvlUp = nullptr;

  void Bind(FieldBinder& b) override;
  static void RegisterMethods(auto& t);

  void Start() override;
  void OnDisable() override;
  void OnApplicationPause(bool paused) override;

  // The payout of reaching `level` (level 1 is the tables' first entry).
  static int DodajKoine(int level);
  static int DodajDijamente(int level);
  // The icon a kind of item shows in a slot.
  static int ChangeTypeToIconIndex(TypeOfDressElement kind);
  // A slot text of a long name, broken once into two lines in the language `jezik`.
  static std::string SrediTekst(const std::string& tekst, const std::string& jezik);

  // The items that unlock exactly at `level`, from every catalogue in the house, in the order
  // living room, kitchen, bathroom, bedroom, pet's looks, coloring books and game stones, foods.
  std::vector<LevelElement> CheckAllElementsOnLevel(int level) const;
  // Fills the slots with the current level's items and pays its reward: one sticker bag, its
  // diamonds and its coins.
  void SetNewLevelUpDrop();
  // The current level's coins and diamonds once more, after a rewarded video; the doubled-reward
  // dialog shows the two payouts together.
  void DoubleReward();
  // Every room and look catalogue marks bought the items a chest of this kind unlocks.
  void UnlockBoughtItems(int kind);
  // The chests bought before this house started.
  void ProveriZaSvakiSlucaj();
  // Unopened sticker bags and unseen new items, handed to the host's badge.
  void PrebrojNevidjeneStvari();
  // Sound sequences for the level-up animation.
  void PustiZvukeLevelUp(bool third);
  void PustiZvukeLevelUpMax();
  // A sound sequence of the level-up screens: each step waits its seconds, then plays its sound
  // through the house sound table (no sound for -1).
  struct KorakZvuka {
    double posle;
    int zvuk;
  };
  static Routine NizZvukova(Engine& engine, std::vector<KorakZvuka> koraci);

 private:
  // The name shown for one item in a slot.
  std::string TekstStavke(const LevelElement& e) const;
  void PopuniSlot(size_t i, const LevelElement& e);
};

void ItemsControllScript::RegisterMethods(auto& t) {
  using I = ItemsControllScript;
  t.Add("SetNewLevelUpDrop", &I::SetNewLevelUpDrop);
  t.Add("DoubleReward", &I::DoubleReward);
  t.Add("UnlockBoughtItems", &I::UnlockBoughtItems);
  t.Add("PrebrojNevidjeneStvari", &I::PrebrojNevidjeneStvari);
  t.Add("PustiZvukeLevelUp", &I::PustiZvukeLevelUp);
  t.Add("PustiZvukeLevelUpMax", &I::PustiZvukeLevelUpMax);
}

}  // namespace bamboo
