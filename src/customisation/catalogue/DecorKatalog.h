#pragma once
// What the living room's and the bedroom's decoration catalogues share: the categories and their
// elements, ownership and seen flags in the key store, the unlock sources, the new-element count
// on the room's decorate button, the level lists, the state tests of the shown element, the coin
// delivery with its timer and notice, and the purchases the decoration screen runs. Each room
// gives its key words, its room number and its level-list kind; the bedroom, the kitchen and the
// bathroom add a surcharge and the partner apps' elements.
//
// The shown element is the element with `current` set in category `currentCategoryIndex`.
// The catalogue is the one list of the room's elements: the style view on the same object
// (ViewElement) draws them on the room and the decoration screen pages and sells them. Applying a
// style to the room belongs to the view: the purchases ask it by message ("SetActiveDataForCategory").
#include <optional>
#include <string>
#include <vector>

#include "customisation/catalogue/Category.h"
#include "customisation/widgets/DostavaDekoracije.h"
#include "customisation/widgets/TipKovcega.h"
#include "engine/kernel/DateTime.h"
#include "engine/kernel/FieldBinder.h"
#include "pet/level/KatalogNivoa.h"

namespace bamboo {

class DressUpLocalization;
class RoomFinished;

class DecorKatalog : public KatalogNivoa, public DostavaDekoracije, public TipKovcega {
 public:
  static constexpr int kNema = 1000;  // "no such element"
  // Above the pet's level an element costs this much more per missing level, the sum at most kNajvecaCena.
  static constexpr int kDoplataPoNivou = 500;
  static constexpr int kNajvecaCena = 5000;
  // Interface sounds of the purchases.
  static constexpr int kZvukNemaDovoljno = 2, kZvukKupio = 8;

  // What the select button shows after a purchase step.
  enum class Dugme { Isto, Select, Selected, Timer };

  struct Kljucevi {
    const char* bought;      // + category
    const char* tempbought;  // + category
    const char* seen;        // + category
    const char* seen2;       // + category
    const char* active0;     // the applied style of category 0
    const char* isporuka;    // + element index: start of a coin delivery
  };

  int currentCategoryIndex = 0;
  std::vector<Category> catArray;
  GameObject* MainDressUpBadge = nullptr;
  GameObject* newElementsCountBadge = nullptr;
  DressUpLocalization* dressLocalization = nullptr;
  RoomFinished* roomFinished = nullptr;

  virtual const Kljucevi& kljucevi() const = 0;
  virtual int BrojSobe() const = 0;  // for the delivery notice: living room 0, bedroom 3
  virtual TypeOfDressElement VrstaNaListi() const = 0;

  // ---- what differs from room to room besides the keys (the style view asks these too)
  // The element's price grows by kDoplataPoNivou per level the pet is short of it.
  virtual bool ImaDoplatu() const { return false; }
  // Looks named by the element's number (materialID) rather than by the per-surface names.
  virtual bool IzgledPoBroju() const { return false; }
  // Paging's last scan also stops at elements that come from a source other than the level.
  virtual bool PretragaVidiIzvore() const { return false; }
  // Where applying an element of category cat is remembered; empty: that category is not applied.
  virtual std::string KljucPrimenjenog(int cat) const { return cat == 0 ? kljucevi().active0 : ""; }
  // Where the colour chosen for element e of category cat is written; empty: nowhere.
  virtual std::string KljucBoje(int /*cat*/, int /*e*/) const { return ""; }

  void BindKatalog(FieldBinder& b);
  void OnEnable() override;

  // ---- queries
  int getCurrentElementIndex(int cat) const;
  int getActiveElementIndex(int cat) const;
  int getCurrentCategoryIndex() const { return currentCategoryIndex; }
  // Element e of category cat; null outside the catalogue.
  Element* ElementU(int cat, int e);
  const Element* ElementU(int cat, int e) const;
  int BrojElemenata(int cat) const;
  // The indices, in order, of the category's new elements.
  std::vector<int> getUnseenElements(int cat) const;
  int getElementPrice(int cat, int e) const;
  int getCurrentElementPriceDimonds() const;
  int getCurrentElementUnlockLvl() const;
  std::string GetElementName(int cat, int e) const;
  std::string GetCurrentElementName() const;
  void ChangeLanguage(const std::vector<std::string>& items, const std::vector<float>& size);
  int VratiTipKovcega() override;
  TypeOfDressElement ReturnGlobalType(int /*cat*/) const { return VrstaNaListi(); }
  std::vector<LevelElement> ReturnElementsOnLevel(int level) const override;
  std::vector<int> GetCategoryIndecesAndElementsNumberForUnseenElements() const;
  int CountNewElements() const override;
  static bool JeNovo(const Element& e, int level);

  // ---- changes
  void SetNewElementsBadgeMainInterface();
  void SetItemsUnlocked(int kojiDan) override;
  void SetCurrentElementBought();
  void UnlockElement(int cat, int e);
  void GetNotSeenObj();
  void GetBoughtElements();
  void SetNotSeenObj();
  void SetBoughtElements();
  void SetOnEnd();
  void SetActiveProp(int cat, int e);
  // The applied style from the key store (the data's default when none is stored or the stored
  // number is no style); the style view on the same object draws it on the room.
  void GetActiveData();
  // The style GetActiveData restores: the stored one, or the data's default.
  int IndeksPrimenjenog() const;
  // Teaser flags: the element after an applied or seen one may be shown by paging. Only ever set.
  void SetItemsVisible() { PostaviTeasere(catArray); }
  static void PostaviTeasere(std::vector<Category>& kategorije);
  void ResetElements() {}
  void SetElementNames() {}
  virtual void ResetOtherElements(int /*cat*/) {}

  // ---- state tests on the shown element
  bool IsCurrentElementSelected() const;
  bool IsCurrentElementLocked() const;
  bool IsCurrentElementSelect() const;
  bool IsCurrentElementForDialyBonus() const;
  bool IsCurrentElementForStones() const;
  bool IsCurrentElementForInstallGame() const;
  bool IsCurrentElementPremium() const;
  bool IsCurrentElementBuyable() const;
  bool IsCurrentElementTempBought() const;

  // ---- prices and deliveries
  // With the surcharge when the room has one.
  int getCurrentElementPrice() const;
  // The price of an element of level `nivoElementa` at pet level `nivo`, surcharged.
  static int CenaSaDoplatom(int cena, int nivoElementa, int nivo);
  double GetFullTime() override;
  double GetRemainingTime() override;
  bool GetRemainingTime2(int i) const;
  float GetRemainingTime3(int i) const;
  void setDiamondPrice(int price) override;
  std::string KljucIsporuke(int i) const;

  // ---- purchases of the shown element
  void SetCurrentElementTempBought();
  void CheckIfTimeIsUp();
  // The select button in state Buy: coins, or the exchange offer when they are short.
  Dugme KupiZaKoine();
  // The select button in state Timer: the delivery ends at once for diamonds.
  Dugme ZavrsiZaDijamante();
  // The exchange dialog's buy button: the coins the player has, and diamonds for the ones missing.
  // The balances are tested again and only the price is taken: the coins up to the price, and no
  // more diamonds than the dialog showed. When they no longer cover it nothing is taken and the
  // not-enough-coins dialog opens.
  Dugme BuyItem();
  // The delivery ended while the element is shown.
  Dugme IstekloVremeOtkljucajItem();
  // Buying at once, the element applied.
  Dugme KupiItemSkuplje();
  // The diamonds asked for missing coins: one up to 50 coins, else coins / 50 rounded half to even.
  static int DijamantiZaKoine(int faliKoina);
  // Makes style e of category 0 the shown element (scripts and the decoration screen) and has the
  // style view beside the catalogue preview it; a number outside the category is logged and ignored.
  void PokaziStil(int e);
  // Grants the partner apps' elements when their apps are on the device (only with the bridge).
  void CheckIfExternalGamesInstalled();

 // The shown element; null when the current category has none.
  const Element* Prikazan() const;
  Element* Prikazan();
  int Nivo() const;

 protected:
  const Element* Stil(int i) const;
  bool NivoDostignut(const Element& e) const { return e.unlockAtLvl != 0 && Nivo() >= e.unlockAtLvl; }
  // The bedroom delivers at once when bought outright; the living room starts the delivery.
  virtual bool IsporukaPriKupoviniOdmah() const { return true; }
  void Primeni();
  void KontrolaProtoka(const char* metoda) const;
  void Zvuk(int n) const;
  void Potrosi(int koina, int dijamanata) const;
  // Stores what was bought, then pays: both in one commit of the store.
  void Plati(int koina, int dijamanata);
  std::optional<DateTime> PocetakIsporuke(int i) const;
  double Ostalo(int i, const Element& stil) const;
  DateTime Sada() const;

  template <class T>
  static void RegisterKatalog(auto& t) {
    t.Add("SetNewElementsBadgeMainInterface", &T::SetNewElementsBadgeMainInterface);
    t.Add("SetItemsUnlocked", &T::SetItemsUnlocked);
    t.Add("SetOnEnd", &T::SetOnEnd);
    t.Add("SetCurrentElementBought", &T::SetCurrentElementBought);
    t.Add("SetCurrentElementTempBought", &T::SetCurrentElementTempBought);
    t.Add("CheckIfTimeIsUp", &T::CheckIfTimeIsUp);
    t.Add("GetNotSeenObj", &T::GetNotSeenObj);
    t.Add("GetBoughtElements", &T::GetBoughtElements);
    t.Add("SetNotSeenObj", &T::SetNotSeenObj);
    t.Add("SetBoughtElements", &T::SetBoughtElements);
    t.Add("setDiamondPrice", &T::setDiamondPrice);
    t.Add("ResetElements", &T::ResetElements);
    t.Add("SetElementNames", &T::SetElementNames);
    t.Add("ResetOtherElements", &T::ResetOtherElements);
    t.Add("PokaziStil", &T::PokaziStil);
    t.Add("SetItemsVisible", &T::SetItemsVisible);
    t.Add("KupiZaKoine", &T::KupiZaKoine);
    t.Add("ZavrsiZaDijamante", &T::ZavrsiZaDijamante);
    t.Add("BuyItem", &T::BuyItem);
    t.Add("KupiItemSkuplje", &T::KupiItemSkuplje);
    t.Add("IstekloVremeOtkljucajItem", &T::IstekloVremeOtkljucajItem);
  }

 private:
  void CitajNiz(const char* rec, bool Element::*polje);
  void PisiNiz(const char* rec, bool Element::*polje) const;
};

}  // namespace bamboo
