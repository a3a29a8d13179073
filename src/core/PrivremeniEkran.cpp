/*
 * Turns taps on named buttons and the back key into messages for the screen flow object, and marks
 * a dialog as active while it is enabled.
 */
#include "core/PrivremeniEkran.h"

#include "core/Konstante.h"
#include "core/KontrolaProtokaKrozEkrane.h"
#include "core/ZvukIEkrani.h"
#include "engine/ComponentRegistry.h"
#include "engine/Engine.h"
#include "engine/Input.h"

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
  // The frame that enabled the screen is ignored, so the tap or back press that opened it cannot
  // also act on it.
  if (time().frameCount() == upaljenFrame_) return;
  if (kamera) taps_.Update(*kamera, [this](const std::string& n) { KlikNa2DObjekat(n); });
  if (nazad.empty() || !Input::Of(engine()).BackPressed()) return;
  // A dialog is exempt because it raised dialogActive itself and would otherwise block its own
  // back key.
  if (!dijalog && (Konstante::dialogActive || Konstante::drawerActive)) return;
  if (Konstante::Chartboost) {
    if (GameObject* k = engine().Find("Komunikacija")) k->SendMessage("SkloniChartboost");
    // This back press is used up by the advert; the screen stays.
    return;
  }
  Pozovi(nazad);
}

void PrivremeniEkran::KlikNa2DObjekat(std::string name) {
  for (const Dugme& d : dugmici) {
    if (d.ime != name) continue;
    ekrani::PustiZvukInterface(engine(), 0);
    Pozovi(d.operacija);
    return;
  }
}

}  // namespace bamboo
