/*
 * Runs the end of a mini-game: OnEnable does the one-time layout, payout and counting, then Update
 * turns Back and taps into leaving, restarting or opening the leaderboard or advert. Derived
 * screens change the steps through virtual hooks, whose order in OnEnable matters. What the run
 * leaves for other code goes into the static Konstante fields, which outlive this component.
 */
#include "minigames/puzzle/shell/KrajIgrice.h"

#include "bridge/Komunikacija.h"
#include "core/state/Konstante.h"
#include "engine/audio/AudioSource.h"
#include "engine/input/Input.h"
#include "engine/kernel/ComponentRegistry.h"
#include "engine/kernel/Engine.h"
#include "engine/kernel/Log.h"
#include "engine/kernel/SceneManager.h"
#include "engine/render/Camera.h"
#include "minigames/puzzle/shell/MiniIgra.h"

namespace bamboo {

BAMBOO_REGISTER_COMPONENT(KrajIgrice);

namespace {

// Moves one coordinate and keeps the other two, so the native layout (y) and the store layout (x)
// can both apply to the restart button. A null object is skipped.
void PostaviY(GameObject* o, float y) {
  if (!o) return;
  Vec3 p = o->transform().localPosition();
  o->transform().setLocalPosition({p.x, y, p.z});
}

void PostaviX(GameObject* o, float x) {
  if (!o) return;
  Vec3 p = o->transform().localPosition();
  o->transform().setLocalPosition({x, p.y, p.z});
}

void Sakrij(GameObject* o) {
  if (o) o->SetActive(false);
}

}  // namespace

void KrajIgrice::Bind(FieldBinder& b) {
  b("KlikZvuk", KlikZvuk)("pozadinskiZvuk", pozadinskiZvuk)("rez", rez)("KojaIgrica", KojaIgrica)("loader", loader);
  b("leaderBoardDugme", leaderBoardDugme)("leaderBoardOkvir", leaderBoardOkvir);
  b("restartDugme", restartDugme)("restartOkvir", restartOkvir);
  b("dialogRegular", dialogRegular)("dialogNative", dialogNative);
  b("tekstovi", tekstovi)("isprekidanaObjekat", isprekidanaObjekat)("wonObjekat", wonObjekat)("closeDugme", closeDugme);
  b("leaderBoardOkvirNative", leaderBoardOkvirNative)("restartOkvirNative", restartOkvirNative);
  b("ctaButton", ctaButton)("iconButton", iconButton)("adsenceButton", adsenceButton)("pom", pom);
}

Camera* KrajIgrice::KameraTapova() { return Camera::Main(engine()); }

void KrajIgrice::OnEnable() {
  // Noted at every showing, before the early return, because Update compares against it each time.
  frejmPrikaza_ = time().frameCount();
  PriSvakomPrikazu();
  if (prikazan_) return;
  // Set before the work, so showing the screen again in the same scene load neither pays nor
  // counts the run twice.
  prikazan_ = true;
  ProveriNative();
  ProveriStore();
  if (pozadinskiZvuk) pozadinskiZvuk->Stop();
  IsplatiRun();
  Konstante::odigraoMiniIgricu = true;
  ++Konstante::brojacPartijaMiniGames;
  miniigra::Dogadjaj(engine(), "KrajMiniIgre" + engine().scenes().activeName());
  // Cleared only after IsplatiRun, so a payout override still finds the value the run left.
  Konstante::pustenVideoIzMiniIgrica = false;
}

void KrajIgrice::ProveriNative() {
  Komunikacija* most = Komunikacija::instance;
  // The areas are registered before the advert is checked, so registration happens even when the
  // regular layout stays.
  if (!most || !most->RegisterForBubble(ctaButton, iconButton, adsenceButton)) return;
  if (!most->unifiedNativeAdFullyLoadedBubble) return;
  miniigra::Mostu(engine(), "PrikazanNativeBubbleAd");
  Sakrij(dialogRegular);
  if (dialogNative) dialogNative->SetActive(true);
  PostaviY(tekstovi, 1.06f);
  PostaviY(wonObjekat, 1.36f);
  PostaviY(closeDugme, 3.16f);
  PostaviY(isprekidanaObjekat, 0.2f);
  PostaviY(leaderBoardDugme, -4.068f);
  PostaviY(restartDugme, -4.068f);
}

void KrajIgrice::ProveriStore() {
  if (Konstante::tipStora != Konstante::Amazon && Konstante::tipStora != Konstante::Windows) return;
  Sakrij(leaderBoardDugme);
  Sakrij(leaderBoardOkvir);
  if (ImaNativeOkvire()) Sakrij(leaderBoardOkvirNative);
  // With the leaderboard button gone, restart takes the middle: x is 0.205 in the scene with index
  // 6 and 0 in the others.
  PostaviX(restartDugme, engine().scenes().activeIndex() == 6 ? 0.205f : 0.0f);
  PostaviX(restartOkvir, 1.61f);
  if (ImaNativeOkvire()) PostaviX(restartOkvirNative, 1.61f);
}

void KrajIgrice::Update() {
  // Input of the frame that showed the screen is skipped, so the Back press or tap that led here
  // doesn't also leave it.
  if (time().frameCount() == frejmPrikaza_) return;
  Input& input = Input::Of(engine());
  if (input.BackPressed()) {
    if (Konstante::Chartboost) {
      // The run is not reset and the loader stays off, so leaving takes another Back press once
      // the flag is down.
      miniigra::Mostu(engine(), "SkloniChartboost");
    } else {
      // The same steps as Izadji(false): reset first, then the loader.
      ResetujRun(false);
      if (loader) loader->SetActive(true);
    }
    return;
  }
  Camera* kamera = KameraTapova();
  if (!kamera) return;
  if (input.GetMouseButtonDown(0)) {
    rez = taps_.Press(*kamera);
    if (!rez.empty()) pom = rez;
  }
  if (input.GetMouseButtonUp(0)) {
    std::string ime;
    // A press that hit nothing left rez empty, so its release is ignored even if it ends over a
    // button.
    if (taps_.Release(*kamera, ime) && !rez.empty()) KlikNa2DObjekat(ime);
    taps_.ClearPressed(engine());
  }
}

void KrajIgrice::AnimacijaDugmeta(std::string name, bool released) {
  if (!released) pom = name;
  // A release clears the flag of the last pressed name in pom, whatever name is passed, so a
  // button doesn't stay pressed when the finger lifts elsewhere.
  TapPattern::SetPressedFlag(engine(), released ? pom : name, !released);
}

void KrajIgrice::PustiReklame() { miniigra::Reklama(engine()); }

void KrajIgrice::Restartuj() {
  PustiReklame();
  miniigra::Klik(KlikZvuk);
  // Reset before the reload, so the new scene load starts from fresh counters. The flag true tells
  // an override that this is a restart; quit and Back pass false.
  ResetujRun(true);
  engine().scenes().LoadScene(engine().scenes().activeName());
}

void KrajIgrice::Izadji(bool saReklamom) {
  if (saReklamom) {
    PustiReklame();
    miniigra::Klik(KlikZvuk);
  }
  ResetujRun(false);
  if (loader) loader->SetActive(true);
}

// Dispatches by object name; a name not listed does nothing.
void KrajIgrice::KlikNa2DObjekat(std::string name) {
  if (name == "LeaderboardDugme") {
    miniigra::Klik(KlikZvuk);
    // KojaIgrica selects the board to open; without a bridge only the click is heard.
    if (Komunikacija::instance) Komunikacija::instance->OtvoriLeaderBoard(KojaIgrica);
  } else if (name == "RestartDugme") {
    Restartuj();
  } else if (name == "QuitDugme") {
    Izadji(true);
  } else if (name == "NativeInstallDugme") {
    Log::Info("NativeInstallDugme clicked");
    miniigra::Klik(KlikZvuk);
    if (Komunikacija::instance) Komunikacija::instance->OtvoriNativeAd();
  } else if (name == "AdSenceDugme") {
    Log::Info("AdSenceDugme clicked");
    miniigra::Klik(KlikZvuk);
  }
}

}  // namespace bamboo
