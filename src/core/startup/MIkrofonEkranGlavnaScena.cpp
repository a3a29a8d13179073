/*
 * Turns taps on the notice into one message for the screen flow. Update feeds press and release to
 * tap_, and the name of a completed tap goes to KlikNa2DObjekat, which also can be called by name
 * as a registered method.
 */
#include "core/startup/MIkrofonEkranGlavnaScena.h"

#include "core/sound/KontrolaZvuka.h"
#include "core/state/Konstante.h"
#include "engine/kernel/ComponentRegistry.h"
#include "engine/kernel/Engine.h"
#include "engine/input/Input.h"
#include "engine/kernel/Log.h"

namespace bamboo {

BAMBOO_REGISTER_COMPONENT(MIkrofonEkranGlavnaScena);

void MIkrofonEkranGlavnaScena::OnEnable() { Konstante::dialogActive = true; }
void MIkrofonEkranGlavnaScena::OnDisable() { Konstante::dialogActive = false; }

void MIkrofonEkranGlavnaScena::Update() {
  if (!HudCamera) return;
  const Input& input = Input::Of(engine());
  if (input.GetMouseButtonDown(0)) {
    rez2dKamera = tap_.Press(*HudCamera);
    pom = rez2dKamera;
  }
  if (input.GetMouseButtonUp(0)) {
    std::string name;
    if (tap_.Release(*HudCamera, name)) KlikNa2DObjekat(name);
    // Runs whether or not the release completed a tap, so a press that slid off its button does
    // not stay marked.
    tap_.ClearPressed(engine());
  }
}

void MIkrofonEkranGlavnaScena::ZvukKlika() {
  // Interface sound 0 of the scene's sound table.
  if (KontrolaZvuka::kontrolaZvuka) KontrolaZvuka::kontrolaZvuka->PustiZvukInterface(0);
}

void MIkrofonEkranGlavnaScena::KlikNa2DObjekat(std::string name) {
  // The sound precedes the name check, so a tap on something other than the two buttons clicks
  // too.
  ZvukKlika();
  if (name != "xDugme" && name != "OkDugme") return;
  GameObject* hub = kontrolaProtoka ? kontrolaProtoka : engine().Find(kKontrolaProtoka);
  if (hub) hub->SendMessage("UgasiSveDijaloge");
  else Log::Warning("MIkrofonEkranGlavnaScena: no \"KontrolaProtokaKrozEkrane\" to close the dialogs");
}

}  // namespace bamboo
