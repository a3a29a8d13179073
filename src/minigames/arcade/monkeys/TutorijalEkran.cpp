/*
 * Holds the game still behind the how-to card by keeping kontrolaMajmuni::tutorijal set between
 * OnEnable and OnDisable. Update turns Back or a finished tap into a change to the play screen,
 * made through upaliEkran. The two frame numbers keep one press from serving both this card and
 * the screen before or after it.
 */
#include "minigames/arcade/monkeys/TutorijalEkran.h"

#include "core/state/Konstante.h"
#include "engine/input/Input.h"
#include "engine/kernel/ComponentRegistry.h"
#include "engine/kernel/Engine.h"
#include "engine/render/Camera.h"
#include "minigames/arcade/monkeys/kontrolaEkrana.h"
#include "minigames/arcade/monkeys/kontrolaMajmuni.h"
#include "minigames/arcade/monkeys/kontrolaZvukaMajmuni.h"
#include "minigames/puzzle/shell/MiniIgra.h"

namespace bamboo {

BAMBOO_REGISTER_COMPONENT(TutorijalEkran);

void TutorijalEkran::OnEnable() {
  kontrolaMajmuni::tutorijal = true;
  frejmPrikaza_ = time().frameCount();
}

void TutorijalEkran::OnDisable() {
  kontrolaMajmuni::tutorijal = false;
  kontrolaMajmuni::frejmTutorijala = time().frameCount();
}

void TutorijalEkran::Update() {
  if (time().frameCount() == frejmPrikaza_) return;
  Input& input = Input::Of(engine());
  if (input.BackPressed()) {
    if (Konstante::Chartboost) miniigra::Mostu(engine(), "SkloniChartboost");
    else if (upaliEkran) upaliEkran->UpaliEkran(kontrolaEkrana::kIgra);
    return;
  }
  // With Chartboost set, taps are ignored here and Back asks the bridge for SkloniChartboost
  // instead of closing the card.
  if (Konstante::Chartboost) return;
  Camera* kamera = HudCamera ? HudCamera : Camera::Main(engine());
  if (!kamera) return;
  if (input.GetMouseButtonDown(0)) {
    rez2dKamera = taps_.Press(*kamera);
    // pom keeps the last name that was not empty, while rez2dKamera is replaced at each press.
    if (!rez2dKamera.empty()) pom = rez2dKamera;
  }
  if (input.GetMouseButtonUp(0)) {
    std::string ime;
    const bool klik = taps_.Release(*kamera, ime) && !ime.empty();
    taps_.ClearPressed(engine());
    if (klik) KlikNaObjekat(ime);
  }
}

void TutorijalEkran::KlikNaObjekat(std::string ime) {
  if (pustiZvuk) pustiZvuk->PustiZvuk(kontrolaZvukaMajmuni::kKlik);
  if (ime == "xDugmeTutEkran" && upaliEkran) upaliEkran->UpaliEkran(kontrolaEkrana::kIgra);
}

}  // namespace bamboo
