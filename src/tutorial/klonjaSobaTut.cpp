/*
 * Plays a timed toilet visit while a door can be dragged beside it. OnEnable resets the door and
 * starts the routine Sekvenca, which poses the pet, runs its animations and finally asks the flow
 * for the bathroom. The two halves share no progress: Update only turns the hinge from the
 * finger's position, and the visit ends on time whatever the door does. OnDisable stops the
 * routine, so leaving early cannot change the room later.
 */
#include "tutorial/klonjaSobaTut.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "core/sound/KontrolaZvuka.h"
#include "core/state/Konstante.h"
#include "engine/anim/Animator.h"
#include "engine/input/Input.h"
#include "engine/kernel/ComponentRegistry.h"
#include "engine/kernel/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/Presentation.h"
#include "pet/pose/PodesavanjeModela.h"
#include "tutorial/KontrolaAnimacijaTut.h"
#include "tutorial/KontrolaEnergijaTut.h"
#include "tutorial/KontrolaProtokaKrozEkraneTut.h"
#include "tutorial/TutorijalPomoc.h"

namespace bamboo {

BAMBOO_REGISTER_COMPONENT(klonjaSobaTut);

void klonjaSobaTut::Bind(FieldBinder& b) {
  b("MainCamera", MainCamera)("kontrolaProtoka", kontrolaProtoka)("animacije", animacije)("energije", energije)(
      "podModela", podModela)("kontrolaZvuka", kontrolaZvuka)("senkaModela", senkaModela)("vrataPivot", vrataPivot)(
      "vrataWCAnimator", vrataWCAnimator);
}

void klonjaSobaTut::InspectExtra(nlohmann::json& e) const {
  e["sekvenca"] = IsRoutineRunning("Sekvenca");
  e["uhvatioVrata"] = uhvatioVrata;
  // Without a hinge this reports 0, which lies outside the door's own 270 to 359.
  e["ugaoVrata"] = vrataPivot ? vrataPivot->transform().localEulerAngles().y : 0.f;
}

// The distance counts in both axes, so a purely vertical drag opens the door too. From 270, 100
// pixels to the left give 270 + 50 = 320; 100 to the right give 220, clamped to 271. A press
// without movement gives 270, so the clamp already moves a shut door to 271.
float klonjaSobaTut::UgaoVrata(float pocetni, Vec2 pritisak, Vec2 prst) {
  const float pikseli = static_cast<float>(std::hypot(double(prst.x) - pritisak.x, double(prst.y) - pritisak.y));
  const float ugao = pocetni + pikseli * (prst.x > pritisak.x ? -kVrataPoPikselu : kVrataPoPikselu);
  return std::clamp(ugao, kVrataMin, kVrataMax);
}

void klonjaSobaTut::OnEnable() {
  tutorijal::Prikazi(senkaModela, false);
  if (kontrolaZvuka) kontrolaZvuka->ZaustaviSveZvuke();
  blokirajOtvaranjeVrata = false;
  ResetujPozicjuVrata();
  Presentation::Of(engine()).ambientLight = {1, 1, 1, 1};
  // Any earlier run is stopped first, so only one visit is ever counting down.
  StopRoutine("Sekvenca");
  StartRoutine("Sekvenca", Sekvenca());
}

void klonjaSobaTut::OnDisable() {
  StopRoutine("Sekvenca");
  if (kontrolaZvuka) kontrolaZvuka->ZaustaviSveZvuke();
  // The other rooms show the pet's shadow again.
  tutorijal::Prikazi(senkaModela, true);
}

void klonjaSobaTut::PodesiModel(bool malaNuzda) {
  if (!podModela) return;
  const int velicina = PodesavanjeModela::Velicina();
  // True picks the newspaper pose, the one the visit uses; both poses are fitted to the pet's
  // current size.
  malaNuzda ? podModela->PodesiModelNovine(velicina) : podModela->PodesiModelSranje(velicina);
}

void klonjaSobaTut::ResetujPozicjuVrata() {
  // The grip is dropped along with the angle; otherwise the next Update would turn the door back
  // to the old drag.
  uhvatioVrata = false;
  if (vrataPivot) vrataPivot->transform().setLocalEulerAngles({0, kVrataZatvorena, 0});
}

Routine klonjaSobaTut::Sekvenca() {
  PodesiModel(true);
  Konstante::pishkiMuSe = false;
  if (animacije) animacije->Pisanje();
  if (energije) energije->Pishkio();
  co_await Wait(kPisanje);
  if (podModela) podModela->PodesiModelPosleNuzde();
  if (animacije) animacije->OlaksaoSe();
  Konstante::pishkiMuSe = false;
  co_await Wait(kPosle);
  if (animacije) animacije->PustiIdle("UmoranPanda");
  if (kontrolaProtoka) kontrolaProtoka->UpaliSobuKupatiloDrugiPut();
}

void klonjaSobaTut::Update() {
  if (blokirajOtvaranjeVrata || !vrataPivot) return;
  Input& in = Input::Of(engine());
  PozicijaMisTrenutna = tutorijal::Prst(engine());
  if (in.GetMouseButtonDown(0) && tutorijal::ImeIspod(MainCamera, PozicijaMisTrenutna) == "Vrata1") {
    // Angle and point are kept from the press, and each frame is worked out from them afresh, so
    // rounding does not add up and dragging back closes the door again.
    pocRotVrata = vrataPivot->transform().localEulerAngles().y;
    PozicijaMisPocetna = PozicijaMisTrenutna;
    uhvatioVrata = true;
  }
  if (uhvatioVrata)
    vrataPivot->transform().setLocalEulerAngles(
        {0, UgaoVrata(pocRotVrata, PozicijaMisPocetna, PozicijaMisTrenutna), 0});
  // Release is handled after the turn, so the last frame's movement still counts. It is read
  // anywhere on the screen, since the finger may have left the door.
  if (in.GetMouseButtonUp(0)) {
    PozicijaMisKrajnja = PozicijaMisTrenutna;
    uhvatioVrata = false;
  }
}

void klonjaSobaTut::VrataWcAnimacija() {
  // A repeated call starts the 5.8 seconds over instead of letting an older run reset the number
  // early.
  StopRoutine("AnimacijaVrata");
  StartRoutine("AnimacijaVrata", AnimacijaVrata());
}

Routine klonjaSobaTut::AnimacijaVrata() {
  co_await Wait(0.1);
  if (vrataWCAnimator) vrataWCAnimator->SetInteger("BrojAnimacije", 2);
  co_await Wait(5.7);
  if (vrataWCAnimator) vrataWCAnimator->SetInteger("BrojAnimacije", 0);
}

}  // namespace bamboo
