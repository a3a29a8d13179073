/*
 * Plays a toilet visit as timed routines. OnEnable picks one of two sequences from a stored flag,
 * and both run through Poseta, which poses the pet, starts the door's routine beside it, waits,
 * and ends by filling the meter and leaving for the bathroom. OnDisable stops all of it.
 */
#include "rooms/toilet/klonjaSoba.h"

#include "core/flow/KontrolaProtokaKrozEkrane.h"
#include "core/flow/ZvukIEkrani.h"
#include "core/state/KeyStore.h"
#include "core/state/Konstante.h"
#include "engine/anim/Animator.h"
#include "engine/kernel/ComponentRegistry.h"
#include "engine/kernel/Log.h"
#include "engine/render/Presentation.h"
#include "pet/needs/KontrolaEnergija.h"
#include "pet/pose/PodesavanjeModela.h"

namespace bamboo {

BAMBOO_REGISTER_COMPONENT(klonjaSoba);

void klonjaSoba::Bind(FieldBinder& b) {
  b("podModela", podModela)("energije", energije)("kontrolaProtoka", kontrolaProtoka)("animacije", animacije)(
      "vrataWCAnimator", vrataWCAnimator);
}

void klonjaSoba::InspectExtra(nlohmann::json& e) const {
  e["sekvenca"] = IsRoutineRunning("Sranje") ? "Sranje" : IsRoutineRunning("Sranje2Novine") ? "Sranje2Novine" : "";
}

void klonjaSoba::Ljubimac(std::string_view metoda, const MessageArg& arg) {
  if (!animacije) {
    Log::Info(Log::Cat("klonjaSoba: no AnimationKontroler for ", metoda));
    return;
  }
  ekrani::Pozovi(animacije, metoda, arg);
}

void klonjaSoba::Vrata(int broj) {
  if (vrataWCAnimator) vrataWCAnimator->SetInteger("BrojAnimacije", broj);
}

// These names must match the ones given to StartRoutine, or a routine would outlive the visit.
void klonjaSoba::ZaustaviSekvence() {
  StopRoutine("Sranje");
  StopRoutine("Sranje2Novine");
  StopRoutine("VrataWcAnimacija");
}

void klonjaSoba::OnEnable() {
  ZaustaviSekvence();
  Presentation::Of(engine()).ambientLight = {1, 1, 1, 1};
  // A visit cut short while the door was shut may have left its number at closed, so each visit
  // begins by opening it.
  Vrata(kVrataOtvorena);
  // The flag flips at the start, so an interrupted visit still uses up its turn: 0 is stored as 1
  // and plays A, then 1 is stored as 0 and plays B.
  if (KeyStore::GetInt(kKljucZadnjaNuzda, 0) == 0) {
    KeyStore::SetInt(kKljucZadnjaNuzda, 1);
    StartRoutine("Sranje", Sranje());
  } else {
    KeyStore::SetInt(kKljucZadnjaNuzda, 0);
    StartRoutine("Sranje2Novine", Sranje2Novine());
  }
}

void klonjaSoba::OnDisable() { ZaustaviSekvence(); }

void klonjaSoba::PodesiModel(bool malaNuzda) {
  if (!podModela) return;
  const int velicina = PodesavanjeModela::Velicina();
  malaNuzda ? podModela->PodesiModelNovine(velicina) : podModela->PodesiModelSranje(velicina);
}

// Neither wrapper waits itself; each hands back Poseta's routine, which runs under the name
// OnEnable gave it.
Routine klonjaSoba::Sranje() { return Poseta(false, kSedenjeA); }
Routine klonjaSoba::Sranje2Novine() { return Poseta(true, kSedenjeB); }

// Sequence A sits on the toilet and fills the meter in 14 steps; B reads the newspaper and fills
// it in 10.
Routine klonjaSoba::Poseta(bool malaNuzda, double sedenje) {
  PodesiModel(malaNuzda);
  Ljubimac(malaNuzda ? "Piski2" : "Piski1");
  StartRoutine("VrataWcAnimacija", VrataWcAnimacija());
  Konstante::pishkiMuSe = false;
  co_await Wait(sedenje);
  if (podModela) podModela->PodesiModelPosleNuzde();
  Ljubimac("KadSeIspiski");
  Konstante::pishkiMuSe = false;
  co_await Wait(kPosle);
  // The meter is filled before the room changes, since a switch that disables this object stops
  // the sequence. Sequence A gets here after 8 + 3.1 = 11.1 s.
  if (energije) energije->Pishkio(malaNuzda);
  if (kontrolaProtoka) kontrolaProtoka->UpaliSobuKupatilo();
}

// The second wait counts from the shutting, so the door opens at 1.8 + 5.8 = 7.6 s, before either
// sitting ends at 7.89 or 8 s.
Routine klonjaSoba::VrataWcAnimacija() {
  co_await Wait(kVrataZatvara);
  Vrata(kVrataZatvorena);
  co_await Wait(kVrataOtvara);
  Vrata(kVrataOtvorena);
}

}  // namespace bamboo
