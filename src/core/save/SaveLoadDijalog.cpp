/*
 * Runs the cloud save dialog: taps become messages to the GPlaySkripta object, and ImaSaveove
 * shows either the active or the inactive Load button. The last known answer lives in
 * Konstante::imaSaveGame, so it survives closing the dialog. While open, the dialog blocks the
 * input field and raises dialogActive; OnDisable undoes both.
 */
#include "core/save/SaveLoadDijalog.h"

#include "bridge/GPlaySkripta.h"
#include "core/flow/KontrolaProtokaKrozEkrane.h"
#include "core/flow/ZvukIEkrani.h"
#include "core/state/Konstante.h"
#include "engine/input/Input.h"
#include "engine/kernel/ComponentRegistry.h"
#include "engine/kernel/Engine.h"
#include "engine/kernel/Log.h"

namespace bamboo {

BAMBOO_REGISTER_COMPONENT(SaveLoadDijalog);

void SaveLoadDijalog::Bind(FieldBinder& b) {
  b("HudCamera", HudCamera)("kontrolaProtoka", kontrolaProtoka)("loadDugme", loadDugme);
  b("loadDugmeNeAktivno", loadDugmeNeAktivno)("loaderCekanje", loaderCekanje)("dugmici", dugmici);
}

void SaveLoadDijalog::OnEnable() {
  upaljenFrame_ = time().frameCount();
  // Sent before the buttons are set, so that a flag changed while the message is handled already
  // counts in ImaSaveove.
  if (GameObject* g = engine().Find(GPlaySkripta::kObjectName)) g->SendMessage("SettingsProvera");
  ImaSaveove(Konstante::imaSaveGame);
  if (kontrolaProtoka) kontrolaProtoka->ZabraniKlikNaInputField(true);
  Konstante::dialogActive = true;
}

void SaveLoadDijalog::OnDisable() {
  if (kontrolaProtoka) kontrolaProtoka->ZabraniKlikNaInputField(false);
  Konstante::dialogActive = false;
  // A dialog opened again starts without the indicator of a request that has long been answered.
  SkloniLoader();
}

void SaveLoadDijalog::OnApplicationPause(bool paused) {
  // Coming back to the app removes the waiting indicator; going to the background leaves it as it
  // is.
  if (!paused) SkloniLoader();
}

void SaveLoadDijalog::Update() {
  // Input from the opening frame is skipped, so the tap or key that opened the dialog cannot also
  // act on it.
  if (time().frameCount() == upaljenFrame_) return;
  if (Input::Of(engine()).GetKeyUp(Input::kBackKey)) {
    ekrani::NazadNaDijalogu(engine(), kontrolaProtoka);
    // Back ends the frame's work, so a tap in the same frame is not handled.
    return;
  }
  if (HudCamera) taps_.Update(*HudCamera, [this](const std::string& n) { KlikNa2DObjekat(n); });
}

void SaveLoadDijalog::KlikNa2DObjekat(std::string name) {
  pom = name;
  GameObject* gplay = engine().Find(GPlaySkripta::kObjectName);
  if (name == "xDugme") {
    ekrani::PustiZvukInterface(engine(), 0);
    if (kontrolaProtoka) kontrolaProtoka->UgasiSveDijalogeBezPustanjeAnimcije();
  } else if (name == "SaveDugme") {
    if (loaderCekanje) loaderCekanje->SetActive(true);
    ekrani::PustiZvukInterface(engine(), 0);
    if (!gplay) return;
    // Signed out, a tap on Save only asks for the sign-in; the save message is not sent from here.
    if (!Konstante::prijavljenNaGoogle)
      gplay->SendMessage("LogujSe", true);
    else
      gplay->SendMessage("_SaveToCloud");
  } else if (name == "LoadDugme") {
    ekrani::PustiZvukInterface(engine(), 0);
    // Sent whether or not the player is signed in, unlike the save message.
    if (gplay) gplay->SendMessage("_LoadFromCloud");
  } else {
    // Other buttons come from the bound list: the first entry with the name wins, and an unlisted
    // name does nothing.
    for (const Dugme& d : dugmici) {
      if (d.ime != name) continue;
      ekrani::PustiZvukInterface(engine(), 0);
      if (kontrolaProtoka) kontrolaProtoka->gameObject()->SendMessage(d.operacija);
      return;
    }
  }
}

void SaveLoadDijalog::ImaSaveove(bool ima) {
  Konstante::imaSaveGame = ima;
  // Signed out, whether the cloud holds a save is not known: Load is offered, signs in and reads
  // it, so reaching a save never needs the save button that would write over it.
  const bool load = ima || !Konstante::prijavljenNaGoogle;
  // Exactly one of the two buttons is on. Load is inactive in a single case, signed in with no
  // save; signed out with no save still gives load = true.
  if (loadDugme) loadDugme->SetActive(load);
  if (loadDugmeNeAktivno) loadDugmeNeAktivno->SetActive(!load);
}

// Passes the stored flag back in unchanged, so that the buttons are worked out again from the
// current sign-in state.
void SaveLoadDijalog::OsveziPosleSnimanja() { ImaSaveove(Konstante::imaSaveGame); }

void SaveLoadDijalog::SkloniLoader() {
  if (loaderCekanje) loaderCekanje->SetActive(false);
}

}  // namespace bamboo
