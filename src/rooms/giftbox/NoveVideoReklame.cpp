/*
 * Shows or hides the gift box according to the video flag and turns a tap on it into the video
 * offer. Enabling starts the Provera routine, which asks for the flag and applies it on a
 * timetable, while Update pairs each press with its release. An accepted tap goes to PustiVideo,
 * which sets blokirajKlik and leaves its clearing to a delayed call.
 */
#include "rooms/giftbox/NoveVideoReklame.h"

#include <nlohmann/json.hpp>

#include "core/flow/KontrolaProtokaKrozEkrane.h"
#include "core/screen/ClickGate.h"
#include "core/sound/KontrolaZvuka.h"
#include "core/state/Konstante.h"
#include "economy/WatchVideoAwesome.h"
#include "engine/input/Input.h"
#include "engine/kernel/ComponentRegistry.h"
#include "engine/kernel/Engine.h"
#include "engine/kernel/GameObject.h"
#include "engine/kernel/Log.h"
#include "engine/render/Camera.h"
#include "engine/services/Host.h"
#include "rooms/giftbox/KutijaKontrola.h"

namespace bamboo {

BAMBOO_REGISTER_COMPONENT(NoveVideoReklame);

void NoveVideoReklame::Bind(FieldBinder& b) {
  b("mainCam", mainCam)("kovceg", kovceg)("kutija", kutija)("kontrolaProtoka", kontrolaProtoka)("kojiZvuk", kojiZvuk)(
      "rateDijalozi", rateDijalozi);
}

void NoveVideoReklame::InspectExtra(nlohmann::json& e) const {
  e["blokirajKlik"] = blokirajKlik;
  e["rez3dKamera"] = rez3dKamera;
  e["kovcegPrikazan"] = kovceg && kovceg->activeSelf();
}

void NoveVideoReklame::OnEnable() { ProveriVideoZaKovceg(); }

void NoveVideoReklame::OnDisable() {
  // This also drops a pending OdblokirajKlik; the block does not outlast the hiding because
  // ProveriVideoZaKovceg clears it at the next showing.
  CancelInvoke();
  pritisnuto_ = false;
  rez3dKamera.clear();
}

void NoveVideoReklame::ProveriVideoZaKovceg() {
  if (kovceg) kovceg->SetActive(false);
  blokirajKlik = false;
  // A check still running is stopped first, or two routines would set the box on different
  // timetables.
  StopRoutine("Provera");
  StartRoutine("Provera", Provera());
}

Routine NoveVideoReklame::Provera() {
  // Each step is timed from the showing, so the frames the waits end on do not add up.
  const double pocetak = time().time();
  // Waits for what is left until a moment counted from the start: if the wait for 1 s ends at 1.02
  // s, the wait for 2 s lasts 0.98 s.
  auto doTrenutka = [&](double posle) { return Wait(pocetak + posle - time().time()); };
  double posle = 0;
  for (int i = 0; i < kProvera; ++i) {
    posle += i == 0 ? kPrvaProvera : kIzmedju;
    co_await doTrenutka(posle);
    // Without the bridge the box follows whatever the flag says now.
    if (GameObject* most = engine().Find(HostCallbacks::kBridgeObject))
      most->SendMessage("ProveriVideoReklame", std::string("ostalo"), SendMessageOptions::DontRequireReceiver);
    posle += kOdgovor;
    co_await doTrenutka(posle);
    if (kovceg) kovceg->SetActive(Konstante::imaVideoReklame);
  }
}

bool NoveVideoReklame::RateAktivan() const {
  for (const GameObject* d : rateDijalozi)
    if (d && d->activeInHierarchy()) return true;
  return false;
}

bool NoveVideoReklame::MozeKlik() const {
  // The second half does not look at blokirajKlik, so a sleeping pet lifts both the tap block and
  // the dialog block.
  return (!blokirajKlik && !Konstante::dialogActive) || (Konstante::spavaAvatar && !RateAktivan());
}

std::string NoveVideoReklame::Ispod(Vec2 ekran) const {
  return mainCam ? ClickGate::ImeObjektaKamere(*mainCam, ekran) : "";
}

void NoveVideoReklame::Update() {
  Input& in = Input::Of(engine());
  const Vec2 ekran{in.mousePosition().x, in.mousePosition().y};
  if (in.GetMouseButtonDown()) {
    pritisnuto_ = true;
    rez3dKamera = Ispod(ekran);
  }
  // A release counts only after a press seen here, so a press begun before the showing does
  // nothing. Press and release in one frame still make a tap, as the press is handled first.
  if (in.GetMouseButtonUp() && pritisnuto_) {
    pritisnuto_ = false;
    const std::string pusten = Ispod(ekran);
    if (pusten == kKutija && pusten == rez3dKamera && MozeKlik()) PustiVideo();
    rez3dKamera.clear();
  }
}

void NoveVideoReklame::PustiVideo() {
  blokirajKlik = true;
  Invoke("PustiZvukKutije", kZvukPosle);
  // The placement is set before the dialog opens, so the offer can already read it.
  WatchVideoAwesome::lokacijaVideo = kLokacija;
  if (kontrolaProtoka)
    kontrolaProtoka->UpaliNoviWatchVideoAwesomeDijalog();
  else
    Log::Warning("NoveVideoReklame: no screen flow to open the video offer");
  Invoke("OdblokirajKlik", kBlokada);
}

void NoveVideoReklame::PustiZvukKutije() {
  if (kojiZvuk) kojiZvuk->PustiZvukInterface(kZvuk);
}

}  // namespace bamboo
