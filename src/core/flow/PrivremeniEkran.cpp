/*
 * Turns taps and the Back key into operation names sent to the screen flow's object. Update
 * ignores the frame in which the screen was enabled, then handles the tap before Back, and both
 * routes end in Pozovi, which drops an empty name.
 */
#include "core/flow/PrivremeniEkran.h"

#include "core/state/Konstante.h"
#include "core/flow/KontrolaProtokaKrozEkrane.h"
#include "core/flow/ZvukIEkrani.h"
#include "engine/kernel/ComponentRegistry.h"
#include "engine/kernel/Engine.h"
#include "engine/input/Input.h"

namespace bamboo {

BAMBOO_REGISTER_COMPONENT(PrivremeniEkran);

void PrivremeniEkran::OnEnable() {
  upaljenFrame_ = time().frameCount();
  if (dijalog) Konstante::dialogActive = true;
}

void PrivremeniEkran::OnDisable() {
  if (dijalog) Konstante::dialogActive = false;
}

void PrivremeniEkran::Pozovi(const std::string& operacija) {
  if (kontrolaProtoka && !operacija.empty()) kontrolaProtoka->gameObject()->SendMessage(operacija);
}

void PrivremeniEkran::Update() {
  if (time().frameCount() == upaljenFrame_) return;
  if (kamera) taps_.Update(*kamera, [this](const std::string& n) { KlikNa2DObjekat(n); });
  if (nazad.empty() || !Input::Of(engine()).BackPressed()) return;
  // A dialog skips this test because it raised dialogActive itself and would otherwise block its
  // own Back key.
  if (!dijalog && (Konstante::dialogActive || Konstante::drawerActive)) return;
  // An advert uses up the key press: the screen's own Back operation does not run, even when no
  // Komunikacija object is found.
  if (Konstante::Chartboost) {
    if (GameObject* k = engine().Find("Komunikacija")) k->SendMessage("SkloniChartboost");
    return;
  }
  Pozovi(nazad);
}

void PrivremeniEkran::KlikNa2DObjekat(std::string name) {
  // The first entry with the name wins; a name that is not listed makes no sound and calls
  // nothing.
  for (const Dugme& d : dugmici) {
    if (d.ime != name) continue;
    ekrani::PustiZvukInterface(engine(), 0);
    Pozovi(d.operacija);
    return;
  }
}

}  // namespace bamboo
