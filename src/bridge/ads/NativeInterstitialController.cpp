/*
 * Runs one showing of the self-drawn interstitial from enable to disable. OnEnable mutes the sound
 * and picks a layout; PrikaziDijalog registers its click areas, fills it and reports the
 * impression; Update turns a press and release on one object into Klik. Each way of closing just
 * deactivates the game object, which leaves the restoring of the sound, the messages to the bridge
 * and the hiding of the layouts to OnDisable.
 */
#include "bridge/ads/NativeInterstitialController.h"

#include "bridge/Komunikacija.h"
#include "bridge/ads/NativeAdPrikaz.h"
#include "core/state/Konstante.h"
#include "engine/audio/Audio.h"
#include "engine/input/Input.h"
#include "engine/input/Physics.h"
#include "engine/kernel/ComponentRegistry.h"
#include "engine/kernel/Engine.h"
#include "engine/kernel/FieldBinder.h"
#include "engine/kernel/Log.h"
#include "engine/kernel/Random.h"
#include "engine/render/Renderer.h"
#include "engine/render/Camera.h"
#include "engine/ui/Interface.h"

namespace bamboo {

BAMBOO_REGISTER_COMPONENT(NativeInterstitialController);

// Shared by all instances and placed unchanged in the event names: "menu" gives
// "Int_menu_native_imp".
std::string NativeInterstitialController::currentLocation;

void NativeInterstitialController::Bind(FieldBinder& b) {
  b("HudCamera", HudCamera)("rez2dKamera", rez2dKamera);
  b("slikaNative", slikaNative)("slikaBigNative", slikaBigNative)("callToActionTXT", callToActionTXT);
  b("titleTXT", titleTXT)("descriptionTXT", descriptionTXT)("closeDugme", closeDugme);
  b("visinaBigImage", visinaBigImage)("sirinaBigImage", sirinaBigImage);
  b("slikaNative2", slikaNative2)("slikaBigNative2", slikaBigNative2)("callToActionTXTd2", callToActionTXTd2);
  b("titleTXTd2", titleTXTd2)("descriptionTXTd2", descriptionTXTd2)("closeDugmed2", closeDugmed2);
  b("visinaBigImage2", visinaBigImage2)("sirinaBigImage2", sirinaBigImage2)("dijalozi", dijalozi);
  b("velicinaJedinice", velicinaJedinice);
  b("ctaButton", ctaButton)("iconButton", iconButton)("adchoicesButton", adchoicesButton);
  b("bigImageButton", bigImageButton)("headlineButton", headlineButton)("bodyButton", bodyButton);
  b("ctaButton2", ctaButton2)("iconButton2", iconButton2)("adchoicesButton2", adchoicesButton2);
  b("bigImageButton2", bigImageButton2)("headlineButton2", headlineButton2)("bodyButton2", bodyButton2);
}

void NativeInterstitialController::Dogadjaj(const std::string& event) {
  // The event goes as a message to the bridge's object; when that object isn't found, the event is
  // dropped.
  if (GameObject* k = engine().Find(Komunikacija::kObjectName)) k->SendMessage("LogujFlurryDogadjaj", event);
}

void NativeInterstitialController::OnEnable() {
  Komunikacija* bridge = engine().Find(Komunikacija::kObjectName) ? Komunikacija::instance : nullptr;
  if (bridge) {
    bridge->UgasiBanerBojanke("TurnOffBanner");
    bridge->PrikazaoInterstitialReklamu("aa");
  }
  if (closeDugme) closeDugme->SetActive(true);
  AudioSystem& audio = AudioSystem::Of(engine());
  // The volume has to be saved before muting, and both must come before the layout is picked: a
  // failed registration deactivates this object, and OnDisable then restores the saved value.
  prethodniVolume = audio.listenerVolume();
  audio.setListenerVolume(0);
  UpaliOdgovarajuciDijalog();
}

void NativeInterstitialController::UpaliOdgovarajuciDijalog() {
  int r = GameRandom(engine()).Range(0, 100);
  // 19 still gives the dialog, 20 already gives full screen.
  if (r >= 20) {
    Log::Info("native interstitial: full screen");
    PrikaziDijalog(2);
  } else {
    Log::Info("native interstitial: dialog");
    PrikaziDijalog(1);
  }
}

void NativeInterstitialController::PrikaziDijalog(int k) {
  // Any k other than 1 selects the fields of layout 2.
  const bool prvi = k == 1;
  GameObject* ikona = prvi ? slikaNative : slikaNative2;
  GameObject* velika = prvi ? slikaBigNative : slikaBigNative2;
  // An earlier showing without a picture may have hidden these, and PrikaziSliku only hides, so
  // they are switched on again first.
  if (ikona) ikona->SetActive(true);
  if (velika) velika->SetActive(true);
  Komunikacija* bridge = Komunikacija::instance;
  // A missing bridge also counts as not registered, so the code after the check below can use
  // bridge without testing it. Returning there also keeps a failed showing from being reported as
  // an impression.
  bool registrovan =
      bridge && (prvi ? bridge->RegisterForInterstitial(ctaButton, iconButton, adchoicesButton, bigImageButton,
                                                         headlineButton, bodyButton)
                      : bridge->RegisterForInterstitial(ctaButton2, iconButton2, adchoicesButton2, bigImageButton2,
                                                         headlineButton2, bodyButton2));
  if (!registrovan) {
    gameObject()->SetActive(false);
    return;
  }
  prikazanDijalog = k;
  Dogadjaj("Int_" + currentLocation + "_native_imp");
  Dogadjaj("Int_all_imp");
  Konstante::Chartboost = true;
  // Points at the bridge's own record instead of copying it, so texts the bridge changes later are
  // picked up at the next showing.
  if (!dijalogData1) dijalogData1 = &bridge->interstitialData1;
  NativeAdPrikaz::PostaviTekst(prvi ? titleTXT : titleTXTd2, dijalogData1->adtitleFaceInterstitial);
  NativeAdPrikaz::PostaviTekst(prvi ? callToActionTXT : callToActionTXTd2, dijalogData1->adCalltoActionFaceInterstitial);
  NativeAdPrikaz::PostaviTekst(prvi ? descriptionTXT : descriptionTXTd2, dijalogData1->adDescriptionInterstitial);
  NativeAdPrikaz::PrikaziSliku(ikona, NativeAdPrikaz::IzaberiSliku(bridge->icon, bridge->textures));
  // Unlike the icon, the big picture has no fallback: without a first texture its object is
  // hidden. The icon may itself fall back to that texture, and then both show the same picture.
  const SlikaReklame* big = !bridge->textures.empty() && !bridge->textures.front().empty() ? &bridge->textures.front() : nullptr;
  NativeAdPrikaz::PrikaziSliku(velika, big);
  if (big && velika) {
    // A 1200 x 627 picture in the default full-screen box of 1536 x 642 becomes 1228 x 642.
    Vec2 size = NativeAdPrikaz::Uklopi(big->width, big->height, prvi ? sirinaBigImage : sirinaBigImage2,
                                       prvi ? visinaBigImage : visinaBigImage2);
    if (auto* rt = velika->GetComponent<RectTransform>()) rt->sizeDelta = size;
    // A sprite is sized in world units, so the same 1228 x 642 becomes about 4.39 x 2.29 at 1/280.
    if (auto* sr = velika->GetComponent<SpriteRenderer>()) sr->size = size * velicinaJedinice;
  }
  // Layout k sits at index k - 1; a list that is too short or has a null entry is passed over.
  if (size_t(k - 1) < dijalozi.size() && dijalozi[size_t(k - 1)]) dijalozi[size_t(k - 1)]->SetActive(true);
  if (GameObject* o = engine().Find(Komunikacija::kObjectName))
    o->SendMessage(prvi ? "PrikazanNativeIntersititialDialog" : "PrikazanNativeIntersititialFullscreen");
}

void NativeInterstitialController::Update() {
  if (!HudCamera) return;
  Input& input = Input::Of(engine());
  Vec3 p = input.mousePosition();
  if (input.GetMouseButtonDown(0)) pom = Physics::TapName(*HudCamera, {p.x, p.y});
  if (input.GetMouseButtonUp(0)) {
    std::string ime = Physics::TapName(*HudCamera, {p.x, p.y});
    // Two misses give equal empty names, so the empty name has to be ruled out or a tap on nothing
    // would count as a click.
    if (!ime.empty() && ime == pom) Klik(ime);
    pom.clear();
  }
}

void NativeInterstitialController::Klik(const std::string& ime) {
  Log::Info("kliknuto na " + ime);
  // Both close buttons go through the same half-second delay as an opened advert; names not listed
  // here are only logged.
  if (ime == "xDugmeNativeInterstitial" || ime == "closeDugme2") {
    StartRoutine("ZatvoriKasnije", ZatvoriKasnije());
  } else if (ime == "Install1Dugme" || ime == "bigImage1" || ime == "Install2Dugme" || ime == "bigImage2") {
    OtvoriOglas();
  } else if (ime == "adchoicesDugme") {
    KlikNaAdchoice();
  }
}

void NativeInterstitialController::OtvoriOglas() {
  Dogadjaj("Int_" + currentLocation + "_native_cl");
  Dogadjaj("Int_all_cl");
  if (engine().Find(Komunikacija::kObjectName) && Komunikacija::instance)
    Komunikacija::instance->OtvoriNativeInterstitialAd();
  // Runs even when there was no bridge to open the advert, so the tap still closes the
  // interstitial.
  StartRoutine("ZatvoriKasnije", ZatvoriKasnije());
}

void NativeInterstitialController::OnDisable() {
  // Comes first and doesn't depend on the bridge, so the sound returns even without one.
  AudioSystem::Of(engine()).setListenerVolume(prethodniVolume);
  if (engine().Find(Komunikacija::kObjectName) && Komunikacija::instance) {
    Komunikacija* bridge = Komunikacija::instance;
    bridge->ZakasniChartboost();
    bridge->SklonioInterstitialReklamu("aa");
    bridge->UcitajNoviNativeInterstitialAd();
  }
  // A showing switches on only its own layout, so the one used last must be off before the next
  // showing picks again.
  UgasiDijaloge();
}

void NativeInterstitialController::OnApplicationPause(bool paused) {
  // Acts on the return to the app, not on leaving it.
  if (!paused) gameObject()->SetActive(false);
}

void NativeInterstitialController::KlikNaAdchoice() { Log::Info("KlikNaAdchoice"); }
void NativeInterstitialController::KlikNaAdchoice2() { Log::Info("KlikNaAdchoice2"); }

void NativeInterstitialController::ZatvoriSve() {
  Log::Info("ZatvoriSve");
  gameObject()->SetActive(false);
}

// Real time: the advert has stopped game time.
Routine NativeInterstitialController::ZatvoriKasnije() {
  // A wait in game time would not end while that time stands still.
  co_await WaitRealtime(0.5);
  ZatvoriOvajOglas();
}

void NativeInterstitialController::ZatvoriOvajOglas() { gameObject()->SetActive(false); }

void NativeInterstitialController::UkljuciX() {
  if (closeDugme) closeDugme->SetActive(true);
}

void NativeInterstitialController::UgasiDijaloge() {
  for (GameObject* d : dijalozi)
    if (d) d->SetActive(false);
}

}  // namespace bamboo
