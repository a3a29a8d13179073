/*
 * Runs the shop screen: three tabs, the purchases made in them and the way back to the screen that
 * opened it. Two flags in Konstante, coinsShop and diamondsShop, say which tab is current, and
 * they decide the amounts shown, what a pack button buys and which video reward is asked for. A
 * press is remembered by object name and becomes a click on release over the same object.
 * Purchases, videos and logging go by message to the bridge object, and buying a chest ends by
 * hiding the shop.
 */
#include "economy/shop/ShopZaCoinsEkran.h"

#include <nlohmann/json.hpp>

#include "core/flow/KontrolaProtokaKrozEkrane.h"
#include "core/flow/TapPattern.h"
#include "core/screen/ClickGate.h"
#include "core/sound/KontrolaZvuka.h"
#include "core/state/CoinsKontroler.h"
#include "core/state/KeyStore.h"
#include "core/state/Konstante.h"
#include "economy/chest/KovceziSoba.h"
#include "economy/shop/PonudeZaShop.h"
#include "engine/input/Input.h"
#include "engine/kernel/ComponentRegistry.h"
#include "engine/kernel/Engine.h"
#include "engine/kernel/Log.h"
#include "engine/kernel/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Text.h"
#include "engine/services/Host.h"
#include "engine/ui/ScrollRect.h"
#include "pet/level/ItemsControllScript.h"

namespace bamboo {

BAMBOO_REGISTER_COMPONENT(ShopZaCoinsEkran);

namespace {

// Chest n uses entry n - 1 of both lists, so they must keep the same order.
constexpr const char* kKljuceviKovcega[] = {"kovceg1kupljen", "kovceg2kupljen", "kovceg3kupljen"};
constexpr const char* kDogadjajiKovcega[] = {"KupljenKovceg1", "KupljenKovceg2", "KupljenKovceg3"};
// PodesiKovcege asks only whether a key exists, so the stored text itself is not examined there.
constexpr const char* kVrednostKljuca = "aaaa";

const char* DaNe(bool b) { return b ? "True" : "False"; }

void Postavi(GameObject* o, bool on) {
  if (o) o->SetActive(on);
}

void Napisi(TextMesh* t, const std::string& s) {
  if (t) t->text = s;
}

// Where a closing goes for one origin flag.
struct Povratak {
  // Points at the shared flag itself, so that VratiNaPrvu can clear it.
  bool* zastavica;
  void (KontrolaProtokaKrozEkrane::*operacija)();
};

// The first set flag of the list is cleared and its screen opened; false when none is set.
template <size_t N>
bool VratiNaPrvu(KontrolaProtokaKrozEkrane* kontrolaProtoka, const Povratak (&redosled)[N]) {
  // The order of the list is the priority. Flags after the first set one stay set, and true is
  // returned even when there is no screen controller to call.
  for (const Povratak& p : redosled) {
    if (!*p.zastavica) continue;
    *p.zastavica = false;
    if (kontrolaProtoka) (kontrolaProtoka->*p.operacija)();
    return true;
  }
  return false;
}

}  // namespace

// The index found here also selects the coin price and the coins won, so the order of kPaketi must
// match those lists. Any name that is no pack gives -1.
int ShopZaCoinsEkran::IdPaketa(const std::string& ime) {
  for (size_t i = 0; i < kPaketi.size(); ++i)
    if (ime == kPaketi[i].dugme) return int(i);
  return -1;
}

// kovceg must be 1 to 3, which KupiKovceg checks beforehand. Chest 1 has a fixed price; chest 2
// reads ceneKovcezi[1] and chest 3 reads ceneKovcezi[2].
int ShopZaCoinsEkran::CenaKovcega(int kovceg) {
  if (kovceg == 1) return kCenaKovcega1;
  return Konstante::ceneKovcezi[size_t(kovceg - 1)];
}

void ShopZaCoinsEkran::Bind(FieldBinder& b) {
  BindZajednicko(b);
  b("kontrolaProtoka", kontrolaProtoka)("itemsControl", itemsControl)("CodeShareIngDeo", CodeShareIngDeo);
  b("rewardTexts", rewardTexts)("textColorForNumbers", textColorForNumbers)(
      "outlineColorForNumbers", outlineColorForNumbers)("bojaZelenaNaDugme", bojaZelenaNaDugme);
  b("dodelaNagradaEkran", dodelaNagradaEkran)("dodelaNagradaEkran3D", dodelaNagradaEkran3D);
}

void ShopZaCoinsEkran::BindZajednicko(FieldBinder& b) {
  b("kontrolaZvuka", kontrolaZvuka)("coinsKontroler", coinsKontroler)("sharePonude", sharePonude)(
      "followPonude", followPonude);
  b("shareGO", shareGO)("followGO", followGO)("shareGOdijamanti", shareGOdijamanti)("followGOdijamanti",
                                                                                     followGOdijamanti);
  b("brojKoinaShare", brojKoinaShare)("brojKoinaFollow", brojKoinaFollow)("brojDiamondsShare", brojDiamondsShare)(
      "brojDiamondsFollow", brojDiamondsFollow);
  b("HudCamera", HudCamera)("ceneInapovaTXT", ceneInapovaTXT)("ceneInapovaDiamondsTXT", ceneInapovaDiamondsTXT)(
      "ceneKovceziTXT", ceneKovceziTXT);
  b("specialOfferDugme", specialOfferDugme)("specialOfferDugme2", specialOfferDugme2)(
      "specialOfferDugmeD", specialOfferDugmeD)("specialOfferDugmeD2", specialOfferDugmeD2);
  b("videoAktivanDugme", videoAktivanDugme)("videoAktivanDugme2", videoAktivanDugme2)(
      "videoNeaktivanDugme", videoNeaktivanDugme)("videoNeaktivanDugme2", videoNeaktivanDugme2);
  b("chestsDeo", chestsDeo)("coinsDeo", coinsDeo)("diamondsDeo", diamondsDeo);
  b("kovceg1Otvoren", kovceg1Otvoren)("kovceg1Zatvoren", kovceg1Zatvoren)("kovceg2Otvoren", kovceg2Otvoren)(
      "kovceg2Zatvoren", kovceg2Zatvoren)("rewards", rewards);
  b("canvasScrollCoins", canvasScrollCoins)("canvasScrollDiamonds", canvasScrollDiamonds);
  b("zaGashenje", zaGashenje)("dugmePremium", dugmePremium)("cenaKoinaUDijamantima", cenaKoinaUDijamantima);
}

void ShopZaCoinsEkran::InspectExtra(nlohmann::json& e) const {
  e["coinsShop"] = Konstante::coinsShop;
  e["diamondsShop"] = Konstante::diamondsShop;
  e["aktivanSlajder"] = aktivanSlajder;
  e["rez2dKamera"] = rez2dKamera;
  e["canvasScroll"] = canvasScroll ? canvasScroll->name() : "";
}

// ---------------------------------------------------------------- showing and hiding

void ShopZaCoinsEkran::OnEnable() {
  upaljenFrame_ = time().frameCount();
  // A press or a scroll left from the last showing must not count now, or the first release could
  // click an old target or be swallowed.
  rez2dKamera.clear();
  aktivanSlajder = false;
  UgasiCodeShareingDeo();
  IzaberiTab();
  PodesiCenu();
  ProveraVidea();
  // The call above sets the video buttons at once; this one repeats it every second until
  // OnDisable cancels it.
  InvokeRepeating("ProveraVidea", 1, 1);
  Mostu("ProveriNet");
}

void ShopZaCoinsEkran::Start() {
  PodesiShopZaAmazon();
  ObojiTekstove();
}

void ShopZaCoinsEkran::OnDisable() {
  // Without a name this drops every pending call: the video check, the refresh after a resume and
  // the scroll guard's delayed steps.
  CancelInvoke();
  // The release of a button still held will not reach Update once the shop is hidden, so its
  // pressed look is ended here.
  ZavrsiAnimacijuDugmeta();
  rez2dKamera.clear();
}

void ShopZaCoinsEkran::OnApplicationPause(bool paused) {
  // Offers may have been completed outside the game.
  if (!paused && gameObject()->activeInHierarchy()) Invoke("PodesiDugmice", kKasnjenjePosleResume);
}

void ShopZaCoinsEkran::IzaberiTab() {
  // A tab is chosen only when its flag alone is set. Both flags or neither lead to the chests,
  // which also clears them.
  if (Konstante::coinsShop && !Konstante::diamondsShop)
    UpaliShopZaKoine();
  else if (Konstante::diamondsShop && !Konstante::coinsShop)
    UpaliShopZaDijamante();
  else
    UpaliShopZaKovcege();
}

void ShopZaCoinsEkran::PodesiShopZaAmazon() {
  // The tab the shop was opened on stays: the chests, or the coins page the living room's chest
  // button asks for once every chest is owned.
  IzaberiTab();
  for (GameObject* o : zaGashenje) Postavi(o, false);
  if (dugmePremium) dugmePremium->transform().setLocalPosition({0, -0.175f, 0.35f});
}

void ShopZaCoinsEkran::ObojiTekstove() {
  // The engine draws no outlines, so only the text colour is set.
  for (GameObject* drzac : rewardTexts) {
    GameObject* tekst = drzac ? drzac->Find("Text") : nullptr;
    TextMesh* t = tekst ? tekst->GetComponent<TextMesh>() : nullptr;
    if (!t) {
      Log::Info("GRESKA");
      continue;
    }
    t->color = textColorForNumbers;
  }
}

// ---------------------------------------------------------------- tabs

void ShopZaCoinsEkran::PrikaziTab(GameObject* tab) {
  // All three are set together, so one tab at most is visible. A null tab hides them all.
  Postavi(chestsDeo, tab == chestsDeo);
  Postavi(coinsDeo, tab == coinsDeo);
  Postavi(diamondsDeo, tab == diamondsDeo);
}

void ShopZaCoinsEkran::IzaberiListu(GameObject* lista) {
  canvasScroll = lista;
  // A list that is missing or has no ScrollRect is still remembered as the current one, but gets
  // no camera.
  if (ScrollRect* s = lista ? lista->GetComponent<ScrollRect>() : nullptr) s->eventCamera = HudCamera;
}

void ShopZaCoinsEkran::UpaliShopZaKovcege() {
  Konstante::diamondsShop = false;
  Konstante::coinsShop = false;
  // Ownership is read again at each opening of the tab, before it is shown.
  PodesiKovcege();
  PrikaziTab(chestsDeo);
}

void ShopZaCoinsEkran::UpaliShopZaKoine() {
  IzaberiListu(canvasScrollCoins);
  // The flags must be set before PodesiDugmice, which uses them to choose between the coin and the
  // diamond amounts.
  Konstante::coinsShop = true;
  Konstante::diamondsShop = false;
  PodesiDugmice();
  PrikaziTab(coinsDeo);
}

void ShopZaCoinsEkran::UpaliShopZaDijamante() {
  IzaberiListu(canvasScrollDiamonds);
  Konstante::diamondsShop = true;
  Konstante::coinsShop = false;
  PodesiDugmice();
  PrikaziTab(diamondsDeo);
}

// A chest counts as owned once its key exists. Its reward picture and closed chest then give way
// to the open one; chest 3 has no such objects here.
void ShopZaCoinsEkran::PodesiKovcege() {
  const bool prvi = KeyStore::HasKey(kKljuceviKovcega[0]);
  const bool drugi = KeyStore::HasKey(kKljuceviKovcega[1]);
  if (rewards.size() > 0) Postavi(rewards[0], !prvi);
  Postavi(kovceg1Otvoren, prvi);
  Postavi(kovceg1Zatvoren, !prvi);
  if (rewards.size() > 1) Postavi(rewards[1], !drugi);
  Postavi(kovceg2Otvoren, drugi);
  Postavi(kovceg2Zatvoren, !drugi);
}

void ShopZaCoinsEkran::PodesiCenu() {
  // Stops at the shorter list, so a label without a price keeps its text.
  for (size_t i = 0; i < ceneInapovaTXT.size() && i < cenaKoinaUDijamantima.size(); ++i)
    Napisi(ceneInapovaTXT[i], std::to_string(cenaKoinaUDijamantima[i]));
  const std::string* paketi[] = {&Konstante::paketD1, &Konstante::paketD2, &Konstante::paketD3, &Konstante::paketD4,
                                 &Konstante::paketD5};
  // Label 0 is skipped and the names are shifted by one: label 3 shows paketi[2], which is
  // paketD3.
  for (size_t i = 1; i < ceneInapovaDiamondsTXT.size() && i <= 5; ++i) Napisi(ceneInapovaDiamondsTXT[i], *paketi[i - 1]);
  // Fills labels 1 and 2 only, for chests 2 and 3. Label 0 keeps its text, as chest 1 has its own
  // fixed price.
  for (size_t i = 1; i < ceneKovceziTXT.size() && i < 3; ++i)
    Napisi(ceneKovceziTXT[i], std::to_string(Konstante::ceneKovcezi[i]));
}

// The offers interface sits beside the component base class, so each component is tested with a
// dynamic cast. The first that fits is returned, or null.
PonudeZaShop* ShopZaCoinsEkran::Ponude(GameObject* o) const {
  if (!o) return nullptr;
  for (const auto& c : o->components())
    if (auto* p = dynamic_cast<PonudeZaShop*>(c.get())) return p;
  return nullptr;
}

void ShopZaCoinsEkran::PodesiDugmice() {
  Log::Info(Log::Cat("prikaziSpecial ", DaNe(Konstante::prikaziSpecial)));
  // The two buttons here are only ever switched off, and are left as they are while the special
  // offer runs. The two below follow the flag both ways.
  if (!Konstante::prikaziSpecial) {
    Postavi(specialOfferDugme, false);
    Postavi(specialOfferDugme2, false);
  }
  Postavi(specialOfferDugmeD, Konstante::prikaziSpecial);
  Postavi(specialOfferDugmeD2, Konstante::prikaziSpecial);

  PonudeZaShop* share = Ponude(sharePonude);
  PonudeZaShop* follow = Ponude(followPonude);
  // Asked before the count, so that the count can take the installed apps into account.
  if (share) share->ProveriInstaliraneApp();
  const bool imaShare = share && share->PrebrojAktivnePonude() >= 1;
  Postavi(shareGO, imaShare);
  Postavi(shareGOdijamanti, imaShare);
  if (follow) follow->ProveriInstaliraneApp();
  const bool imaFollow = follow && follow->PrebrojAktivnePonude() >= 1;
  Postavi(followGO, imaFollow);
  Postavi(followGOdijamanti, imaFollow);

  // Only the current tab's amounts are written. With the chests open neither flag is set and the
  // labels keep their text.
  if (Konstante::coinsShop) {
    if (share) Napisi(brojKoinaShare, share->VratiBrojKoina());
    if (follow) Napisi(brojKoinaFollow, follow->VratiBrojKoina());
  } else if (Konstante::diamondsShop) {
    if (share) Napisi(brojDiamondsShare, share->VratiBrojDijamanata());
    if (follow) Napisi(brojDiamondsFollow, follow->VratiBrojDijamanata());
  }
}

void ShopZaCoinsEkran::ProveraVidea() {
  const bool ima = Konstante::imaVideoReklame;
  Postavi(videoAktivanDugme, ima);
  Postavi(videoAktivanDugme2, ima);
  Postavi(videoNeaktivanDugme, !ima);
  Postavi(videoNeaktivanDugme2, !ima);
  // Asks for a new check after the buttons are set from the last known state, so a change it
  // brings shows at a later pass.
  Mostu("ProveriVideoReklame", mestoVidea_);
}

// ---------------------------------------------------------------- the scroll guard

void ShopZaCoinsEkran::AktivanSlajder(bool aktivan) {
  // Both delayed steps are cancelled first, so the latest call wins: a scroll that starts just
  // after another ended is not cut short by the earlier SkiniSlajder.
  CancelInvoke("PostaviSlajder");
  CancelInvoke("SkiniSlajder");
  Log::Info(Log::Cat("AktivanSlajder ", DaNe(aktivan)));
  if (aktivan)
    Invoke("PostaviSlajder", kKasnjenjeSlajderPocetak);
  else
    Invoke("SkiniSlajder", kKasnjenjeSlajderKraj);
}

// ---------------------------------------------------------------- the friend-code panel

void ShopZaCoinsEkran::UpaliKodShareingSistem() {
  // Hides the tabs without touching their flags, so these still name the tab that was open before.
  Postavi(chestsDeo, false);
  Postavi(coinsDeo, false);
  Postavi(diamondsDeo, false);
  Postavi(CodeShareIngDeo, true);
}

void ShopZaCoinsEkran::UgasiCodeShareingDeo() { Postavi(CodeShareIngDeo, false); }

void ShopZaCoinsEkran::MojaSifra(std::string code) {
  // The message goes to the panel's whole object tree, so the receiver may sit on a child.
  if (CodeShareIngDeo) CodeShareIngDeo->BroadcastMessage("CodeFromFirebase", code);
}

void ShopZaCoinsEkran::NeispravnaSifra() {
  if (CodeShareIngDeo) CodeShareIngDeo->BroadcastMessage("IncorrectCode");
}

// Grants chest 1 with no diamonds asked for. The second PodesiKovcege is needed because the tab
// was drawn before the key was stored, and KupljenKovceg comes last because it hides the shop.
void ShopZaCoinsEkran::KupioKovcegUzPomocKoda() {
  UgasiCodeShareingDeo();
  UpaliShopZaKovcege();
  KeyStore::SetString(kKljuceviKovcega[0], kVrednostKljuca);
  PodesiKovcege();
  KupljenKovceg(1);
}

// ---------------------------------------------------------------- taps and clicks

void ShopZaCoinsEkran::ZavrsiAnimacijuDugmeta() {
  // pom names the object that shows as pressed. It is emptied so that the look is not ended twice.
  TapPattern::SetPressedFlag(engine(), pom, false);
  pom.clear();
}

void ShopZaCoinsEkran::Update() {
  // The touch or key that brought the shop up belongs to the screen before it.
  if (time().frameCount() == upaljenFrame_) return;
  Input& in = Input::Of(engine());
  if (in.BackPressed()) Nazad();
  // Checked after the Back key, since Nazad may just have closed the shop and a touch in this
  // frame must not act on it.
  if (!HudCamera || !gameObject()->activeInHierarchy()) return;
  if (in.GetMouseButtonDown(0)) {
    const Vec3 p = in.mousePosition();
    rez2dKamera = ClickGate::ImeObjekta(*HudCamera, {p.x, p.y});
    // During a scroll the name is still remembered, but nothing is shown as pressed.
    if (!aktivanSlajder) {
      pom = rez2dKamera;
      TapPattern::SetPressedFlag(engine(), pom, true);
    }
  }
  if (in.GetMouseButtonUp(0)) {
    if (aktivanSlajder) {
      // The release that ends a scroll clears the guard and clicks nothing, so dragging across a
      // price cannot buy it.
      aktivanSlajder = false;
    } else {
      const Vec3 p = in.mousePosition();
      // A click needs the press and the release over the same name: pressing "DugmeKovceg2" and
      // letting go over "CloseDuggme" does nothing.
      if (ClickGate::ImeObjekta(*HudCamera, {p.x, p.y}) == rez2dKamera) KlikNa2DObjekat(rez2dKamera);
    }
    ZavrsiAnimacijuDugmeta();
  }
}

void ShopZaCoinsEkran::KlikNa2DObjekat(const std::string& ime) {
  // From Update, ime refers to rez2dKamera, which OnDisable empties. Do not read it after a call
  // that can hide the shop.
  if (ime.empty() || KlikZajednicki(ime)) return;
  if (ime == "DugmeShopItemShare") {
    if (kontrolaProtoka) kontrolaProtoka->UpaliSharePonude();
  } else if (ime == "DugmeShopItemFollow") {
    if (kontrolaProtoka) kontrolaProtoka->UpaliFollowPonude();
  } else if (ime == "CoinsShopDugme") {
    UpaliShopZaKoine();
  } else if (ime == "PremiumShopDugme") {
    UpaliShopZaKovcege();
  } else if (ime == "DiamondsShopDugme") {
    UpaliShopZaDijamante();
  } else if (ime == "DugmeKovceg1" || ime == "Kovceg1Zatvoren") {
    KupiKovceg(1);
    // Short of diamonds the child can still win chest 1 with a friend's code.
    UpaliKodShareingSistem();
  } else if (ime == "DugmeKovceg2" || ime == "Kovceg2noviZatvoren") {
    KupiKovceg(2);
  } else if (ime == "DugmeKovceg3") {
    KupiKovceg(3);
  } else if (ime == "DugmeCodeShareIng") {
    UpaliKodShareingSistem();
  }
}

// Handles closing, the video and the packs, and returns true when the name was one of them. The
// sound comes first, so it plays for every name that arrives here, including those the caller
// handles later.
bool ShopZaCoinsEkran::KlikZajednicki(const std::string& ime) {
  if (kontrolaZvuka)
    kontrolaZvuka->PustiZvukInterface(0);
  else
    KontrolaZvuka::PustiInterfaceZa(*this, 0);
  if (ime == "CloseDuggme") {
    Zatvori();
    return true;
  }
  if (ime == "DugmeShopItemWatch") {
    if (!Konstante::ImaNet) {
      Mostu("RazneFunkcije", "NemaNetToast");
      return true;
    }
    // Any tab but the coins one counts as diamonds, for both the log entry and the reward asked
    // for.
    const bool koini = Konstante::coinsShop;
    Mostu("LogujFlurryDogadjaj", koini ? "Rewarded_shop_coins_Started" : "Rewarded_shop_diamonds_Started");
    Mostu("PustiVideoReklame", koini ? "shopCoins" : "shopDiamonds");
    return true;
  }
  const int id = IdPaketa(ime);
  // No pack either, so the name goes back to KlikNa2DObjekat for the remaining buttons.
  if (id < 0) return false;
  // The same pack buttons serve two tabs. On the coins tab the index buys coins for diamonds;
  // elsewhere it selects a product for the bridge to sell. Both need the network.
  if (!Konstante::ImaNet)
    Mostu("RazneFunkcije", "NemaNetToast");
  else if (Konstante::coinsShop)
    KupiKoine(id);
  else
    Mostu("InAppKupovina", kPaketi[size_t(id)].proizvod);
  return true;
}

void ShopZaCoinsEkran::KupiKoine(int id) {
  if (id < 0 || size_t(id) >= cenaKoinaUDijamantima.size()) return;
  // A refusal, or a missing wallet, grants nothing and opens the diamonds tab, where the child can
  // get more.
  if (!coinsKontroler || !coinsKontroler->ProveriDaLiImaDovoljnoDijamanataIKupi(cenaKoinaUDijamantima[size_t(id)])) {
    Log::Info("UpaliShopZaDijamante");
    UpaliShopZaDijamante();
    return;
  }
  Log::Info("kupio koine");
  // The coins go to the wallet found by its object name, not through the coinsKontroler field that
  // answered for the diamonds.
  GameObject* novcanik = engine().Find(CoinsKontroler::kObjectName);
  if (CoinsKontroler* k = novcanik ? novcanik->GetComponent<CoinsKontroler>() : nullptr)
    k->PovecajBrojKoina(Konstante::dobitakCoinShop[size_t(id) + 1]);
  else
    Log::Warning("ShopZaCoinsEkran: no CoinsControler; the coins are not credited");
}

void ShopZaCoinsEkran::KupiKovceg(int kovceg) {
  // Keeps the index kovceg - 1 within the three keys and event names below.
  if (kovceg < 1 || kovceg > 3) return;
  if (!coinsKontroler || !coinsKontroler->ProveriDaLiImaDovoljnoDijamanataIKupi(CenaKovcega(kovceg))) {
    UpaliShopZaDijamante();
    return;
  }
  // Stored before PodesiKovcege, which reads the key to draw the chest as open.
  KeyStore::SetString(kKljuceviKovcega[kovceg - 1], kVrednostKljuca);
  PodesiKovcege();
  KupljenKovceg(kovceg);
}

// Finishes a chest that is already paid for or won, and must be called last because it hides the
// shop. kovceg must be 1 to 3.
void ShopZaCoinsEkran::KupljenKovceg(int kovceg) {
  Mostu("LogujFlurryDogadjaj", kDogadjajiKovcega[kovceg - 1]);
  // Chest ids follow one another from Chest1, so chest 3 unlocks the items of Chest1 + 2.
  if (itemsControl) itemsControl->UnlockBoughtItems(Konstante::Chest1 + kovceg - 1);
  // Exactly one of the three flags ends up true, and all are set before the reward screens come
  // on, so whatever reads them then sees this chest.
  KovceziSoba::kupioKovceg1 = kovceg == 1;
  KovceziSoba::kupioKovceg2 = kovceg == 2;
  KovceziSoba::kupioKovceg3 = kovceg == 3;
  Postavi(dodelaNagradaEkran, true);
  Postavi(dodelaNagradaEkran3D, true);
  gameObject()->SetActive(false);
}

// ---------------------------------------------------------------- closing

void ShopZaCoinsEkran::VratiNaDijalogSpavanja() {
  if (!kontrolaProtoka) return;
  // The room comes up first, and the sleep dialog is opened after it.
  kontrolaProtoka->UpaliPrethodnuSobu();
  Konstante::vratiMeNaDijalogSpavanja = false;
  // A pet woken meanwhile has no sleep dialog to come back to.
  if (!Konstante::spavaAvatar) return;
  // Having exactly the price is enough: at a price of 5, a child with 4 diamonds gets the dialog
  // without a diamond and one with 5 gets the normal one.
  if (Konstante::brojDijamanata < Konstante::brojDijamanataZaBudjenje)
    kontrolaProtoka->UpaliSleepTajmerDijalogBezDijamanta();
  else
    kontrolaProtoka->UpaliSleepTajmerDijalogNormal();
}

void ShopZaCoinsEkran::Zatvori() {
  using K = KontrolaProtokaKrozEkrane;
  // The order matters only when several flags are set. The colouring book is tried last here but
  // first in Nazad.
  const Povratak redosled[] = {{&Konstante::shopIzFrizidera, &K::UpaliFrizider},
                               {&Konstante::shopIzDressUp, &K::UpaliDressUpSobu},
                               {&Konstante::shopIzDnevne, &K::UpaliDecorSobuDnevnu},
                               {&Konstante::shopIzKuhinje, &K::UpaliDecorSobuKuhinju},
                               {&Konstante::shopIzKupatila, &K::UpaliDecorSobuKupatilo},
                               {&Konstante::shopIzSpavace, &K::UpaliDecorSobuSpavacu},
                               {&Konstante::upaliShopIzBojanke, &K::UpaliBojanke}};
  if (VratiNaPrvu(kontrolaProtoka, redosled)) return;
  if (Konstante::vratiMeNaDijalogSpavanja) return VratiNaDijalogSpavanja();
  // No origin was noted, so the shop returns to the previous room.
  if (kontrolaProtoka) kontrolaProtoka->UpaliPrethodnuSobu();
}

void ShopZaCoinsEkran::Nazad() {
  // The key is spent on this call and the shop stays open.
  if (Konstante::Chartboost) return Mostu("SkloniChartboost");
  // The friend-code panel answers the key itself.
  if (CodeShareIngDeo && CodeShareIngDeo->activeInHierarchy()) return;
  using K = KontrolaProtokaKrozEkrane;
  const Povratak redosled[] = {{&Konstante::upaliShopIzBojanke, &K::UpaliBojanke},
                               {&Konstante::shopIzFrizidera, &K::UpaliFrizider},
                               {&Konstante::shopIzDressUp, &K::UpaliDressUpSobu},
                               {&Konstante::shopIzDnevne, &K::UpaliDecorSobuDnevnu},
                               {&Konstante::shopIzKuhinje, &K::UpaliDecorSobuKuhinju},
                               {&Konstante::shopIzKupatila, &K::UpaliDecorSobuKupatilo},
                               {&Konstante::shopIzSpavace, &K::UpaliDecorSobuSpavacu}};
  if (VratiNaPrvu(kontrolaProtoka, redosled)) return;
  if (Konstante::vratiMeNaDijalogSpavanja) return VratiNaDijalogSpavanja();
  // The origin flags above apply even while a dialog is active; only this plain return to the
  // previous room waits for it to close.
  if (!Konstante::dialogActive && kontrolaProtoka) kontrolaProtoka->UpaliPrethodnuSobu();
}

// ---------------------------------------------------------------- the bridge

void ShopZaCoinsEkran::Mostu(const char* metoda, const std::string& arg) {
  // Without the bridge object in the scene the message is dropped silently.
  if (GameObject* most = engine().Find(HostCallbacks::kBridgeObject)) most->SendMessage(metoda, arg);
}

// A separate form for bridge methods that take no argument, so that none is sent.
void ShopZaCoinsEkran::Mostu(const char* metoda) {
  if (GameObject* most = engine().Find(HostCallbacks::kBridgeObject)) most->SendMessage(metoda);
}

}  // namespace bamboo
