/*
 * Handles taps in the tutorial's bathroom by matching the object under the press with the one
 * under the release. A press that hits the HUD can only become a HUD tap, which leads to the
 * bedroom or skips the tutorial; a press that misses it can become a scene tap, and there only the
 * toilet sign acts. Two flags keep the sign to a single use: PodesiZnak consumes aktivirajZnak for
 * the blinking, and KlikNa3DObjekat consumes jednomPisajUTutorijal for the tap.
 */
#include "tutorial/KupatiloSobaTut.h"

#include <nlohmann/json.hpp>

#include "core/flow/TapPattern.h"
#include "core/sound/KontrolaZvuka.h"
#include "core/state/Konstante.h"
#include "engine/anim/Animator.h"
#include "engine/input/Input.h"
#include "engine/kernel/ComponentRegistry.h"
#include "engine/kernel/Engine.h"
#include "engine/kernel/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Presentation.h"
#include "pet/pose/PodesavanjeModela.h"
#include "tutorial/KontrolaProtokaKrozEkraneTut.h"
#include "tutorial/TutorijalPomoc.h"

namespace bamboo {

BAMBOO_REGISTER_COMPONENT(KupatiloSobaTut);

void KupatiloSobaTut::Bind(FieldBinder& b) {
  b("HudCamera", HudCamera)("MainCamera", MainCamera)("kontrolaProtokaKrozEkrane", kontrolaProtokaKrozEkrane)(
      "podModela", podModela)("kontrolaZvuka", kontrolaZvuka)("AktivnoDugmeZaSobu", AktivnoDugmeZaSobu)("znakZaWc",
                                                                                                        znakZaWc);
}

void KupatiloSobaTut::InspectExtra(nlohmann::json& e) const {
  e["aktivirajZnak"] = aktivirajZnak;
  e["jednomPisajUTutorijal"] = jednomPisajUTutorijal;
}

// OnEnable leaves this flag alone, so reopening the room does not make a used sign work again.
void KupatiloSobaTut::Start() { jednomPisajUTutorijal = true; }

void KupatiloSobaTut::OnEnable() {
  if (podModela) podModela->PodesiModelKupatilo();
  Presentation::Of(engine()).ambientLight = {1, 1, 1, 1};
  tutorijal::Prikazi(AktivnoDugmeZaSobu, true);
  pritisnuto = false;
  PodesiZnak();
}

void KupatiloSobaTut::OnDisable() {
  if (AktivnoDugmeZaSobu && AktivnoDugmeZaSobu->activeSelf()) AktivnoDugmeZaSobu->SetActive(false);
  TapPattern::SetPressedFlag(engine(), pom, false);
  pom.clear();
}

void KupatiloSobaTut::PodesiZnak() {
  // Read before it is cleared: the first call sends true and the next one false, so the sign is
  // still when the room opens again on the way back.
  const bool trepce = aktivirajZnak;
  aktivirajZnak = false;
  if (znakZaWc) znakZaWc->SetBool("TrepkajZnak", trepce);
}

void KupatiloSobaTut::Update() {
  tutorijal::NazadPreskace(engine(), kontrolaProtokaKrozEkrane);
  // Back is handled above and so works even while taps are off; presses and releases are both
  // skipped.
  if (OnemoguciKlik) return;
  Input& in = Input::Of(engine());
  if (in.GetMouseButtonDown(0)) {
    const Vec2 prst = tutorijal::Prst(engine());
    rez2dKamera = tutorijal::ImeIspod(HudCamera, prst);
    rez3dKamera = tutorijal::ImeIspod(MainCamera, prst);
    pom = rez2dKamera;
    pritisnuto = true;
    TapPattern::SetPressedFlag(engine(), pom, true);
  }
  if (in.GetMouseButtonUp(0) && pritisnuto) {
    pritisnuto = false;
    const Vec2 prst = tutorijal::Prst(engine());
    const std::string hud = tutorijal::ImeIspod(HudCamera, prst);
    const std::string scena = tutorijal::ImeIspod(MainCamera, prst);
    // Two misses also match, since both names are empty; KlikNa3DObjekat then logs the empty name
    // and drops it.
    if (rez2dKamera.empty()) {
      if (scena == rez3dKamera) KlikNa3DObjekat(scena);
    } else if (hud == rez2dKamera) {
      KlikNa2DObjekat(hud);
    }
    TapPattern::SetPressedFlag(engine(), pom, false);
    pom.clear();
  }
}

void KupatiloSobaTut::KlikNa3DObjekat(std::string imeObjekta) {
  Log::Info("Kupatilo klik na : " + imeObjekta);
  // These checks come before the click sound, so an ignored tap on the scene stays silent, unlike
  // a HUD tap, which clicks whatever its target.
  if (Konstante::zabranaKlika || imeObjekta != "WC_Znak" || !jednomPisajUTutorijal) return;
  KontrolaProtokaKrozEkraneTut::stepTutorial = 6;
  tutorijal::Dogadjaj(engine(), "Tutorijal_Step_06_Otisla_Da_Pisha");
  // Cleared before the switch to the toilet, so another tap on the sign cannot count the step or
  // start the trip twice.
  jednomPisajUTutorijal = false;
  tutorijal::ZvukInterfejs(kontrolaZvuka, 0);
  if (kontrolaProtokaKrozEkrane) kontrolaProtokaKrozEkrane->UpaliSobuGdePisa();
}

void KupatiloSobaTut::KlikNa2DObjekat(std::string imeObjekta) {
  tutorijal::ZvukInterfejs(kontrolaZvuka, 0);
  if (imeObjekta == "SpavacaSobaDugme") {
    if (kontrolaProtokaKrozEkrane) kontrolaProtokaKrozEkrane->UpaliSobuSpavacu();
  } else if (imeObjekta == "SkipDugme") {
    if (kontrolaProtokaKrozEkrane) kontrolaProtokaKrozEkrane->PreskociTutorijal();
  }
}

}  // namespace bamboo
