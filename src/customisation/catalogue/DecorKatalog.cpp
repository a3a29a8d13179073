/*
 * Holds the rules of a room's decoration catalogue: which element is shown, which is applied, what
 * is owned, and how coins, diamonds and a timed delivery make a style owned. OnEnable loads the
 * flags from stored arrays; the state tests read them on the element Prikazan returns, and the
 * purchase methods change them, store them and return the next button state.
 * SetCurrentElementTempBought stores a delivery's start, the remaining-time methods count from it,
 * and CheckIfTimeIsUp turns finished deliveries into owned styles. Keys, room number and delivery
 * rule come from the room's class.
 */
#include "customisation/catalogue/DecorKatalog.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "bridge/Komunikacija.h"
#include "core/flow/KontrolaProtokaKrozEkrane.h"
#include "core/flow/ZvukIEkrani.h"
#include "core/state/ArrayStore.h"
#include "core/state/CoinsKontroler.h"
#include "core/state/KeyStore.h"
#include "core/state/Konstante.h"
#include "core/text/DressUpLocalization.h"
#include "engine/kernel/Engine.h"
#include "engine/kernel/GameObject.h"
#include "engine/kernel/Log.h"
#include "engine/kernel/Time.h"
#include "pet/level/TekstNaObjektu.h"
#include "rooms/upgrade/RoomFinished.h"

namespace bamboo {

// Binds the shared fields only; a room calls it from its own Bind, as DecorDnevna does.
void DecorKatalog::BindKatalog(FieldBinder& b) {
  b("currentCategoryIndex", currentCategoryIndex)("catArray", catArray);
  b("MainDressUpBadge", MainDressUpBadge)("newElementsCountBadge", newElementsCountBadge);
  b("dressLocalization", dressLocalization)("roomFinished", roomFinished);
}

// The stored seen and bought flags replace what the scene data carried; active and current are not
// touched here. A room that overrides this has to call it, or its catalogue starts without the
// saved ownership.
void DecorKatalog::OnEnable() {
  GetNotSeenObj();
  GetBoughtElements();
}

int DecorKatalog::Nivo() const { return Konstante::level; }

DateTime DecorKatalog::Sada() const { return time().Now(); }

// ---------------------------------------------------------------- queries

int DecorKatalog::getCurrentElementIndex(int cat) const {
  // A bad category and a category with nothing current give the same answer, so callers need one
  // test only.
  if (cat < 0 || cat >= int(catArray.size())) return kNema;
  const auto& el = catArray[cat].elements;
  for (size_t i = 0; i < el.size(); ++i)
    if (el[i].current) return int(i);
  return kNema;
}

int DecorKatalog::getActiveElementIndex(int cat) const {
  if (cat < 0 || cat >= int(catArray.size())) return kNema;
  const auto& el = catArray[cat].elements;
  for (size_t i = 0; i < el.size(); ++i)
    if (el[i].active) return int(i);
  return kNema;
}

// The pointer leads into the elements vector, so it holds only until that vector or catArray is
// resized.
const Element* DecorKatalog::Prikazan() const {
  const int e = getCurrentElementIndex(currentCategoryIndex);
  // An index other than kNema proves that currentCategoryIndex is in range, so no second check is
  // needed.
  return e == kNema ? nullptr : &catArray[currentCategoryIndex].elements[e];
}

// Reuses the const lookup; casting const away is valid because the object is not const in this
// overload.
Element* DecorKatalog::Prikazan() { return const_cast<Element*>(std::as_const(*this).Prikazan()); }

const Element* DecorKatalog::Stil(int i) const { return ElementU(0, i); }

const Element* DecorKatalog::ElementU(int cat, int e) const {
  // The category is tested before its elements are read, so any pair of indices may be passed and
  // a wrong one gives null.
  if (cat < 0 || cat >= int(catArray.size()) || e < 0 || e >= int(catArray[cat].elements.size())) return nullptr;
  return &catArray[cat].elements[e];
}

Element* DecorKatalog::ElementU(int cat, int e) { return const_cast<Element*>(std::as_const(*this).ElementU(cat, e)); }

int DecorKatalog::BrojElemenata(int cat) const {
  return cat < 0 || cat >= int(catArray.size()) ? 0 : int(catArray[cat].elements.size());
}

std::vector<int> DecorKatalog::getUnseenElements(int cat) const {
  std::vector<int> nova;
  for (int i = 0; i < BrojElemenata(cat); ++i)
    if (JeNovo(catArray[cat].elements[i], Nivo())) nova.push_back(i);
  return nova;
}

int DecorKatalog::getElementPrice(int cat, int e) const {
  const Element* el = ElementU(cat, e);
  return el ? el->price : 0;
}

int DecorKatalog::getCurrentElementPriceDimonds() const { return Prikazan() ? Prikazan()->diamonds : 0; }
int DecorKatalog::getCurrentElementUnlockLvl() const { return Prikazan() ? Prikazan()->unlockAtLvl : 0; }

std::string DecorKatalog::GetElementName(int cat, int e) const {
  const Element* el = ElementU(cat, e);
  if (!el) return "";
  // Without a localization component the name is the one stored on the element, which
  // ChangeLanguage fills.
  return dressLocalization ? dressLocalization->VratiMiTekstBezEntera(el->localizationIndex) : el->elementName;
}

std::string DecorKatalog::GetCurrentElementName() const {
  return GetElementName(currentCategoryIndex, getCurrentElementIndex(currentCategoryIndex));
}

void DecorKatalog::ChangeLanguage(const std::vector<std::string>& items, const std::vector<float>& size) {
  for (Category& c : catArray)
    for (Element& e : c.elements) {
      // A negative index turns into a huge number here, but the next line skips the element before
      // it is used.
      const auto i = static_cast<size_t>(e.localizationIndex);
      if (e.localizationIndex < 0) continue;
      // Names and sizes are checked separately: a list too short for an element leaves its old
      // value in place.
      if (i < items.size()) e.elementName = items[i];
      if (i < size.size()) e.localizationSize = size[i];
    }
}

// 3 is also the answer when nothing is shown or the element belongs to no chest, so 3 alone does
// not prove a Chest3 element.
int DecorKatalog::VratiTipKovcega() {
  const Element* e = Prikazan();
  if (e && e->tipOtklj == Konstante::Chest1) return 1;
  if (e && e->tipOtklj == Konstante::Chest2) return 2;
  return 3;
}

std::vector<LevelElement> DecorKatalog::ReturnElementsOnLevel(int level) const {
  std::vector<LevelElement> lista;
  for (const Category& c : catArray)
    for (const Element& e : c.elements)
      if (e.unlockAtLvl == level) lista.push_back({level, VrstaNaListi(), e.localizationIndex, e.localizationSize});
  return lista;
}

bool DecorKatalog::JeNovo(const Element& e, int level) {
  // Elements unlocked below level 2 are there from the beginning and never count as new.
  if (level < e.unlockAtLvl || e.unlockAtLvl < 2) return false;
  const bool nijeKupljen = !e.bought && !e.temp_bought;
  const bool stigao = e.bought && e.temp_bought;
  // An element can be new twice: until it is first seen while not bought, and again after its
  // delivery until seen2 is set. During the delivery (temp_bought without bought) it is not new,
  // nor is one that was bought without a delivery. For example, at level 5 an element of level 5
  // with both flags set and seen2 false counts as new.
  return (!e.seen && nijeKupljen) || (!e.seen2 && stigao);
}

std::vector<int> DecorKatalog::GetCategoryIndecesAndElementsNumberForUnseenElements() const {
  std::vector<int> brojevi;
  for (int c = 0; c < int(catArray.size()); ++c) brojevi.push_back(int(getUnseenElements(c).size()));
  return brojevi;
}

int DecorKatalog::CountNewElements() const {
  int ukupno = 0;
  for (int n : GetCategoryIndecesAndElementsNumberForUnseenElements()) ukupno += n;
  return ukupno;
}

// ---------------------------------------------------------------- changes

void DecorKatalog::SetNewElementsBadgeMainInterface() {
  // Must come before the count: a delivery that has just finished becomes bought here and may then
  // count as new.
  CheckIfTimeIsUp();
  const int ukupno = CountNewElements();
  if (MainDressUpBadge) MainDressUpBadge->SetActive(ukupno != 0);
  TekstNaObjektu::Postavi(newElementsCountBadge, std::to_string(ukupno));
}

// The argument is compared with tipOtklj, so it takes any unlock kind and not just a day;
// CheckIfExternalGamesInstalled passes the install kinds.
void DecorKatalog::SetItemsUnlocked(int kojiDan) {
  for (Category& c : catArray)
    for (Element& e : c.elements)
      if (e.tipOtklj == kojiDan) e.bought = true;
  SetBoughtElements();
}

// Changes memory only; the caller has to store it, for instance with SetBoughtElements.
void DecorKatalog::SetCurrentElementBought() {
  if (Element* e = Prikazan()) e->bought = true;
}

void DecorKatalog::UnlockElement(int cat, int e) {
  if (Element* el = ElementU(cat, e)) el->unlocked = true;
}

void DecorKatalog::SetActiveProp(int cat, int e) {
  if (cat < 0 || cat >= int(catArray.size())) return;
  auto& el = catArray[cat].elements;
  // At most one element stays active; an index that matches none clears the whole category.
  for (size_t i = 0; i < el.size(); ++i) el[i].active = int(i) == e;
}

int DecorKatalog::IndeksPrimenjenog() const {
  const int podrazumevan = getActiveElementIndex(0);
  const int i = KeyStore::GetInt(kljucevi().active0, podrazumevan);
  // The stored index is used only if that style exists, since the catalogue may have shrunk since
  // it was saved.
  if (Stil(i)) return i;
  // Without a stored key the index is already the default, so there is nothing to warn about.
  if (KeyStore::HasKey(kljucevi().active0)) Log::Warning(Log::Cat(kljucevi().active0, ": no style ", i, ", the default shows"));
  return podrazumevan;
}

void DecorKatalog::GetActiveData() {
  const int i = IndeksPrimenjenog();
  // Without this test an invalid index would make SetActiveProp clear every style's active flag.
  if (Stil(i)) SetActiveProp(0, i);
}

// Marks the element after each active or seen one. With four elements of which only element 1 is
// seen, element 2 gets showNext. The flag is only ever set here, never cleared.
void DecorKatalog::PostaviTeasere(std::vector<Category>& kategorije) {
  for (Category& k : kategorije)
    for (size_t i = 0; i + 1 < k.elements.size(); ++i)
      if (k.elements[i].active || k.elements[i].seen) k.elements[i + 1].showNext = true;
}

// A stored array is read by element index: entries past its end read as false and entries past
// the category are dropped, so a catalogue that grew or shrank never shifts ownership.
void DecorKatalog::CitajNiz(const char* rec, bool Element::*polje) {
  for (size_t c = 0; c < catArray.size(); ++c) {
    auto& el = catArray[c].elements;
    // One array per category: the record name followed by the category index, so "boughtDnevna"
    // and category 0 give "boughtDnevna0". Reordering categories would therefore mix up their
    // saved flags.
    const std::string kljuc = rec + std::to_string(c);
    const std::vector<bool> niz = ArrayStore::ReadBoolArray(kljuc, false, int(el.size()));
    // A missing key just means nothing was saved yet, so only an existing array of another length
    // is logged.
    if (niz.size() != el.size() && KeyStore::HasKey(kljuc))
      Log::Info(Log::Cat(kljuc, ": ", niz.size(), " stored flags for ", el.size(), " elements"));
    for (size_t i = 0; i < el.size(); ++i) el[i].*polje = i < niz.size() && niz[i];
  }
}

void DecorKatalog::PisiNiz(const char* rec, bool Element::*polje) const {
  for (size_t c = 0; c < catArray.size(); ++c) {
    std::vector<bool> niz;
    for (const Element& e : catArray[c].elements) niz.push_back(e.*polje);
    ArrayStore::WriteBoolArray(rec + std::to_string(c), niz);
  }
}

void DecorKatalog::GetNotSeenObj() {
  CitajNiz(kljucevi().seen, &Element::seen);
  CitajNiz(kljucevi().seen2, &Element::seen2);
}

void DecorKatalog::GetBoughtElements() {
  CitajNiz(kljucevi().bought, &Element::bought);
  CitajNiz(kljucevi().tempbought, &Element::temp_bought);
}

void DecorKatalog::SetNotSeenObj() {
  PisiNiz(kljucevi().seen, &Element::seen);
  PisiNiz(kljucevi().seen2, &Element::seen2);
}

void DecorKatalog::SetBoughtElements() {
  PisiNiz(kljucevi().bought, &Element::bought);
  PisiNiz(kljucevi().tempbought, &Element::temp_bought);
}

// Stores all four flag arrays before the save, so that one save covers them together.
void DecorKatalog::SetOnEnd() {
  SetNotSeenObj();
  SetBoughtElements();
  KeyStore::Save();
}

// ---------------------------------------------------------------- state tests

bool DecorKatalog::IsCurrentElementSelected() const { return Prikazan() && Prikazan()->active; }

bool DecorKatalog::IsCurrentElementLocked() const {
  const Element* e = Prikazan();
  // Below its level an element still does not count as locked if it is owned, premium or has a
  // negative price.
  return e && Nivo() < e->unlockAtLvl && !e->bought && !e->premium && e->price >= 0;
}

bool DecorKatalog::IsCurrentElementSelect() const {
  const Element* e = Prikazan();
  if (!e) return false;
  // Once the level is reached, a free element can be selected without being bought; below the
  // level only ownership counts.
  if (NivoDostignut(*e)) return !e->premium && (e->price <= 0 || e->bought);
  return e->bought;
}

bool DecorKatalog::IsCurrentElementForDialyBonus() const {
  const Element* e = Prikazan();
  // A range test: it relies on the day kinds having consecutive values, so a new kind numbered
  // between Day5 and Day30 would count as a daily bonus.
  return e && e->tipOtklj >= Konstante::Day5 && e->tipOtklj <= Konstante::Day30 && !e->bought;
}

bool DecorKatalog::IsCurrentElementForStones() const {
  const Element* e = Prikazan();
  return e && e->tipOtklj == Konstante::ColecctStones && !e->bought;
}

bool DecorKatalog::IsCurrentElementForInstallGame() const {
  const Element* e = Prikazan();
  return e && (e->tipOtklj == Konstante::InstallGame1 || e->tipOtklj == Konstante::InstallGame2) && !e->bought;
}

bool DecorKatalog::IsCurrentElementPremium() const {
  const Element* e = Prikazan();
  // Relies on the order of the chest values in the same way.
  return e && e->tipOtklj >= Konstante::Chest1 && e->tipOtklj <= Konstante::Chest3 && !e->bought;
}

bool DecorKatalog::IsCurrentElementBuyable() const {
  const Element* e = Prikazan();
  // temp_bought is excluded so that a style already being delivered is not sold a second time.
  return e && e->price > 0 && !e->bought && !e->temp_bought && NivoDostignut(*e);
}

bool DecorKatalog::IsCurrentElementTempBought() const {
  const Element* e = Prikazan();
  if (!e || e->bought || !e->temp_bought || !NivoDostignut(*e)) return false;
  // A running delivery shows from its stored start, also before any countdown has written a
  // skip price for an element whose data carries none.
  return e->diamonds > 0 || KeyStore::HasKey(KljucIsporuke(getCurrentElementIndex(0)));
}

// ---------------------------------------------------------------- prices and deliveries

int DecorKatalog::CenaSaDoplatom(int cena, int nivoElementa, int nivo) {
  if (nivo >= nivoElementa) return cena;
  // A level 5 element bought at level 3 costs two surcharges more. The cap applies to this branch
  // only; at or above the element's level the plain price is returned uncapped.
  return std::min(cena + (nivoElementa - nivo) * kDoplataPoNivou, kNajvecaCena);
}

int DecorKatalog::getCurrentElementPrice() const {
  const Element* e = Prikazan();
  if (!e) return 0;
  // This is the amount the coin purchases charge; getElementPrice gives the price from the data,
  // without the surcharge.
  return ImaDoplatu() ? CenaSaDoplatom(e->price, e->unlockAtLvl, Nivo()) : e->price;
}

// The key ends in the style's index, so reordering the styles would hand a running delivery to
// another style.
std::string DecorKatalog::KljucIsporuke(int i) const { return kljucevi().isporuka + std::to_string(i); }

std::optional<DateTime> DecorKatalog::PocetakIsporuke(int i) const {
  const std::string kljuc = KljucIsporuke(i);
  if (!KeyStore::HasKey(kljuc)) return std::nullopt;
  // An unreadable value gives an empty result just like a missing key, so Ostalo treats both
  // alike.
  auto d = DateTime::ParseBinaryString(KeyStore::GetString(kljuc));
  if (!d) Log::Warning(Log::Cat(kljuc, ": not a stored date, the delivery counts from now"));
  return d;
}

double DecorKatalog::GetFullTime() {
  const Element* s = Stil(getCurrentElementIndex(0));
  if (!s) Log::Info("GetFullTime: no style shown, 0");
  return s ? s->timeForUnlock : 0;
}

// Seconds left of style i's delivery, from its stored start or, without one, from now.
double DecorKatalog::Ostalo(int i, const Element& stil) const {
  const std::optional<DateTime> pocetak = PocetakIsporuke(i);
  // With a start at 10:00, an unlock time of 600 seconds and the clock at 10:04 this gives 360; at
  // 10:11 it gives -60. Without a start it stays at about 600 on each call and never runs down.
  const double ostalo = (pocetak.value_or(Sada()).AddSeconds(stil.timeForUnlock) - Sada()).TotalSeconds();
  Log::Debug(Log::Cat("GetRemainingTime: ", i, " : ", ostalo, pocetak ? "" : " (no start stored, counted from now)"));
  return ostalo;
}

float DecorKatalog::GetRemainingTime3(int i) const {
  const Element* s = Stil(i);
  // Unlike GetRemainingTime, a style with no stored start gives -1 here, which CheckIfTimeIsUp
  // reads as no delivery running.
  if (!s || !KeyStore::HasKey(KljucIsporuke(i))) return -1;
  const double ostalo = Ostalo(i, *s);
  return ostalo < 0 ? -1 : float(ostalo);
}

bool DecorKatalog::GetRemainingTime2(int i) const {
  const Element* s = Stil(i);
  // True only once the time has passed; a style with a positive unlock time and no stored start is
  // never up.
  return s && Ostalo(i, *s) < 0;
}

double DecorKatalog::GetRemainingTime() {
  const int i = getCurrentElementIndex(0);
  const Element* s = Stil(i);
  if (!s) {
    Log::Info("GetRemainingTime: no style shown, -1");
    return -1;
  }
  const double ostalo = Ostalo(i, *s);
  // -1 means either that the time is over or that no style is shown; exactly 0 still counts as
  // running.
  return ostalo < 0 ? -1 : ostalo;
}

// ZavrsiZaDijamante charges this price. It lives on the element only: the stored arrays hold
// flags, not prices.
void DecorKatalog::setDiamondPrice(int price) {
  if (Element* e = Prikazan()) e->diamonds = price;
}

// ---------------------------------------------------------------- purchases

void DecorKatalog::SetCurrentElementTempBought() {
  const int i = getCurrentElementIndex(0);
  if (currentCategoryIndex < 0 || currentCategoryIndex >= int(catArray.size())) return;
  auto& el = catArray[currentCategoryIndex].elements;
  if (i < 0 || i >= int(el.size())) return;
  el[i].temp_bought = true;
  // The start is stored at once, while temp_bought reaches the store only when the caller writes
  // the flags, as Plati does.
  KeyStore::SetString(KljucIsporuke(i), Sada().ToBinaryString());
  Log::Info(Log::Cat("SetCurrentElementTempBought: ", i));
}

void DecorKatalog::CheckIfTimeIsUp() {
  for (const Category& c : catArray)
    for (size_t i = 0; i < c.elements.size(); ++i) {
      const int n = int(i);
      // Time and ownership are kept per style, so an index beyond the styles is skipped: with four
      // styles, elements 4 and 5 of a longer category are passed over.
      if (!Stil(n)) continue;
      const Element& e = c.elements[i];
      // The bought test keeps a finished delivery from being handled and logged again on later
      // calls.
      if (GetRemainingTime2(n) && e.seen && !e.seen2 && e.temp_bought && !e.bought) {
        // Set in memory; the next SetBoughtElements or SetOnEnd stores it.
        catArray[0].elements[i].bought = true;
        Log::Info(Log::Cat("SetCurrentElementBought: ", n));
      }
      const float ostalo = GetRemainingTime3(n);
      // A delivery with 100 seconds left is announced as 103.
      if (ostalo >= 0 && roomFinished) roomFinished->RoomWillFinish(BrojSobe(), ostalo + 3, n);
    }
}

// The screen flow is called by method name, so renaming a method there breaks the call without a
// build error, and a missing receiver stays silent.
void DecorKatalog::KontrolaProtoka(const char* metoda) const {
  if (GameObject* o = engine().Find(KontrolaProtokaKrozEkrane::kObjectName))
    o->SendMessage(metoda, {}, SendMessageOptions::DontRequireReceiver);
  else
    Log::Warning(Log::Cat("DecorKatalog: no screen flow for ", metoda));
}

void DecorKatalog::Zvuk(int n) const { ekrani::PustiZvukInterface(engine(), n); }

// Takes a payment through the wallet when the scene has one. Otherwise the shared balances are
// lowered directly, with negative amounts ignored: 30 coins minus a cost of 50 leave 0.
void DecorKatalog::Potrosi(int koina, int dijamanata) const {
  CoinsKontroler* novcanik = nullptr;
  if (GameObject* o = engine().Find(CoinsKontroler::kObjectName)) novcanik = o->GetComponent<CoinsKontroler>();
  if (!novcanik) {
    // No wallet in this scene: the balances still stop at 0.
    Konstante::brojKoina = std::max(Konstante::brojKoina - std::max(koina, 0), 0);
    Konstante::brojDijamanata = std::max(Konstante::brojDijamanata - std::max(dijamanata, 0), 0);
    return;
  }
  // A zero amount is skipped, so the wallet is not called for a currency that was not used.
  if (koina) novcanik->SmanjiBrojKoina(koina);
  if (dijamanata) novcanik->SmanjiBrojDijamanata(dijamanata);
}

// What was bought is written first and the wallet's flush then commits it with the payment, so
// a process killed at any moment leaves the style paid and owned, or neither.
void DecorKatalog::Plati(int koina, int dijamanata) {
  SetBoughtElements();
  Potrosi(koina, dijamanata);
  // Also saves the flags when nothing was spent or no wallet was found, since no wallet call has
  // done it then.
  KeyStore::Save();
}

void DecorKatalog::Primeni() {
  // The flag is moved before the message goes out, so that receivers already find the new active
  // element.
  SetActiveProp(currentCategoryIndex, getCurrentElementIndex(currentCategoryIndex));
  gameObject()->SendMessage("SetActiveDataForCategory", currentCategoryIndex, SendMessageOptions::DontRequireReceiver);
  Konstante::promenioDecorSobe = true;
}

int DecorKatalog::DijamantiZaKoine(int faliKoina) {
  // The minimum is one diamond even for 0 missing coins, which is why BuyItem asks only when
  // something is missing.
  if (faliKoina <= 50) return 1;
  // Halves go to the even number: 75 coins ask 2, 125 ask 2, 175 ask 4.
  const int ceo = faliKoina / 50, ostatak = faliKoina % 50;
  // Rounds to the nearest 50: 110 coins have a remainder of 10 and ask 2 diamonds, 130 have a
  // remainder of 30 and ask 3.
  if (ostatak * 2 > 50 || (ostatak * 2 == 50 && ceo % 2 == 1)) return ceo + 1;
  return ceo;
}

void DecorKatalog::PokaziStil(int e) {
  // Checked before any flag is cleared, so a wrong index leaves the present choice standing.
  if (!Stil(e)) {
    Log::Warning(Log::Cat("PokaziStil: no style ", e));
    return;
  }
  // Every category is cleared because the lookup returns the first current element it finds; a
  // leftover flag could hide the new one.
  for (Category& c : catArray)
    for (Element& el : c.elements) el.current = false;
  currentCategoryIndex = 0;
  catArray[0].elements[e].current = true;
  // The room previews it when its style view is beside the catalogue.
  gameObject()->SendMessage("PrikaziStil", e, SendMessageOptions::DontRequireReceiver);
}

DecorKatalog::Dugme DecorKatalog::KupiZaKoine() {
  if (!Prikazan()) return Dugme::Isto;
  const int cena = getCurrentElementPrice();
  if (Konstante::brojKoina >= cena) {
    Log::Info("kupio za koine");
    Zvuk(kZvukKupio);
    // Must come before Plati, which writes the flags to the store together with the payment.
    SetCurrentElementTempBought();
    Plati(cena, 0);
    return Dugme::Timer;
  }
  // With a price of 300 and 220 coins, 80 are missing and the exchange asks 2 diamonds.
  const int fali = cena - Konstante::brojKoina;
  const int trazi = DijamantiZaKoine(fali);
  SetOnEnd();
  if (trazi < Konstante::brojDijamanata) {
    // BuyItem later uses this shortage as its upper limit, so it has to be set before the dialog
    // opens.
    Konstante::brojKoinaKojiFaleDoCene = fali;
    Konstante::brojDijamantaZaTrade = trazi;
    KontrolaProtoka("UpaliMenjacnicuDijalog");
  } else {
    KontrolaProtoka("UpaliNotEnoughCoinsDijalog");
  }
  return Dugme::Isto;
}

DecorKatalog::Dugme DecorKatalog::ZavrsiZaDijamante() {
  Element* e = Prikazan();
  if (!e) return Dugme::Isto;
  // Having exactly the asked number of diamonds is enough.
  if (Konstante::brojDijamanata < e->diamonds) {
    Zvuk(kZvukNemaDovoljno);
    KontrolaProtoka("UpaliShopZaDijamante");
    return Dugme::Isto;
  }
  Log::Info("kupio za dijamante");
  Zvuk(kZvukKupio);
  // Set before Plati so that ownership is stored with the payment. temp_bought stays set, so the
  // style can still count as a new arrival.
  e->bought = true;
  Plati(0, e->diamonds);
  Primeni();
  return Dugme::Selected;
}

DecorKatalog::Dugme DecorKatalog::BuyItem() {
  if (!Prikazan()) return Dugme::Isto;
  // The dialog may have stayed open while the balances changed, and a screen control may call this
  // with no dialog at all: the coins go up to the price, the diamonds pay what is still missing, and
  // never more of them than the dialog showed.
  const int cena = getCurrentElementPrice();
  // With a price of 300 and 220 coins, all 220 are spent and 2 diamonds cover the other 80. If the
  // coins have since grown to 320, 300 are spent and no diamonds.
  const int koina = std::min(std::max(Konstante::brojKoina, 0), cena);
  const int fali = cena - koina;
  const int dijamanata = fali > 0 ? DijamantiZaKoine(fali) : 0;
  // If the coins fell from 220 to 200 while the dialog was open, 100 are missing instead of the
  // recorded 80 and the purchase is refused.
  if (fali > Konstante::brojKoinaKojiFaleDoCene || dijamanata > Konstante::brojDijamanata) {
    Log::Warning("BuyItem: the balances no longer cover the exchange, nothing spent");
    Zvuk(kZvukNemaDovoljno);
    KontrolaProtoka("UpaliNotEnoughCoinsDijalog");
    return Dugme::Isto;
  }
  Zvuk(kZvukKupio);
  SetCurrentElementTempBought();
  Plati(koina, dijamanata);
  return Dugme::Timer;
}

// Makes the shown element owned without applying it, hence Select and not Selected. Nothing is
// stored here.
DecorKatalog::Dugme DecorKatalog::IstekloVremeOtkljucajItem() {
  Element* e = Prikazan();
  if (!e) return Dugme::Isto;
  e->bought = true;
  return Dugme::Select;
}

DecorKatalog::Dugme DecorKatalog::KupiItemSkuplje() {
  Element* e = Prikazan();
  if (!e) return Dugme::Isto;
  const int cena = getCurrentElementPrice();
  if (Konstante::brojKoina < cena) {
    Zvuk(kZvukNemaDovoljno);
    // The state is saved before the player is sent off to the dialog.
    SetOnEnd();
    KontrolaProtoka("UpaliNotEnoughCoinsDijalog");
    return Dugme::Isto;
  }
  Zvuk(kZvukKupio);
  // The room decides: DecorDnevna answers false, so there the purchase starts a delivery instead
  // of giving ownership at once.
  if (IsporukaPriKupoviniOdmah())
    e->bought = true;
  else
    SetCurrentElementTempBought();
  Plati(cena, 0);
  Primeni();
  KontrolaProtoka("UgasiSveDijaloge");
  return Dugme::Selected;
}

void DecorKatalog::CheckIfExternalGamesInstalled() {
  // Without this object in the scene nothing is checked and no element changes.
  if (!engine().Find("Komunikacija")) return;
  const auto& paketi = Konstante::paketiEksternihIgara;
  // The position in the package list decides the unlock kind, so the list's order matters.
  // Ownership is only granted here: removing a game later does not take the elements back.
  if (Komunikacija::IsAppInstalled(paketi[0])) SetItemsUnlocked(Konstante::InstallGame1);
  if (Komunikacija::IsAppInstalled(paketi[1])) SetItemsUnlocked(Konstante::InstallGame2);
}

}  // namespace bamboo
