/*
 * Turns input on an offer screen into one of two answers, Da or Ne, and leaves the game-specific
 * parts to virtual methods. Update remembers the name under the press in rez2dKamera and compares
 * it with the name under the release before KlikNa2DObjekat acts. Ne is shared by the button and
 * the Back key, so both follow the same path through the two screens.
 */
#include "minigames/puzzle/shell/PonudaDuplihNovcica.h"

#include "core/flow/TapPattern.h"
#include "core/screen/ClickGate.h"
#include "core/state/Konstante.h"
#include "engine/input/Input.h"
#include "engine/kernel/Engine.h"
#include "engine/kernel/Log.h"
#include "engine/render/Camera.h"
#include "minigames/puzzle/shell/MiniIgra.h"

namespace bamboo {

void PonudaDuplihNovcica::OnEnable() { frejmPrikaza_ = time().frameCount(); }

void PonudaDuplihNovcica::Update() {
  if (time().frameCount() == frejmPrikaza_) return;
  Input& input = Input::Of(engine());
  if (input.BackPressed()) {
    if (Konstante::Chartboost)
      miniigra::Mostu(engine(), "SkloniChartboost");
    else
      Ne();
    return;
  }
  // Checked after the Back key, so a screen without a camera can still be left.
  if (!HudCamera) return;
  Vec3 p = input.mousePosition();
  if (input.GetMouseButtonDown(0)) {
    rez2dKamera = ClickGate::ImeObjekta(*HudCamera, {p.x, p.y});
    if (rez2dKamera.find("Dugme") != std::string::npos) AnimacijaDugmeta(rez2dKamera, false);
  }
  if (input.GetMouseButtonUp(0)) {
    std::string ime = ClickGate::ImeObjekta(*HudCamera, {p.x, p.y});
    // Uses the pressed name, not the one under the finger now, so a button is released even when
    // the finger has moved off it.
    if (rez2dKamera.find("Dugme") != std::string::npos) AnimacijaDugmeta(rez2dKamera, true);
    // Names without "Dugme" get this far as well; they have no pressed look and end up in
    // DrugoDugme.
    if (ime == rez2dKamera) KlikNa2DObjekat(ime);
  }
}

void PonudaDuplihNovcica::AnimacijaDugmeta(std::string name, bool released) {
  // pom holds the button last pressed. A release clears the flag of that one and ignores the name
  // it was given.
  if (!released) pom = name;
  TapPattern::SetPressedFlag(engine(), released ? pom : name, !released);
}

void PonudaDuplihNovcica::Da() {
  // An available video is tried first; the network is looked at only when there is none.
  if (Konstante::imaVideoReklame) {
    // Only a video asked for here pays the mini-game's reward.
    Konstante::pustenVideoIzMiniIgrica = true;
    miniigra::Mostu(engine(), "PustiVideoReklame", std::string(kPlacement));
  } else if (!Konstante::ImaNet) {
    miniigra::Mostu(engine(), "RazneFunkcije", std::string("NemaNetToast"));
  } else {
    Log::Info("double coins: no video to show");
  }
}

void PonudaDuplihNovcica::Ne() {
  // With the default threshold, 49 coins on the first screen end the run and 50 show the second
  // screen. The second screen ends it whatever the amount.
  if (JePrviEkran() && Koini() >= PragDrugogEkrana())
    PrikaziDrugiEkran();
  else
    ZavrsiBezVidea();
}

void PonudaDuplihNovcica::KlikNa2DObjekat(std::string name) {
  if (name == "YesDugme") {
    PriKliku();
    Da();
  } else if (name == "NoDugme") {
    PriKliku();
    Ne();
  } else {
    DrugoDugme(name);
  }
}

}  // namespace bamboo
