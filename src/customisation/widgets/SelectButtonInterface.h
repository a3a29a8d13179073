#pragma once
// The select-or-buy button under the item a customisation screen shows. Each situation of the item
// (selected, locked until a level, buy for coins, delivery timer ...) is one child object of the
// button, child i for situation i, and exactly one of them is shown at a time. The screens decide
// the situation; the button only shows it and writes a level or price into the look that has one.
#include <string>

#include "engine/kernel/Component.h"
#include "engine/kernel/FieldBinder.h"

namespace bamboo {

class TextMesh;

class SelectButtonInterface : public Component {
  BAMBOO_COMPONENT(SelectButtonInterface)
 public:
  enum SelectButtonType : int {
    Selected = 0, LockedUntilLevel, Select, Premium, Buy, LockedPainting, DialyBonus, InstallGame,
    GameStones, Timer, BuyDiamonds, WatchVideo
  };
  // Only the dress-up screen's button has the looks 10 and 11.
  static constexpr const char* kDressUpDugme = "SelectButtonsDressUp";

  TextMesh* lockedUntilText = nullptr;
  TextMesh* priceText = nullptr;
  TextMesh* priceTextDiamonds = nullptr;

  void Bind(FieldBinder& b) override;
  static void RegisterMethods(auto& t) {
    t.Add("Activate", &SelectButtonInterface::ActivateBroj);
    t.Add("SetUnlockAtLevelText", &SelectButtonInterface::SetUnlockAtLevelText);
    t.Add("SetBuyPriceText", &SelectButtonInterface::SetBuyPriceText);
    t.Add("SetBuyPriceTextDiamonds", &SelectButtonInterface::SetBuyPriceTextDiamonds);
  }

  void Activate(SelectButtonType type);
  void ActivateBroj(int type) { Activate(static_cast<SelectButtonType>(type)); }
  void SetUnlockAtLevelText(int lvl);
  void SetBuyPriceText(int price);
  void SetBuyPriceTextDiamonds(int price);
};

}  // namespace bamboo
