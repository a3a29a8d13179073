/*
 * Update feeds taps and the Back key into KlikNa2DObjekat, which calls the subclass's Da for a yes
 * and then Vrati for every accepted answer.
 */
#include "ui/PotvrdaDijalog.h"

#include "core/flow/KontrolaProtokaKrozEkrane.h"
#include "core/flow/ZvukIEkrani.h"
#include "core/state/Konstante.h"
#include "engine/input/Input.h"
#include "engine/kernel/Engine.h"

namespace bamboo {

void PotvrdaDijalog::Bind(FieldBinder& b) { b("kamera", kamera)("kontrolaProtoka", kontrolaProtoka); }

void PotvrdaDijalog::OnEnable() {
  upaljenFrame_ = time().frameCount();
  Konstante::dialogActive = true;
}

void PotvrdaDijalog::OnDisable() { Konstante::dialogActive = false; }

void PotvrdaDijalog::Update() {
  // The opening frame is skipped, so the tap that opened the question cannot also answer it.
  if (time().frameCount() == upaljenFrame_) return;
  if (kamera) taps_.Update(*kamera, [this](const std::string& n) { KlikNa2DObjekat(n); });
  // The tap above may already have closed the dialog; without this check Back could answer a
  // second time.
  if (isActiveAndEnabled() && Input::Of(engine()).BackPressed()) KlikNa2DObjekat("NoDugme");
}

void PotvrdaDijalog::KlikNa2DObjekat(std::string name) {
  if (name != "YesDugme" && name != "NoDugme" && name != "xDugme") return;
  ekrani::PustiZvukInterface(engine(), 0);
  if (name == "YesDugme") Da();
  Vrati();
}

}  // namespace bamboo
