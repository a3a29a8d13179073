/*
 * Turns calls into values of the animator's "IntSwitch", most with a delayed sound, and runs one
 * timed routine, "Ciklus", between them. A reaction stops that routine before it sets its value,
 * so the cycle cannot replace it midway. PustiIdle returns to 0 and starts the cycle again. The
 * step counter is a field, so it carries on across these restarts.
 */
#include "rooms/teeth/KontrolaAnimacija_PranjeZuba.h"

#include "core/sound/KontrolaZvuka.h"
#include "engine/anim/Animator.h"
#include "engine/kernel/ComponentRegistry.h"
#include "engine/kernel/GameObject.h"
#include "rooms/teeth/KontrolaPranjaZuba.h"

namespace bamboo {

BAMBOO_REGISTER_COMPONENT(KontrolaAnimacija_PranjeZuba);

namespace {
constexpr float kOdmah = 0.001f;
constexpr float kPosleZuba = 0.6f;
constexpr int kZvukOko = 4, kZvukUsta = 94, kZvukNamig = 5, kZvukGlava = 58, kZvukPrljavi = 2;
}  // namespace

// Counts 0, 1, 2, 3 give PokazePrljave, Nista, Nista, PokazePrljave while unfinished, and Namigne,
// CistiZubi, CistiZubi, Namigne once finished. Zero is a multiple of three, so the very first step
// already shows a reaction.
KontrolaAnimacija_PranjeZuba::Korak KontrolaAnimacija_PranjeZuba::KorakCiklusa(int brojac, bool zavrsio) {
  if (brojac % 3 == 0) return zavrsio ? Korak::Namigne : Korak::PokazePrljave;
  return zavrsio ? Korak::CistiZubi : Korak::Nista;
}

void KontrolaAnimacija_PranjeZuba::Bind(FieldBinder& b) {
  b("animatorPranjeZuba", animatorPranjeZuba)("kontrolaPranjaZuba", kontrolaPranjaZuba)("kojiZvuk", kojiZvuk);
  b("ObjekatZaSlusanje", ObjekatZaSlusanje)("parentRukeZaTut", parentRukeZaTut)("ShareEkran", ShareEkran);
}

void KontrolaAnimacija_PranjeZuba::InspectExtra(nlohmann::json& out) const {
  out["brojacZaOdabirRandomExtendedAnimacije"] = brojacZaOdabirRandomExtendedAnimacije;
  out["ciklus"] = ciklusTece();
  // -1 means there is no animator, which keeps it apart from idle's 0.
  out["IntSwitch"] = animatorPranjeZuba ? animatorPranjeZuba->GetInteger("IntSwitch") : -1;
}

void KontrolaAnimacija_PranjeZuba::Start() {
  if (ObjekatZaSlusanje) ObjekatZaSlusanje->SetActive(false);
}

void KontrolaAnimacija_PranjeZuba::Reakcija(int intSwitch) {
  if (animatorPranjeZuba) animatorPranjeZuba->SetInteger("IntSwitch", intSwitch);
}

void KontrolaAnimacija_PranjeZuba::ZvukPosle(int n, float sekundi) {
  if (kojiZvuk) kojiZvuk->PustiZvukSaKasnjenjemFunkcija(n, sekundi);
}

// Stopping first keeps a single cycle running and makes the wait start over in full.
void KontrolaAnimacija_PranjeZuba::PokreniCiklus() {
  ZaustaviCiklus();
  StartRoutine("Ciklus", Ciklus());
}

Routine KontrolaAnimacija_PranjeZuba::Ciklus() {
  for (;;) {
    co_await Wait(kKorakCiklusa);
    // Asked afresh after each wait, so a change shows at the next step. Without a teeth game the
    // teeth count as unfinished.
    const bool zavrsio = kontrolaPranjaZuba && kontrolaPranjaZuba->DaLiJeZavrsioPranjeZuba();
    switch (KorakCiklusa(brojacZaOdabirRandomExtendedAnimacije, zavrsio)) {
      case Korak::Namigne: Namigne(); break;
      case Korak::PokazePrljave: PokazeDaSuMuPrljaviZubi(); break;
      case Korak::CistiZubi:
        if (kontrolaPranjaZuba) kontrolaPranjaZuba->PrikaziDaSuCistiZubiIPustiZvuk();
        break;
      case Korak::Nista: break;
    }
    // Counted before the exit below, so the restarted cycle goes on with the next step. Otherwise
    // a cycle stopped at count 0 would come back to 0 and repeat the same reaction each time.
    ++brojacZaOdabirRandomExtendedAnimacije;
    // A reaction above stopped this cycle; its state's end starts it again through PustiIdle.
    if (!ciklusTece()) co_return;
  }
}

void KontrolaAnimacija_PranjeZuba::PustiIdle() {
  Reakcija(0);
  if (parentRukeZaTut) parentRukeZaTut->SetActive(true);
  PokreniCiklus();
}

// Goes idle but leaves the cycle stopped and parentRukeZaTut as it is, unlike PustiIdle.
void KontrolaAnimacija_PranjeZuba::PustiIdleSvakiSledeciPut() {
  ZaustaviCiklus();
  Reakcija(0);
}

void KontrolaAnimacija_PranjeZuba::BrknuoULevoOko() {
  ZaustaviCiklus();
  if (ObjekatZaSlusanje) ObjekatZaSlusanje->SetActive(false);
  Reakcija(1);
  ZvukPosle(kZvukOko, kOdmah);
}

void KontrolaAnimacija_PranjeZuba::BrknuoUDesnoOko() {
  ZaustaviCiklus();
  Reakcija(2);
  ZvukPosle(kZvukOko, kOdmah);
}

void KontrolaAnimacija_PranjeZuba::PipanjeUsta() {
  ZaustaviCiklus();
  if (ObjekatZaSlusanje) ObjekatZaSlusanje->SetActive(false);
  Reakcija(3);
  ZvukPosle(kZvukUsta, kOdmah);
}

// Also called from inside Ciklus, where stopping the routine is what makes the loop leave after
// this step.
void KontrolaAnimacija_PranjeZuba::Namigne() {
  ZaustaviCiklus();
  Reakcija(4);
  ZvukPosle(kZvukNamig, kOdmah);
}

void KontrolaAnimacija_PranjeZuba::UdaracUGlavu() {
  ZaustaviCiklus();
  Reakcija(5);
  ZvukPosle(kZvukGlava, kOdmah);
}

void KontrolaAnimacija_PranjeZuba::PokazeDaSuMuPrljaviZubi() {
  ZaustaviCiklus();
  Reakcija(6);
  ZvukPosle(kZvukPrljavi, kPosleZuba);
}

void KontrolaAnimacija_PranjeZuba::PustiAnimSlusanje() {
  ZaustaviCiklus();
  Reakcija(7);
}

void KontrolaAnimacija_PranjeZuba::PustiAnimPricanje() {
  ZaustaviCiklus();
  Reakcija(8);
}

void KontrolaAnimacija_PranjeZuba::OpraoZube() {
  ZaustaviCiklus();
  if (ObjekatZaSlusanje) ObjekatZaSlusanje->SetActive(false);
  Reakcija(9);
}

void KontrolaAnimacija_PranjeZuba::PoceoPranjeZuba() {
  ZaustaviCiklus();
  Reakcija(10);
}

// Sets only the float and leaves "IntSwitch" alone, so the current state's number stays. The cycle
// is stopped so that no idle reaction cuts into the movement.
void KontrolaAnimacija_PranjeZuba::PodesiPomeranjeUstaVodoravno(float v) {
  ZaustaviCiklus();
  if (animatorPranjeZuba) animatorPranjeZuba->SetFloat("PomeranjeUstaVodoravno", v);
}

void KontrolaAnimacija_PranjeZuba::PodesiPomeranjeUstaUspravno(float v) {
  ZaustaviCiklus();
  if (animatorPranjeZuba) animatorPranjeZuba->SetFloat("PomeranjeUstaUspravno", v);
}

// Hides parentRukeZaTut until PustiIdle shows it again; "IntSwitch" is not changed here.
void KontrolaAnimacija_PranjeZuba::PokrenutAnimSlusanje() {
  ZaustaviCiklus();
  if (parentRukeZaTut) parentRukeZaTut->SetActive(false);
}

// Restarts the wait without touching "IntSwitch" or the step counter.
void KontrolaAnimacija_PranjeZuba::PustiRandomExtendedAnimaciju() { PokreniCiklus(); }

// The cycle stays stopped afterwards, until PustiIdle or PustiRandomExtendedAnimaciju is called.
void KontrolaAnimacija_PranjeZuba::PrikaziReakciju(int intSwitch) {
  ZaustaviCiklus();
  Reakcija(intSwitch);
}

}  // namespace bamboo
