/*
 * Shows the overlay once and then hands over to the game screen through Zatvori, either at once in
 * Start or on the first finger lifted in Update. The static prikazaoTut outlives the component,
 * which is how a reloaded scene knows to skip the overlay.
 */
#include "minigames/puzzle/tapthecolor/PodesiNaPocetkuTapTheColor.h"

#include "bridge/HostSettings.h"
#include "engine/input/Input.h"
#include "engine/kernel/ComponentRegistry.h"
#include "engine/kernel/Engine.h"
#include "engine/kernel/Time.h"
#include "minigames/puzzle/shell/MiniGamesSoundButton.h"

namespace bamboo {

BAMBOO_REGISTER_COMPONENT(PodesiNaPocetkuTapTheColor);

void PodesiNaPocetkuTapTheColor::Start() {
  // Only the off setting is applied here; when the sound is on, the volume stays as it is.
  if (!MiniGamesSoundButton::ZvukUkljucen()) PostaviJacinuSlusaoca(engine(), 0);
  if (prikazaoTut) {
    Zatvori();
    return;
  }
  prikazaoTut = true;
  // A finger lifted in this same frame belongs to the tap that led here and must not close the
  // overlay.
  frejmPocetka_ = time().frameCount();
}

void PodesiNaPocetkuTapTheColor::Update() {
  if (time().frameCount() == frejmPocetka_) return;
  if (Input::Of(engine()).GetMouseButtonUp(0)) Zatvori();
}

void PodesiNaPocetkuTapTheColor::Zatvori() {
  gameObject()->SetActive(false);
  if (glavniEkran) glavniEkran->SetActive(true);
}

}  // namespace bamboo
