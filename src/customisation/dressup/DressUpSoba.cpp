/*
 * Runs the dress-up room: it turns taps into previews in the DressCharacter catalogue, keeps the
 * name, badges and select button in step, and carries out what that button offers. Update finds
 * the object under the finger, KlikNa sends a valid tap to paging, to ClickedSelectedButton or to
 * another screen, and paging ends in PosleListanja, which refreshes the display. Purchases,
 * exchanges and instant unlocks all end in Kupi. Other screens are asked for by messages to the
 * screen flow, with prices and flags shared through Konstante. OnEnable resets the touch state for
 * each visit.
 */
#include "customisation/dressup/DressUpSoba.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "core/flow/KontrolaProtokaKrozEkrane.h"
#include "core/flow/TapPattern.h"
#include "core/flow/ZvukIEkrani.h"
#include "core/screen/ClickGate.h"
#include "core/sound/KontrolaZvuka.h"
#include "core/state/CoinsKontroler.h"
#include "core/state/KeyStore.h"
#include "core/state/Konstante.h"
#include "bridge/friends/FacebookSve.h"
#include "customisation/dress/DressCharacter.h"
#include "customisation/unlock/UnlockNowDijalog.h"
#include "customisation/widgets/MenjacnicaDijalog.h"
#include "customisation/widgets/SelectButtonInterface.h"
#include "economy/WatchVideoAwesome.h"
#include "engine/input/Input.h"
#include "engine/input/Physics.h"
#include "engine/kernel/ComponentRegistry.h"
#include "engine/kernel/Engine.h"
#include "engine/kernel/GameObject.h"
#include "engine/kernel/Log.h"
#include "engine/kernel/SceneManager.h"
#include "engine/render/Camera.h"
#include "engine/render/Presentation.h"
#include "engine/render/Renderer.h"
#include "engine/render/Text.h"
#include "pet/friend/FacebookEkranPrikazPrijatelja.h"

namespace bamboo {

BAMBOO_REGISTER_COMPONENT(DressUpSoba);

namespace {

// Objects of the room may already be gone while the house scene is being torn down.
void Upali(GameObject* o, bool on) {
  if (o && !o->destroyed()) o->SetActive(on);
}

void Uspravi(GameObject* o) {
  if (o && !o->destroyed()) o->transform().setLocalEulerAngles({});
}

void Tekst(TextMesh* t, const std::string& s) {
  if (t) t->text = s;
}

// The select button's look for each state of the screen.
int IzgledDugmeta(int stanje) {
  using S = SelectButtonInterface;
  // A state with no look of its own, Nista included, gives -1, which SetSelectButton refuses.
  switch (stanje) {
    case DressUpSoba::Selected: return S::Selected;
    case DressUpSoba::LockedUntil: return S::LockedUntilLevel;
    case DressUpSoba::Select: return S::Select;
    case DressUpSoba::Premium: return S::Premium;
    case DressUpSoba::Buy: return S::Buy;
    case DressUpSoba::DialyBonus: return S::DialyBonus;
    case DressUpSoba::InstallGame: return S::InstallGame;
    case DressUpSoba::GameStones: return S::GameStones;
    case DressUpSoba::BuyDiamonds: return S::BuyDiamonds;
    case DressUpSoba::WatchVideo: return S::WatchVideo;
    default: return -1;
  }
}

bool SadrzI(const std::string& ime, const char* deo) { return ime.find(deo) != std::string::npos; }

}  // namespace

void DressUpSoba::Bind(FieldBinder& b) {
  b("animacije", animacije)("logicScript", logicScript)("podModela", podModela);
  b("btn_Oci", btn_Oci)("btn_Krzna", btn_Krzna)("btn_Naocare", btn_Naocare)("btn3_Kostimi", btn3_Kostimi);
  b("btn3_OutFiti", btn3_OutFiti)("btn3_KapeKose", btn3_KapeKose)("btn3_FacePaint", btn3_FacePaint);
  b("btnLeft", btnLeft)("btnRight", btnRight)("btnExit", btnExit)("btnFriends", btnFriends);
  b("btnManikir", btnManikir)("btnSelect", btnSelect)("btnCoins", btnCoins)("btnDiamonds", btnDiamonds);
  b("btnScreenshot", btnScreenshot)("activeButtons", activeButtons)("newItemBadges", newItemBadges);
  b("newItemDugme", newItemDugme)("activeButtonIndex", activeButtonIndex)("firstTime", firstTime);
  b("soundScript", soundScript)("kolajderZaRotate", kolajderZaRotate)("ElementName", ElementName);
  b("ElementNameFront", ElementNameFront)("ControlFlow", ControlFlow)("ControlCoins", ControlCoins);
  b("HUDCamera", HUDCamera)("rotateTransform", rotateTransform)("aktivanIndeks", aktivanIndeks);
  b("screenShootKontroler", screenShootKontroler)("karticaImena", karticaImena);
}

void DressUpSoba::Awake() {
  katalog_ = logicScript;
  // The sizes as laid out are kept because SetElementText shrinks long names; scaling from the
  // current size instead would make the text smaller with each long name.
  if (ElementName) velicinaImena_ = ElementName->characterSize;
  if (ElementNameFront) velicinaImenaNapred_ = ElementNameFront->characterSize;
}

KontrolaProtokaKrozEkrane* DressUpSoba::Protok() const {
  return ControlFlow ? ControlFlow->GetComponent<KontrolaProtokaKrozEkrane>() : nullptr;
}

CoinsKontroler* DressUpSoba::Novcanik() const {
  return ControlCoins ? ControlCoins->GetComponent<CoinsKontroler>() : nullptr;
}

void DressUpSoba::Zvuk(int n) {
  if (soundScript)
    soundScript->PustiZvukInterface(n);
  else
    ekrani::PustiZvukInterface(engine(), n);
}

void DressUpSoba::ZaustaviZvuk(int n) {
  if (KontrolaZvuka* z = soundScript ? soundScript : KontrolaZvuka::kontrolaZvuka) z->ZaustaviJedanZvuk(n);
}

// The flow is reached by operation name, so the strings must match its handlers exactly; with no
// flow object the request is logged and dropped.
void DressUpSoba::Zahtev(const char* operacija, MessageArg arg) {
  if (ControlFlow)
    ControlFlow->SendMessage(operacija, std::move(arg));
  else
    Log::Warning(Log::Cat("DressUpSoba: no screen flow for ", operacija));
}

// ---------------------------------------------------------------- showing and leaving

void DressUpSoba::OnEnable() {
  // Update skips this frame, so the touch that opened the room is not taken as a tap in it.
  upaljenFrame_ = time().frameCount();
  // A press or a turn left over from the last visit must not finish in this one.
  tempTransform = nullptr;
  poceoRotate = false;
  pom.clear();
  nazadBezDijaloga_ = false;
  // The nail salon is a scene of its own; from the small pet's house it is not offered.
  Upali(btnManikir, engine().scenes().activeIndex() != kScenaMalogLjubimca);
  Upali(kolajderZaRotate, true);
  Konstante::dressUpSobaAktivna = true;
  ekrani::Pozovi(podModela, "PodesiModelDressUp");
  ekrani::Pozovi(animacije, "PustiIdleDressUp");
  Presentation::Of(engine()).ambientLight = {1, 1, 1, 1};
  // Eyes come first. This index must agree with the category viewed below, since the arrows read
  // it to tell costumes from the rest.
  aktivanIndeks = 0;
  CheckNewElements();
  ActivateArrows();
  DressCharacter* k = Katalog();
  if (!k) {
    Log::Warning("DressUpSoba: no dress-up catalogue");
    return;
  }
  k->ViewElement(DressCharacter::Oci, k->getCurrentElementIndex(DressCharacter::Oci));
  MarkNonCostumesButton(DressCharacter::Oci);
}

// Both Exit and OnDisable come here, so a single visit can run it twice and every step has to bear
// that.
void DressUpSoba::Sakrij() {
  Uspravi(rotateTransform);
  poceoRotate = false;
  Konstante::dressUpSobaAktivna = false;
  if (DressCharacter* k = Katalog()) {
    k->SetOnEnd();
    k->GetActiveData();
  }
}

// Covers a room that is switched off without Exit, so the turned pet and the room flag are reset
// either way.
void DressUpSoba::OnDisable() {
  Sakrij();
  Upali(kolajderZaRotate, false);
  ekrani::ZaustaviSveZvuke(engine());
}

void DressUpSoba::Exit() {
  Uspravi(rotateTransform);
  ZaustaviZvuk(kZvukIzlaz);
  if (DressCharacter* k = Katalog()) k->PodesiCostumesSelectedBool(false);
  Sakrij();
  Zahtev("UpaliPrethodnuSobu");
  if (jednomPosaljiNaFirebase) IspitajIPosaljiNaFireBase();
}

void DressUpSoba::IspitajIPosaljiNaFireBase() {
  DressCharacter* k = Katalog();
  if (!k) return;
  const std::string sazetak = k->LookSummary();
  // A look equal to the last one sent ends here with the flag still set, so a later exit can send
  // a changed look; going past this line clears the flag.
  if (sazetak == KeyStore::GetString(kKljucPoslato, "")) return;
  jednomPosaljiNaFirebase = false;
  KeyStore::SetString(kKljucPoslato, sazetak);
  if (FacebookSve::facebooksve)
    FacebookSve::facebooksve->PosaljiNaFirebaseDresspUpPodatke(sazetak);
  else
    Log::Warning("DressUpSoba: no friends feature to send the look to");
}

// ---------------------------------------------------------------- paging

int DressUpSoba::KategorijaDugmeta(const GameObject* o) const {
  if (!o) return -1;
  // The numbers are catalogue categories and, through ButtonSetActive, places in activeButtons;
  // both lists must keep this order.
  const std::pair<const GameObject*, int> dugmici[] = {
      {btn_Oci, 0}, {btn_Krzna, 1}, {btn3_Kostimi, 2}, {btn3_OutFiti, 3},
      {btn_Naocare, 4}, {btn3_KapeKose, 5}, {btn3_FacePaint, 6}};
  for (const auto& [dugme, kategorija] : dugmici)
    if (dugme == o) return kategorija;
  return -1;
}

void DressUpSoba::ClickOnNonCostumesButton(int category, int direction) {
  DressCharacter* k = Katalog();
  if (!k) return;
  // With the flag off, OdevanjeModela restores the worn pieces before it shows a wearable from
  // this category.
  k->PodesiCostumesSelectedBool(false);
  ActivateArrows();
  Upali(newItemDugme, false);
  // Read before any paging, since viewing an element can mark it seen and empty the list.
  const bool imaNovih = !k->getUnseenElements(category).empty();
  // Going back works within the category on view; coming from another category, either direction
  // opens an unseen element first, or else the next one.
  if (category == k->currentCategoryIndex && direction == previous) {
    k->ViewPrevElement(category);
  } else if (imaNovih) {
    Upali(newItemDugme, true);
    k->ViewNextUnseenElement(category);
  } else {
    k->ViewNextElement(category);
  }
  PosleListanja(category);
}

void DressUpSoba::ClickOnCostumesButton(int category, int direction) {
  DressCharacter* k = Katalog();
  if (!k) return;
  // OdevanjeModela::Prikazi ignores costumes while this flag is off, so it is raised before the
  // paging calls.
  k->PodesiCostumesSelectedBool(true);
  ActivateArrows();
  Upali(newItemDugme, false);
  if (direction == previous) {
    k->ViewPrevElement(category);
  } else if (!k->getUnseenElements(category).empty()) {
    Upali(newItemDugme, true);
    k->ViewNextUnseenElement(category);
  } else {
    k->ViewNextElement(category);
  }
  PosleListanja(category);
}

// Needs the catalogue to have moved already, as the name and the button are read from its current
// element; the badges are counted again because viewing can lower them.
void DressUpSoba::PosleListanja(int category) {
  ButtonSetActive(category);
  if (DressCharacter* k = Katalog()) SetElementText(k->GetCurrentElementName());
  SetAppropriateSelectButton();
  CheckNewElements();
}

void DressUpSoba::ButtonSetActive(int index) {
  for (GameObject* o : activeButtons) Upali(o, false);
  if (index >= 0 && index < static_cast<int>(activeButtons.size())) Upali(activeButtons[static_cast<size_t>(index)], true);
  activeButtonIndex = index;
}

void DressUpSoba::SetElementText(const std::string& text) {
  Tekst(ElementName, text);
  Tekst(ElementNameFront, text);
  // Some languages need twice the letters: a long name is set smaller to stay on its card, both
  // layers alike.
  auto* kartica = karticaImena ? karticaImena->GetComponent<SpriteRenderer>() : nullptr;
  if (!ElementNameFront || !kartica || velicinaImenaNapred_ <= 0) return;
  // Back to full size before measuring, or the width would be that of text still shrunk for the
  // last name. With room for 4 and a name 5 wide the share is 0.8, and both layers get 0.8 of
  // their own full size.
  ElementNameFront->characterSize = velicinaImenaNapred_;
  const float mesta = kartica->size.x - kMarginaImena, sirina = ElementNameFront->bounds().width;
  const float udeo = sirina > mesta && sirina > 0 ? mesta / sirina : 1;
  ElementNameFront->characterSize = velicinaImenaNapred_ * udeo;
  if (ElementName) ElementName->characterSize = velicinaImena_ * udeo;
}

void DressUpSoba::MarkNonCostumesButton(int category) {
  ButtonSetActive(category);
  if (DressCharacter* k = Katalog()) SetElementText(k->GetCurrentElementName());
  SetAppropriateSelectButton();
}

void DressUpSoba::MarkCostumesButton() { MarkNonCostumesButton(0); }

void DressUpSoba::ActivateArrows() {
  Upali(btnLeft, true);
  Upali(btnRight, true);
}

void DressUpSoba::DeActivateArrows() {
  Upali(btnLeft, false);
  Upali(btnRight, false);
}

void DressUpSoba::CheckNewElements() {
  for (GameObject* b : newItemBadges) Upali(b, false);
  DressCharacter* k = Katalog();
  if (!k) return;
  const std::vector<int> novi = k->GetCategoryIndecesAndElementsNumberForUnseenElements();
  // The shorter list sets the end, so a room with fewer badges than categories leaves the
  // remaining categories without one.
  for (size_t c = 0; c < newItemBadges.size() && c < novi.size(); ++c) {
    GameObject* b = newItemBadges[c];
    if (!b || novi[c] < 1) continue;
    b->SetActive(true);
    const auto& deca = b->children();
    // The count is written to the second child when that carries text, else to the first; a badge
    // without children lights up without a number.
    GameObject* t = deca.size() > 1 && deca[1]->GetComponent<TextMesh>() ? deca[1] : (deca.empty() ? nullptr : deca[0]);
    if (t) Tekst(t->GetComponent<TextMesh>(), std::to_string(novi[c]));
  }
}

// ---------------------------------------------------------------- the select button

DressUpSoba::SelectButtonType DressUpSoba::OdrediStanje(const DressCharacter& k) {
  struct Test {
    bool (DressCharacter::*test)() const;
    const char* ime;
    SelectButtonType stanje;
  };
  // The order is a ranking, as one element can pass several tests: a worn look shows Selected even
  // if it could be selected, and a calendar look with a price shows its calendar source before
  // Buy.
  static constexpr Test kRed[] = {
      {&DressCharacter::IsCurrentElementSelected, "IsCurrentElementSelected", Selected},
      {&DressCharacter::IsCurrentElementLocked, "IsCurrentElementLocked", LockedUntil},
      {&DressCharacter::IsCurrentElementSelect, "IsCurrentElementSelect", Select},
      {&DressCharacter::IsCurrentElementForDialyBonus, "IsCurrentElementForDialyBonus", DialyBonus},
      {&DressCharacter::IsCurrentElementForStones, "IsCurrentElementForStones", GameStones},
      {&DressCharacter::IsCurrentElementForInstallGame, "IsCurrentElementForInstallGame", InstallGame},
      {&DressCharacter::IsCurrentElementPremium, "IsCurrentElementPremium", Premium},
      {&DressCharacter::IsCurrentElementBuyable, "IsCurrentElementBuyable", Buy},
      {&DressCharacter::IsCurrentElementBuyableDiamonds, "IsCurrentElementBuyableDiamonds", BuyDiamonds},
      {&DressCharacter::IsCurrentElementWatchVideo, "IsCurrentElementWatchVideo", WatchVideo},
  };
  for (const Test& t : kRed)
    if ((k.*t.test)()) {
      Log::Info(t.ime);
      return t.stanje;
    }
  return Nista;
}

// Ranked apart from OdrediStanje. Locked is asked last here and second there, so a locked element
// that also passes the sticker test shows its level on the button, while the tap opens the sticker
// page.
DressUpSoba::Radnja DressUpSoba::OdrediRadnju(const DressCharacter& k) {
  if (k.IsCurrentElementSelect()) return Radnja::Obuci;
  if (k.IsCurrentElementPremium()) return Radnja::UShopKovcega;
  if (k.IsCurrentElementForInstallGame()) return Radnja::InstalirajIgru;
  if (k.IsCurrentElementForStones()) return Radnja::StranicaStikera;
  // A look of the daily-reward calendar is never sold for coins: its button shows where it comes
  // from, and a tap on it buys nothing.
  if (k.IsCurrentElementBuyable() && !k.IsCurrentElementForDialyBonus()) return Radnja::KupiKoinima;
  if (k.IsCurrentElementBuyableDiamonds()) return Radnja::KupiDijamantima;
  if (k.IsCurrentElementWatchVideo()) return Radnja::Video;
  if (k.IsCurrentElementLocked()) return Radnja::OtkljucajOdmah;
  return Radnja::Nista;
}

void DressUpSoba::SetAppropriateSelectButton() {
  DressCharacter* k = Katalog();
  if (!k) return;
  const SelectButtonType s = OdrediStanje(*k);
  if (s != Nista) SetSelectButton(s);
}

void DressUpSoba::SetSelectButton(int type) {
  const int izgled = IzgledDugmeta(type);
  if (izgled < 0) {
    Log::Warning(Log::Cat("DressUpSoba: no select button state ", type));
    return;
  }
  stanje_ = type;
  if (type == Selected) Upali(newItemDugme, false);
  if (!btnSelect) return;
  btnSelect->SendMessage("Activate", izgled, SendMessageOptions::DontRequireReceiver);
  DressCharacter* k = Katalog();
  if (!k) return;
  // The numbers follow Activate, so they go to the look just chosen; the other states carry no
  // number.
  if (type == LockedUntil)
    btnSelect->SendMessage("SetUnlockAtLevelText", k->getCurrentElementUnlockLvl(), SendMessageOptions::DontRequireReceiver);
  else if (type == Buy)
    btnSelect->SendMessage("SetBuyPriceText", k->getCurrentElementPrice(), SendMessageOptions::DontRequireReceiver);
  else if (type == BuyDiamonds)
    btnSelect->SendMessage("SetBuyPriceTextDiamonds", k->getCurrentElementPrice(), SendMessageOptions::DontRequireReceiver);
}

// Takes no payment and checks nothing: a caller must already have decided that the player may have
// the element, because this marks it owned, wears it and shows Selected.
void DressUpSoba::Obuci() {
  DressCharacter* k = Katalog();
  if (!k) return;
  k->SetCurrentElementBought();
  const int c = k->currentCategoryIndex;
  k->SetActiveProp(c, k->getCurrentElementIndex(c));
  k->SetActiveDataForCategory(c);
  SetSelectButton(Selected);
  Konstante::promenioOutFit = true;
}

// The look is put on and its ownership written before the wallet's flush, which commits both
// with the payment: a process killed at any moment leaves it paid and owned, or neither.
void DressUpSoba::Kupi(CoinsKontroler& novcanik, int koina, int dijamanti) {
  Obuci();
  if (DressCharacter* k = Katalog()) k->SetBoughtElements();
  // A zero amount skips its wallet call: a plain coin purchase leaves the diamonds alone, while an
  // exchange can charge both.
  if (koina) novcanik.SmanjiBrojKoina(koina);
  if (dijamanti) novcanik.SmanjiBrojDijamanata(dijamanti);
  KeyStore::Save();
}

void DressUpSoba::UShop(const char* zahtev) {
  if (DressCharacter* k = Katalog()) {
    k->SetOnEnd();
    k->GetActiveData();
  }
  Konstante::shopIzDressUp = true;
  Zahtev(zahtev);
}

void DressUpSoba::ClickedSelectedButton() {
  DressCharacter* k = Katalog();
  if (!k || !k->Prikazan()) return;
  const DressCharacter::Element& e = *k->Prikazan();
  switch (OdrediRadnju(*k)) {
    case Radnja::Obuci:
      // A worn element gets the refusal sound, though dressing it again still runs.
      Zvuk(k->IsCurrentElementSelected() ? kZvukOdbijen : kZvukTap);
      Obuci();
      break;
    case Radnja::UShopKovcega:
      Zvuk(kZvukOdbijen);
      UShop("UpaliShopZaPremium");
      break;
    case Radnja::InstalirajIgru:
      Zvuk(kZvukTap);
      Zahtev("DijalogZaInstallGame", e.tipOtklj == Konstante::InstallGame1 ? 1 : 2);
      break;
    case Radnja::StranicaStikera:
      Zvuk(kZvukTap);
      Zahtev("PrikaziDijalogZaGameStone", e.tipOtklj - Konstante::StickerCollection1);
      break;
    case Radnja::KupiKoinima: {
      const int cena = k->getCurrentElementPrice();
      CoinsKontroler* novcanik = Novcanik();
      // A balance equal to the price is enough. Without a wallet object nothing could be charged,
      // so that case takes the same path as too few coins.
      if (cena <= Konstante::brojKoina && novcanik) {
        Zvuk(kZvukKupovina);
        Kupi(*novcanik, cena, 0);
        break;
      }
      if (!novcanik) Log::Warning("DressUpSoba: no wallet to pay with");
      Zvuk(kZvukOdbijen);
      k->SetOnEnd();
      const auto razmena = MenjacnicaDijalog::IzracunajRazmenu(cena, Konstante::brojKoina);
      if (razmena.dijamanti >= Konstante::brojDijamanata) ZaustaviZvuk(kZvukPetlja);
      // An accepted exchange is paid in BuyItem, which reads the price and the balances again.
      MenjacnicaDijalog::PonudiRazmenu(Protok(), cena);
      break;
    }
    case Radnja::KupiDijamantima: {
      const int cena = k->getCurrentElementPrice();
      CoinsKontroler* novcanik = Novcanik();
      if (cena <= Konstante::brojDijamanata && novcanik) {
        Zvuk(kZvukKupovina);
        Kupi(*novcanik, 0, cena);
        break;
      }
      Zvuk(kZvukOdbijen);
      k->SetOnEnd();
      ZaustaviZvuk(kZvukPetlja);
      Zahtev("UpaliShopZaDijamante");
      break;
    }
    case Radnja::Video: {
      GameObject* most = engine().Find("Komunikacija");
      if (Konstante::imaVideoReklame) {
        // The first video is introduced by a dialog. Just the presence of the key is tested, so
        // once it is written later taps start the video directly.
        if (!KeyStore::HasKey(kKljucPrviVideo)) {
          KeyStore::SetString(kKljucPrviVideo, "aaa");
          WatchVideoAwesome::lokacijaVideo = "dressup";
          Zahtev("UpaliNoviWatchVideoAwesomeDijalog");
        } else if (most) {
          // The watched video is paid to this screen ("OdgledaoVideoZaItem").
          Konstante::pustenVideoZaDressUp = true;
          most->SendMessage("PustiVideoReklame", std::string("dressup"), SendMessageOptions::DontRequireReceiver);
        }
      } else if (!Konstante::ImaNet && most) {
        most->SendMessage("RazneFunkcije", std::string("NemaNetToast"), SendMessageOptions::DontRequireReceiver);
      }
      break;
    }
    case Radnja::OtkljucajOdmah:
      // Fixed now, because UnlockNowItem charges this stored number and does not work out the
      // price again.
      Konstante::brojDijamanataZaUnlockNow = k->getCurrentElementPriceDiamonds();
      k->SetOnEnd();
      UnlockNowDijalog::kojiLevel = k->getCurrentElementUnlockLvl();
      Zahtev("UpaliUnlockNowDijalog");
      Zvuk(kZvukOtkljucaj);
      break;
    case Radnja::Nista:
      break;
  }
}

void DressUpSoba::BuyItem() {
  DressCharacter* k = Katalog();
  CoinsKontroler* novcanik = Novcanik();
  if (!k || !novcanik) return;
  // The balances may have changed since the exchange was offered: it is paid only while the
  // diamonds are there and the coins with the exchanged ones still reach the price.
  const int dijamanti = Konstante::brojDijamantaZaTrade;
  // At a price of 1000 with 700 coins and 300 covered by the exchange the sum just reaches it; if
  // the coins have dropped to 650, 950 falls short and nothing is charged.
  if (dijamanti > Konstante::brojDijamanata ||
      Konstante::brojKoina + Konstante::brojKoinaKojiFaleDoCene < k->getCurrentElementPrice()) {
    Log::Warning("DressUpSoba: the exchange no longer pays for the look");
    Zvuk(kZvukOdbijen);
    return;
  }
  // The coins pay the price less what the exchanged diamonds cover, never the whole balance.
  Zvuk(kZvukKupovina);
  // In that example 700 coins are paid beside the diamonds. The maximum keeps the amount at 0 when
  // the exchange covers more than the price.
  Kupi(*novcanik, std::max(k->getCurrentElementPrice() - Konstante::brojKoinaKojiFaleDoCene, 0), dijamanti);
}

void DressUpSoba::UnlockNowItem() {
  DressCharacter* k = Katalog();
  CoinsKontroler* novcanik = Novcanik();
  if (!k || !novcanik) return;
  const int cena = Konstante::brojDijamanataZaUnlockNow;
  if (cena > Konstante::brojDijamanata) {
    Log::Warning("DressUpSoba: too few diamonds to unlock the look now");
    Zvuk(kZvukOdbijen);
    return;
  }
  Zvuk(kZvukKupovina);
  // Set before Kupi, so the unlock is in place when the ownership and the payment are written.
  k->setCurrentElementUnlockedNow();
  Kupi(*novcanik, 0, cena);
}

// The video stands in for payment: the element becomes owned and worn, and no wallet is touched.
void DressUpSoba::OdgledaoVideoZaItem() { Obuci(); }

// Pays the whole price in coins, without the exchange; a balance below it opens the dialog for too
// few coins and leaves the element as it was. Success also closes the open dialogs.
void DressUpSoba::KupiItemSkuplje() {
  DressCharacter* k = Katalog();
  CoinsKontroler* novcanik = Novcanik();
  if (!k || !novcanik) return;
  const int cena = k->getCurrentElementPrice();
  if (cena > Konstante::brojKoina) {
    Zvuk(kZvukOdbijen);
    k->SetOnEnd();
    ZaustaviZvuk(kZvukPetlja);
    Zahtev("UpaliNotEnoughCoinsDijalog");
    return;
  }
  Zvuk(kZvukKupovina);
  Kupi(*novcanik, cena, 0);
  Zahtev("UgasiSveDijaloge");
}

// ---------------------------------------------------------------- taps and turning

bool DressUpSoba::JeDugmeEkrana(const GameObject* o) const {
  if (!o) return false;
  for (const GameObject* d : {btn_Oci, btn_Krzna, btn_Naocare, btn3_Kostimi, btn3_OutFiti, btn3_KapeKose, btn3_FacePaint,
                              btnLeft, btnRight, btnExit, btnFriends, btnManikir, btnSelect, btnCoins, btnDiamonds,
                              btnScreenshot})
    if (d == o) return true;
  // Objects whose name carries the category mark count as buttons even when no field points to
  // them.
  return SadrzI(o->name(), kOznakaKategorije);
}

GameObject* DressUpSoba::Pogodak(Vec3 ekran) const {
  if (!HUDCamera) return nullptr;
  // Only what the interface camera draws answers, however far behind it lies.
  const Ray ray = HUDCamera->ScreenPointToRay({ekran.x, ekran.y, 0});
  RaycastHit hit;
  // Both masks must allow a layer, so objects on layers that raycasts skip by default cannot be
  // touched even when they are drawn.
  const int slojevi = HUDCamera->cullingMask & Physics::kDefaultRaycastLayers;
  if (!ClickGate::Raycast(ray.origin, ray.direction, hit, Physics::kInfinity, slojevi)) return nullptr;
  return hit.gameObject();
}

// pom keeps the name of the pressed object, so the release raises that one even when the finger
// has moved elsewhere. It is cleared after use, and an empty name sends nothing.
void DressUpSoba::AnimacijaDugmeta(const std::string& name, bool on) {
  if (on) pom = name;
  if (!pom.empty()) TapPattern::SetPressedFlag(engine(), pom, on);
  if (!on) pom.clear();
}

void DressUpSoba::PritisakPrsta(Vec3 ekran) {
  vremeKlika = time().realtimeSinceStartup();
  GameObject* o = Pogodak(ekran);
  // Each press decides anew which button a release may fire: a press beside every button fires
  // none, not the one pressed before.
  tempTransform = JeDugmeEkrana(o) ? o : nullptr;
  if (!o) return;
  AnimacijaDugmeta(o->name(), true);
  // Turning the pet starts from the background and in the small pet's scene; the finger position
  // and the angle at this moment are the base for the whole drag.
  if (engine().scenes().activeIndex() == kScenaMalogLjubimca && o->name() == kPozadina && rotateTransform) {
    pocetnaPozMis = ekran;
    pocetnaRotacija = rotateTransform->transform().localEulerAngles().y;
    poceoRotate = true;
  }
}

void DressUpSoba::PustanjePrsta(Vec3 ekran) {
  poceoRotate = false;
  GameObject* o = Pogodak(ekran);
  // Comes before the tap tests, so the button does not stay pressed when the release turns out to
  // be no tap.
  AnimacijaDugmeta(pom, false);
  // Within a microsecond of the limit counts as the limit: frame times are sums of fractions.
  const bool brz = time().realtimeSinceStartup() - vremeKlika < kNajduziTap - 1e-6;
  // A tap needs the release over the very object that took the press, and soon enough after it; a
  // drag off the button or a long hold fires nothing.
  if (!o || o != tempTransform || !brz) return;
  // Copied, because KlikNa can leave the room and the object need not outlive that.
  const std::string ime = o->name();
  KlikNa(ime);
  if (SadrzI(ime, kOznakaKategorije)) Zvuk(kZvukStrelica);
}

// Matches by name, so the room's buttons need distinct names; the first match in this order wins.
void DressUpSoba::KlikNa(std::string name) {
  auto je = [&](const GameObject* o) { return o && o->name() == name; };
  const GameObject* dugmici[] = {btn_Oci, btn_Krzna, btn_Naocare, btn3_Kostimi, btn3_OutFiti, btn3_KapeKose, btn3_FacePaint};
  for (const GameObject* d : dugmici) {
    if (!je(d)) continue;
    const int c = KategorijaDugmeta(d);
    Zvuk(kZvukTap);
    aktivanIndeks = c;
    if (c == DressCharacter::Kostimi)
      ClickOnCostumesButton(c, next);
    else
      ClickOnNonCostumesButton(c, next);
    if (!Konstante::zabranaKlika) ekrani::Pozovi(animacije, "MenjaStajling");
    return;
  }
  if (je(btnLeft) || je(btnRight)) {
    Zvuk(kZvukStrelica);
    const int smer = je(btnLeft) ? previous : next;
    // aktivanIndeks picks out the costume path; otherwise the arrows page the lit category, which
    // activeButtonIndex holds.
    if (aktivanIndeks == DressCharacter::Kostimi)
      ClickOnCostumesButton(DressCharacter::Kostimi, smer);
    else
      ClickOnNonCostumesButton(activeButtonIndex, smer);
    if (!Konstante::zabranaKlika) ekrani::Pozovi(animacije, "MenjaStajling");
  } else if (je(btnSelect)) {
    ClickedSelectedButton();
  } else if (je(btnCoins) || je(btnDiamonds)) {
    Zvuk(kZvukTap);
    UShop(je(btnCoins) ? "UpaliShopZaCoins" : "UpaliShopZaDijamante");
  } else if (je(btnExit)) {
    Zvuk(kZvukTap);
    Exit();
  } else if (je(btnFriends)) {
    FacebookEkranPrikazPrijatelja::izDressUp = true;
    Zahtev("UgasiSveBubblove");
    Zahtev("UgasiSveBubbloveZaSpavacu");
    Zahtev("UpaliFacebookEkran");
  } else if (je(btnManikir)) {
    Zahtev("UpaliManikir");
  } else if (je(btnScreenshot)) {
    Zvuk(kZvukSlika);
    UhvatiScreenshot();
  }
}

void DressUpSoba::UhvatiScreenshot() {
  if (screenShootKontroler)
    screenShootKontroler->SendMessage("Slikaj");
  else
    Log::Warning("DressUpSoba: no photo controller");
}

void DressUpSoba::Update() {
  if (time().frameCount() == upaljenFrame_) return;
  Input& in = Input::Of(engine());
  // Back works on the screen only when it went down and came up with no dialog open: the Back
  // that closes a dialog does not also leave the room.
  if (in.GetKeyDown(Input::kBackKey)) nazadBezDijaloga_ = !Konstante::dialogActive && !dijalogBio_;
  if (in.GetKeyUp(Input::kBackKey)) {
    const bool izadji = nazadBezDijaloga_ && !Konstante::dialogActive;
    nazadBezDijaloga_ = false;
    if (izadji) {
      Exit();
      // The room has been left, so a press in the same frame is not handled.
      return;
    }
  }
  // Press, turn and release are handled in this order, so a touch that begins and ends in one
  // frame still counts as a tap.
  if (in.GetMouseButtonDown(0)) PritisakPrsta(in.mousePosition());
  if (poceoRotate && rotateTransform) {
    Vec3 e = rotateTransform->transform().localEulerAngles();
    // Measured from the start of the drag, not from the last frame, so errors do not add up: from
    // angle 10, 40 pixels to the right give -30.
    e.y = pocetnaRotacija - (in.mousePosition().x - pocetnaPozMis.x);
    rotateTransform->transform().setLocalEulerAngles(e);
  }
  if (in.GetMouseButtonUp(0)) PustanjePrsta(in.mousePosition());
}

// Keeps this frame's dialog state for the next Update: a dialog that closes earlier in the same
// frame as the Back press still blocks it.
void DressUpSoba::LateUpdate() { dijalogBio_ = Konstante::dialogActive; }

void DressUpSoba::InspectExtra(nlohmann::json& out) const {
  out["stanje"] = stanje_;
  out["aktivanIndeks"] = aktivanIndeks;
  out["activeButtonIndex"] = activeButtonIndex;
}

}  // namespace bamboo
