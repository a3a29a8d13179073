/*
 * Drives the wardrobe through four marks on each catalogue element: current (on view), active
 * (worn), bought and seen. On enable, the stored flags are read into the elements first, the
 * stored look is then shown and marked category by category, and installed games may add ownership
 * last. Paging, resetting and loading all go through ViewElement, which has OdevanjeModela dress
 * the model and then moves the current mark. The state tests and prices only read the element on
 * view. Marks changed in memory reach the key store only through the methods that write it, and
 * SetOnEnd also saves that store.
 */
#include "customisation/dress/DressCharacter.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "bridge/Komunikacija.h"
#include "core/state/ArrayStore.h"
#include "core/state/KeyStore.h"
#include "core/state/Konstante.h"
#include "core/text/DressUpLocalization.h"
#include "customisation/dress/OdevanjeModela.h"
#include "customisation/widgets/Slajder_i_Kliker.h"
#include "engine/kernel/ComponentRegistry.h"
#include "engine/kernel/Engine.h"
#include "engine/kernel/GameObject.h"
#include "engine/kernel/Log.h"
#include "engine/kernel/SceneManager.h"
#include "pet/level/TekstNaObjektu.h"

namespace bamboo {

BAMBOO_REGISTER_COMPONENT(DressCharacter);

namespace {

// This is compared with the active scene's index, so a change in the scene order has to be
// followed here.
constexpr int kScenaMaliLjubimac = 2;
constexpr int kDoplataPoNivou = 500;
constexpr int kNajvecaCena = 5000;

// The category number is glued straight to the record name: "characterActive" and 2 give
// "characterActive2". Changing the form would cut existing saves off from their data.
std::string Kljuc(const char* rec, int c) { return rec + std::to_string(c); }
// Colours are kept per element, not per category: category 5, element 3 gives
// "colorActiveCharacterC5E3".
std::string KljucBoje(int c, int e) { return "colorActiveCharacterC" + std::to_string(c) + "E" + std::to_string(e); }

// Both ends are included. The tests on tipOtklj depend on the source numbers of one group lying
// next to each other; a foreign number placed inside a group would pass as a member of it.
bool Izmedju(int v, int od, int doKraja) { return v >= od && v <= doKraja; }

// "2,3" or "2,3,1": the numbers of a message argument; false when one is missing or not a number.
bool Brojevi(const std::string& tekst, int* out, int broj) {
  // Blanks are skipped before each number and commas only from the second one on, so "2, 3" and "2
  // 3" both read as 2 and 3, while ",2,3" is refused. On failure, out may already hold the first
  // numbers, so callers use it only after true.
  const char* p = tekst.data();
  const char* kraj = p + tekst.size();
  for (int k = 0; k < broj; ++k) {
    while (p < kraj && (*p == ' ' || (k > 0 && *p == ','))) ++p;
    // from_chars skips no blanks itself, which is why the loop before it does. A number too large
    // for int also sets ec and ends in false.
    auto [q, ec] = std::from_chars(p, kraj, out[k]);
    if (ec != std::errc()) return false;
    p = q;
  }
  while (p < kraj && *p == ' ') ++p;
  // Left-over text makes the whole argument invalid: "2,3,1" is refused when two numbers are
  // wanted.
  return p == kraj;
}

}  // namespace

void DressCharacter::Bind(FieldBinder& b) {
  b("pathToResourcesEyes", pathToResourcesEyes)("pathToResourcesFursGlava", pathToResourcesFursGlava);
  b("pathToResourcesFursGlavaAdult", pathToResourcesFursGlavaAdult)("pathToResourcesFursTelo", pathToResourcesFursTelo);
  b("pathToResourcesFursTeloAdult", pathToResourcesFursTeloAdult)("pathToResourcesHair", pathToResourcesHair);
  b("pathToResourcesFacePaint", pathToResourcesFacePaint)("pathToResourcesOutFits", pathToResourcesOutFits);
  b("pathToResourcesCostumes", pathToResourcesCostumes);
  b("eyesMat", eyesMat)("avatarMatTelo", avatarMatTelo)("avatarMatGlava", avatarMatGlava);
  b("currentCategoryIndex", currentCategoryIndex)("costumeSelected", costumeSelected)("catArray", catArray);
  b("palette", palette)("showNumber", showNumber)("WorkOnEnable", WorkOnEnable);
  b("MainDressUpBadge", MainDressUpBadge)("newElementsCountBadge", newElementsCountBadge);
  b("dressLocalization", dressLocalization)("slajder", slajder);
  b("facePaintMat", facePaintMat)("projektorFacePaint", projektorFacePaint);
  b("testUnlock", testUnlock)("veciDefaultOutfit", veciDefaultOutfit);
  // Only a surplus is reported. Fewer than seven categories load without an error, so code that
  // indexes catArray by a fixed category number must check the size first.
  if (b.reading() && catArray.size() > kBrojKategorija)
    b.Error(b.where() + ": field 'catArray': the wardrobe has " + std::to_string(kBrojKategorija) + " categories, not " +
            std::to_string(catArray.size()));
}

void DressCharacter::Awake() {
  // Only the small pet's house wears the baby furs; every other scene shows the big pet.
  if (engine().scenes().activeIndex() != kScenaMaliLjubimac) {
    // The adult paths replace the baby ones in the same two fields, so code that loads furs needs
    // no test for the pet's age. This has to happen before the first fur is shown.
    pathToResourcesFursGlava = pathToResourcesFursGlavaAdult;
    pathToResourcesFursTelo = pathToResourcesFursTeloAdult;
  }
}

void DressCharacter::OnEnable() {
  if (!WorkOnEnable) return;
  // The order matters. Showing the look in GetActiveData reads bought and may set seen, and a
  // later GetNotSeenObj would overwrite those marks. The installed-games check can rewrite all
  // ownership records, so the stored ownership must already be merged in or it would be lost.
  GetNotSeenObj();
  GetBoughtElements();
  GetActiveData();
  CheckIfExternalGamesInstalled();
}

void DressCharacter::OnApplicationPause(bool paused) {
  // A game may have been installed while the app was in the background, so the check is repeated
  // on return. Repeating it is harmless, because it only sets bought to true.
  if (!paused) CheckIfExternalGamesInstalled();
}

// ---------------------------------------------------------------- access

const DressCharacter::Element* DressCharacter::Elem(int c, int e) const {
  // Both indices are checked, so stored numbers, message arguments and kNema can be passed in
  // directly; they give null when no such element exists. The pointer refers into the vector and
  // is valid only until elements or catArray is resized.
  if (c < 0 || c >= int(catArray.size())) return nullptr;
  const auto& el = catArray[size_t(c)].elements;
  if (e < 0 || e >= int(el.size())) return nullptr;
  return &el[size_t(e)];
}

DressCharacter::Element* DressCharacter::Elem(int c, int e) {
  // The const version does the checking. Casting const away is valid here because this overload is
  // only reached on a non-const object.
  return const_cast<Element*>(std::as_const(*this).Elem(c, e));
}

int DressCharacter::BrojElemenata(int c) const {
  return c >= 0 && c < int(catArray.size()) ? int(catArray[size_t(c)].elements.size()) : 0;
}

int DressCharacter::Nivo() const { return Konstante::level; }

// ---------------------------------------------------------------- queries

int DressCharacter::getCurrentElementIndex(int c) const {
  // The first marked element wins.
  for (int i = 0; i < BrojElemenata(c); ++i)
    if (catArray[size_t(c)].elements[size_t(i)].current) return i;
  // Eyes, fur and costumes report kNema when nothing is marked, while categories from 3 up report
  // element 0, even when they are empty. A caller must therefore still check the index before
  // using it.
  return c <= Kostimi ? kNema : 0;
}

int DressCharacter::getActiveElementIndex(int c) const {
  for (int i = 0; i < BrojElemenata(c); ++i)
    if (catArray[size_t(c)].elements[size_t(i)].active) return i;
  return c <= Kostimi ? kNema : 0;
}

int DressCharacter::getElementPrice(int c, int e) const {
  const Element* el = Elem(c, e);
  return el ? el->price : 0;
}

int DressCharacter::getCurrentElementUnlockLvl() const {
  const Element* e = Prikazan();
  return e ? e->unlockAtLvl : 0;
}

int DressCharacter::VratiTipKovcega() const {
  const Element* e = Prikazan();
  // Type 3 is also the answer for every other source and for no element on view, so 3 alone does
  // not prove a Chest3 element.
  if (e && e->tipOtklj == Konstante::Chest1) return 1;
  if (e && e->tipOtklj == Konstante::Chest2) return 2;
  return 3;
}

bool DressCharacter::JeNovo(const Element& e) const {
  // Level 0 means the element does not come by level, so owning it makes it new. Elements of level
  // 1 are never new. At pet level 7 an unseen element of level 5 is new and one of level 9 is not.
  if (e.seen) return false;
  if (e.unlockAtLvl == 0) return e.bought;
  return e.unlockAtLvl >= 2 && Nivo() >= e.unlockAtLvl;
}

std::vector<int> DressCharacter::getUnseenElements(int c) const {
  std::vector<int> lista;
  for (int i = 0; i < BrojElemenata(c); ++i)
    if (JeNovo(catArray[size_t(c)].elements[size_t(i)])) lista.push_back(i);
  return lista;
}

std::vector<int> DressCharacter::getNewElements(int c) const {
  std::vector<int> lista;
  for (int i = 0; i < BrojElemenata(c); ++i)
    if (catArray[size_t(c)].elements[size_t(i)].boolNew) lista.push_back(i);
  return lista;
}

std::vector<int> DressCharacter::GetCategoryIndecesAndElementsNumberForUnseenElements() const {
  std::vector<int> broj;
  // A model that only shows a look returns an empty list, not seven zeros. Otherwise the position
  // in the list is the category number.
  if (!WorkOnEnable) return broj;
  for (int c = 0; c < int(catArray.size()); ++c) broj.push_back(int(getUnseenElements(c).size()));
  return broj;
}

int DressCharacter::CountNewElements() const {
  int ukupno = 0;
  for (int n : GetCategoryIndecesAndElementsNumberForUnseenElements()) ukupno += n;
  return ukupno;
}

int DressCharacter::SacuvaniIndeks(int c) const {
  const std::string kljuc = Kljuc("characterActive", c);
  // Without a stored record the catalogue's own active mark decides, and for categories 0 to 2
  // that can be kNema. ViewElement turns kNema into 0 and SetActiveProp ignores it.
  if (!KeyStore::HasKey(kljuc)) return getActiveElementIndex(c);
  const int i = KeyStore::GetInt(kljuc, 0);
  if (i >= 0 && i < BrojElemenata(c)) return i;
  Log::Warning(kljuc + " holds " + std::to_string(i) + ", which names no element of its " +
               std::to_string(BrojElemenata(c)) + ": element 0 is worn");
  return 0;
}

std::string DressCharacter::LookSummary() const {
  std::string s;
  // The indices come from the store rather than the active marks, so a preview does not change the
  // summary.
  for (int c = 0; c < int(catArray.size()); ++c) s += std::to_string(SacuvaniIndeks(c)) + "#";
  return s + std::to_string(Nivo());
}

std::vector<LevelElement> DressCharacter::ReturnElementsOnLevel(int level) const {
  std::vector<LevelElement> lista;
  if (!WorkOnEnable) return lista;
  for (int c = 0; c < int(catArray.size()); ++c)
    for (const Element& e : catArray[size_t(c)].elements)
      if (e.unlockAtLvl == level) lista.push_back({level, ReturnGlobalType(c), e.localizationIndex, e.localizationSize});
  return lista;
}

TypeOfDressElement DressCharacter::ReturnGlobalType(int c) {
  // Face paint and unknown numbers fall into the default and are reported as KapeKose.
  switch (c) {
    case Oci: return TypeOfDressElement::Oci;
    case Krzno: return TypeOfDressElement::Krzna;
    case Kostimi: return TypeOfDressElement::Kostimi;
    case Outfiti: return TypeOfDressElement::Outfits;
    case Naocare: return TypeOfDressElement::Naocare;
    default: return TypeOfDressElement::KapeKose;
  }
}

// ---------------------------------------------------------------- names

std::string DressCharacter::GetElementName(int c, int e) const {
  const Element* el = Elem(c, e);
  // An index of kNema finds no element and gives an empty name. Without a localization object the
  // name from the catalogue, or from the last ChangeLanguage, is used.
  if (!el) return "";
  return dressLocalization ? dressLocalization->VratiMiTekstBezEntera(el->localizationIndex) : el->elementName;
}

std::string DressCharacter::GetCurrentElementName() const {
  return GetElementName(currentCategoryIndex, getCurrentElementIndex(currentCategoryIndex));
}

std::string DressCharacter::VratiImeJednogElementa(int textIndex) const {
  return dressLocalization ? dressLocalization->VratiMiTekstBezEntera(textIndex) : "";
}

void DressCharacter::ChangeLanguage(const std::vector<std::string>& names, const std::vector<float>& sizes) {
  for (Category& c : catArray)
    for (Element& e : c.elements) {
      // A negative index means the element has no entry in the lists, so its name and size stay as
      // they are. The two lists are checked separately, since one may be shorter than the other.
      if (e.localizationIndex < 0) continue;
      const auto i = size_t(e.localizationIndex);
      if (i < names.size()) e.elementName = names[i];
      if (i < sizes.size()) e.localizationSize = sizes[i];
    }
}

// ---------------------------------------------------------------- state tests

bool DressCharacter::IsCurrentElementSelected() const {
  const Element* e = Prikazan();
  if (!e || !e->active) return false;
  // A worn costume covers outfit, glasses and hat: none of them counts as chosen meanwhile.
  return !(OdevanjeModela::NosiKostim(*this) && Izmedju(currentCategoryIndex, Outfiti, Kape));
}

bool DressCharacter::IsCurrentElementLocked() const {
  const Element* e = Prikazan();
  // Because ownership is excluded at the end, the premium clause amounts to "not premium". Locked
  // therefore means level too low, not owned, not premium and a price of zero or more.
  return e && Nivo() < e->unlockAtLvl && !(e->premium && !e->bought) && e->price >= 0 && !e->bought;
}

bool DressCharacter::IsCurrentElementSelect() const {
  const Element* e = Prikazan();
  if (!e) return false;
  // Once the level is reached, a free element needs no purchase. With level 0, or a level still
  // ahead, ownership alone decides, so something won early can be worn before its level.
  if (Nivo() >= e->unlockAtLvl && e->unlockAtLvl != 0) {
    if (e->premium) return false;
    return e->price <= 0 || e->bought;
  }
  return e->bought;
}

bool DressCharacter::IsCurrentElementForDialyBonus() const {
  const Element* e = Prikazan();
  return e && Izmedju(e->tipOtklj, Konstante::Day5, Konstante::Day30) && !e->bought;
}

bool DressCharacter::IsCurrentElementForStones() const {
  const Element* e = Prikazan();
  return e && Izmedju(e->tipOtklj, Konstante::StickerCollection1, Konstante::StickerCollection5) && !e->bought;
}

bool DressCharacter::IsCurrentElementForInstallGame() const {
  const Element* e = Prikazan();
  return e && Izmedju(e->tipOtklj, Konstante::InstallGame1, Konstante::InstallGame2) && !e->bought;
}

bool DressCharacter::IsCurrentElementPremium() const {
  const Element* e = Prikazan();
  return e && Izmedju(e->tipOtklj, Konstante::Chest1, Konstante::Chest3) && !e->bought;
}

bool DressCharacter::IsCurrentElementBuyable() const {
  const Element* e = Prikazan();
  // Level 0 is excluded because such elements are not sold by level. The diamond test differs only
  // in the source, so an element never passes both.
  return e && e->tipOtklj != Konstante::Diamonds && e->price > 0 && !e->bought && e->unlockAtLvl != 0 &&
         Nivo() >= e->unlockAtLvl;
}

bool DressCharacter::IsCurrentElementBuyableDiamonds() const {
  const Element* e = Prikazan();
  return e && e->tipOtklj == Konstante::Diamonds && e->price > 0 && !e->bought && e->unlockAtLvl != 0 &&
         Nivo() >= e->unlockAtLvl;
}

bool DressCharacter::IsCurrentElementWatchVideo() const {
  const Element* e = Prikazan();
  return e && e->tipOtklj == Konstante::WatchVideo && !e->bought;
}

int DressCharacter::getCurrentElementPrice() const {
  const Element* e = Prikazan();
  if (!e) return 0;
  if (Nivo() >= e->unlockAtLvl) return e->price;
  // With price 1200, unlock level 10 and pet level 7, the result is 1200 + 500 * 3 = 2700. A price
  // of 4000 would give 5500 and is cut to 5000. Once the level is reached, the plain price is
  // returned without the cap.
  return std::min(e->price + kDoplataPoNivou * (e->unlockAtLvl - Nivo()), kNajvecaCena);
}

int DressCharacter::getCurrentElementPriceDiamonds() const {
  const Element* e = Prikazan();
  if (!e) return 10;
  // Clamped at 0 so that a pet above the unlock level gets no discount.
  const int fali = std::max(e->unlockAtLvl - Nivo(), 0);
  const int osnova = e->tipOtklj == Konstante::Diamonds
                         ? e->price
                         : int(float(e->price) / float(Konstante::cenaDijamantaUKoinima));
  const int zbir = osnova + fali * Konstante::cenaNivoaUDijamantima;
  // Integer division drops the units and a full ten is then added, so 47 becomes 50, 0 becomes 10,
  // and an exact 40 also goes up to 50.
  return zbir / 10 * 10 + 10;
}

// ---------------------------------------------------------------- viewing and wearing

void DressCharacter::ViewElement(int c, int i) {
  // Nothing marked is shown as element 0. An index that names no element is logged and leaves the
  // model and the marks as they were.
  if (i == kNema) i = 0;
  Element* e = Elem(c, i);
  if (!e) {
    Log::Warning("ViewElement: category " + std::to_string(c) + " has no element " + std::to_string(i));
    return;
  }
  // The model is first put back to the active look so that an earlier preview does not remain, and
  // then the new element is shown. Both steps run while the current marks and currentCategoryIndex
  // still name the previous view.
  OdevanjeModela model(*this);
  model.ResetujNaAktivneMaterijale();
  model.Prikazi(c, i);
  currentCategoryIndex = c;
  e->boolNew = false;
  // Looking is not enough for an element from a chest, a video or another special source: until it
  // is owned it stays unseen, so it can still be announced as new once it is won.
  if (!e->seen && Nivo() >= e->unlockAtLvl &&
      (e->tipOtklj == Konstante::Default || e->tipOtklj == Konstante::Diamonds || e->bought))
    e->seen = true;
  // Clearing the whole category keeps one current mark per category. Other categories keep theirs,
  // and currentCategoryIndex picks which one counts as on view.
  for (Element& o : catArray[size_t(c)].elements) o.current = false;
  e->current = true;
}

void DressCharacter::SetActiveProp(int c, int i) {
  // kNema leaves the worn element alone. This method changes neither the model nor the key store,
  // just the active marks.
  if (i == kNema) return;
  Element* e = Elem(c, i);
  if (!e) {
    Log::Warning("SetActiveProp: category " + std::to_string(c) + " has no element " + std::to_string(i));
    return;
  }
  for (Element& o : catArray[size_t(c)].elements) o.active = false;
  e->active = true;
}

void DressCharacter::SetElement(int c, int i) {
  ViewElement(c, i);
  SetActiveProp(c, i);
}

void DressCharacter::SetActiveDataForCategory(int c) {
  if (c < 0 || c >= int(catArray.size())) {
    Log::Warning("SetActiveDataForCategory: there is no category " + std::to_string(c));
    return;
  }
  // Putting on an outfit, glasses or hat takes off the costume, in the store and in memory
  // together, so that a reload gives the same result.
  if (Izmedju(c, Outfiti, Kape)) {
    KeyStore::SetInt(Kljuc("characterActive", Kostimi), 0);
    SetActiveProp(Kostimi, 0);
  }
  // The reverse rule: storing a costume sets outfit, glasses and hat back to element 0.
  if (c == Kostimi)
    for (int k = Outfiti; k <= Kape; ++k) {
      KeyStore::SetInt(Kljuc("characterActive", k), 0);
      SetActiveProp(k, 0);
    }
  const int i = getCurrentElementIndex(c);
  KeyStore::SetInt(Kljuc("characterActive", c), i);
  // The test uses the category's type, not its position; the two numberings differ, with costumes
  // being type 0 but position 2.
  if (catArray[size_t(c)].categoryType != Category::Costumes)
    if (const Element* e = Elem(c, i)) KeyStore::SetInt(KljucBoje(c, i), e->currentColorIndex);
  const int nosi = getActiveElementIndex(c);
  ViewElement(c, nosi);
  SetActiveProp(c, nosi);
}

void DressCharacter::ViewNextElement(int c) {
  const int n = BrojElemenata(c);
  if (n == 0) return;
  const int i = getCurrentElementIndex(c);
  // Wraps at the end: with 5 elements, 4 is followed by 0. kNema is beyond the last index, so an
  // unmarked category starts at 0 as well.
  ViewElement(c, i >= 0 && i < n - 1 ? i + 1 : 0);
}

void DressCharacter::ViewPrevElement(int c) {
  const int n = BrojElemenata(c);
  if (n == 0) return;
  const int i = getCurrentElementIndex(c);
  // Without a valid mark paging back starts at element 0; from element 0 it wraps to the last one.
  if (i == kNema || i < 0 || i >= n) return ViewElement(c, 0);
  ViewElement(c, i == 0 ? n - 1 : i - 1);
}

void DressCharacter::ViewNextUnseenElement(int c) {
  const std::vector<int> nova = getUnseenElements(c);
  // The first unseen element is taken, not the next one after the current. Repeated calls move on
  // only when ViewElement has marked the shown one as seen.
  if (!nova.empty()) return ViewElement(c, nova.front());
  Log::Info("category " + std::to_string(c) + " has no new element: the next one is shown");
  ViewNextElement(c);
}

void DressCharacter::ViewNextNewElement(int c) {
  const std::vector<int> nova = getNewElements(c);
  // ViewElement clears boolNew on whatever it shows, so repeated calls walk through the list and
  // then do nothing.
  if (!nova.empty()) ViewElement(c, nova.front());
}

void DressCharacter::SetNewElementsBadgeMainInterface() {
  const std::vector<int> poKategoriji = GetCategoryIndecesAndElementsNumberForUnseenElements();
  int ukupno = 0;
  for (int n : poKategoriji) ukupno += n;
  if (MainDressUpBadge) MainDressUpBadge->SetActive(ukupno != 0);
  TekstNaObjektu::Postavi(newElementsCountBadge, std::to_string(ukupno));
  if (!slajder) return;
  // The bounds check covers a wardrobe with fewer categories and the empty list of a model that
  // only shows a look.
  auto ima = [&](int c) { return c < int(poKategoriji.size()) && poKategoriji[size_t(c)] > 0; };
  // New things only among outfits or hats: the slider starts at its other end, where they are.
  const bool samoDesno = !ima(Oci) && !ima(Krzno) && !ima(Kostimi) && !ima(Naocare) && (ima(Outfiti) || ima(Kape));
  // With seven categories the far end is 1.5 - (7 - 4) = -1.5. The size is turned into int before
  // subtracting, because an unsigned difference would wrap for fewer than four categories.
  slajder->Zadnja_pozicija(samoDesno ? 1.5f - float(int(catArray.size()) - 4) : 1.5f);
}

// ---------------------------------------------------------------- ownership

void DressCharacter::SetCurrentElementBought() {
  // Changes memory only; SetBoughtElements or SetOnEnd has to follow for the purchase to be
  // stored.
  if (Element* e = Prikazan()) e->bought = true;
}

void DressCharacter::setCurrentElementUnlockedNow() {
  // Level 1 and not 0: level 0 would mark the element as not coming by level, and the select and
  // buy tests would then treat it differently. PisiNiz stores flags only, so this change is not
  // written with them.
  if (Element* e = Prikazan()) e->unlockAtLvl = 1;
}

void DressCharacter::UnlockElement(int c, int i) {
  if (Element* e = Elem(c, i)) e->unlocked = true;
}

void DressCharacter::SetItemsUnlocked(int source) {
  // A model that only shows a look must not gain or store ownership. Otherwise the new ownership
  // is written at once, without waiting for SetOnEnd.
  if (!WorkOnEnable) return;
  for (Category& c : catArray)
    for (Element& e : c.elements)
      if (e.tipOtklj == source) e.bought = true;
  SetBoughtElements();
}

void DressCharacter::CitajNiz(const char* rec, bool Element::*polje) {
  for (int c = 0; c < int(catArray.size()); ++c) {
    auto& el = catArray[size_t(c)].elements;
    const std::string kljuc = Kljuc(rec, c);
    // Flags belong to elements by position. If 10 are stored and the catalogue has 12 elements,
    // the last two read as false; inserting an element in the middle would shift the stored flags
    // of those behind it, so new ones belong at the end.
    const std::vector<bool> niz = ArrayStore::ReadBoolArray(kljuc, false, int(el.size()));
    if (niz.size() != el.size() && KeyStore::HasKey(kljuc))
      Log::Info(kljuc + ": " + std::to_string(niz.size()) + " stored flags for " + std::to_string(el.size()) + " elements");
    for (size_t i = 0; i < el.size(); ++i) {
      const bool da = i < niz.size() && niz[i];
      // Ownership is only ever added from the store; the catalogue data may own an element already.
      if (polje == &Element::bought) el[i].bought = el[i].bought || da;
      else el[i].*polje = da;
    }
  }
}

void DressCharacter::PisiNiz(const char* rec, bool Element::*polje) const {
  // Keeps a model that only shows a look from overwriting the player's records with its own flags.
  if (!WorkOnEnable) return;
  for (int c = 0; c < int(catArray.size()); ++c) {
    std::vector<bool> niz;
    for (const Element& e : catArray[size_t(c)].elements) niz.push_back(e.*polje);
    ArrayStore::WriteBoolArray(Kljuc(rec, c), niz);
  }
}

// Despite the names, the NotSeen methods load and store the seen flag itself: true means seen.
void DressCharacter::GetNotSeenObj() { CitajNiz("characterSeen", &Element::seen); }
void DressCharacter::GetBoughtElements() { CitajNiz("boughtCharacter", &Element::bought); }
void DressCharacter::SetNotSeenObj() { PisiNiz("characterSeen", &Element::seen); }
void DressCharacter::SetBoughtElements() { PisiNiz("boughtCharacter", &Element::bought); }

void DressCharacter::SetOnEnd() {
  SetNotSeenObj();
  SetBoughtElements();
  KeyStore::Save();
}

void DressCharacter::GetActiveData() {
  // Set before the loop because a costume is shown only in costume mode; the loop would otherwise
  // pass the worn costume by.
  costumeSelected = KeyStore::GetInt(Kljuc("characterActive", Kostimi), 0) != 0;
  // From face paint down to the eyes: the costume rule comes last for the objects, and the eyes are
  // the category on view afterwards.
  for (int c = int(catArray.size()) - 1; c >= 0; --c) {
    const int i = SacuvaniIndeks(c);
    ViewElement(c, i);
    SetActiveProp(c, i);
  }
  // Counted after the loop, since showing the worn elements may have marked some as seen.
  SetNewElementsBadgeMainInterface();
}

void DressCharacter::ResetCategory(int c) {
  // Drops a preview by going back to the stored index, and makes this category the one on view.
  const int i = SacuvaniIndeks(c);
  ViewElement(c, i);
  SetActiveProp(c, i);
}

void DressCharacter::CheckIfExternalGamesInstalled() {
  if (!engine().Find("Komunikacija")) return;
  // The order of the package list is tied to the sources: entry 0 unlocks InstallGame1 and entry 1
  // InstallGame2.
  const auto& paketi = Konstante::paketiEksternihIgara;
  if (Komunikacija::IsAppInstalled(paketi[0])) SetItemsUnlocked(Konstante::InstallGame1);
  if (Komunikacija::IsAppInstalled(paketi[1])) SetItemsUnlocked(Konstante::InstallGame2);
}

// ---------------------------------------------------------------- colours

int DressCharacter::getCurrentColorIndex(int c, int e) const {
  const Element* el = Elem(c, e);
  return el ? el->currentColorIndex : 0;
}

void DressCharacter::setCurrentColorIndex(int c, int e, int colour) {
  if (Element* el = Elem(c, e)) el->currentColorIndex = colour;
}

void DressCharacter::ColorElement(int c, int e, int colour) {
  Element* el = Elem(c, e);
  if (!el) return;
  if (catArray[size_t(c)].categoryType == Category::EyeColor) {
    // The colour must be set first, because SetActiveDataForCategory reads currentColorIndex when
    // it stores the colour of the eyes on view.
    setCurrentColorIndex(c, e, colour);
    SetActiveDataForCategory(c);
    return;
  }
  // Elements without an object, or whose object has no children, take no colour, and nothing is
  // stored for them.
  if (!el->Object1 || el->Object1->children().empty()) return;
  setCurrentColorIndex(c, e, colour);
  KeyStore::SetInt(KljucBoje(c, e), colour);
}

// ---------------------------------------------------------------- the model

void DressCharacter::ResetujNaAktivneMaterijale() { OdevanjeModela(*this).ResetujNaAktivneMaterijale(); }
// Each call builds a new OdevanjeModela on this component, so what the helper keeps in its own
// members does not last until the next call.
void DressCharacter::ResetOtherParts() { OdevanjeModela(*this).ResetOtherParts(); }
void DressCharacter::DisableAllEllements() { OdevanjeModela(*this).DisableAllEllements(); }
void DressCharacter::VratiPrethodneNaocareOutFiteKape() { OdevanjeModela(*this).VratiPrethodneNaocareOutFiteKape(); }
void DressCharacter::ViewElementMaterialObject(int c, int i) { OdevanjeModela(*this).ViewElementMaterialObject(c, i); }
void DressCharacter::ViewElementFacePaintObject(int c, int i) { OdevanjeModela(*this).ViewElementFacePaintObject(c, i); }
void DressCharacter::ViewElementCostumeObject(int c, int i) { OdevanjeModela(*this).ViewElementCostumeObject(c, i); }
void DressCharacter::ViewElementSimpleObject(int c, int i) { OdevanjeModela(*this).ViewElementSimpleObject(c, i); }
void DressCharacter::PodesiOci(int n) { OdevanjeModela(*this).PodesiOci(n); }
void DressCharacter::PodesiKrzna(int n) { OdevanjeModela(*this).PodesiKrzna(n); }
void DressCharacter::PodesiKostime(int n) { OdevanjeModela(*this).PodesiKostime(n); }
void DressCharacter::PodesiOutFite(int n) { OdevanjeModela(*this).PodesiOutFite(n); }
void DressCharacter::PodesiNaocare(int n) { OdevanjeModela(*this).PodesiNaocare(n); }
void DressCharacter::PodesiKose(int n) { OdevanjeModela(*this).PodesiKose(n); }
void DressCharacter::PodesiFacePaint(int n) { OdevanjeModela(*this).PodesiFacePaint(n); }
void DressCharacter::PrikaziSamoJedanElement(int c, int e) { OdevanjeModela(*this).PrikaziSamoJedanElement(c, e); }
void DressCharacter::PodesiStandardniOutfitAdult() { OdevanjeModela(*this).PodesiStandardniOutfitAdult(); }

// ---------------------------------------------------------------- messages with several numbers

namespace {

// The numbers of a message's argument ("2,3"); a malformed argument is logged and does nothing.
template <int N>
bool Argumenti(const std::string& a, const char* metoda, int (&n)[N]) {
  if (Brojevi(a, n, N)) return true;
  // The wording covers two or three numbers only; a method with another count needs its own text
  // here. The echoed argument is cut to 32 characters to keep the log line short.
  Log::Warning(std::string(metoda) + (N == 2 ? " wants \"category,element\"" : " wants \"category,element,colour\"") +
               ", not \"" + a.substr(0, 32) + "\"");
  return false;
}

}  // namespace

void DressCharacter::ViewElementPoruka(const std::string& a) {
  // The array starts uninitialised and is read only after Argumenti has filled all of it. This
  // step checks the form of the text; whether the element exists is left to ViewElement.
  if (int n[2]; Argumenti(a, "ViewElement", n)) ViewElement(n[0], n[1]);
}

void DressCharacter::SetActivePropPoruka(const std::string& a) {
  if (int n[2]; Argumenti(a, "SetActiveProp", n)) SetActiveProp(n[0], n[1]);
}

void DressCharacter::SetElementPoruka(const std::string& a) {
  if (int n[2]; Argumenti(a, "SetElement", n)) SetElement(n[0], n[1]);
}

void DressCharacter::UnlockElementPoruka(const std::string& a) {
  if (int n[2]; Argumenti(a, "UnlockElement", n)) UnlockElement(n[0], n[1]);
}

void DressCharacter::ColorElementPoruka(const std::string& a) {
  if (int n[3]; Argumenti(a, "ColorElement", n)) ColorElement(n[0], n[1], n[2]);
}

void DressCharacter::PrikaziSamoJedanElementPoruka(const std::string& a) {
  if (int n[2]; Argumenti(a, "PrikaziSamoJedanElement", n)) PrikaziSamoJedanElement(n[0], n[1]);
}

}  // namespace bamboo
