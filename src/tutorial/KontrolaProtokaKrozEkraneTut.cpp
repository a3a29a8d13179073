/*
 * Walks the player through the tutorial one method per step: a step shows or hides buttons, hands
 * and bubbles, switches both room switchers together, and in some cases sets the pet's idle, the
 * step counter and an analytics event. Start resets this state and opens the living room. No later
 * step starts by itself; each waits for a call from another component, such as the need meters
 * when a refill is over.
 */
#include "tutorial/KontrolaProtokaKrozEkraneTut.h"

#include <nlohmann/json.hpp>

#include "bridge/Komunikacija.h"
#include "core/state/KeyStore.h"
#include "core/state/Konstante.h"
#include "engine/anim/Animator.h"
#include "engine/kernel/ComponentRegistry.h"
#include "engine/kernel/Engine.h"
#include "engine/kernel/Log.h"
#include "engine/kernel/Time.h"
#include "tutorial/KontrolaAnimacijaTut.h"
#include "tutorial/KontrolaEkrana3DTut.h"
#include "tutorial/KontrolaEkranaHUDTut.h"
#include "tutorial/TutorijalPomoc.h"

namespace bamboo {

BAMBOO_REGISTER_COMPONENT(KontrolaProtokaKrozEkraneTut);

namespace {

constexpr int kDnevna = 0, kKuhinja = 1, kKupatilo = 2, kSpavaca = 3, kGdePisa = 4;

void UkljuciAnimator(GameObject* o, bool da) {
  if (!o) return;
  if (auto* a = o->GetComponent<Animator>()) a->setEnabled(da);
}

GameObject* PrvoDete(GameObject* o) { return o && !o->children().empty() ? o->children().front() : nullptr; }

}  // namespace

void KontrolaProtokaKrozEkraneTut::Bind(FieldBinder& b) {
  b("ekrani3d", ekrani3d)("hudEkrani", hudEkrani)("animacije", animacije)("ZajednickoZaSobe", ZajednickoZaSobe)(
      "SpeechBubbles", SpeechBubbles)("lazniLoader", lazniLoader)("lodaer", lodaer)("animacijaZaWC1", animacijaZaWC1)(
      "animacijaZaWC2", animacijaZaWC2)("rukaKuhinja", rukaKuhinja)("rukaKupatilo", rukaKupatilo)("rukaSpavaca",
                                                                                                  rukaSpavaca);
}

void KontrolaProtokaKrozEkraneTut::InspectExtra(nlohmann::json& e) const {
  e["stepTutorial"] = stepTutorial;
  e["kom"] = kom != nullptr;
  e["omoguciLevelUpPosleTutorijala"] = Konstante::omoguciLevelUpPosleTutorijala;
}

// The 0 is fixed text, not padding: step 4 gives the ending 04, step 10 the ending 010.
std::string KontrolaProtokaKrozEkraneTut::SkipDogadjaj(int korak) {
  return "Tutorijal_Skip_Step_0" + std::to_string(korak);
}

void KontrolaProtokaKrozEkraneTut::Start() {
  // The launch's one tap-to-continue cover, in whichever of this scene and the house comes first.
  if (Konstante::jednomPrikaziLazniLoader && !Konstante::bioUTutorijal) {
    Konstante::bioUTutorijal = true;
    // Clearing the flag keeps a later Start from covering the screen again unless something sets
    // it back.
    Konstante::jednomPrikaziLazniLoader = false;
    tutorijal::Prikazi(lazniLoader, true);
  }
  kom = nullptr;
  if (GameObject* most = engine().Find("Komunikacija")) kom = most->GetComponent<Komunikacija>();
  Konstante::omoguciLevelUpPosleTutorijala = false;
  // The counter is static and outlives the scene, so a replay would otherwise report its skip
  // under the last run's step.
  stepTutorial = 1;
  engine().time().setTimeScale(1);
  for (GameObject* o : ZajednickoZaSobe) tutorijal::Prikazi(o, false);
  for (GameObject* o : SpeechBubbles) tutorijal::Prikazi(o, false);
  UpaliSobuDnevnu();
}

// ---------------------------------------------------------------- helpers

void KontrolaProtokaKrozEkraneTut::Soba(int soba) {
  if (ekrani3d) ekrani3d->PromeniSobu(soba);
  if (hudEkrani) hudEkrani->PromeniSobu(soba);
}

void KontrolaProtokaKrozEkraneTut::Bubble(int n, bool da) {
  if (n >= 0 && n < static_cast<int>(SpeechBubbles.size())) tutorijal::Prikazi(SpeechBubbles[n], da);
}

// Clears every bubble up to and including the number, so leftovers of any earlier step go too.
void KontrolaProtokaKrozEkraneTut::SakrijBubbles(int doUkljucivo) {
  for (int i = 0; i <= doUkljucivo; ++i) Bubble(i, false);
}

// Reveals only; no step hides a button again, so the set of visible ones grows as the steps go by.
void KontrolaProtokaKrozEkraneTut::Zajednicko(int n) {
  if (n >= 0 && n < static_cast<int>(ZajednickoZaSobe.size())) tutorijal::Prikazi(ZajednickoZaSobe[n], true);
}

void KontrolaProtokaKrozEkraneTut::Pokazivaci(bool upali) {
  UkljuciAnimator(animacijaZaWC1, upali);
  UkljuciAnimator(animacijaZaWC2, upali);
  tutorijal::Prikazi(PrvoDete(animacijaZaWC2), upali);
}

void KontrolaProtokaKrozEkraneTut::Dogadjaj(const char* ime) { tutorijal::Dogadjaj(engine(), ime); }

// ---------------------------------------------------------------- the steps

void KontrolaProtokaKrozEkraneTut::UpaliSobuDnevnu() {
  Zajednicko(kDnevna);
  // A repeated call restarts the 0.5 s wait, so the bubble is timed from the last one.
  StopRoutine("UpaliBubblesDnevna");
  StartRoutine("UpaliBubblesDnevna", UpaliBubblesDnevna());
  Soba(kDnevna);
}

Routine KontrolaProtokaKrozEkraneTut::UpaliBubblesDnevna() {
  co_await Wait(kCekanjeBubbleDnevna);
  Bubble(0, true);
}

// Called within 0.5 s this keeps bubble 0 from appearing; once shown, the bubble stays until a
// later step hides it.
void KontrolaProtokaKrozEkraneTut::StopirajKorutinuMazenjeDnevna() { StopRoutine("UpaliBubblesDnevna"); }

void KontrolaProtokaKrozEkraneTut::UpaliDugmeKuhinja() {
  stepTutorial = 2;
  if (animacije) animacije->ZavrshioGolicanje();
  Zajednicko(kKuhinja);
  tutorijal::Prikazi(rukaKuhinja, true);
  Bubble(0, false);
  Bubble(1, true);
  // The idle is asked for after the tickling has ended, so it is the last request the animator
  // gets in this step.
  if (animacije) animacije->PustiIdle("GladanPanda");
  Dogadjaj("Tutorijal_Step_02_Mazenje_Zavrsheno");
}

void KontrolaProtokaKrozEkraneTut::UpaliSobuKuhinju() {
  stepTutorial = 3;
  tutorijal::Prikazi(rukaKuhinja, false);
  SakrijBubbles(1);
  Bubble(2, true);
  Soba(kKuhinja);
  Dogadjaj("Tutorijal_Step_03_Presao_U_Kuhinju");
}

void KontrolaProtokaKrozEkraneTut::UpaliDugmeKupatilo() {
  stepTutorial = 4;
  Zajednicko(kKupatilo);
  tutorijal::Prikazi(rukaKupatilo, true);
  SakrijBubbles(2);
  Bubble(3, true);
  if (animacije) animacije->PustiIdle("PiskiMuSe");
  Dogadjaj("Tutorijal_Step_04_Nahranjena_Je");
}

void KontrolaProtokaKrozEkraneTut::UpaliSobuKupatilo() {
  // The counter is left as it was, here and in UpaliSobuGdePisa, so a skip is logged under the
  // value set last.
  Pokazivaci(true);
  tutorijal::Prikazi(rukaKupatilo, false);
  SakrijBubbles(3);
  Bubble(4, true);
  Soba(kKupatilo);
}

void KontrolaProtokaKrozEkraneTut::UpaliSobuGdePisa() { Soba(kGdePisa); }

void KontrolaProtokaKrozEkraneTut::UpaliSobuKupatiloDrugiPut() {
  stepTutorial = 7;
  // The second visit opens the same room, but with the toilet pointers off and the bedroom's
  // button and hand shown.
  Pokazivaci(false);
  tutorijal::Prikazi(rukaKupatilo, false);
  SakrijBubbles(4);
  Bubble(5, true);
  Soba(kKupatilo);
  tutorijal::Prikazi(rukaSpavaca, true);
  Zajednicko(kSpavaca);
  Dogadjaj("Tutorijal_Step_07_Zavrshila_Pishanje");
}

void KontrolaProtokaKrozEkraneTut::UpaliSobuSpavacu() {
  stepTutorial = 8;
  Soba(kSpavaca);
  Dogadjaj("Tutorijal_Step_08_Presao_U_SpavanjeSobu");
}

void KontrolaProtokaKrozEkraneTut::PreskociTutorijal() {
  KeyStore::SetString(kKljucPreskocio, kVrednostZastavice);
  // Without the bridge component the events are dropped, while the flag is still stored and the
  // exit still happens.
  if (kom) {
    kom->LogujFlurryDogadjaj("Tutorijal_Skip");
    kom->LogujFlurryDogadjaj(SkipDogadjaj(stepTutorial));
  }
  IzadjiIzTutorijala();
}

void KontrolaProtokaKrozEkraneTut::IzadjiIzTutorijala() { tutorijal::Prikazi(lodaer, true); }

// Shows the bedroom hint without switching rooms, moving the counter or sending an event.
void KontrolaProtokaKrozEkraneTut::UpaliDugmeSpavaca() {
  SakrijBubbles(4);
  Zajednicko(kSpavaca);
  Bubble(5, true);
  if (animacije) animacije->PustiIdle("UmoranPanda");
}

void KontrolaProtokaKrozEkraneTut::PranjeZubaSoba() { Soba(kGdePisa); }

}  // namespace bamboo
