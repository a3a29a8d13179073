/*
 * Runs the pause screen from its own Update: the Back key is handled first, then a press and a
 * release are matched by TapPattern and the object's name is passed to KlikNa2DObjekat. That
 * method picks one of the virtual steps, which a derived pause can replace without touching the
 * input handling. Showing and hiding are tied to OnEnable and OnDisable, so they run whichever
 * code switches the object.
 */
#include "minigames/puzzle/shell/PauseScript.h"

#include "core/state/Konstante.h"
#include "engine/audio/AudioSource.h"
#include "engine/input/Input.h"
#include "engine/kernel/ComponentRegistry.h"
#include "engine/kernel/Engine.h"
#include "engine/kernel/SceneManager.h"
#include "engine/render/Camera.h"
#include "minigames/puzzle/shell/MiniGamesSoundButton.h"
#include "minigames/puzzle/shell/MiniIgra.h"

namespace bamboo {

BAMBOO_REGISTER_COMPONENT(PauseScript);

void PauseScript::Bind(FieldBinder& b) {
  b("KlikZvuk", KlikZvuk)("rez", rez)("HUD", HUD)("sveMaster", sveMaster)("sveMasterTut", sveMasterTut);
  b("loader", loader)("mraz", mraz)("pom", pom);
}

Camera* PauseScript::KameraTapova() { return Camera::Main(engine()); }

void PauseScript::OnEnable() {
  // Update skips this frame, so the key or tap that opened the pause cannot also close it.
  frejmPrikaza_ = time().frameCount();
  PriPrikazu();
}
void PauseScript::OnDisable() { PriSkrivanju(); }

void PauseScript::PriPrikazu() {
  if (mraz && mraz->isActiveAndEnabled()) mraz->Play();
}

void PauseScript::PriSkrivanju() {
  if (engine().scenes().activeName() != kScenaTapTheColor) return;
  if (GameObject* igra = engine().Find("HolderTapTheColor"))
    igra->SendMessage("Odpauziraj", {}, SendMessageOptions::DontRequireReceiver);
}

void PauseScript::Klik() { miniigra::Klik(KlikZvuk); }

void PauseScript::PrikaziHud() {
  if (HUD) HUD->SetActive(true);
}

void PauseScript::Update() {
  if (time().frameCount() == frejmPrikaza_) return;
  Input& input = Input::Of(engine());
  if (input.BackPressed()) {
    if (Konstante::Chartboost)
      miniigra::Mostu(engine(), "SkloniChartboost");
    else
      Nastavi(false);
    return;
  }
  // Without a camera taps are ignored, but the Back key above still works.
  Camera* kamera = KameraTapova();
  if (!kamera) return;
  if (input.GetMouseButtonDown(0)) {
    rez = taps_.Press(*kamera);
    // rez is emptied by a press on nothing, while pom keeps the last name that was hit.
    if (!rez.empty()) pom = rez;
  }
  if (input.GetMouseButtonUp(0)) {
    std::string ime;
    // Acts only if the tap counts as complete and the press had hit something.
    if (taps_.Release(*kamera, ime) && !rez.empty()) KlikNa2DObjekat(ime);
    // Runs on every release, so the pressed look also goes when the finger slid off and nothing
    // was clicked.
    taps_.ClearPressed(engine());
  }
}

void PauseScript::Nastavi(bool saKlikom) {
  if (saKlikom) {
    Klik();
    engine().time().setTimeScale(1);
  }
  PrikaziHud();
  // Goes last: switching the object off triggers OnDisable, and through it PriSkrivanju.
  gameObject()->SetActive(false);
}

void PauseScript::Restartuj() {
  Klik();
  engine().scenes().LoadScene(engine().scenes().activeName());
}

void PauseScript::Izadji() {
  Klik();
  // Set before the loader appears, so that it does not start under a time scale left by the pause.
  engine().time().setTimeScale(1);
  if (loader) loader->SetActive(true);
}

void PauseScript::KlikNa2DObjekat(std::string name) {
  if (name == "ResumeDugme" || name == "ResumeDugme1") {
    Nastavi(true);
  } else if (name == "RestartDugme") {
    Restartuj();
  } else if (name == "ExitDugme") {
    Izadji();
  } else if (name == "HowToDugme" && ImaHowTo()) {
    // When ImaHowTo is false the name matches no later branch either, and the tap does nothing.
    Klik();
    if (sveMasterTut) sveMasterTut->SetActive(true);
    if (sveMaster) sveMaster->SetActive(false);
  } else if (name == "SoundOnOffDugme") {
    // The switch is pressed before the click plays, so the click falls under the new volume: 0
    // after switching off, 1 after switching on.
    MiniGamesSoundButton::PritisniRegistrovani();
    Klik();
  }
}

}  // namespace bamboo
