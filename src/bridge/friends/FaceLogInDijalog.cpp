/*
 * Keeps the shared Konstante::dialogActive raised while the login dialog is enabled, and turns the
 * back key and taps into actions in Update. Closing is a request: ZatvoriSve sends
 * UgasiSveDijaloge to kontrolaProtoka, and without that object nothing is closed.
 */
#include "bridge/friends/FaceLogInDijalog.h"

#include "bridge/friends/FacebookSve.h"
#include "core/flow/ZvukIEkrani.h"
#include "core/state/Konstante.h"
#include "engine/input/Input.h"
#include "engine/kernel/ComponentRegistry.h"
#include "engine/kernel/Engine.h"
#include "engine/render/Camera.h"

namespace bamboo {

BAMBOO_REGISTER_COMPONENT(FaceLogInDijalog);

void FaceLogInDijalog::OnEnable() {
  upaljenFrame_ = time().frameCount();
  Konstante::dialogActive = true;
}

void FaceLogInDijalog::OnDisable() { Konstante::dialogActive = false; }

void FaceLogInDijalog::ZatvoriSve() {
  if (kontrolaProtoka) kontrolaProtoka->SendMessage("UgasiSveDijaloge");
}

void FaceLogInDijalog::Update() {
  // The tap or key that opened the dialog must not also close it.
  if (time().frameCount() == upaljenFrame_) return;
  if (Input::Of(engine()).BackPressed()) {
    // While Chartboost is set, back goes to Komunikacija instead and this dialog stays open.
    if (Konstante::Chartboost) {
      if (GameObject* k = engine().Find("Komunikacija")) k->SendMessage("SkloniChartboost");
    } else {
      ZatvoriSve();
    }
    return;
  }
  if (kamera) taps_.Update(*kamera, [this](const std::string& n) { KlikNaObjekat(n); });
}

void FaceLogInDijalog::KlikNaObjekat(std::string name) {
  if (name == "LogInButton") {
    ekrani::PustiZvukInterface(engine(), 0);
    // The login call has an empty body, so in effect this button plays the sound and asks for the
    // close.
    if (FacebookSve::facebooksve) FacebookSve::facebooksve->CallFBLogin();
    ZatvoriSve();
  } else if (name == "xDugme") {
    ekrani::PustiZvukInterface(engine(), 0);
    ZatvoriSve();
  }
}

}  // namespace bamboo
