#pragma once
// The pet's wardrobe: seven categories of looks (0 eyes, 1 fur, 2 costumes, 3 outfits, 4 glasses,
// 5 hats and hair, 6 face paint), what the player owns, has seen, has on view and wears, what the
// select button of the dress-up screen offers for the element on view and what it costs, and the
// rule that a costume replaces outfit, glasses and hat. Ownership, seen marks and the worn look live
// in the key store ("boughtCharacter"+c, "characterSeen"+c, "characterActive"+c).
//
// "The element on view" is the element with `current` set in category `currentCategoryIndex`.
// Putting looks on the model is OdevanjeModela's work (on the same data); a model that only shows a
// look (a friend's pet, a chest card) uses the direct dressing operations (PodesiKostime ...).
//
// Operations of two or three numbers are also callable by message with one string argument,
// "category,element" (ColorElement: "category,element,colour").
#include <string>
#include <utility>
#include <vector>

#include "customisation/dress/BojeMaterijala.h"
#include "customisation/dress/Category.h"
#include "customisation/dress/ColoringPalette.h"
#include "customisation/dress/Element.h"
#include "customisation/widgets/TipKovcega.h"
#include "engine/kernel/FieldBinder.h"
#include "pet/level/KatalogNivoa.h"
#include "pet/needs/NeVidjeniElementi.h"

namespace bamboo {

class DressUpLocalization;
class Slajder_i_Kliker;

class DressCharacter : public KatalogNivoa, public TipKovcega, public NeVidjeniElementi {
  BAMBOO_COMPONENT(DressCharacter)
 public:
  using Category = dress::Category;
  using Element = dress::Element;
  using ColoringPalette = dress::ColoringPalette;

  static constexpr int kNema = 1000;  // "nothing marked" in categories 0 to 2
  static constexpr int kBrojKategorija = 7;
  enum Kategorija : int { Oci = 0, Krzno = 1, Kostimi = 2, Outfiti = 3, Naocare = 4, Kape = 5, FacePaint = 6 };

  // Look tables by resource folder ("Avatar/Eyes/" -> resources/Avatar/Eyes.json).
  std::string pathToResourcesEyes = "Avatar/Eyes/";
  std::string pathToResourcesFursGlava = "Avatar/Skinovi/Head/";
  std::string pathToResourcesFursGlavaAdult = "Avatar/Skinovi/HeadAdult/";
  std::string pathToResourcesFursTelo = "Avatar/Skinovi/Baby/";
  std::string pathToResourcesFursTeloAdult = "Avatar/Skinovi/Adult/";
  std::string pathToResourcesHair = "Avatar/Kose/";
  std::string pathToResourcesFacePaint = "Avatar/FacePaint/";
  std::string pathToResourcesOutFits = "Avatar/Outfiti/";
  std::string pathToResourcesCostumes = "Avatar/Kostimi/";
  // Materials: the sprites that wear the eye colour, the body fur and the head fur.
  std::vector<GameObject*> eyesMat, avatarMatTelo, avatarMatGlava;

  int currentCategoryIndex = 0;
  bool costumeSelected = false;  // costume mode: a costume preview shows only while it is set
  std::vector<Category> catArray;
  std::vector<ColoringPalette> palette;
  bool showNumber = true;
  // False on a model that only shows a look (a friend's pet, a chest card): it loads nothing from
  // the key store, writes nothing to it and adds nothing to the level lists and chests.
  bool WorkOnEnable = true;
  GameObject* MainDressUpBadge = nullptr;
  GameObject* newElementsCountBadge = nullptr;  // holds the badge's text
  DressUpLocalization* dressLocalization = nullptr;
  Slajder_i_Kliker* slajder = nullptr;
  std::vector<GameObject*> facePaintMat;
  GameObject* projektorFacePaint = nullptr;  // on only while a face paint other than 0 shows
  bool testUnlock = false;
  GameObject* veciDefaultOutfit = nullptr;

  void Bind(FieldBinder& b) override;
  static void RegisterMethods(auto& t) {
    t.Add("ViewElement", &DressCharacter::ViewElementPoruka);
    t.Add("SetActiveProp", &DressCharacter::SetActivePropPoruka);
    t.Add("SetElement", &DressCharacter::SetElementPoruka);
    t.Add("UnlockElement", &DressCharacter::UnlockElementPoruka);
    t.Add("ColorElement", &DressCharacter::ColorElementPoruka);
    t.Add("PrikaziSamoJedanElement", &DressCharacter::PrikaziSamoJedanElementPoruka);
    t.Add("SetActiveDataForCategory", &DressCharacter::SetActiveDataForCategory);
    t.Add("ViewNextElement", &DressCharacter::ViewNextElement);
    t.Add("ViewPrevElement", &DressCharacter::ViewPrevElement);
    t.Add("ViewNextUnseenElement", &DressCharacter::ViewNextUnseenElement);
    t.Add("ViewNextNewElement", &DressCharacter::ViewNextNewElement);
    t.Add("SetNewElementsBadgeMainInterface", &DressCharacter::SetNewElementsBadgeMainInterface);
    t.Add("SetCurrentElementBought", &DressCharacter::SetCurrentElementBought);
    t.Add("setCurrentElementUnlockedNow", &DressCharacter::setCurrentElementUnlockedNow);
    t.Add("SetItemsUnlocked", &DressCharacter::SetItemsUnlocked);
    t.Add("SetBoughtElements", &DressCharacter::SetBoughtElements);
    t.Add("GetBoughtElements", &DressCharacter::GetBoughtElements);
    t.Add("SetNotSeenObj", &DressCharacter::SetNotSeenObj);
    t.Add("GetNotSeenObj", &DressCharacter::GetNotSeenObj);
    t.Add("GetActiveData", &DressCharacter::GetActiveData);
    t.Add("ResetCategory", &DressCharacter::ResetCategory);
    t.Add("SetOnEnd", &DressCharacter::SetOnEnd);
    t.Add("CheckIfExternalGamesInstalled", &DressCharacter::CheckIfExternalGamesInstalled);
    t.Add("PodesiCostumesSelectedBool", &DressCharacter::PodesiCostumesSelectedBool);
    t.Add("ResetujNaAktivneMaterijale", &DressCharacter::ResetujNaAktivneMaterijale);
    t.Add("ResetOtherParts", &DressCharacter::ResetOtherParts);
    t.Add("DisableAllEllements", &DressCharacter::DisableAllEllements);
    t.Add("VratiPrethodneNaocareOutFiteKape", &DressCharacter::VratiPrethodneNaocareOutFiteKape);
    t.Add("PodesiOci", &DressCharacter::PodesiOci);
    t.Add("PodesiKrzna", &DressCharacter::PodesiKrzna);
    t.Add("PodesiKostime", &DressCharacter::PodesiKostime);
    t.Add("PodesiOutFite", &DressCharacter::PodesiOutFite);
    t.Add("PodesiNaocare", &DressCharacter::PodesiNaocare);
    t.Add("PodesiKose", &DressCharacter::PodesiKose);
    t.Add("PodesiFacePaint", &DressCharacter::PodesiFacePaint);
    t.Add("PodesiStandardniOutfitAdult", &DressCharacter::PodesiStandardniOutfitAdult);
  }

  void Awake() override;
  void OnEnable() override;
  void OnApplicationPause(bool paused) override;

  // ---- level-up lists and chests
  Red RedKataloga() const override { return Izgled; }
  std::vector<LevelElement> ReturnElementsOnLevel(int level) const override;
  static TypeOfDressElement ReturnGlobalType(int category);
  void SetItemsUnlocked(int source) override;
  int CountNewElements() const override;

  // ---- queries
  int getCurrentElementIndex(int category) const;
  int getActiveElementIndex(int category) const;
  int getCurrentCategoryIndex() const { return currentCategoryIndex; }
  int getElementPrice(int category, int element) const;
  int getCurrentElementUnlockLvl() const;
  int VratiTipKovcega() const;
  int VratiTipKovcega() override { return std::as_const(*this).VratiTipKovcega(); }
  std::vector<int> getUnseenElements(int category) const;
  std::vector<int> getNewElements(int category) const;
  std::vector<int> GetCategoryIndecesAndElementsNumberForUnseenElements() const;
  std::vector<int> GetCategoryIndecesAndElementsNumberForUnseenElements() override {
    return std::as_const(*this).GetCategoryIndecesAndElementsNumberForUnseenElements();
  }
  // New: not seen and its level reached (levels 2 and up), or owned and never by level.
  bool JeNovo(const Element& e) const;
  // The worn index of every category and the level: "3#1#0#2#0#4#0#12".
  std::string LookSummary() const;
  // The stored worn index of a category, element 0 when the stored number names no element.
  int SacuvaniIndeks(int category) const;

  // ---- names
  std::string GetElementName(int category, int element) const;
  std::string GetCurrentElementName() const;
  std::string VratiImeJednogElementa(int textIndex) const;
  void ChangeLanguage(const std::vector<std::string>& names, const std::vector<float>& sizes);

  // ---- state tests of the element on view, in the order the dress-up screen asks them
  bool IsCurrentElementSelected() const;
  bool IsCurrentElementLocked() const;
  bool IsCurrentElementSelect() const;
  bool IsCurrentElementForDialyBonus() const;
  bool IsCurrentElementForStones() const;
  bool IsCurrentElementForInstallGame() const;
  bool IsCurrentElementPremium() const;
  bool IsCurrentElementBuyable() const;
  bool IsCurrentElementBuyableDiamonds() const;
  bool IsCurrentElementWatchVideo() const;
  // Coins, with 500 a level missing, the whole capped at 5000 while level-locked.
  int getCurrentElementPrice() const;
  // The unlock-now price in diamonds: tens, at least 10.
  int getCurrentElementPriceDiamonds() const;

  // ---- changes
  void ViewElement(int category, int element);
  void SetActiveProp(int category, int element);
  void SetElement(int category, int element);
  void SetActiveDataForCategory(int category);
  void ViewNextElement(int category);
  void ViewPrevElement(int category);
  void ViewNextUnseenElement(int category);
  void ViewNextNewElement(int category);
  void SetNewElementsBadgeMainInterface();
  void SetCurrentElementBought();
  void setCurrentElementUnlockedNow();
  void UnlockElement(int category, int element);
  void SetBoughtElements();
  void GetBoughtElements();
  void SetNotSeenObj();
  void GetNotSeenObj();
  void GetActiveData();
  void ResetCategory(int category);
  void SetOnEnd();
  void CheckIfExternalGamesInstalled();
  void PodesiCostumesSelectedBool(bool value) { costumeSelected = value; }
  int getCurrentColorIndex(int category, int element) const;
  void setCurrentColorIndex(int category, int element, int colour);
  void ColorElement(int category, int element, int colour);
  std::vector<Color> getColorsForElement(int, int) const { return {}; }
  int getColorPaletteLengthForCurrentElement() const { return 0; }
  int getColorPaletteLengthForNextElement() const { return 0; }
  int getColorPaletteLengthForPreviousElement() const { return 0; }

  // ---- the model (OdevanjeModela)
  void ResetujNaAktivneMaterijale();
  void ResetOtherParts();
  void DisableAllEllements();
  void VratiPrethodneNaocareOutFiteKape();
  void ViewElementMaterialObject(int category, int element);
  void ViewElementFacePaintObject(int category, int element);
  void ViewElementCostumeObject(int category, int element);
  void ViewElementSimpleObject(int category, int element);
  void PodesiOci(int n);
  void PodesiKrzna(int n);
  void PodesiKostime(int n);
  void PodesiOutFite(int n);
  void PodesiNaocare(int n);
  void PodesiKose(int n);
  // Face paint n on the model: 0 switches the projector off, any other shows it with paint n.
  void PodesiFacePaint(int n);
  void PrikaziSamoJedanElement(int category, int element);
  void PodesiStandardniOutfitAdult();

  // Element e of category c, or null.
  const Element* Elem(int c, int e) const;
  Element* Elem(int c, int e);
  const Element* Prikazan() const { return Elem(currentCategoryIndex, getCurrentElementIndex(currentCategoryIndex)); }
  Element* Prikazan() { return Elem(currentCategoryIndex, getCurrentElementIndex(currentCategoryIndex)); }
  int BrojElemenata(int c) const;
  // The model's authored colours, given back when a look table has no entry.
  BojeMaterijala& bojeMaterijala() { return boje_; }

 private:
  void ViewElementPoruka(const std::string& args);
  void SetActivePropPoruka(const std::string& args);
  void SetElementPoruka(const std::string& args);
  void UnlockElementPoruka(const std::string& args);
  void ColorElementPoruka(const std::string& args);
  void PrikaziSamoJedanElementPoruka(const std::string& args);
  int Nivo() const;
  bool Vlasnik(const Element& e) const { return e.bought; }
  void CitajNiz(const char* rec, bool Element::*polje);
  void PisiNiz(const char* rec, bool Element::*polje) const;

  BojeMaterijala boje_;
};

}  // namespace bamboo
