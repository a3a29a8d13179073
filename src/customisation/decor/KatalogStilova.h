#pragma once
// A room's decoration catalogue as its styles and its decoration screen read it: categories of
// elements, each element's ownership and seen flags, unlock source, price and level, and what a
// room style shows (the looks of the room's surfaces by name in the style folders, and the objects
// switched on with it). The rules that pick the select button's state and the paging steps work
// on the element shown now: the `current` one of the category `currentCategoryIndex`.
#include <string>
#include <vector>

#include "engine/kernel/FieldBinder.h"

namespace bamboo {

struct TilingStila {
  int xTiling = 1;
  int yTiling = 1;
  std::string pathToResource;
  void Bind(FieldBinder& b) { b("xTiling", xTiling)("yTiling", yTiling)("pathToResource", pathToResource); }
};

struct DecorElement {
  std::string elementName;
  bool unlocked = false, bought = false, temp_bought = false, seen = false, seen2 = false;
  bool boolNew = false, active = false, current = false, premium = false, showNext = false;
  int tipOtklj = 0;     // the unlock source (the shared day/source numbering)
  int unlockAtLvl = 1;  // 0: not reachable by level
  int price = 0;
  int diamonds = 0;
  float timeForUnlock = 0;
  std::string ZidTextureName, PodTextureName, TepihTextureName;  // living room
  int materialID = 0;                                           // bedroom: one number, two folders
  std::vector<TilingStila> materialElements;
  std::vector<std::string> Objects;  // names of the objects shown with this style ("" skipped)
  int currentColorIndex = 0, defaultColorIndex = 0;
  int localizationIndex = 0;
  float localizationSize = 1;

  void Bind(FieldBinder& b) {
    b("elementName", elementName)("unlocked", unlocked)("bought", bought)("temp_bought", temp_bought);
    b("seen", seen)("seen2", seen2)("boolNew", boolNew)("active", active)("current", current);
    b("premium", premium)("showNext", showNext)("tipOtklj", tipOtklj)("unlockAtLvl", unlockAtLvl);
    b("price", price)("diamonds", diamonds)("timeForUnlock", timeForUnlock);
    b("ZidTextureName", ZidTextureName)("PodTextureName", PodTextureName)("TepihTextureName", TepihTextureName);
    b("materialID", materialID)("materialElements", materialElements)("Objects", Objects);
    b("currentColorIndex", currentColorIndex)("defaultColorIndex", defaultColorIndex);
    b("localizationIndex", localizationIndex)("localizationSize", localizationSize);
  }
};

struct DecorKategorija {
  std::string categoryName;
  int categoryType = 0;
  std::vector<DecorElement> elements;
  void Bind(FieldBinder& b) { b("categoryName", categoryName)("categoryType", categoryType)("elements", elements); }
};

class KatalogStilova {
 public:
  static constexpr int kTipUpgrade = 5;
  static constexpr int kNema = 1000;  // "no such element" of the index queries
  // Unlock sources.
  static constexpr int kDay5 = 1, kDay30 = 6, kChest1 = 7, kChest3 = 9, kColecctStones = 10;
  static constexpr int kInstallGame1 = 11, kInstallGame2 = 12, kSticker1 = 13, kSticker5 = 17;

  std::vector<DecorKategorija> catArray;
  int currentCategoryIndex = 0;

  bool Postoji(int cat, int e) const;
  DecorElement* Element(int cat, int e);
  const DecorElement* Element(int cat, int e) const;
  int BrojElemenata(int cat) const;
  int getCurrentElementIndex(int cat) const;
  int getActiveElementIndex(int cat) const;
  // The element shown now; null when the current category has no current element.
  DecorElement* Prikazan();
  const DecorElement* Prikazan() const;

  // New: just available and never shown, or delivered and not shown since.
  static bool JeNov(const DecorElement& e, int level);
  std::vector<int> getUnseenElements(int cat, int level) const;
  int BrojNovih(int cat, int level) const;

  // The state tests on the shown element (false when nothing is shown).
  bool IsCurrentElementSelected() const;
  bool IsCurrentElementLocked(int level) const;
  bool IsCurrentElementSelect(int level) const;
  bool IsCurrentElementForDialyBonus() const;
  bool IsCurrentElementForStones() const;
  bool IsCurrentElementForInstallGame() const;
  bool IsCurrentElementPremium() const;
  bool IsCurrentElementBuyable(int level) const;
  bool IsCurrentElementTempBought(int level) const;
};

}  // namespace bamboo
