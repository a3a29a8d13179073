/*
 * Runs the input, the once-a-second video check and the skip for both sleep dialogs. Update feeds
 * taps to KlikNa2DObjekat, which plays the click and hands the name to the subclass's Dugme. A
 * skip starts in OdgledaoVideoSkipSleep: the routine SkipovaoSpavanje sets the time and the step,
 * and Update does the counting while upaliTajmer is true. OnDisable reads the same flag to undo a
 * skip that was cut short.
 */
#include "rooms/bedroom/SleepTajmerDijalog.h"

#include <algorithm>

#include "bridge/Komunikacija.h"
#include "core/flow/KontrolaProtokaKrozEkrane.h"
#include "core/flow/ZvukIEkrani.h"
#include "core/sound/KontrolaZvuka.h"
#include "core/state/KeyStore.h"
#include "core/state/Konstante.h"
#include "engine/input/Input.h"
#include "engine/kernel/Engine.h"
#include "engine/kernel/GameObject.h"
#include "engine/kernel/Log.h"
#include "engine/kernel/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Text.h"
#include "pet/needs/KontrolaEnergija.h"
#include "pet/needs/KontrolaTajmeraSpavanje.h"
#include "rooms/bedroom/SpavacaSoba.h"

namespace bamboo {

namespace {

void Prikazi(GameObject* o, bool da) {
  if (o) o->SetActive(da);
}

// The bridge by name; nothing when it is not in the scene.
void Most(Engine& engine, const char* metoda, const std::string& arg) {
  if (GameObject* k = engine.Find(Komunikacija::kObjectName)) k->SendMessage(metoda, arg);
}

}  // namespace

void SleepTajmerDijalog::Bind(FieldBinder& b) {
  b("HudCamera", HudCamera)("kojiZvuk", kojiZvuk)("kontrolaProtoka", kontrolaProtoka)("energije", energije)(
      "animacije", animacije)("kontrolaTajmera", kontrolaTajmera)("videoDugme", videoDugme)("shopDugme", shopDugme)(
      "ceoEkran", ceoEkran)("skipEfekat", skipEfekat)("pravoVremeDoKraja", pravoVremeDoKraja)(
      "laznoVremeDoKraja", laznoVremeDoKraja)("laznoVremeText", laznoVremeText)("korak", korak);
}

void SleepTajmerDijalog::InspectExtra(nlohmann::json& e) const {
  e["upaliTajmer"] = upaliTajmer;
  e["vremePunjenjaSec"] = vremePunjenjaSec;
  e["korak"] = korak;
  e["laznoVreme"] = laznoVremeText ? laznoVremeText->text : "";
}

// ---------------------------------------------------------------- showing and hiding

void SleepTajmerDijalog::OnEnable() {
  // SpavacaSoba::Pritisak reads the pair: dialogActive alone blocks the room's touches, while
  // sleepDialogActive beside it lets them through for the lamp.
  Konstante::dialogActive = true;
  Konstante::sleepDialogActive = true;
  upaljenFrame_ = time().frameCount();
  upaliTajmer = false;
  Prikazan();
}

void SleepTajmerDijalog::OnDisable() {
  Konstante::dialogActive = false;
  Konstante::sleepDialogActive = false;
  // A skip cut short (the lamp woke the pet meanwhile) leaves the dialog as it was before it.
  if (upaliTajmer) {
    Prikazi(skipEfekat, false);
    Prikazi(laznoVremeDoKraja, false);
    Prikazi(pravoVremeDoKraja, true);
    Prikazi(ceoEkran, true);
  }
  upaliTajmer = false;
  // A press still waiting for its release is dropped here, so that it is not carried into the next
  // showing.
  if (!taps_.pressed().empty()) taps_.ClearPressed(engine());
  Sakriven();
}

// ---------------------------------------------------------------- every frame

void SleepTajmerDijalog::Update() {
  Input& in = Input::Of(engine());
  // Input is skipped in the frame the dialog came up, so the touch that opened it cannot also
  // press one of its buttons.
  if (time().frameCount() != upaljenFrame_) {
    if (in.BackPressed()) {
      if (Konstante::Chartboost)
        Most(engine(), "SkloniChartboost", "");
      else if (energije)
        energije->IzlaziIzIgreSigurno();
      // Back ends the frame's work: no tap, run-down step or video check follows it.
      return;
    }
    if (HudCamera) taps_.Update(*HudCamera, [this](const std::string& ime) { KlikNa2DObjekat(ime); });
  }
  if (upaliTajmer) {
    // The step is in shown seconds per real second, so with korak at 1200 a frame of 0.05 s takes
    // off 60. The clamp keeps the last frame from going below zero.
    vremePunjenjaSec = std::max(0.0f, vremePunjenjaSec - korak * float(time().deltaTime()));
    PrikaziLaznoVreme();
  }
  // t holds the moment of the next check and starts at 0, so the first one comes without a wait.
  if (time().time() >= t) {
    t = time().time() + 1;
    ProveriVideo();
    PodesiDugmad();
  }
}

void SleepTajmerDijalog::PrikaziLaznoVreme() {
  if (laznoVremeText) laznoVremeText->text = KontrolaTajmeraSpavanje::Prikaz(vremePunjenjaSec);
}

// The request returns nothing; PodesiDugmad reads the state from Konstante::imaVideoReklame.
void SleepTajmerDijalog::ProveriVideo() { Most(engine(), "ProveriVideoReklame", "ostalo"); }

void SleepTajmerDijalog::PodesiDugmad() {
  ProveriVideo();
  const bool video = Konstante::imaVideoReklame;
  Prikazi(videoDugme, video);
  Prikazi(shopDugme, !video);
}

// ---------------------------------------------------------------- buttons

void SleepTajmerDijalog::KlikNa2DObjekat(std::string ime) {
  if (ime.empty()) return;  // a release over nothing (the room's lamp beside the card) is no tap here
  if (kojiZvuk) kojiZvuk->PustiZvukInterface(kZvukKlik);
  Dugme(ime);
}

void SleepTajmerDijalog::UShop() {
  Konstante::vratiMeNaDijalogSpavanja = true;
  ZatvoriSve();
  if (kontrolaProtoka) kontrolaProtoka->UpaliShopZaDijamante();
}

void SleepTajmerDijalog::ZatvoriSve() {
  if (kontrolaProtoka) kontrolaProtoka->UgasiSveDijaloge();
}

// With a connection but no video ready, neither branch runs and the tap has no effect beyond its
// click sound.
void SleepTajmerDijalog::Video() {
  if (Konstante::imaVideoReklame)
    Most(engine(), "PustiVideoReklame", kVideo);
  else if (!Konstante::ImaNet)
    Most(engine(), "RazneFunkcije", "NemaNetToast");
}

// ---------------------------------------------------------------- the skip

void SleepTajmerDijalog::OdgledaoVideoSkipSleep() {
  // Stopping first means that a second call restarts the run-down, so two routines never share the
  // time and the flag.
  StopRoutine("SkipovaoSpavanje");
  StartRoutine("SkipovaoSpavanje", SkipovaoSpavanje());
  if (kontrolaProtoka) {
    kontrolaProtoka->UgasiSveBubbloveZaSpavacu();
    kontrolaProtoka->UgasiSveBubblove();
  }
  if (kojiZvuk) {
    // Must come before the loop starts, or it would silence the skip sound as well.
    kojiZvuk->ZaustaviSveZvuke();
    kojiZvuk->PustiLoop(kZvukSkip);
  }
}

Routine SleepTajmerDijalog::SkipovaoSpavanje() {
  // The marker is cleared before the wait: a bedroom shown again during the run-down then finds
  // the pet awake.
  KeyStore::SetString(SpavacaSoba::kKljuc, "ne");
  vremePunjenjaSec = kontrolaTajmera ? kontrolaTajmera->VratiVremeSpavanje() : 0;
  // With 5400 s of sleep left the step is 1800 a second, which reaches zero in 3 s. Without a
  // timer controller both values are 0.
  korak = vremePunjenjaSec / kTrajanjeSkipa;
  Prikazi(ceoEkran, false);
  if (laznoVremeText) {
    auto* pravo = pravoVremeDoKraja ? pravoVremeDoKraja->GetComponent<TextMesh>() : nullptr;
    // Starts from the very text the real timer shows, so nothing jumps when the two objects are
    // swapped below.
    laznoVremeText->text = pravo ? pravo->text : KontrolaTajmeraSpavanje::Prikaz(vremePunjenjaSec);
  }
  Prikazi(pravoVremeDoKraja, false);
  Prikazi(laznoVremeDoKraja, true);
  Prikazi(skipEfekat, true);
  // Set last, once the time, the step and the shown objects are ready, because Update begins
  // counting as soon as it sees the flag.
  upaliTajmer = true;
  co_await Wait(kTrajanjeSkipa);
  // The run-down lands on zero whatever the frame times added up to.
  upaliTajmer = false;
  vremePunjenjaSec = 0;
  PrikaziLaznoVreme();
  Prikazi(skipEfekat, false);
  Prikazi(pravoVremeDoKraja, true);
  Prikazi(laznoVremeDoKraja, false);
  ekrani::Pozovi(animacije, "StopirajKoritinuKodPrekidaSpavanja");
  // Filling the meter wakes the pet in the shown bedroom, which closes this dialog; the rest of
  // this step still runs.
  if (energije) energije->PopioPotionEnergijaSpavanje();
  // If the dialog closed in the call above, OnDisable saw upaliTajmer already false and restored
  // nothing, so this part is switched back on here.
  Prikazi(ceoEkran, true);
  if (kojiZvuk) kojiZvuk->ZaustaviJedanZvuk(kZvukSan);
  if (kontrolaProtoka) kontrolaProtoka->UgasiSveDijalogeBezPustanjeAnimcije();
}

}  // namespace bamboo
