/*
 * Plays the pet's numbered animation records with their sounds and keeps an idle going between
 * reactions. Reactions and idles go through PustiAnimacijuBre, which starts the Pusti routine;
 * Pusti sets the animator's integer and, as the record asks, starts a wait (Cekaj) and a delayed
 * sound (ZvukAnimacije). When the wait ends, PustiIdle plays the next idle of the kind kept in
 * kojiIdle, with the brojIdle counters choosing the variant. Routines are addressed by name, so a
 * pending one can be stopped before another takes over. Sleep and prolonged petting are routines
 * layered on top.
 */
#include "tutorial/KontrolaAnimacijaTut.h"

#include <nlohmann/json.hpp>

#include "core/sound/KontrolaZvuka.h"
#include "engine/anim/Animator.h"
#include "engine/kernel/ComponentRegistry.h"
#include "engine/kernel/Engine.h"
#include "engine/kernel/Log.h"
#include "engine/kernel/Random.h"

namespace bamboo {

BAMBOO_REGISTER_COMPONENT(KontrolaAnimacijaTut);

namespace {

// Indexes into niz_animacija, so the order of the records in the scene must match them. The number
// the animator receives is the record's own brojka_animacije, which may differ from the index.
constexpr int kStandardni = 0, kDrugiStandardni = 1, kGolicanje = 2, kMazenjeProduzeno = 3;
constexpr int kGladan = 4, kGladanCetvrti = 5, kGladanDrugi = 6, kJelo = 7;
constexpr int kPiski = 8, kPiskiDrugi = 9, kPisanje = 11, kOlaksanje = 12;
constexpr int kUmoran = 13, kUmoranA = 14, kUspavljivanje = 15, kUmoranB = 16, kSpava = 17, kBudjenje = 18;

}  // namespace

void KontrolaAnimacijaTut::Animacija::Bind(FieldBinder& b) {
  b("ime_animacije", ime_animacije)("brojka_animacije", brojka_animacije)(
      "istaAnimacijaVisePuta", istaAnimacijaVisePuta)("blokirajKlik", blokirajKlik)("vraca_se_u_idle", vraca_se_u_idle)(
      "ima_zvuk", ima_zvuk)("broj_zvuka", broj_zvuka)("kashnjenje_zvuka", kashnjenje_zvuka)(
      "klipAnimacije", klipAnimacije)("brzinaAnimacije", brzinaAnimacije);
}

void KontrolaAnimacijaTut::Bind(FieldBinder& b) {
  b("niz_animacija", niz_animacija)("avatarAnimator", avatarAnimator)(
      "imePromenljiveAnimatora", imePromenljiveAnimatora)("trideSve", trideSve)("dodaciZaAnimacije", dodaciZaAnimacije)(
      "kontrolaZvuka", kontrolaZvuka);
}

void KontrolaAnimacijaTut::InspectExtra(nlohmann::json& e) const {
  e["trenutnaAnimacija"] = trenutnaAnimacija;
  e["trenutnaAnimacijaIndex"] = trenutnaAnimacijaIndex;
  e["kojiIdle"] = kojiIdle;
  e["brojIdleStandardan"] = brojIdleStandardan;
  e["brojIdlePiski"] = brojIdlePiski;
  e["brojIdleGladan"] = brojIdleGladan;
  e["brojIdleUmoran"] = brojIdleUmoran;
  e["ceka"] = IsRoutineRunning("Cekaj");
  e["spavanje"] = IsRoutineRunning("Spavanje");
}

// ---------------------------------------------------------------- playing a record

float KontrolaAnimacijaTut::DuzinaPovratka(const Animacija& a) const {
  // The wait before the idle returns, in seconds: a 3 s clip at speed 1.5 gives 2. An unknown clip
  // name gives 0, and a speed of zero or below leaves the length undivided.
  float duzina = 0;
  if (avatarAnimator)
    for (const AnimationClip& c : avatarAnimator->controller().clips)
      if (c.name == a.klipAnimacije) duzina = c.length;
  return a.brzinaAnimacije > 0 ? duzina / a.brzinaAnimacije : duzina;
}

// An index outside the array is logged and changes nothing. trenutnaAnimacijaIndex records the
// request at once, while trenutnaAnimacija changes only when Pusti applies it; comparing with the
// latter tells a repeat from a change.
void KontrolaAnimacijaTut::PustiAnimacijuBre(int anim) {
  if (anim < 0 || static_cast<size_t>(anim) >= niz_animacija.size()) {
    Log::Error(Log::Cat("KontrolaAnimacijaTut: no animation ", anim));
    return;
  }
  trenutnaAnimacijaIndex = anim;
  Log::Info("Pustam animaciju  " + niz_animacija[anim].ime_animacije);
  if (avatarAnimator) avatarAnimator->gameObject()->SetActive(true);
  const bool ponovo = anim == trenutnaAnimacija && niz_animacija[anim].istaAnimacijaVisePuta;
  // Drops a restart still pausing in Pusti, so that the older request cannot set the animator
  // after the newer one.
  StopRoutine("Pusti");
  StartRoutine("Pusti", Pusti(anim, ponovo));
}

Routine KontrolaAnimacijaTut::Pusti(int anim, bool ponovo) {
  if (ponovo) {
    // The state machine leaves the state and comes back: the clip starts again.
    if (avatarAnimator) avatarAnimator->SetInteger(imePromenljiveAnimatora, 0);
    // The pause lets the animator see the 0; setting 0 and the old number back to back would leave
    // the integer unchanged from its point of view.
    co_await Wait(0.001);
  }
  const Animacija& a = niz_animacija[anim];
  trenutnaAnimacija = anim;
  Log::Info(Log::Cat("pusta animaciju: ", anim, " Zabrana Klika: "));
  if (avatarAnimator) avatarAnimator->SetInteger(imePromenljiveAnimatora, a.brojka_animacije);
  if (a.vraca_se_u_idle) {
    Log::Info(Log::Cat("animacija ", anim, " zove cekaj"));
    // The wait is renewed for this record's length. Records without vraca_se_u_idle leave a
    // running wait alone, which is why most callers stop it before asking for an animation.
    ZaustaviCekanje();
    StartRoutine("Cekaj", Cekaj(DuzinaPovratka(a)));
  }
  // Stopped even when the new record is silent, otherwise the previous record's delayed sound
  // would play over it.
  StopRoutine("ZvukAnimacije");
  if (a.ima_zvuk) {
    kashnjenje = a.kashnjenje_zvuka;
    StartRoutine("ZvukAnimacije", ZvukAnimacije());
  }
}

// Returns to the kind of idle last stored in kojiIdle, so a hungry pet goes back to a hungry idle
// after a reaction.
Routine KontrolaAnimacijaTut::Cekaj(float sekunde) {
  co_await Wait(sekunde);
  Log::Info(Log::Cat("*********** ceka ******  ", sekunde));
  PustiIdle(kojiIdle);
}

Routine KontrolaAnimacijaTut::ZvukAnimacije() {
  // The sound number is read before the wait, so it belongs to the record that started this
  // routine even if trenutnaAnimacija changes meanwhile.
  const int n = niz_animacija[trenutnaAnimacija].broj_zvuka;
  co_await Wait(kashnjenje);
  kashnjenje = 0;
  // Checked after the delay: a sound whose trideSve object was switched off in the meantime is
  // dropped.
  if (trideSve && trideSve->activeInHierarchy() && kontrolaZvuka) kontrolaZvuka->PustiZvuk(n);
}

void KontrolaAnimacijaTut::ZaustaviCekanje() { StopRoutine("Cekaj"); }

void KontrolaAnimacijaTut::Zvuk(int n, float sekunde) {
  if (!kontrolaZvuka) return;
  if (sekunde <= 0)
    kontrolaZvuka->PustiZvuk(n);
  else
    kontrolaZvuka->PustiZvukSaKasnjenjemFunkcija(n, sekunde);
}

// Picks one sound number at random. The list must hold at most four entries, because longer ones
// have no table of limits.
int KontrolaAnimacijaTut::Izaberi(std::initializer_list<int> zvuci) {
  const int r = GameRandom(engine()).Range(0, 100);
  const int n = static_cast<int>(zvuci.size());
  // The draw's range is cut into equal parts: 2 at 49, 3 at 32 and 65, 4 at 24, 49 and 74.
  const int granice2[] = {49}, granice3[] = {32, 65}, granice4[] = {24, 49, 74};
  // With four sounds and a draw of 50, the loop passes 24 and 49, stops at 74 and returns the
  // third; a draw of 49 still gives the second.
  const int* g = n == 2 ? granice2 : n == 3 ? granice3 : granice4;
  int i = 0;
  while (i < n - 1 && r > g[i]) ++i;
  return *(zvuci.begin() + i);
}

void KontrolaAnimacijaTut::Prop(size_t n) {
  if (n < dodaciZaAnimacije.size() && dodaciZaAnimacije[n]) dodaciZaAnimacije[n]->SetActive(true);
}

void KontrolaAnimacijaTut::ZaustaviZvukeZaAnimacije() {
  if (kontrolaZvuka) kontrolaZvuka->ZaustaviZvukeZaAnimacije();
}

// ---------------------------------------------------------------- idles

void KontrolaAnimacijaTut::PustiIdle(std::string odakle) {
  // All props go off first; the hungry variants below switch on the one they need.
  for (GameObject* d : dodaciZaAnimacije)
    if (d) d->SetActive(false);
  // This name has no branch of its own: it restarts the hungry cycle and then falls through to the
  // standing idle.
  if (odakle == "PrekinuoTus") brojIdleGladan = 0;

  if (odakle == "PiskiMuSe") {
    Log::Info(Log::Cat("-----Broj IDle Piski ", brojIdlePiski));
    kojiIdle = odakle;
    ZaustaviCekanje();
    if (brojIdlePiski == 1) {
      PustiAnimacijuBre(kPiskiDrugi);
      Zvuk(Izaberi({36, 37, 38}), 0.1f);
      brojIdlePiski = 0;
    } else {
      PustiAnimacijuBre(kPiski);
      Zvuk(35, 0.2f);
      ++brojIdlePiski;
    }
  } else if (odakle == "GladanPanda") {
    kojiIdle = odakle;
    ZaustaviCekanje();
    // The counter gives a cycle of four: 0 plays kGladan, 1 kGladanDrugi, 2 kGladan again, 3
    // kGladanCetvrti and back to 0.
    if (brojIdleGladan == 3) {
      brojIdleGladan = 0;
      PustiAnimacijuBre(kGladanCetvrti);
      if (!dodaciZaAnimacije.empty()) Prop(0);
      Zvuk(149, 0.3f);
      Zvuk(Izaberi({25, 26}), 0.1f);
    } else if (brojIdleGladan == 1) {
      PustiAnimacijuBre(kGladanDrugi);
      if (dodaciZaAnimacije.size() >= 3) Prop(2);
      Zvuk(176, 0.4f);
      Zvuk(Izaberi({27, 28}), 0.2f);
      ++brojIdleGladan;
    } else {
      PustiAnimacijuBre(kGladan);
      ++brojIdleGladan;
    }
    Log::Info(Log::Cat("zove idle gladan ", brojIdleGladan));
  } else if (odakle == "UmoranPanda") {
    Log::Info(Log::Cat("zove idle umoran ", brojIdleUmoran));
    kojiIdle = odakle;
    ZaustaviCekanje();
    if (brojIdleUmoran == 1) {
      if (GameRandom(engine()).Range(0, 100) <= 49) {
        PustiAnimacijuBre(kUmoranA);
        Zvuk(Izaberi({31, 32, 33, 34}), 0.1f);
      } else {
        PustiAnimacijuBre(kUmoranB);
        const int z = Izaberi({61, 62, 63});
        Zvuk(z, z == 62 ? 0.26f : 0.1f);
      }
      brojIdleUmoran = 0;
    } else {
      PustiAnimacijuBre(kUmoran);
      ++brojIdleUmoran;
    }
  } else if (odakle == "SmorenPanda") {
    // kojiIdle is left as it was, so when this animation's wait ends the earlier kind of idle
    // resumes.
    ZaustaviCekanje();
    PustiAnimacijuBre(kUmoran);
    ++brojIdleUmoran;
  } else {
    kojiIdle = "razno";
    ZaustaviCekanje();
    // Alternates the two standing idles: after tickling (2) comes 0, then 1, then 0. Neither
    // follows itself, so the restart pause in Pusti is not needed here.
    PustiAnimacijuBre(trenutnaAnimacijaIndex == kStandardni ? kDrugiStandardni : kStandardni);
    ++brojIdleStandardan;
    Log::Info(Log::Cat("zove idle brojIdleSlusanje ", brojIdleStandardan));
  }
}

// ---------------------------------------------------------------- reactions

void KontrolaAnimacijaTut::ZaustaviCekanja() {
  ZaustaviCekanje();
  // The second call, made by name, falls after the 0.001 s pause in Pusti, during which a
  // restarted animation may not yet have begun its own wait.
  Invoke("ZaustaviCekanjePonovo", 0.05);
}

// The stop for older animation sounds comes before the new sound is requested; in the reverse
// order it could silence the new one too.
void KontrolaAnimacijaTut::PoceoGolicanje() {
  ZaustaviCekanje();
  PustiAnimacijuBre(kGolicanje);
  ZaustaviZvukeZaAnimacije();
  Zvuk(Izaberi({85, 86}), 0.2f);
}

// Ends the endless petting loop. No animation is requested here: the idle comes back through the
// wait of the record already playing.
void KontrolaAnimacijaTut::ZavrshioGolicanje() {
  StopRoutine("MazenjeExtended");
  brojIdleStandardan = 0;
  if (kontrolaZvuka) kontrolaZvuka->ZaustaviSveZvuke();
}

void KontrolaAnimacijaTut::PustiMazenjeEx1() {
  Log::Info("Mazenje Extended");
  StopRoutine("MazenjeExtended");
  StartRoutine("MazenjeExtended", MazenjeExtended());
}

// Runs until stopped by name. Each later round asks for kGolicanje again, and the clip restarts
// only if that record has istaAnimacijaVisePuta set.
Routine KontrolaAnimacijaTut::MazenjeExtended() {
  PustiAnimacijuBre(kMazenjeProduzeno);
  co_await Wait(kMazenjeEx);
  for (;;) {
    PustiAnimacijuBre(kGolicanje);
    co_await Wait(kMazenjeExPonovo);
  }
}

void KontrolaAnimacijaTut::helloAnim() {
  ZaustaviCekanje();
  PustiAnimacijuBre(kDrugiStandardni);
  brojIdleStandardan = 0;
}

void KontrolaAnimacijaTut::JedeKrace() {
  ZaustaviCekanje();
  PustiAnimacijuBre(kJelo);
  ZaustaviZvukeZaAnimacije();
  Zvuk(42, 0.2f);
  Zvuk(148, 0.2f);
  brojIdleStandardan = 0;
}

// The three sounds are timed from the call, at 0.3, 2 and 3.4 s, so they follow the animation only
// while its speed stays the same.
void KontrolaAnimacijaTut::Pisanje() {
  ZaustaviCekanje();
  PustiAnimacijuBre(kPisanje);
  ZaustaviZvukeZaAnimacije();
  Zvuk(51, 0.3f);
  Zvuk(155, 2);
  Zvuk(152, 3.4f);
  brojIdleStandardan = 0;
}

void KontrolaAnimacijaTut::OlaksaoSe() {
  ZaustaviCekanje();
  PustiAnimacijuBre(kOlaksanje);
  Zvuk(153, 0.2f);
  // A delay of 0 takes the immediate path in Zvuk, so 154 is heard before 153.
  Zvuk(154, 0);
  brojIdleStandardan = 0;
  brojIdlePrljaviZubi = 3;
}

// First stage of sleep: the falling-asleep animation plays, and Spavanje moves on to the sleeping
// loop after kSpavanjeCekanje. Stopping the routine first makes a repeated call start that delay
// afresh.
void KontrolaAnimacijaTut::PripremaSpavanja() {
  ZaustaviCekanje();
  PustiAnimacijuBre(kUspavljivanje);
  ZaustaviZvukeZaAnimacije();
  const int z = Izaberi({61, 62, 63});
  Zvuk(z, z == 62 ? 0.26f : 0.1f);
  StopRoutine("Spavanje");
  StartRoutine("Spavanje", Spavanje());
}

Routine KontrolaAnimacijaTut::Spavanje() {
  co_await Wait(kSpavanjeCekanje);
  ZaustaviCekanje();
  SpavaLoop();
}

// Both loops play on until stopped by number; NaspavaoSe does that with the same two constants, so
// a loop added here needs its stop there.
void KontrolaAnimacijaTut::SpavaLoop() {
  ZaustaviCekanje();
  PustiAnimacijuBre(kSpava);
  ZaustaviZvukeZaAnimacije();
  if (kontrolaZvuka) {
    kontrolaZvuka->PustiLoop(kZvukHrkanje);
    kontrolaZvuka->PustiLoop(kZvukUspavanka);
  }
}

void KontrolaAnimacijaTut::NaspavaoSe() {
  ZaustaviCekanje();
  PustiAnimacijuBre(kBudjenje);
  ZaustaviZvukeZaAnimacije();
  if (kontrolaZvuka) {
    kontrolaZvuka->ZaustaviJedanZvuk(kZvukHrkanje);
    kontrolaZvuka->ZaustaviJedanZvuk(kZvukUspavanka);
  }
  Zvuk(Izaberi({65, 66, 67}), 0.1f);
  CancelInvoke("SpavanjeExtended");
}

// Calls off the pending move to SpavaLoop when sleep is interrupted. Without a game object or an
// animator it does nothing at all, and it starts no animation, so the caller chooses what plays
// next.
void KontrolaAnimacijaTut::StopirajKoritinuKodPrekidaSpavanja() {
  if (!gameObject() || !avatarAnimator) return;
  ZaustaviZvukeZaAnimacije();
  if (kontrolaZvuka) kontrolaZvuka->StopirajKorutinu();
  StopRoutine("Spavanje");
  CancelInvoke("SpavanjeExtended");
}

}  // namespace bamboo
