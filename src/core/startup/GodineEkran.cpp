/*
 * Runs the screen that asks for the player's birth year and gender. Each frame it handles the back
 * key, then the pointer: a press on TogglePol starts a drag, and the release picks a side and
 * hands the toggle to Klizi, which sets the gender once an end is reached. Other taps go by name
 * to the list, the confirmation or the bridge object. Confirming stores the year, sends it with
 * the gender over the bridge and switches the loader on.
 */
#include "core/startup/GodineEkran.h"

#include <algorithm>
#include <cmath>

#include "bridge/Komunikacija.h"
#include "core/state/KeyStore.h"
#include "core/state/Konstante.h"
#include "core/startup/SnapujSlider.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Camera.h"
#include "engine/kernel/ComponentRegistry.h"
#include "engine/kernel/Engine.h"
#include "engine/input/Input.h"
#include "engine/kernel/Log.h"

namespace bamboo {

BAMBOO_REGISTER_COMPONENT(GodineEkran);

namespace {
// Looked up by name at each use; callers check for null, so the screen also works without a bridge
// object.
GameObject* Most(Engine& engine) { return engine.Find(Komunikacija::kObjectName); }
}  // namespace

void GodineEkran::Bind(FieldBinder& b) {
  b("HudCamera", HudCamera)("dugme", dugme)("loaderGame", loaderGame)("slider", slider);
  b("toggleGame", toggleGame)("aktivanMuskiPolGame", aktivanMuskiPolGame);
  b("aktivanZenskiPolGame", aktivanZenskiPolGame)("aktivanNeutralniPol", aktivanNeutralniPol);
}

void GodineEkran::Zvuk() {
  if (dugme) dugme->Play();
}

void GodineEkran::Update() {
  const Input& input = Input::Of(engine());

  if (input.GetKeyUp(Input::kBackKey)) {
    if (Konstante::Chartboost) {
      if (GameObject* k = Most(engine())) k->SendMessage("SkloniChartboost");
    } else {
      Potvrdi();
    }
  }

  if (!HudCamera) return;
  if (input.GetMouseButtonDown(0)) {
    rez2dKamera = tap_.Press(*HudCamera);
    if (rez2dKamera == "TogglePol") {
      vremeKlika = static_cast<float>(time().realtimeSinceStartup());
      dragSlider = true;
      // A new press takes the toggle over from a slide still under way; otherwise Klizi would pull
      // against the drag.
      returnSlider = false;
    }
  }

  if (dragSlider && input.GetMouseButton(0) && toggleGame) {
    if (Camera* main = Camera::Main(engine())) {
      Vec3 s = input.mousePosition();
      float x = main->ScreenToWorldPoint({s.x, s.y, 10}).x;
      toggleGame->transform().setLocalPosition({std::clamp(x, -kKrajToggla, kKrajToggla), kVisinaToggla, 0});
    }
  }

  if (input.GetMouseButtonUp(0)) {
    if (dragSlider) {
      Zvuk();
      // Left is gender 1 and right is 2. A short tap at 1 goes right and at any other value goes
      // left; a longer press goes to the side where the toggle was dropped, with exactly 0
      // counting as left.
      if (time().realtimeSinceStartup() - vremeKlika < kTrajanjeTapa) {
        // A tap flips the gender.
        goToLeft = trenutniPol != 1;
      } else {
        goToLeft = !(toggleGame && toggleGame->transform().localPosition().x > 0);
      }
      dragSlider = false;
      returnSlider = true;
    }
    std::string name;
    if (tap_.Release(*HudCamera, name)) KlikNa2DObjekat(name);
    tap_.ClearPressed(engine());
  }

  if (returnSlider) Klizi();
}

void GodineEkran::Klizi() {
  if (!toggleGame) {
    returnSlider = false;
    return;
  }
  Transform& t = toggleGame->transform();
  Vec3 p = t.localPosition();
  Vec3 cilj{goToLeft ? -kKrajToggla : kKrajToggla, kVisinaToggla, 0};
  Vec3 d = cilj - p;
  float len = d.Length();
  // The last step lands exactly on the target instead of passing it, and a zero distance never
  // reaches the division.
  p = len <= kKorakToggla ? cilj : p + d * (kKorakToggla / len);
  t.setLocalPosition(p);
  // The slide stops at kKrajToggla and this comparison is strict, so kStigaoNaKraj must stay
  // smaller or the slide would never end. Until then trenutniPol keeps its earlier value.
  if (p.x < -kStigaoNaKraj) {
    returnSlider = false;
    ScrollMuskiPol();
  } else if (p.x > kStigaoNaKraj) {
    returnSlider = false;
    ScrollZenskiPol();
  }
}

void GodineEkran::ScrollMuskiPol() {
  trenutniPol = 1;
  if (aktivanMuskiPolGame) aktivanMuskiPolGame->SetActive(true);
  if (aktivanZenskiPolGame) aktivanZenskiPolGame->SetActive(false);
  if (aktivanNeutralniPol) aktivanNeutralniPol->SetActive(false);
}

void GodineEkran::ScrollZenskiPol() {
  trenutniPol = 2;
  if (aktivanMuskiPolGame) aktivanMuskiPolGame->SetActive(false);
  if (aktivanZenskiPolGame) aktivanZenskiPolGame->SetActive(true);
  if (aktivanNeutralniPol) aktivanNeutralniPol->SetActive(false);
}

void GodineEkran::PodesiGodineIPol() {
  // Without the list nothing is stored or sent, but Potvrdi still goes on to the loader.
  if (!slider) {
    Log::Error("GodineEkran: no list to read the age from");
    return;
  }
  int godishte = slider->VratiTrenutnoGodishte();
  Log::Debug("godishte: " + std::to_string(godishte));
  Log::Debug("pol: " + std::to_string(trenutniPol));
  // Stored before the bridge is looked up, so a missing bridge object skips only the sending.
  KeyStore::SetInt("GodishteIgraca", godishte);
  if (GameObject* k = Most(engine()))
    if (auto* bridge = k->GetComponent<Komunikacija>()) bridge->PosaljiGodineIPol(godishte, trenutniPol);
}

void GodineEkran::Potvrdi() {
  PodesiGodineIPol();
  if (loaderGame) loaderGame->SetActive(true);
}

void GodineEkran::KlikNa2DObjekat(std::string name) {
  if (name == "OkDugme") {
    Zvuk();
    Potvrdi();
  } else if (name == "xDugme") {
    // Closing confirms as well, only without the click sound: the year and gender are still stored
    // and sent.
    Potvrdi();
  } else if (name == "StrelicaGoreDugme") {
    Zvuk();
    if (slider) slider->KlikStrelicaGore();
  } else if (name == "StrelicaDoleDugme") {
    Zvuk();
    if (slider) slider->KlikStrelicaDole();
  } else if (name == "PrivacyPolicyDugme") {
    Zvuk();
    if (GameObject* k = Most(engine())) k->SendMessage("RazneFunkcije", std::string("PrivacyPolicy"));
  }
  // "DugmeMuskiPol" and "DugmeZenskiPol" do nothing: the gender changes only through the toggle.
}

}  // namespace bamboo
