/*
 * Reads Back and the taps each frame and passes them to the sub-panel's own Nazad and Klik, with
 * Osvezi last.
 */
#include "economy/codes/KodPodpanel.h"

#include "core/flow/ZvukIEkrani.h"
#include "economy/codes/CodeShareIng.h"
#include "engine/input/Input.h"
#include "engine/kernel/Engine.h"
#include "engine/kernel/Time.h"
#include "engine/render/Camera.h"

namespace bamboo {

void KodPodpanel::Bind(FieldBinder& b) { b("HudCamera", HudCamera)("CodeShareIngMain", CodeShareIngMain); }

void KodPodpanel::OnEnable() { upaljenFrame_ = time().frameCount(); }

void KodPodpanel::Update() {
  if (time().frameCount() != upaljenFrame_) {
    if (Input::Of(engine()).BackPressed()) {
      Nazad();
      // Nazad may have switched this panel off, so neither taps nor Osvezi follow in this frame.
      return;
    }
    if (HudCamera)
      taps_.Update(*HudCamera, [this](const std::string& ime) { Klik(ime); });
  }
  Osvezi();
}

GameObject* KodPodpanel::Most() const { return engine().Find("Komunikacija"); }

void KodPodpanel::PustiKlik() { ekrani::PustiZvuk(engine(), kZvukKlik); }

}  // namespace bamboo
