#include "minigames/puzzle/fidget/SkriptaFidgetScena.h"

#include "engine/render/Text.h"
#include "core/state/CoinsKontroler.h"
#include "engine/input/Input.h"
#include "engine/kernel/ComponentRegistry.h"
#include "engine/kernel/Engine.h"
#include "engine/render/Camera.h"

namespace bamboo {

BAMBOO_REGISTER_COMPONENT(SkriptaFidgetScena);

void SkriptaFidgetScena::Bind(FieldBinder& b) {
  b("coinsController", coinsController)("HudCamera", HudCamera)("novcici", novcici)("loader", loader);
  b("rez2dKamera", rez2dKamera)("pom", pom);
}

void SkriptaFidgetScena::Update() {
  Input& input = Input::Of(engine());
  if (input.BackPressed()) {
    if (loader) loader->SetActive(true);
    return;
  }
  Camera* kamera = HudCamera ? HudCamera : Camera::Main(engine());
  if (!kamera) return;
  if (input.GetMouseButtonDown(0)) {
    rez2dKamera = taps_.Press(*kamera);
    if (!rez2dKamera.empty()) pom = rez2dKamera;
  }
  if (input.GetMouseButtonUp(0)) {
    std::string ime;
    // A press on nothing is ignored, and so is the release that follows it.
    if (taps_.Release(*kamera, ime) && !ime.empty()) KlikNa2DObjekat(ime);
    taps_.ClearPressed(engine());
  }
}

void SkriptaFidgetScena::KlikNa2DObjekat(std::string name) {
  if (name == "CloseDuggme" && loader) loader->SetActive(true);
}

void SkriptaFidgetScena::PovecajCoine() {
  if (coinsController) coinsController->PovecajBrojKoina(kNagrada);
  if (novcici) {
    // Shown again from its start, even while the last payout still flies.
    novcici->SetActive(false);
    novcici->SetActive(true);
  }
}

}  // namespace bamboo
