/*
 * Drives a room's decoration screen. Taps arrive as object names in KlikNa; paging goes to the
 * ViewElement and purchases to the DecorKatalog, both found on the logicScript object. After each
 * page step the name, the badges and the select button are refreshed from the catalogue, so they
 * must run after the view has moved. OdrediStanje turns the catalogue's answers into one state,
 * and SetSelectButton sends the matching look to the button. The exit, the shop and disabling the
 * screen all pass through VratiPrimenjen, so a preview does not outlive the visit. What differs
 * between rooms is read from razlike().
 */
#include "customisation/decor/DecorInterfejs.h"

#include "core/flow/ZvukIEkrani.h"
#include "core/sound/KontrolaZvuka.h"
#include "core/state/Konstante.h"
#include "core/text/TekstoviFajla.h"
#include "customisation/catalogue/DecorKatalog.h"
#include "customisation/decor/ViewElement.h"
#include "customisation/pickers/BojaDugmeMenjanjeBoja.h"
#include "customisation/pickers/SliderClickerRotational.h"
#include "customisation/widgets/SelectButtonInterface.h"
#include "economy/MisijeGlavnaKontrola.h"
#include "engine/input/Input.h"
#include "engine/kernel/Engine.h"
#include "engine/kernel/GameObject.h"
#include "engine/kernel/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/Text.h"
#include "engine/services/Resources.h"

namespace bamboo {
namespace {

// A null object is skipped, so callers can switch parts that a given screen does not have without
// checking first.
void Upali(GameObject* o, bool on) {
  if (o) o->SetActive(on);
}

void Tekst(GameObject* o, const std::string& s) {
  if (!o) return;
  if (auto* t = o->GetComponent<TextMesh>()) t->text = s;
}

}  // namespace

void DecorInterfejs::Bind(FieldBinder& b) {
  b("logicScript", logicScript)("kategorije", kategorije)("btnLeft", btnLeft)("btnRight", btnRight);
  b("btnExit", btnExit)("btnSelect", btnSelect)("btnCoins", btnCoins)("btnDiamonds", btnDiamonds);
  b("coloringScript", coloringScript)("forColoring", forColoring)("bezBoja", bezBoja)("ControlFlow", ControlFlow);
  b("newItemBadges", newItemBadges)("newItemDugme", newItemDugme)("activeButtons", activeButtons);
  b("ElementName", ElementName)("ElementNameFront", ElementNameFront)("HUDCamera", HUDCamera);
}

// The authored size of the name is kept because SetElementText scales from it each time. It stays
// 0 when there is no TextMesh, and that turns the fitting off.
void DecorInterfejs::Awake() {
  logika_ = logicScript;
  if (auto* t = ElementName ? ElementName->GetComponent<TextMesh>() : nullptr) velicinaImena_ = t->characterSize;
}

void DecorInterfejs::InspectExtra(nlohmann::json& j) const { j["stanje"] = stanje_; }

// Looked up on each call and not cached. Null means either that the object is gone or that it has
// no such component, so every caller has to test for it.
ViewElement* DecorInterfejs::Logika() const {
  GameObject* o = logika_.get();
  return o ? o->GetComponent<ViewElement>() : nullptr;
}

DecorKatalog* DecorInterfejs::Katalog() const {
  GameObject* o = logika_.get();
  return o ? o->GetComponent<DecorKatalog>() : nullptr;
}

void DecorInterfejs::Zahtev(const char* operacija, MessageArg arg) {
  if (ControlFlow) ControlFlow->SendMessage(operacija, std::move(arg));
}

// Empty without a catalogue or a shown element. The fallback counts from one: index 2 in a
// category of 9 gives "3 / 9".
std::string DecorInterfejs::ImePrikazanog() const {
  const DecorKatalog* katalog = Katalog();
  if (!katalog) return {};
  const DecorKatalog& k = *katalog;
  const Element* e = k.Prikazan();
  if (!e) return {};
  std::string ime;
  if (e->localizationIndex >= 0)
    ime = lokalizacija::TekstBezEntera(engine(), lokalizacija::kItems, e->localizationIndex);
  // Without a name in the player's language the card shows where in the category the player is.
  if (ime.empty())
    ime = std::to_string(k.getCurrentElementIndex(k.currentCategoryIndex) + 1) + " / " +
          std::to_string(k.BrojElemenata(k.currentCategoryIndex));
  return ime;
}

// UShop, Exit and OnDisable all call this, so it can run more than once for a single visit.
void DecorInterfejs::VratiPrimenjen() {
  // The catalogue stores its flags and the room takes back any preview.
  if (DecorKatalog* k = Katalog()) k->SetOnEnd();
  if (ViewElement* l = Logika()) l->GetActiveData();
}

void DecorInterfejs::OnEnable() {
  // Update ignores this frame, so the touch that opened the screen cannot also press a button on
  // it.
  upaljenFrame_ = time().frameCount();
  // A button whose category the catalogue lacks is not offered: it would page nothing.
  DecorKatalog* k = Katalog();
  // With 4 categories and 5 buttons, buttons 0 to 3 show and button 4 is hidden. Without a
  // catalogue the count is 0 and all are hidden.
  int broj = k ? static_cast<int>(k->catArray.size()) : 0;
  for (size_t i = 0; i < kategorije.size(); ++i) Upali(kategorije[i], static_cast<int>(i) < broj);
  CheckNewElements();
  // This only lights a button. The catalogue's current category is left alone, and the name and
  // select button set below describe whatever element it already shows.
  ButtonSetActive(razlike().upaljenoDugme);
  DeactivateColoringButtons();
  SetElementText(ImePrikazanog());
  SetAppropriateSelectButton();
  ekrani::ZaustaviSveZvuke(engine());
}

void DecorInterfejs::OnDisable() {
  VratiPrimenjen();
  ekrani::ZaustaviSveZvuke(engine());
}

void DecorInterfejs::Update() {
  if (time().frameCount() == upaljenFrame_) return;
  if (HUDCamera) taps_.Update(*HUDCamera, [this](const std::string& n) { KlikNa(n); });
  // While a dialog is open, Back does not close the screen.
  if (Input::Of(engine()).BackPressed() && !Konstante::dialogActive) Exit();
}

// Names are tried in order: the room's category buttons, then the arrows and the other controls.
// The position in dugmiciKategorija is the category index, so in the kitchen "btn_Prozor_Dugme"
// pages category 2 forward. An unknown name does nothing. dugmeZaBoje may be null and has to be
// tested before it is compared with a std::string.
void DecorInterfejs::KlikNa(std::string ime) {
  const Razlike& r = razlike();
  for (size_t i = 0; i < r.dugmiciKategorija.size(); ++i) {
    if (ime != r.dugmiciKategorija[i]) continue;
    ekrani::PustiZvukInterface(engine(), 0);
    DeactivateColoringButtons();
    ClickOnButton(static_cast<int>(i), next);
    DeactivateColoringButtons();
    if (!r.spavaca && static_cast<int>(i) == r.dugmeBezBoje) Log::Info("Element se ne boji");
    return;
  }
  auto je = [&](GameObject* o) { return o && o->name() == ime; };
  if (je(btnLeft) || je(btnRight)) {
    ekrani::PustiZvukInterface(engine(), 3);
    ClickOnButton(0, je(btnLeft) ? previous : next);
    DeactivateColoringButtons();
  } else if (r.dugmeZaBoje && ime == r.dugmeZaBoje) {
    ekrani::PustiZvukInterface(engine(), 0);
    PrekidacBoja();
  } else if (je(btnSelect) || ime == "SelectButtons") {
    // No sound is played here, because ClickedSelectedButton chooses one by the state of the
    // element.
    ClickedSelectedButton();
  } else if (je(btnCoins) || je(btnDiamonds)) {
    ekrani::PustiZvukInterface(engine(), 0);
    UShop(je(btnCoins) ? "UpaliShopZaCoins" : "UpaliShopZaDijamante");
  } else if (je(btnExit)) {
    ekrani::PustiZvukInterface(engine(), 0);
    Exit();
  }
}

void DecorInterfejs::UShop(const char* zahtev) {
  // The preview is undone and the return flag raised before the request goes out, so whatever
  // handles the request already sees both. shopIz is dereferenced unchecked, so each room must
  // point it at a real flag.
  VratiPrimenjen();
  *razlike().shopIz = true;
  Zahtev(zahtev);
}

void DecorInterfejs::ClickOnButton(int buttonIndex, int nextOrPrev) {
  ViewElement* l = Logika();
  DecorKatalog* k = Katalog();
  // An empty category changes nothing, not even the lit button.
  if (!l || !k || k->BrojElemenata(buttonIndex) == 0) return;
  Upali(newItemDugme, false);
  if (razlike().spavaca) {
    k->SetItemsVisible();
    ButtonSetActive(buttonIndex);
  } else {
    ButtonSetActive(buttonIndex);
    k->SetItemsVisible();
  }
  // Forward first tries for an unseen element and takes the plain next one only when that returns
  // false. Backward makes no such attempt, so the new-item mark cleared above stays off.
  if (nextOrPrev == previous) {
    l->ViewPrevElement(buttonIndex);
  } else if (l->ViewNextUnseenElement(buttonIndex)) {
    Upali(newItemDugme, true);
  } else {
    l->ViewNextElement(buttonIndex);
  }
  SetElementText(ImePrikazanog());
  CheckNewElements();
  SetAppropriateSelectButton();
}

// An index outside activeButtons leaves no button lit but is still stored.
void DecorInterfejs::ButtonSetActive(int buttonIndex) {
  for (GameObject* o : activeButtons) Upali(o, false);
  if (buttonIndex >= 0 && buttonIndex < static_cast<int>(activeButtons.size())) Upali(activeButtons[buttonIndex], true);
  activeButtonIndex = buttonIndex;
}

void DecorInterfejs::CheckNewElements() {
  // All badges go off first, so a category with nothing unseen left loses its badge.
  for (GameObject* b : newItemBadges) Upali(b, false);
  DecorKatalog* k = Katalog();
  if (!k) return;
  for (size_t c = 0; c < newItemBadges.size(); ++c) {
    int n = static_cast<int>(k->getUnseenElements(static_cast<int>(c)).size());
    GameObject* b = newItemBadges[c];
    if (n < 1 || !b) continue;
    b->SetActive(true);
    const auto& deca = b->children();
    // The count goes to the second child if that has a TextMesh, otherwise to the first. A badge
    // without children still shows, only without a number.
    GameObject* t = deca.size() > 1 && deca[1]->GetComponent<TextMesh>() ? deca[1] : (deca.empty() ? nullptr : deca[0]);
    Tekst(t, std::to_string(n));
  }
}

void DecorInterfejs::SetElementText(const std::string& texttt) {
  Tekst(ElementName, texttt);
  Tekst(ElementNameFront, texttt);
  // A long name (some languages need twice the letters) is set smaller so that it stays on its card.
  auto* t = ElementName ? ElementName->GetComponent<TextMesh>() : nullptr;
  GameObject* kartica = ElementName ? ElementName->parent() : nullptr;
  auto* podloga = kartica ? kartica->GetComponent<SpriteRenderer>() : nullptr;
  if (!t || !podloga || velicinaImena_ <= 0) return;
  // The authored size comes back before measuring. Otherwise a name shrunk earlier would give too
  // small a width, and the ratio below would be wrong.
  t->characterSize = velicinaImena_;
  const float mesta = podloga->size.x - kMarginaImena, sirina = t->bounds().width;
  // On a card 3.0 wide, 2.6 is free, so a name measuring 5.2 is set at half size. A name that fits
  // keeps the authored size.
  if (sirina > mesta && sirina > 0) t->characterSize = velicinaImena_ * mesta / sirina;
}

// The order decides when several rules hold: a premium element that is still locked shows
// LockedUntil, not Premium. A new state also needs a case in StanjeDugmeta.
DecorInterfejs::SelectButtonType DecorInterfejs::OdrediStanje(const DecorKatalog& k) {
  if (k.IsCurrentElementSelected()) return Selected;
  if (k.IsCurrentElementLocked()) return LockedUntil;
  if (k.IsCurrentElementSelect()) return Select;
  if (k.IsCurrentElementForDialyBonus()) return DialyBonus;
  if (k.IsCurrentElementForStones()) return GameStones;
  if (k.IsCurrentElementForInstallGame()) return InstallGame;
  if (k.IsCurrentElementPremium()) return Premium;
  if (k.IsCurrentElementBuyable()) return Buy;
  if (k.IsCurrentElementTempBought()) return Timer;
  return Nista;
}

// The widget numbers its looks in its own enumeration, so states are translated and not cast.
// Nista and unknown values give -1, on which SetSelectButton returns without changing anything.
int DecorInterfejs::StanjeDugmeta(int selectButtType) {
  using W = SelectButtonInterface;
  switch (selectButtType) {
    case Selected: return W::Selected;
    case LockedUntil: return W::LockedUntilLevel;
    case Select: return W::Select;
    case Premium: return W::Premium;
    case Buy: return W::Buy;
    case DialyBonus: return W::DialyBonus;
    case InstallGame: return W::InstallGame;
    case GameStones: return W::GameStones;
    case Timer: return W::Timer;
    default: return -1;
  }
}

void DecorInterfejs::SetAppropriateSelectButton() {
  DecorKatalog* k = Katalog();
  if (!k) return;
  SelectButtonType s = OdrediStanje(*k);
  if (s == Timer) Log::Info("kupljen ali se ceka vreme");
  // When no state fits, the button keeps its last look and stanje_ its last value.
  if (s == Nista) {
    if (!razlike().spavaca && razlike().javiBezStanja) Log::Info("Greska Decor Dnevna Interfejs");
    return;
  }
  SetSelectButton(s);
}

void DecorInterfejs::SetSelectButton(int selectButtType) {
  const int izgled = StanjeDugmeta(selectButtType);
  if (izgled < 0) return;
  // Stored before the btnSelect check, so stanje() and InspectExtra report the state even when
  // there is no button to show it.
  stanje_ = selectButtType;
  DecorKatalog* k = Katalog();
  const Element* e = k ? k->Prikazan() : nullptr;
  if (selectButtType == Selected) Upali(newItemDugme, false);
  if (!btnSelect) return;
  // The look is switched first; then the locked look gets its level and the buy look its price.
  btnSelect->SendMessage("Activate", izgled, SendMessageOptions::DontRequireReceiver);
  if (selectButtType == LockedUntil && e)
    btnSelect->SendMessage("SetUnlockAtLevelText", e->unlockAtLvl, SendMessageOptions::DontRequireReceiver);
  if (selectButtType == Buy && k)
    btnSelect->SendMessage("SetBuyPriceText", k->getCurrentElementPrice(), SendMessageOptions::DontRequireReceiver);
}

// Asks the catalogue afresh instead of relying on stanje_. The first matching branch wins, and
// when none matches only the new-item mark changes.
void DecorInterfejs::ClickedSelectedButton() {
  DecorKatalog* k = Katalog();
  ViewElement* l = Logika();
  if (!k || !l) return;
  Upali(newItemDugme, false);
  Element* e = k->Prikazan();
  if (!e) return;
  const Razlike& r = razlike();
  int cat = k->currentCategoryIndex;
  if (k->IsCurrentElementSelect()) {
    // The sound depends on e->active as it was before the element is applied, so this line stays
    // ahead of SetActiveProp.
    ekrani::PustiZvukInterface(engine(), e->active ? 2 : 0);
    k->SetActiveProp(cat, k->getCurrentElementIndex(cat));
    // Follows SetActiveProp so that the room is set from the new choice and not from the previous
    // one.
    l->SetActiveDataForCategory(cat);
    SetSelectButton(Selected);
    Konstante::promenioDecorSobe = true;
    // Counts one step of the room's mission and passes the category along. Without mission control
    // the element is still applied.
    if (MisijeGlavnaKontrola::kontrolaMisija) MisijeGlavnaKontrola::kontrolaMisija->IspunjenZadatak(r.misija, 1, cat);
  } else if (k->IsCurrentElementPremium()) {
    Log::Info("Item je premium");
    ekrani::PustiZvukInterface(engine(), r.zvukKovcega);
    UShop("UpaliShopZaPremium");
  } else if (k->IsCurrentElementForInstallGame()) {
    ekrani::PustiZvukInterface(engine(), 0);
    // The dialog receives 1 for InstallGame1 and 2 for any other tipOtklj that reaches this
    // branch.
    Zahtev("DijalogZaInstallGame", e->tipOtklj == Konstante::InstallGame1 ? 1 : 2);
  } else if (k->IsCurrentElementBuyable()) {
    // Coins, or the exchange offer for the coins that are short (dialog 30 or dialog 10).
    PosleKupovine(static_cast<int>(k->KupiZaKoine()));
  } else if (k->IsCurrentElementTempBought()) {
    PosleKupovine(static_cast<int>(k->ZavrsiZaDijamante()));
  } else if (k->IsCurrentElementLocked()) {
    Log::Info("Zakljucan Upali Locked Unitil Level");
    ekrani::PustiZvukInterface(engine(), 4);
  }
}

// Takes an int because the header only forward-declares DecorKatalog and cannot name its nested
// Dugme. Isto leaves the button as it is.
void DecorInterfejs::PosleKupovine(int dugme) {
  switch (static_cast<DecorKatalog::Dugme>(dugme)) {
    case DecorKatalog::Dugme::Select: SetSelectButton(Select); break;
    case DecorKatalog::Dugme::Selected: SetSelectButton(Selected); break;
    case DecorKatalog::Dugme::Timer: SetSelectButton(Timer); break;
    case DecorKatalog::Dugme::Isto: break;
  }
}

// This and the two methods below differ only in the catalogue call. Without a catalogue they do
// nothing.
void DecorInterfejs::BuyItem() {
  if (DecorKatalog* k = Katalog()) PosleKupovine(static_cast<int>(k->BuyItem()));
}

void DecorInterfejs::IstekloVremeOtkljucajItem() {
  if (DecorKatalog* k = Katalog()) PosleKupovine(static_cast<int>(k->IstekloVremeOtkljucajItem()));
}

void DecorInterfejs::KupiItemSkuplje() {
  if (DecorKatalog* k = Katalog()) PosleKupovine(static_cast<int>(k->KupiItemSkuplje()));
}

// bezBoja is always switched opposite to the two colour objects, so the paging row and the colour
// widget do not show together.
void DecorInterfejs::DeactivateColoringButtons() {
  Upali(coloringScript, false);
  Upali(forColoring, false);
  Upali(bezBoja, true);
}

void DecorInterfejs::PrekidacBoja() {
  DecorKatalog* k = Katalog();
  if (!k) return;
  // The active flag of coloringScript is itself the open or closed state; no separate one is kept.
  if (coloringScript && coloringScript->activeSelf())
    DeactivateColoringButtons();
  else
    ActivateColoringButtons(k->currentCategoryIndex, next);
}

void DecorInterfejs::ActivateColoringButtons(int testCategoryIndex, int) {
  ViewElement* l = Logika();
  DecorKatalog* k = Katalog();
  // The true argument includes inactive children. The wheel is usually hidden at this point and
  // would otherwise not be found.
  auto* tocak = coloringScript ? coloringScript->GetComponentInChildren<SliderClickerRotational>(true) : nullptr;
  // Everything is looked up before anything is switched, so a screen without a wheel keeps its
  // paging row.
  if (!l || !k || !tocak) return;
  const int e = k->getCurrentElementIndex(testCategoryIndex);
  Upali(bezBoja, false);
  Upali(coloringScript, true);
  Upali(forColoring, true);
  const std::vector<Color> boje = l->getColorsForElement(testCategoryIndex, e);
  const int boja = l->getCurrentColorIndex(testCategoryIndex, e);
  tocak->Setuj_Vrednosti(boje, boja);
  // The colour button beside the wheel, where the screen has one, wears the same colour.
  if (auto* dugme = coloringScript->GetComponentInChildren<BojaDugmeMenjanjeBoja>(true)) dugme->Setuj_Vrednosti(boje, boja);
}

void DecorInterfejs::ActivateColoringButtonsForCurrentElement(int testCategoryIndex) {
  ViewElement* l = Logika();
  DecorKatalog* k = Katalog();
  if (!l || !k) return;
  const int e = k->getCurrentElementIndex(testCategoryIndex);
  l->Prikazi(testCategoryIndex, e);
  const std::vector<Color> boje = l->getColorsForElement(testCategoryIndex, e);
  auto* dugme = coloringScript ? coloringScript->GetComponentInChildren<BojaDugmeMenjanjeBoja>(true) : nullptr;
  // An empty palette counts like a single colour, and a missing colour button has the same result:
  // the paging row comes back.
  if (boje.size() < 2 || !dugme) {
    DeactivateColoringButtons();
    return;
  }
  Upali(bezBoja, false);
  Upali(coloringScript, true);
  Upali(forColoring, true);
  dugme->Setuj_Vrednosti(boje, l->getCurrentColorIndex(testCategoryIndex, e));
}

void DecorInterfejs::ColorStuff(int colorIndex) {
  ViewElement* l = Logika();
  DecorKatalog* k = Katalog();
  if (!l || !k) return;
  const int cat = k->currentCategoryIndex;
  // The element is recoloured even when the colour widgets are hidden; the rest only keeps the
  // widgets in step.
  l->ColorElement(cat, k->getCurrentElementIndex(cat), colorIndex);
  // The wheel and the colour button show one choice: the one that did not pick follows the other.
  if (!coloringScript || !coloringScript->activeSelf()) return;
  const std::vector<Color> boje = l->getColorsForElement(cat, k->getCurrentElementIndex(cat));
  auto* tocak = coloringScript->GetComponentInChildren<SliderClickerRotational>(true);
  // The size check guards the read of a wheel that has no colours yet. If 3 is picked, a widget
  // already at 3 is left alone and one still at 1 is set to 3.
  if (tocak && tocak->indeksiBoja.size() > size_t(SliderClickerRotational::kGore) &&
      tocak->indeksiBoja[SliderClickerRotational::kGore] != colorIndex)
    tocak->Setuj_Vrednosti(boje, colorIndex);
  auto* dugme = coloringScript->GetComponentInChildren<BojaDugmeMenjanjeBoja>(true);
  if (dugme && dugme->trenutniIndeks != colorIndex) dugme->Setuj_Vrednosti(boje, colorIndex);
}

void DecorInterfejs::Exit() {
  // Comes before UnloadUnused, so that what only the preview was using can be released as well.
  VratiPrimenjen();
  if (auto* res = engine().Service<Resources>()) res->UnloadUnused();
  Zahtev(razlike().soba);
  if (razlike().zvukNaIzlazu >= 0 && KontrolaZvuka::kontrolaZvuka)
    KontrolaZvuka::kontrolaZvuka->ZaustaviJedanZvuk(razlike().zvukNaIzlazu);
}

}  // namespace bamboo
