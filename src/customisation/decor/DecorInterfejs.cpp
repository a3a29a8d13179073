#include "customisation/decor/DecorInterfejs.h"

#include "core/flow/ZvukIEkrani.h"
#include "core/state/Konstante.h"
#include "core/text/TekstoviFajla.h"
#include "customisation/decor/KatalogStilova.h"
#include "customisation/decor/ViewElement.h"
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

void Upali(GameObject* o, bool on) {
  if (o) o->SetActive(on);
}

void Tekst(GameObject* o, const std::string& s) {
  if (!o) return;
  if (auto* t = o->GetComponent<TextMesh>()) t->text = s;
}

// The select button's face: a picture a child knows (a tick, a star with the level, a coin with
// the price) on a colour that says go (green; pale when it is on the room already), pay (gold) or wait
// (grey).
struct Lice {
  const char* znak;
  Color boja;
};

Lice LiceZa(int stanje) {
  const Color zelena{0.298f, 0.686f, 0.478f}, zlatna{0.878f, 0.627f, 0.188f}, siva{0.62f, 0.62f, 0.68f};
  const Color roze{0.851f, 0.376f, 0.608f}, bledaZelena{0.561f, 0.796f, 0.608f};
  switch (stanje) {
    case DecorInterfejs::Selected: return {"✓", bledaZelena};  // already on the room
    case DecorInterfejs::LockedUntil: return {"★", siva};
    case DecorInterfejs::Select: return {"✓", zelena};
    case DecorInterfejs::Premium: return {"★", roze};
    case DecorInterfejs::Buy: return {"●", zlatna};
    case DecorInterfejs::Timer: return {"…", siva};
    default: return {"★", roze};
  }
}

}  // namespace

void DecorInterfejs::Bind(FieldBinder& b) {
  b("logicScript", logicScript)("kategorije", kategorije)("btnLeft", btnLeft)("btnRight", btnRight);
  b("btnExit", btnExit)("btnSelect", btnSelect)("btnCoins", btnCoins)("btnDiamonds", btnDiamonds);
  b("coloringScript", coloringScript)("forColoring", forColoring)("ControlFlow", ControlFlow);
  b("newItemBadges", newItemBadges)("newItemDugme", newItemDugme)("activeButtons", activeButtons);
  b("ElementName", ElementName)("ElementNameFront", ElementNameFront)("stanjeDugmeta", stanjeDugmeta);
  b("HUDCamera", HUDCamera)("katalogKupovine", katalogKupovine);
}

void DecorInterfejs::Awake() { logika_ = logicScript; }

ViewElement* DecorInterfejs::Logika() const {
  GameObject* o = logika_.get();
  return o ? o->GetComponent<ViewElement>() : nullptr;
}

void DecorInterfejs::Zahtev(const char* operacija, MessageArg arg) {
  if (ControlFlow) ControlFlow->SendMessage(operacija, std::move(arg));
}

std::string DecorInterfejs::ImePrikazanog() const {
  ViewElement* l = Logika();
  if (!l) return {};
  const KatalogStilova& k = l->katalog;
  const DecorElement* e = k.Prikazan();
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

void DecorInterfejs::VratiPrimenjen() {
  // The catalogue stores its flags (when it keeps them) and the room takes back any preview.
  if (GameObject* o = logika_.get()) o->SendMessage("SetOnEnd", {}, SendMessageOptions::DontRequireReceiver);
  if (ViewElement* l = Logika()) l->GetActiveData();
}

void DecorInterfejs::OnEnable() {
  upaljenFrame_ = time().frameCount();
  // A button whose category the catalogue lacks is not offered: it would page nothing.
  ViewElement* l = Logika();
  int broj = l ? static_cast<int>(l->katalog.catArray.size()) : 0;
  for (size_t i = 0; i < kategorije.size(); ++i) Upali(kategorije[i], static_cast<int>(i) < broj);
  CheckNewElements();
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
  if (Input::Of(engine()).BackPressed() && !Konstante::dialogActive) Exit();
}

void DecorInterfejs::KlikNa(std::string ime) {
  const Razlike& r = razlike();
  for (size_t i = 0; i < r.dugmiciKategorija.size(); ++i) {
    if (ime != r.dugmiciKategorija[i]) continue;
    ekrani::PustiZvukInterface(engine(), 0);
    DeactivateColoringButtons();
    ClickOnButton(static_cast<int>(i), next);
    DeactivateColoringButtons();
    if (!r.spavaca && i == 3) Log::Info("Element se ne boji");
    return;
  }
  auto je = [&](GameObject* o) { return o && o->name() == ime; };
  if (je(btnLeft) || je(btnRight)) {
    ekrani::PustiZvukInterface(engine(), 3);
    ClickOnButton(0, je(btnLeft) ? previous : next);
    DeactivateColoringButtons();
  } else if (je(btnSelect) || ime == "SelectButtons") {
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
  VratiPrimenjen();
  *razlike().shopIz = true;
  Zahtev(zahtev);
}

void DecorInterfejs::ClickOnButton(int buttonIndex, int nextOrPrev) {
  ViewElement* l = Logika();
  if (!l || l->katalog.BrojElemenata(buttonIndex) == 0) return;
  Upali(newItemDugme, false);
  if (razlike().spavaca) {
    l->SetItemsVisible();
    ButtonSetActive(buttonIndex);
  } else {
    ButtonSetActive(buttonIndex);
    l->SetItemsVisible();
  }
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

void DecorInterfejs::ButtonSetActive(int buttonIndex) {
  for (GameObject* o : activeButtons) Upali(o, false);
  if (buttonIndex >= 0 && buttonIndex < static_cast<int>(activeButtons.size())) Upali(activeButtons[buttonIndex], true);
  activeButtonIndex = buttonIndex;
}

void DecorInterfejs::CheckNewElements() {
  for (GameObject* b : newItemBadges) Upali(b, false);
  ViewElement* l = Logika();
  if (!l) return;
  for (size_t c = 0; c < newItemBadges.size(); ++c) {
    int n = l->katalog.BrojNovih(static_cast<int>(c), l->Level());
    GameObject* b = newItemBadges[c];
    if (n < 1 || !b) continue;
    b->SetActive(true);
    const auto& deca = b->children();
    GameObject* t = deca.size() > 1 && deca[1]->GetComponent<TextMesh>() ? deca[1] : (deca.empty() ? nullptr : deca[0]);
    Tekst(t, std::to_string(n));
  }
}

void DecorInterfejs::SetElementText(const std::string& texttt) {
  Tekst(ElementName, texttt);
  Tekst(ElementNameFront, texttt);
}

DecorInterfejs::SelectButtonType DecorInterfejs::OdrediStanje(const KatalogStilova& k, int level) {
  if (k.IsCurrentElementSelected()) return Selected;
  if (k.IsCurrentElementLocked(level)) return LockedUntil;
  if (k.IsCurrentElementSelect(level)) return Select;
  if (k.IsCurrentElementForDialyBonus()) return DialyBonus;
  if (k.IsCurrentElementForStones()) return GameStones;
  if (k.IsCurrentElementForInstallGame()) return InstallGame;
  if (k.IsCurrentElementPremium()) return Premium;
  if (k.IsCurrentElementBuyable(level)) return Buy;
  if (k.IsCurrentElementTempBought(level)) return Timer;
  return Nista;
}

void DecorInterfejs::SetAppropriateSelectButton() {
  ViewElement* l = Logika();
  if (!l) return;
  SelectButtonType s = OdrediStanje(l->katalog, l->Level());
  if (s == Timer) Log::Info("kupljen ali se ceka vreme");
  if (s == Nista) {
    if (!razlike().spavaca) Log::Info("Greska Decor Dnevna Interfejs");
    return;
  }
  SetSelectButton(s);
}

void DecorInterfejs::SetSelectButton(int selectButtType) {
  stanje_ = selectButtType;
  ViewElement* l = Logika();
  const DecorElement* e = l ? l->katalog.Prikazan() : nullptr;
  Lice l2 = LiceZa(selectButtType);
  std::string lice = l2.znak;
  if (btnSelect)
    if (auto* sr = btnSelect->GetComponent<SpriteRenderer>()) sr->color = l2.boja;
  if (selectButtType == Selected) Upali(newItemDugme, false);
  if (btnSelect) btnSelect->SendMessage("Activate", selectButtType, SendMessageOptions::DontRequireReceiver);
  if (selectButtType == LockedUntil && e) {
    if (btnSelect) btnSelect->SendMessage("SetUnlockAtLevelText", e->unlockAtLvl, SendMessageOptions::DontRequireReceiver);
    lice += " " + std::to_string(e->unlockAtLvl);
  }
  if (selectButtType == Buy && e) {
    if (btnSelect) btnSelect->SendMessage("SetBuyPriceText", e->price, SendMessageOptions::DontRequireReceiver);
    lice += " " + std::to_string(e->price);
  }
  Tekst(stanjeDugmeta, lice);
}

void DecorInterfejs::ClickedSelectedButton() {
  ViewElement* l = Logika();
  if (!l) return;
  Upali(newItemDugme, false);
  KatalogStilova& k = l->katalog;
  DecorElement* e = k.Prikazan();
  if (!e) return;
  const Razlike& r = razlike();
  int level = l->Level();
  int cat = k.currentCategoryIndex;
  if (k.IsCurrentElementSelect(level)) {
    ekrani::PustiZvukInterface(engine(), e->active ? 2 : 0);
    l->SetActiveProp(cat, k.getCurrentElementIndex(cat));
    l->SetActiveDataForCategory(cat);
    SetSelectButton(Selected);
    Konstante::promenioDecorSobe = true;
    if (MisijeGlavnaKontrola::kontrolaMisija) MisijeGlavnaKontrola::kontrolaMisija->IspunjenZadatak(r.misija, 1, cat);
  } else if (k.IsCurrentElementPremium()) {
    Log::Info("Item je premium");
    ekrani::PustiZvukInterface(engine(), r.zvukKovcega);
    UShop("UpaliShopZaPremium");
  } else if (k.IsCurrentElementForInstallGame()) {
    ekrani::PustiZvukInterface(engine(), 0);
    Zahtev("DijalogZaInstallGame", e->tipOtklj == KatalogStilova::kInstallGame1 ? 1 : 2);
  } else if (k.IsCurrentElementBuyable(level) || k.IsCurrentElementTempBought(level)) {
    // Paying (coins, the exchange offer, the diamond skip) is the catalogue's purchase rule, on the
    // catalogue object.
    Kupovina(k.IsCurrentElementBuyable(level) ? "KupiZaKoine" : "ZavrsiZaDijamante");
  } else if (k.IsCurrentElementLocked(level)) {
    Log::Info("Zakljucan Upali Locked Unitil Level");
    ekrani::PustiZvukInterface(engine(), 4);
  }
}

void DecorInterfejs::Kupovina(const char* operacija) {
  const auto& svi = engine().FindAllNamed(katalogKupovine);
  if (svi.empty()) {
    Log::Warning(Log::Cat("DecorInterfejs: no catalogue object for ", operacija));
    return;
  }
  svi.front()->SendMessage(operacija);
}

void DecorInterfejs::BuyItem() {
  Kupovina("BuyItem");
  SetSelectButton(Timer);
}

void DecorInterfejs::IstekloVremeOtkljucajItem() {
  Kupovina("IstekloVremeOtkljucajItem");
  SetSelectButton(Select);
}

void DecorInterfejs::KupiItemSkuplje() {
  Kupovina("KupiItemSkuplje");
  SetAppropriateSelectButton();
}

void DecorInterfejs::DeactivateColoringButtons() {
  Upali(coloringScript, false);
  Upali(forColoring, false);
}

void DecorInterfejs::ColorStuff(int colorIndex) {
  ViewElement* l = Logika();
  if (!l) return;
  int cat = l->katalog.currentCategoryIndex;
  l->ColorElement(cat, l->katalog.getCurrentElementIndex(cat), colorIndex);
}

void DecorInterfejs::Exit() {
  VratiPrimenjen();
  if (auto* res = engine().Service<Resources>()) res->UnloadUnused();
  Zahtev(razlike().soba);
}

}  // namespace bamboo
