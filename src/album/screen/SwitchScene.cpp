/*
 * Runs the album scene's panels, turning taps and the back key into showing and hiding them, and
 * keeps the stored bag count in step with its badge. Update casts a ray on press and release and
 * gives the released object to KlikNa, which compares it with the bound buttons, while the back
 * key goes to Nazad, which closes one visible layer. Bags are added by DobioKesicu and Isporuci
 * and taken by OtvoriKesicu, UzmiKesicu and the second tutorial step. The bag panel is told how
 * its bag was obtained before it is activated.
 */
#include "album/screen/SwitchScene.h"

#include "album/bags/StickerBagOpening.h"
#include "album/core/Brojevi.h"
#include "album/core/StickersMain.h"
#include "album/pages/PageInfoDialog.h"
#include "album/screen/MainPageInterface.h"
#include "bridge/Komunikacija.h"
#include "core/flow/TapPattern.h"
#include "core/screen/ClickGate.h"
#include "core/sound/KontrolaZvuka.h"
#include "core/state/CoinsKontroler.h"
#include "core/state/KeyStore.h"
#include "core/state/Konstante.h"
#include "engine/anim/Animator.h"
#include "engine/input/Input.h"
#include "engine/input/Physics.h"
#include "engine/kernel/ComponentRegistry.h"
#include "engine/kernel/Engine.h"
#include "engine/kernel/Log.h"
#include "engine/kernel/SceneManager.h"
#include "engine/render/Camera.h"
#include "engine/render/Text.h"
#include "engine/services/Host.h"

namespace bamboo {

BAMBOO_REGISTER_COMPONENT(SwitchScene);

// Static, so it outlives a single instance; OnEnable works it out afresh on each entry.
bool SwitchScene::tutorialActive = false;
// Starts true, so a video can be offered until OdgledaoVideoZaJaja clears it.
bool SwitchScene::nijeGledaoDanasVideo = true;

namespace {
// Saved progress lives under these keys: renaming one would lose the player's bag count, purchase
// total or first-visit mark.
constexpr const char* kKljucKesica = "NeotvoreniStikeri";
constexpr const char* kKupljene = "brojKesicaIzShopa";
constexpr const char* kPosetio = "StickersTutorialCompleted";
// The package name is appended directly, so the text must end with the equals sign.
constexpr const char* kProdavnica = "https://www.amazon.com/gp/mas/dl/android?p=";

// One row per button that leads to another app: the exact object name, the package to open, and
// whether the tap is written to the log.
struct DrugaIgra {
  const char* dugme;
  const char* paket;
  bool loguj;
};
constexpr DrugaIgra kDrugeIgre[] = {{"pirounaDugme", "com.fennickdance.app", false},
                                    {"DorskDugme", "com.dorskhome.app", true},
                                    {"FennickDugme", "com.fennickhome.app", true},
                                    {"OmbraDugme", "com.ombrahome.app", true},
                                    {"WrenHoundDugme", "com.wrenhound.app", true}};
}  // namespace

void SwitchScene::Bind(FieldBinder& b) {
  b("MainPagesParent", MainPagesParent)("MainInterface", MainInterface)("ShopParent", ShopParent);
  b("AlbumParent", AlbumParent)("MultiplesParent", MultiplesParent)("TradedStickersParent", TradedStickersParent);
  b("SellDialog", SellDialog)("duplicatesInfoDialog", duplicatesInfoDialog)("pageCompletedDialog", pageCompletedDialog);
  b("pageInfoDialog", pageInfoDialog)("SpecialRewardsDialog", SpecialRewardsDialog);
  b("OpenBagOfStickersObj", OpenBagOfStickersObj)("OpenBagOfStickersIsEmptyObj", OpenBagOfStickersIsEmptyObj);
  b("OpenBagOfStickersWatchVideo", OpenBagOfStickersWatchVideo);
  b("tutorial1Parent", tutorial1Parent)("tutorial2Parent", tutorial2Parent)("tutorial3Parent", tutorial3Parent);
  b("tutorial4Parent", tutorial4Parent)("tutorial5Parent", tutorial5Parent)("tutorial6Parent", tutorial6Parent);
  b("shopZaKoineIDijamante", shopZaKoineIDijamante)("Loader", Loader);
  b("numberOfBagsText", numberOfBagsText)("videoNotif", videoNotif);
  b("ButtonOpenBag", ButtonOpenBag)("ButtonCloseTutorial2", ButtonCloseTutorial2)("ButtonOpenShop", ButtonOpenShop);
  b("ButtonDeletePP", ButtonDeletePP)("ButtonOpenAlbum", ButtonOpenAlbum)("ButtonOpenMultiples", ButtonOpenMultiples);
  b("ButtonClosePageInfo", ButtonClosePageInfo)("ButtonClosePageInfo2", ButtonClosePageInfo2);
  b("ButtonClosePageInfo3", ButtonClosePageInfo3)("ButtonCloseAlbum", ButtonCloseAlbum);
  b("ButtonCloseMultiples", ButtonCloseMultiples)("ButtonCloseShop", ButtonCloseShop);
  b("ButtonCloseTradedFor", ButtonCloseTradedFor)("ButtonShowTradedFor", ButtonShowTradedFor);
  b("ButtonCloseOpenedBagScreen", ButtonCloseOpenedBagScreen);
  b("ButtonCloseOpenedBagEmptyScreen", ButtonCloseOpenedBagEmptyScreen);
  b("ButtonCloseOpenedBagVideoScreen", ButtonCloseOpenedBagVideoScreen)("ButtonWatchVideo", ButtonWatchVideo);
  b("ButtonLeftArrow", ButtonLeftArrow)("ButtonRightArrow", ButtonRightArrow);
  b("ButtonCloseSellDialog", ButtonCloseSellDialog)("ClaimRewardButton", ClaimRewardButton);
  b("ClaimRewardButton2", ClaimRewardButton2)("ClaimRewardButton3", ClaimRewardButton3);
  b("ButtonCloseTutorial1", ButtonCloseTutorial1)("ButtonCloseTutorial3", ButtonCloseTutorial3);
  b("ButtonCloseTutorial4", ButtonCloseTutorial4)("ButtonCloseTutorial5", ButtonCloseTutorial5);
  b("ButtonCloseDuplicatesInfo", ButtonCloseDuplicatesInfo)("ButtonShopBags1", ButtonShopBags1);
  b("ButtonShopBags2", ButtonShopBags2)("ButtonShopBags3", ButtonShopBags3)("ButtonCloseMain", ButtonCloseMain);
  b("ButtonCloseSpecialRewardDialog", ButtonCloseSpecialRewardDialog);
  b("ButtonOkSpecialRewardDialog", ButtonOkSpecialRewardDialog)("ButtonOpenPageInfo", ButtonOpenPageInfo);
  b("ButtonOpenDiamondsShop", ButtonOpenDiamondsShop);
  b("pageAnimators", pageAnimators)("kesiceInstance", kesiceInstance)("holderiKesice", holderiKesice);
  b("nagrade", nagrade)("kupljenoNesto", kupljenoNesto)("kontrolaNovcica", kontrolaNovcica);
  b("MainScriptHolder", MainScriptHolder)("kamera", kamera)("pom", pom);
}

// Tests the whole hierarchy, so a panel that is switched on inside a hidden parent counts as not
// visible.
bool SwitchScene::Vidi(const GameObject* o) { return o && o->activeInHierarchy(); }

// Accepts null, which lets the handlers below switch optional panels without checking each one.
void SwitchScene::Postavi(GameObject* o, bool on) {
  if (o) o->SetActive(on);
}

int SwitchScene::BrojKesica() { return album::Broj(kKljucKesica, 1); }

// ---------------------------------------------------------------- entering

void SwitchScene::OnEnable() {
  // The key must be tested before the next line writes it. Writing it on entry means the tutorial
  // starts on one visit only, even if the player leaves halfway; just the key's presence matters
  // here, not its value.
  tutorialActive = !KeyStore::HasKey(kPosetio);
  if (tutorialActive) KeyStore::SetString(kPosetio, "aa");
  const int broj = BrojKesica();
  if (numberOfBagsText) numberOfBagsText->text = std::to_string(broj);
  // The badge is the counter text's parent, so hiding it hides the number too.
  GameObject* znacka = numberOfBagsText ? numberOfBagsText->gameObject()->parent() : nullptr;
  if (broj != 0) {
    Postavi(videoNotif, false);
    Postavi(znacka, true);
  } else {
    Postavi(znacka, false);
    // The video hint needs three things at once: no bags, no video watched yet, and video ads
    // available.
    Postavi(videoNotif, nijeGledaoDanasVideo && Konstante::imaVideoReklame);
  }
  Postavi(MainPagesParent, true);
  if (tutorialActive) Postavi(tutorial1Parent, true);
}

// ---------------------------------------------------------------- the bag counter

void SwitchScene::PostaviBrojKesica(int broj) {
  // The count passes through Opseg before it is used, so the store, the text and the badge all
  // work from the same value.
  broj = album::Opseg(broj);
  KeyStore::SetInt(kKljucKesica, broj);
  if (numberOfBagsText) numberOfBagsText->text = std::to_string(broj);
  GameObject* znacka = numberOfBagsText ? numberOfBagsText->gameObject()->parent() : nullptr;
  if (broj != 0) {
    Postavi(znacka, true);
    Postavi(videoNotif, false);
  } else {
    // At zero only the badge changes; the video hint keeps its state, unlike in OnEnable and
    // OtvoriKesicu, which work it out again.
    Postavi(znacka, false);
  }
}

void SwitchScene::DobioKesicu() { PostaviBrojKesica(album::Zbir(BrojKesica(), 1)); }

void SwitchScene::UzmiKesicu() { PostaviBrojKesica(BrojKesica() - 1); }

// Takes a stored bag if there is one, otherwise offers the video, otherwise shows the empty panel.
// With one bag left, ostalo is 0: the badge goes off, the video hint may come on, and the bag
// panel still opens.
void SwitchScene::OtvoriKesicu() {
  const int broj = BrojKesica();
  if (broj >= 1) {
    const int ostalo = broj - 1;
    KeyStore::SetInt(kKljucKesica, ostalo);
    if (numberOfBagsText) numberOfBagsText->text = std::to_string(ostalo);
    GameObject* znacka = numberOfBagsText ? numberOfBagsText->gameObject()->parent() : nullptr;
    if (ostalo != 0) {
      Postavi(znacka, true);
      Postavi(videoNotif, false);
    } else {
      Postavi(znacka, false);
      Postavi(videoNotif, nijeGledaoDanasVideo && Konstante::imaVideoReklame);
    }
    if (OpenBagOfStickersObj) {
      // The panel hears that a stored bag was used before it is activated, so its activation code
      // can already rely on that. OdgledaoVideoZaJaja keeps the same order but passes false, since
      // its bag never was in the counter.
      if (auto* panel = OpenBagOfStickersObj->GetComponent<StickerBagOpening>()) panel->UzetaKesica(true);
      OpenBagOfStickersObj->SetActive(true);
    }
  } else if (Konstante::imaVideoReklame && nijeGledaoDanasVideo) {
    Postavi(OpenBagOfStickersWatchVideo, true);
  } else {
    Postavi(OpenBagOfStickersIsEmptyObj, true);
  }
  // Runs whatever the outcome, because this is also the handler for the second tutorial step's
  // button.
  Postavi(tutorial2Parent, false);
}

void SwitchScene::OdgledaoVideoZaJaja() {
  Postavi(videoNotif, false);
  // From now on OtvoriKesicu skips the video offer and shows the empty panel when no bags are
  // left.
  nijeGledaoDanasVideo = false;
  Postavi(OpenBagOfStickersWatchVideo, false);
  if (OpenBagOfStickersObj) {
    if (auto* panel = OpenBagOfStickersObj->GetComponent<StickerBagOpening>()) panel->UzetaKesica(false);
    OpenBagOfStickersObj->SetActive(true);
  }
}

// ---------------------------------------------------------------- the bag shop

void SwitchScene::Kupi(int paket) {
  // The index isn't checked here, so callers must pass a valid pack; the shop buttons pass 0, 1
  // and 2.
  const Paket& p = kPaketi[paket];
  // The balance check and the payment are one call, so delivery below follows only a successful
  // payment. Without a coin controller the purchase is refused.
  if (!kontrolaNovcica || !kontrolaNovcica->ProveriDaLiImaDovoljnoDijamanataIKupi(p.cena)) {
    if (paket == 0) Log::Info("Nemas dovoljno dijamanata");
    return;
  }
  // The diamonds and the bags are written in the same frame: they reach the disk in one commit.
  Isporuci(paket);
  KontrolaZvuka::PustiInterfaceZa(*this, kZvukKupio);
  Dogadjaj(p.dogadjaj);
}

void SwitchScene::Isporuci(int paket) {
  const Paket& p = kPaketi[paket];
  // Leaves just the bought pack's reward object on, before the trigger starts the animation.
  for (size_t i = 0; i < nagrade.size(); ++i) Postavi(nagrade[i], static_cast<int>(i) == paket);
  if (kupljenoNesto) kupljenoNesto->SetTrigger("KupioNesto");
  Log::Info("KupiKesicu" + std::to_string(paket + 1));
  // The counters are written before the visual copy is made, so a missing template costs the
  // player no bags.
  PostaviBrojKesica(album::Zbir(BrojKesica(), p.kesica));
  KeyStore::SetInt(kKupljene, album::Zbir(album::Broj(kKupljene, 0), p.kesica));
  // A pack with its own key also adds to that key's count; the general purchase total above grows
  // for every pack.
  if (p.kljucBoje) KeyStore::SetInt(p.kljucBoje, album::Zbir(album::Broj(p.kljucBoje, 0), p.kesica));
  InstancirajKesicu(paket);
}

void SwitchScene::InstancirajKesicu(int kojaKesica) {
  // The index must fit both lists, since the template comes from one and its holder from the
  // other.
  if (kojaKesica < 0 || kojaKesica >= static_cast<int>(kesiceInstance.size()) ||
      kojaKesica >= static_cast<int>(holderiKesice.size()) || !kesiceInstance[size_t(kojaKesica)]) {
    Log::Warning(Log::Cat("SwitchScene: no bag template ", kojaKesica));
    return;
  }
  GameObject* kopija = engine().scenes().Clone(*kesiceInstance[size_t(kojaKesica)], holderiKesice[size_t(kojaKesica)]);
  if (!kopija) return;
  kopija->SetName(kesiceInstance[size_t(kojaKesica)]->name() + "(Clone)");
  // Position and scale are reset under the holder, so the holder decides where the bag appears.
  // Activation comes last, once the copy is in place.
  kopija->transform().setLocalPosition({});
  kopija->transform().setLocalScale(Vec3::One());
  kopija->SetActive(true);
}

// ---------------------------------------------------------------- other apps and the way out

void SwitchScene::OtvoriExternuIgru(const std::string& arg, const std::string& /*linkIOS*/) {
  // An installed app is opened directly through the bridge. If the bridge object is absent or the
  // app isn't installed, the store link goes to the host, and with no host it is only logged.
  if (engine().Find(Komunikacija::kObjectName) && Komunikacija::IsAppInstalled(arg)) {
    Komunikacija::OpenExtern(arg);
    return;
  }
  const std::string link = kProdavnica + arg;
  if (Host* host = engine().Service<Host>())
    host->Call("OtvoriLink", {link});
  else
    Log::Info("SwitchScene: no host to open " + link);
}

void SwitchScene::VratiSeUGlavnuScenu() {
  // Leaving is done by switching the loader on; without one the player stays in the album.
  if (!Loader) {
    Log::Warning("SwitchScene: no exit loader");
    return;
  }
  Loader->SetActive(true);
}

void SwitchScene::SwitchSceneMethod() {
  if (engine().scenes().activeIndex() != 0) return;
  Log::Info("SwitchSceneMethod");
}

void SwitchScene::AnimacijaDugmeta(const std::string& arg, int on) {
  TapPattern::SetPressedFlag(engine(), arg, on != 0);
}

void SwitchScene::Dogadjaj(const std::string& ime) {
  // A scene without the bridge object simply drops the event.
  if (GameObject* k = engine().Find(Komunikacija::kObjectName))
    k->SendMessage("LogujFlurryDogadjaj", ime, SendMessageOptions::DontRequireReceiver);
}

// ---------------------------------------------------------------- input

void SwitchScene::PokaziGlavnu(bool on) {
  Postavi(MainPagesParent, on);
  Postavi(MainInterface, on);
}

void SwitchScene::ProveriDugmice() {
  if (!MainInterface) return;
  if (auto* m = MainInterface->GetComponent<MainPageInterface>()) m->ProveriDugmice();
}

void SwitchScene::OsveziAnimatoreStrana() {
  Log::Info(Log::Cat("zatvara info: ", PageInfoDialog::pageInfoNumber));
  // Sets the flag on the animator whose index equals the current page and clears it on the others;
  // a number outside the list clears them all.
  for (size_t i = 0; i < pageAnimators.size(); ++i)
    if (pageAnimators[i]) pageAnimators[i]->SetBool("aktivan", static_cast<int>(i) == PageInfoDialog::pageInfoNumber);
}

// The traded panel closes onto the list with its new counts.
void SwitchScene::ZatvoriRazmenu() {
  Postavi(TradedStickersParent, false);
  // The list is asked to rebuild only while it is visible.
  if (Vidi(MultiplesParent))
    MultiplesParent->SendMessage("SetUpDuplicates", {}, SendMessageOptions::DontRequireReceiver);
}

void SwitchScene::ZatvoriNagradu() {
  if (MainScriptHolder) {
    // The page moves on and the playing flag is cleared before the dialog goes. Both the buttons
    // and the back key close it through here, so neither way can leave the flag set.
    MainScriptHolder->AutoMovePageAfterStickerPlace();
    MainScriptHolder->animationStickPlaying = false;
  }
  Postavi(SpecialRewardsDialog, false);
}

// Each press deals with the first visible layer in this order and returns, so the order of the
// tests decides what lies on top. Moving a test changes which panel closes first. Only when none
// of them is visible does the last line leave the album.
void SwitchScene::Nazad() {
  if (Vidi(OpenBagOfStickersObj)) return Postavi(OpenBagOfStickersObj, false);
  // The press is swallowed here: the diamond shop isn't closed from this method.
  if (Vidi(shopZaKoineIDijamante)) return Log::Info("preskoci");
  if (Vidi(OpenBagOfStickersIsEmptyObj)) return Postavi(OpenBagOfStickersIsEmptyObj, false);
  if (Vidi(OpenBagOfStickersWatchVideo)) return Postavi(OpenBagOfStickersWatchVideo, false);
  if (Vidi(AlbumParent)) {
    PokaziGlavnu(true);
    return Postavi(AlbumParent, false);
  }
  if (Vidi(ShopParent)) {
    PokaziGlavnu(true);
    return Postavi(ShopParent, false);
  }
  if (Vidi(pageCompletedDialog)) return Postavi(pageCompletedDialog, false);
  if (Vidi(tutorial1Parent)) {
    Postavi(tutorial1Parent, false);
    return Postavi(tutorial2Parent, true);
  }
  // Steps back to the sell dialog instead of closing the duplicates panel, so it has to be tested
  // before MultiplesParent.
  if (Vidi(duplicatesInfoDialog)) {
    Postavi(duplicatesInfoDialog, false);
    return Postavi(SellDialog, true);
  }
  if (Vidi(tutorial2Parent)) {
    Postavi(tutorial2Parent, false);
    // Going back from the second step counts as opening the bag it points to: one is taken and the
    // panel opens. With no bags the step just closes.
    const int broj = BrojKesica();
    if (broj >= 1) {
      PostaviBrojKesica(broj - 1);
      if (OpenBagOfStickersObj) {
        if (auto* panel = OpenBagOfStickersObj->GetComponent<StickerBagOpening>()) panel->UzetaKesica(true);
        OpenBagOfStickersObj->SetActive(true);
      }
    }
    return;
  }
  if (Vidi(tutorial3Parent)) return Postavi(tutorial3Parent, false);
  if (Vidi(pageInfoDialog)) {
    Postavi(pageInfoDialog, false);
    return PokaziGlavnu(true);
  }
  if (Vidi(MultiplesParent)) {
    // Inner panels come first: the traded panel, then the sell dialog, and only then the
    // duplicates panel itself, which brings the main page back.
    if (Vidi(TradedStickersParent)) return ZatvoriRazmenu();
    if (Vidi(SellDialog)) return Postavi(SellDialog, false);
    PokaziGlavnu(true);
    return Postavi(MultiplesParent, false);
  }
  if (Vidi(SpecialRewardsDialog)) return ZatvoriNagradu();
  VratiSeUGlavnuScenu();
}

void SwitchScene::Update() {
  Input& in = Input::Of(engine());
  // While this holds for the diamond shop the frame ends here, so neither taps nor the back key
  // reach the album.
  if (odmor_.Miruje(shopZaKoineIDijamante)) {
    if (in.BackPressed()) Log::Info("preskoci");
    return;
  }
  // The back key wins over a tap released in the same frame, as the return skips the mouse
  // handling.
  if (in.GetKeyUp(Input::kBackKey)) {
    Nazad();
    return;
  }
  Camera* cam = kamera ? kamera : Camera::Main(engine());
  if (!cam) return;
  auto pogodak = [&]() -> GameObject* {
    const Vec3 m = in.mousePosition();
    RaycastHit h;
    if (!ClickGate::Raycast(cam->ScreenPointToRay({m.x, m.y, 0}), h)) return nullptr;
    return h.gameObject();
  };
  if (in.GetMouseButtonDown(0)) {
    if (GameObject* o = pogodak()) {
      // The pressed object's name is kept because the finger may be lifted over another one. On
      // release the pressed flag is cleared under this name, while KlikNa gets the object then
      // under the finger.
      pom = o->name();
      TapPattern::SetPressedFlag(engine(), pom, true);
    }
  }
  if (in.GetMouseButtonUp(0)) {
    // Must come before KlikNa: closing the fifth step switches the sixth on during the same
    // release, and hiding it afterwards would remove it at once. This way it stays until the next
    // release.
    Postavi(tutorial6Parent, false);
    GameObject* o = pogodak();
    if (!o) return;
    TapPattern::SetPressedFlag(engine(), pom, false);
    KlikNa(o);
  }
}

// The tests are separate ifs, not a chain, so one object bound to several fields runs each
// matching action, in the order written.
void SwitchScene::KlikNa(GameObject* hit) {
  const std::string& ime = hit->name();
  auto ima = [&ime](const char* s) { return ime.find(s) != std::string::npos; };
  // Stickers and white squares get no click sound; the sell button is left out only when its name
  // contains both parts.
  if (!ima("Sticker (") && !ima("whiteSquare") && !(ima("ShopButton") && ima("SellOneForCoinsButton")))
    KontrolaZvuka::PustiInterfaceZa(*this, kZvukKlik);
  Log::Info("Klik na: " + ime);

  auto je = [hit](const GameObject* b) { return b && b == hit; };
  if (je(ButtonOpenBag) || je(ButtonCloseTutorial2)) OtvoriKesicu();
  if (je(ButtonOpenShop)) {
    Postavi(ShopParent, true);
    PokaziGlavnu(false);
  }
  if (je(ButtonDeletePP)) engine().scenes().LoadScene(1);
  if (je(ButtonOpenAlbum)) {
    Postavi(AlbumParent, true);
    PokaziGlavnu(false);
  }
  if (je(ButtonOpenMultiples)) {
    Postavi(MultiplesParent, true);
    PokaziGlavnu(false);
  }
  // Matched by name instead of a bound pointer, so any object with this exact name opens the info
  // of the page in pageInfoNumber. A page with a stored completion key opens nothing.
  if (ime == "Paketic") {
    if (KeyStore::HasKey("PageCompleted" + std::to_string(PageInfoDialog::pageInfoNumber))) {
      Log::Info("page already completed");
    } else {
      Postavi(pageInfoDialog, true);
      PokaziGlavnu(false);
    }
  }
  if (je(ButtonClosePageInfo) || je(ButtonClosePageInfo2) || je(ButtonClosePageInfo3)) {
    Postavi(pageInfoDialog, false);
    PokaziGlavnu(true);
    ProveriDugmice();
    OsveziAnimatoreStrana();
  }
  if (je(ButtonCloseAlbum)) {
    Postavi(AlbumParent, false);
    PokaziGlavnu(true);
    ProveriDugmice();
  }
  if (je(ButtonCloseMultiples)) {
    // One tap closes one layer, the innermost first, as the back key does. The refresh below runs
    // in all three cases.
    if (Vidi(TradedStickersParent)) {
      ZatvoriRazmenu();
    } else if (Vidi(SellDialog)) {
      Postavi(SellDialog, false);
    } else {
      PokaziGlavnu(true);
      Postavi(MultiplesParent, false);
    }
    OsveziAnimatoreStrana();
    ProveriDugmice();
  }
  if (je(ButtonCloseShop)) {
    if (Vidi(ShopParent)) {
      PokaziGlavnu(true);
      Postavi(ShopParent, false);
    }
    OsveziAnimatoreStrana();
    ProveriDugmice();
  }
  if (je(ButtonCloseTradedFor)) {
    // The button is switched on again before the panel closes, so it is ready for the next trade.
    Postavi(ButtonShowTradedFor, true);
    ZatvoriRazmenu();
    ProveriDugmice();
  }
  if (je(ButtonShowTradedFor) && MultiplesParent)
    MultiplesParent->SendMessage("ContinueAnimations", {}, SendMessageOptions::DontRequireReceiver);
  if (je(ButtonCloseOpenedBagScreen)) {
    Postavi(OpenBagOfStickersObj, false);
    ProveriDugmice();
  }
  if (je(ButtonCloseOpenedBagEmptyScreen)) {
    Postavi(OpenBagOfStickersIsEmptyObj, false);
    ProveriDugmice();
  }
  if (je(ButtonCloseOpenedBagVideoScreen)) {
    Postavi(OpenBagOfStickersWatchVideo, false);
    ProveriDugmice();
  }
  if (je(ButtonWatchVideo)) {
    Log::Info("pusti video za jaja");
    if (GameObject* k = engine().Find(Komunikacija::kObjectName)) {
      // The bridge pays this video only while the album asked for it.
      Konstante::pustenVideoZaJaja = true;
      // Sent after the flag is set, so the request is already marked as the album's when the
      // bridge receives it.
      k->SendMessage("PustiVideoReklame", std::string("surprise_egg"), SendMessageOptions::DontRequireReceiver);
    }
  }
  if (je(ButtonLeftArrow) && MainScriptHolder) MainScriptHolder->MoveToLeftPage();
  if (je(ButtonRightArrow) && MainScriptHolder) MainScriptHolder->MoveToRightPage();
  if (je(ButtonCloseSellDialog)) {
    Postavi(SellDialog, false);
    ProveriDugmice();
  }
  if (je(ClaimRewardButton) || je(ClaimRewardButton2) || je(ClaimRewardButton3)) Postavi(pageCompletedDialog, false);
  if (je(ButtonCloseTutorial1)) {
    Postavi(tutorial1Parent, false);
    Postavi(tutorial2Parent, true);
  }
  if (je(ButtonCloseTutorial3)) {
    // The third step leads into the shop: the main page goes off and the fourth step is shown with
    // the shop. Closing the fourth makes a purchase, and closing the fifth returns to the main
    // page with the sixth.
    Postavi(tutorial3Parent, false);
    Postavi(ShopParent, true);
    PokaziGlavnu(false);
    Postavi(tutorial4Parent, true);
  }
  if (je(ButtonCloseTutorial4)) {
    Postavi(tutorial4Parent, false);
    Postavi(tutorial5Parent, true);
    KupiKesicu1();
  }
  if (je(ButtonCloseTutorial5)) {
    Postavi(tutorial6Parent, true);
    Postavi(tutorial5Parent, false);
    Postavi(ShopParent, false);
    PokaziGlavnu(true);
  }
  if (je(ButtonCloseDuplicatesInfo)) {
    Postavi(duplicatesInfoDialog, false);
    // The info dialog was opened over the sale, so closing it brings the sell dialog back.
    Postavi(SellDialog, true);
  }
  if (je(ButtonShopBags1)) Kupi(0);
  if (je(ButtonShopBags2)) Kupi(1);
  if (je(ButtonShopBags3)) Kupi(2);
  if (je(ButtonCloseMain)) VratiSeUGlavnuScenu();
  if (je(ButtonCloseSpecialRewardDialog) || je(ButtonOkSpecialRewardDialog)) ZatvoriNagradu();
  for (const DrugaIgra& d : kDrugeIgre)
    if (ime == d.dugme) {
      if (d.loguj) Log::Info(d.dugme);
      OtvoriExternuIgru(d.paket, "");
    }
}

}  // namespace bamboo
