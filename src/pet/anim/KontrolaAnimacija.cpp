/*
 * Plays the pet's numbered animation records and chooses what it does when idle. PustiAnimacijuBre
 * takes a record number, and the record sets the animator value, the click block, the effects and
 * a delayed sound. VratiUIdlePoPotrebi receives the playing record's length; if that record
 * returns to idle, Cekaj waits it out and calls PustiIdle. PustiIdle picks a branch by the pet's
 * need, and the branch's own counter picks the step. Touch reactions play through the same path,
 * and most of them stop Cekaj and reset the counters first, so that an old wait does not cut them
 * short.
 */
#include "pet/anim/KontrolaAnimacija.h"

#include <nlohmann/json.hpp>

#include "bridge/Komunikacija.h"
#include "core/flow/KontrolaProtokaKrozEkrane.h"
#include "core/sound/KontrolaZvuka.h"
#include "core/state/Konstante.h"
#include "economy/MisijeGlavnaKontrola.h"
#include "engine/anim/Animator.h"
#include "engine/kernel/ComponentRegistry.h"
#include "engine/kernel/Engine.h"
#include "engine/kernel/Log.h"
#include "engine/kernel/Random.h"
#include "engine/kernel/SceneManager.h"
#include "engine/kernel/Time.h"
#include "pet/potions/PotionsDijalog.h"

namespace bamboo {

BAMBOO_REGISTER_COMPONENT(KontrolaAnimacija);

namespace {
// Bubble numbers of the idle machine.
constexpr int kBubbleOpsti = 0, kBubbleZubi = 2, kBubblePrljav = 3, kBubbleGladan = 4, kBubbleUmoran = 5,
              kBubblePiski = 6, kBubbleNativeAd = 11;
// Records the idle machine and the touch reactions play.
constexpr int kIdle = 0, kGestPotrebe = 68;
// The house with the small pet, where the hungry cycle stops before its strongest step.
constexpr int kScenaMaliLjubimac = 2;
// The four petting loop sounds start here.
constexpr int kZvukMazenja = 84;
}  // namespace

void KontrolaAnimacija::Animacija::Bind(FieldBinder& b) {
  b("ime_animacije", ime_animacije)("brojka_animacije", brojka_animacije)("istaAnimacijaVisePuta", istaAnimacijaVisePuta);
  b("blokirajKlik", blokirajKlik)("vraca_se_u_idle", vraca_se_u_idle)("zaustaviSveZvuke", zaustaviSveZvuke);
  b("ima_zvuk", ima_zvuk)("broj_zvuka", broj_zvuka)("kashnjenje_zvuka", kashnjenje_zvuka)("upaliDelove", upaliDelove);
  b("specEfekti", specEfekti)("vremeKasnjenjaEfekta", vremeKasnjenjaEfekta);
}

void KontrolaAnimacija::Bind(FieldBinder& b) {
  b("niz_animacija", niz_animacija)("avatarAnimator", avatarAnimator)("lupanjeTanjiri", lupanjeTanjiri);
  b("pustiZvuk", pustiZvuk)("kontrolaProtoka", kontrolaProtoka)("objekatZaSlushanje", objekatZaSlushanje);
  b("trideSve", trideSve)("kupanjeSoba", kupanjeSoba)("kuhinjaSoba", kuhinjaSoba)("spavacaSoba", spavacaSoba);
  b("deloviZaFortune", deloviZaFortune)("vatreSvecice", vatreSvecice)("slepiMis", slepiMis)("efekatMis", efekatMis);
  b("modelQuillon", modelQuillon)("pinjata", pinjata);
}

void KontrolaAnimacija::InspectExtra(nlohmann::json& entry) const {
  // Looked up here and not through Zapis, which would log a warning at each inspection while the
  // number has no record. The name is then empty.
  const Animacija* a =
      trenutnaAnimacija >= 0 && size_t(trenutnaAnimacija) < niz_animacija.size() ? &niz_animacija[size_t(trenutnaAnimacija)] : nullptr;
  entry["trenutnaAnimacija"] = trenutnaAnimacija;
  entry["ime_animacije"] = a ? a->ime_animacije : std::string();
  entry["zadnjaPustenaAnim"] = zadnjaPustenaAnim;
  entry["zabranaKlika"] = Konstante::zabranaKlika;
  entry["blokirajSlusanje"] = blokirajSlusanje;
  entry["duzina_animacije"] = duzina_animacije;
  entry["brojUdaracaGlava"] = brojUdaracaGlava;
  entry["SpavanjeExtended"] = IsInvoking("SpavanjeExtended");
  entry["Pinjata"] = IsInvoking("Pinjata");
  entry["idle"] = {{"brojIdleStandardan", brojIdleStandardan}, {"brojIdlePiski", brojIdlePiski},
                   {"brojIdleGladan", brojIdleGladan}, {"brojIdleUmoran", brojIdleUmoran},
                   {"brojIdlePrljaviZubi", brojIdlePrljaviZubi}, {"brojIdleSmoren", brojIdleSmoren},
                   {"brojIdleSlusanje", brojIdleSlusanje}, {"brojIdlePranjeZuba", brojIdlePranjeZuba}};
  if (avatarAnimator) {
    nlohmann::json stanje;
    avatarAnimator->InspectExtra(stanje);
    entry["animator"] = std::move(stanje);
  }
}

void KontrolaAnimacija::Start() {
  Log::Debug("KontrolaAnimacija: start");
  // The flag is global and outlives this component, so a block left by a record that never
  // returned to idle is lifted here.
  Konstante::zabranaKlika = false;
}

const KontrolaAnimacija::Animacija* KontrolaAnimacija::Zapis(int n) const {
  // The sign is tested before the conversion to an unsigned index. With 80 records, 0 to 79 are
  // found, and -1 or 80 gives null and a warning. The pointer leads into niz_animacija and holds
  // only while that list is unchanged.
  if (n >= 0 && size_t(n) < niz_animacija.size()) return &niz_animacija[size_t(n)];
  Log::Warning(Log::Cat("KontrolaAnimacija: no record ", n));
  return nullptr;
}

// ---------------------------------------------------------------- shared steps

void KontrolaAnimacija::PostaviAnimator(int vrednost) {
  if (avatarAnimator) avatarAnimator->SetInteger(imePromenljiveAnimatora, vrednost);
}

void KontrolaAnimacija::StopCekaj() { StopRoutine("Cekaj"); }

void KontrolaAnimacija::ZvukPosle(int zvuk, float sekunde) {
  // The assigned sound controller comes first, then the shared one; with neither, the sound is
  // left out.
  KontrolaZvuka* z = pustiZvuk ? pustiZvuk : KontrolaZvuka::kontrolaZvuka;
  if (z) z->PustiZvukSaKasnjenjemFunkcija(zvuk, sekunde);
}

int KontrolaAnimacija::Izvuci() { return GameRandom(engine()).Range(0, 100); }

bool KontrolaAnimacija::Aktivna(const GameObject* soba) const { return soba && soba->activeInHierarchy(); }

void KontrolaAnimacija::PodesiTanjire(int v) {
  if (lupanjeTanjiri) lupanjeTanjiri->SetInteger("BrojAnimacije", v);
}

void KontrolaAnimacija::PrikaziBubble(int n) {
  // Without an assigned flow controller the hub is looked up by name, and the bubble is sent to it
  // as a message.
  if (kontrolaProtoka)
    kontrolaProtoka->UpaliBubble(n);
  else if (GameObject* hub = engine().Find(KontrolaProtokaKrozEkrane::kObjectName))
    hub->SendMessage("UpaliBubble", n, SendMessageOptions::DontRequireReceiver);
}

void KontrolaAnimacija::SlusanjeIskljuci() {
  if (objekatZaSlushanje) objekatZaSlushanje->SetActive(false);
}

// ---------------------------------------------------------------- playback

void KontrolaAnimacija::PustiAnimacijuBre(int n) {
  Log::Debug(Log::Cat("Pustam animaciju  ", n));
  StartRoutine("PustiAnimaciju", PustiAnimaciju(n));
}

Routine KontrolaAnimacija::PustiAnimaciju(int n) {
  // A number without a record changes nothing (logged).
  if (!Zapis(n)) co_return;
  StopRoutine("PustiZvukSaKashnjenjem");
  if (KontrolaZvuka* z = pustiZvuk ? pustiZvuk : KontrolaZvuka::kontrolaZvuka) z->StopirajKorutinu();
  // Until the new number is stored below, trenutnaAnimacija still names the record being left,
  // whose effects must go.
  const int c = trenutnaAnimacija;
  // The effects of these two outlive the records that follow them; their own routines end them.
  if (c != 18 && c != 58) OtkaziSpecEfekteZaAnim(c);
  const Animacija* trenutni = n == c ? Zapis(c) : nullptr;
  // Setting the animator's integer to the value it already has changes nothing, so a repeatable
  // record passes through a reset value first. Tiredness is asked first here, unlike in PustiIdle:
  // a pet both tired and in need of the toilet gets kResetUmoran.
  if (trenutni && trenutni->istaAnimacijaVisePuta) {
    PostaviAnimator(Konstante::umoranJe    ? kResetUmoran
                    : Konstante::pishkiMuSe ? kResetPiski
                    : Konstante::smorenJe   ? kResetSmoren
                                            : kResetObican);
    // The record follows once the animator has taken the reset in an update of its own.
    co_await Wait(0.001);
    co_await EndOfFrame();
  }
  // Stored before the record starts, because the effects routine looks the number up again after
  // its delay.
  trenutnaAnimacija = n;
  PustiPravuAnimaciju(n);
}

void KontrolaAnimacija::PustiPravuAnimaciju(int n) {
  const Animacija* a = Zapis(n);
  if (!a) return;
  // Each record overwrites the click block, so one that does not block opens clicks again even if
  // the previous record had closed them.
  Konstante::zabranaKlika = a->blokirajKlik;
  PostaviAnimator(a->brojka_animacije);
  zadnjaPustenaAnim = n;
  vracaSeUIdle = a->vraca_se_u_idle;
  if (a->ImaEfekte()) {
    StopRoutine("PustiSpecEfekatZaAnim");
    StartRoutine("PustiSpecEfekatZaAnim", PustiSpecEfekatZaAnim(a->vremeKasnjenjaEfekta));
  }
  StopRoutine("PustiZvukSaKashnjenjem");
  if (a->ima_zvuk) {
    // The delay travels in a member and not as an argument, so it must be set before the routine
    // that reads it starts.
    kashnjenje = a->kashnjenje_zvuka;
    StartRoutine("PustiZvukSaKashnjenjem", PustiZvukSaKashnjenjem(a->broj_zvuka));
  }
}

Routine KontrolaAnimacija::PustiSpecEfekatZaAnim(float kasnjenje) {
  co_await Wait(kasnjenje);
  Log::Debug(Log::Cat("trenutnaAnimacija: ", trenutnaAnimacija));
  // The record is looked up after the wait: the effects belong to whatever record is current by
  // then, and none appear if it has no effects.
  const Animacija* a = Zapis(trenutnaAnimacija);
  if (!a || !a->ImaEfekte()) co_return;
  for (GameObject* e : a->specEfekti)
    if (e) e->SetActive(true);
}

Routine KontrolaAnimacija::PustiZvukSaKashnjenjem(int zvuk) {
  co_await Wait(kashnjenje);
  kashnjenje = 0;
  // A sound whose moment comes while the house is hidden is dropped, not postponed.
  if (!Aktivna(trideSve)) co_return;
  if (KontrolaZvuka* z = pustiZvuk ? pustiZvuk : KontrolaZvuka::kontrolaZvuka) z->PustiZvuk(zvuk);
}

void KontrolaAnimacija::OtkaziSpecEfekteZaAnim(int r) {
  StopRoutine("PustiSpecEfekatZaAnim");
  // The waiting effect has been stopped by now in every case. Record 0 and negative numbers have
  // nothing switched off here.
  if (r < 1) return;
  const Animacija* a = r < int(niz_animacija.size()) ? &niz_animacija[size_t(r)] : nullptr;
  if (!a || !a->ImaEfekte()) return;
  Log::Debug(Log::Cat("OtkaziSpecEfekteZaAnim ", r));
  for (GameObject* e : a->specEfekti)
    if (e) e->SetActive(false);
}

void KontrolaAnimacija::OtkaziSpecEfekte() {
  StopRoutine("PustiSpecEfekatZaAnim");
  // Works on the current record, with no exception for 0, 18 or 58, so it also ends effects that
  // PustiAnimaciju leaves running.
  const int r = trenutnaAnimacija;
  const Animacija* a = r >= 0 && r < int(niz_animacija.size()) ? &niz_animacija[size_t(r)] : nullptr;
  if (!a || !a->ImaEfekte()) return;
  for (GameObject* e : a->specEfekti)
    if (e) e->SetActive(false);
}

void KontrolaAnimacija::VratiUIdlePoPotrebi(float duzina) {
  const Animacija* a = Zapis(trenutnaAnimacija);
  Log::Debug(Log::Cat("VratiUIdlePoPotrebi:", trenutnaAnimacija, "   ---  ", duzina, a ? " " + a->ime_animacije : ""));
  duzina_animacije = duzina;
  // The old wait goes even when the current record does not return to idle; otherwise an earlier
  // record's wait would interrupt this one. With a returning record and a length of 2.5, PustiIdle
  // runs 2.5 seconds from now.
  StopCekaj();
  if (a && a->vraca_se_u_idle) {
    Log::Debug("vracaSeUIdle");
    StartRoutine("Cekaj", Cekaj(duzina));
  }
}

Routine KontrolaAnimacija::Cekaj(float duzina) {
  co_await Wait(duzina);
  // The finished record may have blocked clicks. PustiIdle has to stay the last step, because its
  // need branches stop the routine named "Cekaj", which is this one.
  Konstante::zabranaKlika = false;
  PustiIdle("cekaj");
}

void KontrolaAnimacija::VratiSamoDuzinuAnimacije(float duzina) {
  Log::Debug(Log::Cat("samo duzina_animacije: ", duzina));
  // In the dress-up room the length is not stored; it times the return to record 46, and a newer
  // length replaces the pending one. Elsewhere it is only stored, and no idle follows from it.
  if (Konstante::dressUpSobaAktivna) {
    StopRoutine("PustiIdleDressUp");
    StartRoutine("PustiIdleDressUp", PustiIdleDressUpPosle(duzina));
  } else {
    duzina_animacije = duzina;
  }
}

Routine KontrolaAnimacija::PustiIdleDressUpPosle(float duzina) {
  co_await Wait(duzina);
  PustiAnimacijuBre(46);
}

void KontrolaAnimacija::ZaustaviCekanje(int f) {
  Log::Debug(Log::Cat(" ********************* Zaustavi Cekanje ", f));
  // Listening stays off for 0.2 seconds, until OdblokirajSlusanje lifts the block. With a nonzero
  // argument a second stop follows after 0.05 seconds, inside that time, and also catches a wait
  // started in between.
  blokirajSlusanje = true;
  StopCekaj();
  StopRoutine("PustiZvukSaKashnjenjem");
  if (f != 0) StartRoutine("ZaustaviAnimacijeCekanja", ZaustaviAnimacijeCekanja());
  StartRoutine("OdblokirajSlusanje", OdblokirajSlusanje());
  if (KontrolaZvuka* z = pustiZvuk ? pustiZvuk : KontrolaZvuka::kontrolaZvuka) z->StopirajKorutinu();
}

Routine KontrolaAnimacija::ZaustaviAnimacijeCekanja() {
  co_await Wait(0.05);
  ZaustaviZvukeZaAnimacije();
  Log::Debug(" ********************* Zaustavi Cekanje Kor *************");
  StopCekaj();
}

Routine KontrolaAnimacija::OdblokirajSlusanje() {
  co_await Wait(0.2);
  blokirajSlusanje = false;
}

void KontrolaAnimacija::UgasiSlushanje() {
  StopirajKorutineZaAnimacije();
  SlusanjeIskljuci();
}

void KontrolaAnimacija::StopirajKorutineZaAnimacije() {
  StopRoutine("RekacijeNakonJela");
  StopRoutine("NamignePoslePranja");
}

void KontrolaAnimacija::BlokirajSlusanjeZbogZvuka() {
  ResetujIdleBrojace();
  // No timer lifts this block. It ends with the next PustiIdle that runs to its last line, or with
  // an OdblokirajSlusanje already under way.
  blokirajSlusanje = true;
}

void KontrolaAnimacija::ZaustaviZvukeZaAnimacije() {
  if (KontrolaZvuka* z = pustiZvuk ? pustiZvuk : KontrolaZvuka::kontrolaZvuka) z->ZaustaviZvukeZaAnimacije();
}

void KontrolaAnimacija::PaliGasiDelove(bool upali) {
  for (GameObject* d : deloviZaFortune)
    if (d) d->SetActive(upali);
}

// ---------------------------------------------------------------- idle machine

void KontrolaAnimacija::ResetujIdleBrojace() {
  // The tooth-brushing counter is not among these, so that cycle keeps its step through touches
  // and other resets.
  brojIdleStandardan = brojIdlePiski = brojIdleGladan = brojIdleUmoran = brojIdlePrljaviZubi = brojIdleSmoren =
      brojIdleSlusanje = 0;
}

void KontrolaAnimacija::PustiIdle(std::string tag) {
  PodesiTanjire(0);
  Log::Debug("PustiIdle zove idle iz: " + tag);
  // Kept for the branches, which hand it to UpaliSlusanje; some tags forbid listening there.
  idleTag_ = tag;
  SlusanjeIskljuci();
  // During a level-up only the plain idle plays: no counter moves and a listening block stays in
  // force.
  if (Konstante::levelUpAktivan) {
    PustiAnimacijuBre(kIdle);
    return;
  }
  if (tag == "promenaSobe") StopirajKorutineZaAnimacije();
  if (tag == "pratiTanjire") {
    StopirajKorutineZaAnimacije();
    ResetujIdleBrojace();
  }
  // The first condition that holds wins, so a pet both hungry and tired goes through the hungry
  // cycle, and its tired counter waits unchanged.
  if (PotionsDijalog::prikazanEkran) {
    PustiAnimacijuBre(kIdle);
  } else if (Konstante::uPranjeZubaJe) {
    PustiIdleZaPranjeZuba();
  } else if (Konstante::pishkiMuSe) {
    PustiIdlePiski();
  } else if (Konstante::gladanJe) {
    PustiIdleGladan();
  } else if (Konstante::prljaviZubi) {
    PustiIdlePrljaviZubi();
  } else if (Konstante::umoranJe) {
    PustiIdleUmoran();
  } else if (Konstante::smorenJe) {
    PustiIdleSmoren();
  } else {
    PustiIdleObican();
  }
  // Lifted only after the branch has run. The first idle step after a block therefore still does
  // not listen, and the next one may.
  blokirajSlusanje = false;
}

// Shared by the need branches at their first step: the thought bubble with the need gesture.
void KontrolaAnimacija::KorakBubblea(int bubble, int& brojac) {
  StopCekaj();
  PrikaziBubble(bubble);
  PustiAnimacijuBre(kGestPotrebe);
  ZvukPosle(Izvuci() < 50 ? 139 : 140, 0.2f);
  // The counter is the calling branch's own, passed by reference. Step 2 is what follows the
  // bubble: record 5 for hunger, 9 for tiredness, 12 for dirty teeth.
  brojac = 2;
}

void KontrolaAnimacija::BubbleZaNativeAd() {
  Komunikacija* k = Komunikacija::instance;
  // True only when there is an instance, which is why the second branch below can use k without a
  // test.
  const bool ucitan = k && k->unifiedNativeAdFullyLoadedBubble;
  // With an ad loaded, one turn in four still goes to the other bubble: of the counts 0 to 5,
  // these are 1 and 5. The count rises even when no bubble was shown.
  if (!ucitan || brojacZaNativeAd % 4 == 1) {
    // The cross-promotion check names no other game, so the general bubble is the one shown.
    if (ProveriBubbleZaEksterneIgre() == "nema") PrikaziBubble(kBubbleOpsti);
  } else if (engine().Find(Komunikacija::kObjectName) &&
             !(k->nativeInterstitialObject && k->nativeInterstitialObject->activeSelf())) {
    PrikaziBubble(kBubbleNativeAd);
  }
  ++brojacZaNativeAd;
}

void KontrolaAnimacija::PustiIdleZaPranjeZuba() {
  int& p = brojIdlePranjeZuba;
  Log::Debug(Log::Cat("brojIdlePranjeZuba ", p));
  StopCekaj();
  // The cycle is 69, then 70 with dirty teeth or 73 with clean ones, then 69 again, then 74. The
  // last branch serves both step 0 and step 2.
  if (p == 3) {
    PustiAnimacijuBre(74);
    p = 0;
  } else if (p == 1) {
    if (Konstante::prljaviZubi) {
      PustiAnimacijuBre(70);
      ZvukPosle(Izvuci() < 50 ? 141 : 142, 0.2f);
    } else {
      PustiAnimacijuBre(73);
      int d = Izvuci();
      // One draw from 0 to 99 split in three: 0 to 32, 33 to 65 and 66 to 99, so the last sound
      // has 34 chances and the others 33.
      ZvukPosle(d < 33 ? 143 : d < 66 ? 144 : 145, 0.3f);
    }
    p = 2;
  } else {
    PustiAnimacijuBre(69);
    // Listening is left out once. PustiIdleObican shares the flag, so whichever of the two gets
    // there first uses it up.
    if (prviPutNemojDaSlusas) {
      prviPutNemojDaSlusas = false;
    } else {
      Log::Warning("Slusha u pranje zuba");
      UpaliSlusanje(idleTag_, false);
    }
    ++p;
  }
}

void KontrolaAnimacija::PustiIdlePiski() {
  int& t = brojIdlePiski;
  Log::Debug("else if(Konstante.pishkiMuSe)");
  SlusanjeIskljuci();
  // The ordinary cycle starts from its beginning once the need is gone; the other need branches do
  // the same.
  brojIdleStandardan = 0;
  // The steps are record 10, the bubble, 10 again, then 11. In the bathroom there is no bubble,
  // and 10 plays three times before 11.
  if (t == 1 && !Aktivna(kupanjeSoba)) {
    KorakBubblea(kBubblePiski, t);
  } else if (t == 3) {
    StopCekaj();
    PustiAnimacijuBre(11);
    int d = Izvuci();
    ZvukPosle(d < 33 ? 36 : d < 66 ? 37 : 38, 0.1f);
    t = 0;
  } else {
    StopCekaj();
    PustiAnimacijuBre(10);
    ZvukPosle(35, 0.2f);
    ++t;
  }
}

void KontrolaAnimacija::PustiIdleGladan() {
  int& g = brojIdleGladan;
  Log::Debug("else if(Konstante.gladanJe)");
  SlusanjeIskljuci();
  brojIdleStandardan = 0;
  // Step 1 depends on the room: a bubble elsewhere, the plates in the kitchen, and in the bathroom
  // neither, where the last branch repeats record 3. All three lead to step 2.
  if (g == 1 && !Aktivna(kuhinjaSoba) && !Aktivna(kupanjeSoba)) {
    KorakBubblea(kBubbleGladan, g);
  } else if (g == 1 && Aktivna(kuhinjaSoba)) {
    // Starts the plates' own animation; the next PustiIdle sets it back to 0 before choosing a
    // branch.
    PodesiTanjire(1);
    StopCekaj();
    PustiAnimacijuBre(7);
    ZvukPosle(150, 0.15f);
    ZvukPosle(Izvuci() < 50 ? 29 : 30, 0.2f);
    g = 2;
  } else if (g == 3) {
    StopCekaj();
    PustiAnimacijuBre(4);
    ZvukPosle(149, 0.3f);
    ZvukPosle(Izvuci() < 50 ? 25 : 26, 0.1f);
    g = 0;
  } else if (g == 2) {
    StopCekaj();
    PustiAnimacijuBre(5);
    ZvukPosle(176, 0.4f);
    ZvukPosle(Izvuci() < 50 ? 27 : 28, 0.2f);
    // In that scene the cycle goes back to step 0 here, so record 4 does not follow; elsewhere
    // step 3 plays it.
    g = engine().scenes().activeIndex() == kScenaMaliLjubimac ? 0 : 3;
  } else {
    StopCekaj();
    PustiAnimacijuBre(3);
    UpaliSlusanje(idleTag_, false);
    ++g;
  }
}

void KontrolaAnimacija::PustiIdlePrljaviZubi() {
  int& z = brojIdlePrljaviZubi;
  Log::Debug("else if(Konstante.prljaviZubi)");
  SlusanjeIskljuci();
  brojIdleStandardan = 0;
  // The steps are the plain idle, the bubble, record 12, then 13. In the bathroom a second plain
  // idle takes the bubble's place.
  if (z == 1 && !Aktivna(kupanjeSoba)) {
    KorakBubblea(kBubbleZubi, z);
  } else if (z == 2) {
    StopCekaj();
    PustiAnimacijuBre(12);
    int d = Izvuci();
    ZvukPosle(d < 33 ? 39 : d < 66 ? 40 : 41, 0.3f);
    z = 3;
  } else if (z == 3) {
    StopCekaj();
    PustiAnimacijuBre(13);
    int d = Izvuci();
    ZvukPosle(d < 33 ? 21 : d < 66 ? 22 : 23, 0.3f);
    z = 0;
  } else {
    StopCekaj();
    PustiAnimacijuBre(kIdle);
    UpaliSlusanje(idleTag_, false);
    ++z;
  }
}

void KontrolaAnimacija::PustiIdleUmoran() {
  int& u = brojIdleUmoran;
  Log::Debug("else if(Konstante.umoranJe)");
  SlusanjeIskljuci();
  brojIdleStandardan = 0;
  // The steps are record 8, the bubble, then 9. In the bedroom and the bathroom record 8 plays a
  // second time in place of the bubble.
  if (u == 1 && !Aktivna(spavacaSoba) && !Aktivna(kupanjeSoba)) {
    KorakBubblea(kBubbleUmoran, u);
  } else if (u == 2) {
    StopCekaj();
    PustiAnimacijuBre(9);
    int d = Izvuci();
    ZvukPosle(d < 25 ? 31 : d < 50 ? 32 : d < 75 ? 33 : 34, 0.1f);
    u = 0;
  } else {
    StopCekaj();
    PustiAnimacijuBre(8);
    UpaliSlusanje(idleTag_, false);
    ++u;
  }
}

void KontrolaAnimacija::PustiIdleSmoren() {
  int& s = brojIdleSmoren;
  Log::Debug("else if(Konstante.smorenJe)");
  SlusanjeIskljuci();
  brojIdleStandardan = 0;
  StopCekaj();
  // The steps are record 6, a bubble, record 77, then two plain idles that may turn listening on,
  // and back to 6.
  if (s == 1 && !Aktivna(kupanjeSoba)) {
    if (Izvuci() < 30)
      PrikaziBubble(kBubbleOpsti);
    else
      BubbleZaNativeAd();
    PustiAnimacijuBre(kGestPotrebe);
    ZvukPosle(Izvuci() < 50 ? 139 : 140, 0.2f);
    s = 2;
  } else if (s == 0) {
    PustiAnimacijuBre(6);
    int d = Izvuci();
    if (d < 25)
      ZvukPosle(111, 0.1f);
    else if (d < 50)
      ZvukPosle(112, 0.26f);
    else if (d < 75)
      ZvukPosle(113, 0.26f);
    else
      ZvukPosle(114, 0.1f);
    s = 1;
  } else if (s == 2) {
    PustiAnimacijuBre(77);
    ZvukPosle(151, 0.2f);
    s = 3;
  } else if (s == 3 || s == 4) {
    PustiAnimacijuBre(kIdle);
    UpaliSlusanje(idleTag_, false);
    s = s == 3 ? 4 : 0;
  } else {
    StopCekaj();
    // Step 1 in the bathroom ends here. The counter stays at 1, so the bubble is still due when
    // the pet is in another room.
    PustiAnimacijuBre(kIdle);
  }
}

void KontrolaAnimacija::PustiIdleObican() {
  int& d = brojIdleStandardan;
  SlusanjeIskljuci();
  const bool kupanje = Aktivna(kupanjeSoba);
  // Outside the bathroom the steps are two plain idles, a gesture, another plain idle, then a
  // bubble. In the bathroom only the plain idle plays.
  if (d == 2 && !kupanje) {
    StopCekaj();
    if (Izvuci() < 50) {
      PustiAnimacijuBre(1);
      ZvukPosle(47, 0.2f);
    } else {
      PustiAnimacijuBre(2);
      ZvukPosle(150, 0.35f);
      ZvukPosle(Izvuci() < 50 ? 48 : 49, 1.3f);
    }
    d = 3;
  } else if (d == 4 && !kupanje && Konstante::prljavJe) {
    StopCekaj();
    PrikaziBubble(kBubblePrljav);
    PustiAnimacijuBre(kGestPotrebe);
    ZvukPosle(Izvuci() < 50 ? 139 : 140, 0.2f);
    d = 0;
  } else if (d == 4 && !kupanje) {
    StopCekaj();
    Log::Debug("ovde ide Cross bubble ili slicno");
    // Drawn here and used below: 0 to 19 shows the general bubble, and 20 to 99 leaves the choice
    // to BubbleZaNativeAd.
    const int prvi = Izvuci();
    PustiAnimacijuBre(kGestPotrebe);
    ZvukPosle(Izvuci() < 50 ? 139 : 140, 0.2f);
    if (prvi < 20)
      PrikaziBubble(kBubbleOpsti);
    else
      BubbleZaNativeAd();
    d = 0;
  } else {
    StopCekaj();
    PustiAnimacijuBre(kIdle);
    if (prviPutNemojDaSlusas) {
      Log::Debug("prviPutNemojDaSlusas");
      prviPutNemojDaSlusas = false;
    } else {
      Log::Debug("UpaliSlusanje zadnji else");
      UpaliSlusanje(idleTag_, true);
    }
    ++d;
  }
}

void KontrolaAnimacija::UpaliSlusanje(const std::string& tag, bool svakiPut) {
  ++brojIdleSlusanje;
  // Every call is counted, refused ones too. With svakiPut false only each third passes, at counts
  // 3, 6 and 9; the soap tag puts even an every-time caller under that rule.
  if (!((svakiPut && tag != "Zavrsio Sapun") || brojIdleSlusanje % 3 == 0)) return;
  // Any one of these keeps the microphone off. The permission check stands last, so it is made
  // only when nothing else has refused.
  if (Konstante::spavaAvatar || !Aktivna(trideSve) || blokirajSlusanje || PotionsDijalog::prikazanEkran ||
      Konstante::dressUpSobaAktivna || tag == "izslushanje" || tag == "everyPlayRecord" || tag == "PrekinuoMazenje" ||
      Konstante::blokirajPaljenjeKamereZbogSnimanja || !Komunikacija::CheckMicPermision())
    return;
  Log::Debug("UpaliSlusanje: " + tag);
  if (objekatZaSlushanje) objekatZaSlushanje->SetActive(true);
}

// ---------------------------------------------------------------- touch

void KontrolaAnimacija::KlikNaGlavu() {
  UgasiSlushanje();
  ResetujIdleBrojace();
  StopirajKorutineZaAnimacije();
  // A blocked tap still ends listening and restarts the idle cycles; it only brings no reaction
  // and is not counted.
  if (Konstante::zabranaKlika) return;
  StopCekaj();
  // The count runs 1, 2, 3, 0 and round again. PustiPadanje reacts to 3 with a fall, so in a
  // series from zero the third tap knocks the pet over and the fourth is ordinary again.
  brojUdaracaGlava = brojUdaracaGlava + 1 > 3 ? 0 : brojUdaracaGlava + 1;
  CancelInvoke("PustiPadanje");
  // Taps closer together than this delay replace each other's reaction but are all counted. Each
  // accepted tap also starts the 15 seconds of VratiBrojUdarca anew.
  Invoke("PustiPadanje", 0.01);
  CancelInvoke("VratiBrojUdarca");
  Invoke("VratiBrojUdarca", 15);
}

void KontrolaAnimacija::PustiPadanje() {
  if (brojUdaracaGlava > 2)
    PadanjePesleUdaracaUGlavu();
  else
    ObicnaReakcijaGlave();
}

void KontrolaAnimacija::ObicnaReakcijaGlave() {
  // Records 30 and 36 take turns. glava2 belongs to the ordinary reaction, while glava alternates
  // the falls 31 and 32, so neither disturbs the other's order.
  if (glava2 == 1) {
    glava2 = 0;
    PustiAnimacijuBre(36);
    ZvukPosle(Izvuci() < 50 ? 78 : 79, 0.2f);
  } else {
    glava2 = 1;
    PustiAnimacijuBre(30);
    int d = Izvuci();
    ZvukPosle(d < 25 ? 68 : d < 50 ? 69 : d < 75 ? 70 : 71, 0.1f);
  }
}

void KontrolaAnimacija::PadanjePesleUdaracaUGlavu() {
  StopCekaj();
  SlusanjeIskljuci();
  if (glava == 1) {
    glava = 0;
    PustiAnimacijuBre(32);
    int d = Izvuci();
    ZvukPosle(d <= 32 ? 74 : d < 66 ? 75 : 76, 0.1f);
  } else {
    glava = 1;
    PustiAnimacijuBre(31);
    ZvukPosle(Izvuci() < 50 ? 72 : 73, 0.2f);
  }
}

void KontrolaAnimacija::SamoUdaracUGlavu() {
  StopirajKorutineZaAnimacije();
  UgasiSlushanje();
  ResetujIdleBrojace();
  // Same reaction as an ordinary head tap, but brojUdaracaGlava is not raised, so it never leads
  // to a fall.
  if (Konstante::zabranaKlika) return;
  ObicnaReakcijaGlave();
}

void KontrolaAnimacija::KlikNaStomak() {
  // Asked before anything else, unlike for the head: a blocked tap leaves the idle counters as
  // they were.
  if (Konstante::zabranaKlika) return;
  StopirajKorutineZaAnimacije();
  ResetujIdleBrojace();
  StopCekaj();
  if (Izvuci() < 50) {
    PustiAnimacijuBre(33);
    ZvukPosle(Izvuci() < 50 ? 95 : 96, 0.1f);
  } else {
    PustiAnimacijuBre(34);
    ZvukPosle(Izvuci() < 50 ? 97 : 98, 0.1f);
  }
}

void KontrolaAnimacija::LevaNoga() {
  // The leg, arm and barking reactions do not ask zabranaKlika; a caller that must respect the
  // block has to test it.
  ResetujIdleBrojace();
  StopCekaj();
  PustiAnimacijuBre(35);
  ZvukPosle(77, 0.1f);
}

void KontrolaAnimacija::DesnaNoga() {
  ResetujIdleBrojace();
  StopCekaj();
  PustiAnimacijuBre(36);
  ZvukPosle(Izvuci() < 50 ? 78 : 79, 0.2f);
}

void KontrolaAnimacija::LevaRuka() {
  ResetujIdleBrojace();
  StopCekaj();
  if (Izvuci() < 50) {
    PustiAnimacijuBre(37);
    ZvukPosle(80, 0.1f);
  } else {
    PustiAnimacijuBre(38);
    int d = Izvuci();
    ZvukPosle(d <= 32 ? 81 : d < 66 ? 82 : 83, 0.1f);
  }
}

void KontrolaAnimacija::DesnaRuka() { LevaRuka(); }

void KontrolaAnimacija::Lajanje() {
  ResetujIdleBrojace();
  StopCekaj();
  PustiAnimacijuBre(45);
}

void KontrolaAnimacija::OtkaziMazenjeEx() {
  // The longer petting waits first in a routine and then in an invoke that the routine sets, so
  // both have to be cancelled.
  CancelInvoke("PustiMazenjeEx1");
  StopRoutine("MazenjeExtended1");
}

void KontrolaAnimacija::PoceoMazenje() {
  vremeMazenje = float(time().time());
  StopirajKorutineZaAnimacije();
  StopCekaj();
  PustiAnimacijuBre(41);
  KontrolaZvuka* z = pustiZvuk ? pustiZvuk : KontrolaZvuka::kontrolaZvuka;
  if (z) {
    // The four loops are 84 to 87. All are stopped before one starts, so two never overlap, and
    // the index moves on below: 84, 85, 86, 87, then 84 again.
    for (int i = 0; i < 4; ++i) z->ZaustaviJedanZvuk(kZvukMazenja + i);
    z->PustiLoop(kZvukMazenja + trenutniZvukMazenja);
  }
  trenutniZvukMazenja = trenutniZvukMazenja == 3 ? 0 : trenutniZvukMazenja + 1;
}

void KontrolaAnimacija::PrijaviMazenje() {
  MisijeGlavnaKontrola* m = MisijeGlavnaKontrola::kontrolaMisija;
  if (!m) return;
  const float d = float(time().time()) - vremeMazenje;
  using M = MisijeGlavnaKontrola;
  // Both limits are exclusive and measured from PoceoMazenje. Petting for 7 seconds reports the
  // 5-second mission but not the 10-second one; the two counting missions get their one in either
  // case.
  if (d > 10) m->IspunjenZadatak(M::Mission6_Cuddle_with_your_pet_for_10_seconds, 1, 0);
  if (d > 5) m->IspunjenZadatak(M::Mission23_Cuddle_your_pet_for_5_seconds, 1, 0);
  m->IspunjenZadatak(M::Mission57_Pet_your_little_monster_5_times_today, 1, 0);
  m->IspunjenZadatak(M::Mission68_Cuddle_your_pet_10_times_today, 1, 0);
}

void KontrolaAnimacija::PrekinuoMazenje() {
  if (KontrolaZvuka* z = pustiZvuk ? pustiZvuk : KontrolaZvuka::kontrolaZvuka) z->ZaustaviSveZvuke();
  StopCekaj();
  UgasiSlushanje();
  OtkaziMazenjeEx();
  ResetujIdleBrojace();
  // UpaliSlusanje refuses this tag, so the idle step right after petting does not open the
  // microphone.
  PustiIdle("PrekinuoMazenje");
  PrijaviMazenje();
}

void KontrolaAnimacija::ZavrshioMazenjePosle8sek() {
  Log::Debug("ZavrshioMazenjePosle8sek");
  StopCekaj();
  OtkaziMazenjeEx();
  ResetujIdleBrojace();
  PustiAnimacijuBre(43);
  int d = Izvuci();
  ZvukPosle(d <= 32 ? 89 : d < 66 ? 90 : 91, 0.1f);
  PrijaviMazenje();
}

void KontrolaAnimacija::PrekinuoMazenjeLevelUp() {
  StopCekaj();
  UgasiSlushanje();
  OtkaziMazenjeEx();
  // Ends petting without an idle step and without a mission report, unlike PrekinuoMazenje; what
  // plays next is up to the caller.
  ResetujIdleBrojace();
}

void KontrolaAnimacija::PustiMazenjeEx1() {
  CancelInvoke("PustiMazenjeEx1");
  PustiAnimacijuBre(42);
}

void KontrolaAnimacija::MazenjeExtended1() { StartRoutine("MazenjeExtended1", MazenjeExtended1Korutina()); }

Routine KontrolaAnimacija::MazenjeExtended1Korutina() {
  co_await Wait(2.67);
  PustiAnimacijuBre(41);
  CancelInvoke("PustiMazenjeEx1");
  // Record 41 comes back 2.67 seconds after the start and record 42 follows 3.1 seconds later, at
  // about 5.77 seconds, unless OtkaziMazenjeEx comes first.
  Invoke("PustiMazenjeEx1", 3.1);
}

// Writes straight to the animator: the current record, its effects, its sound and the click block
// stay as they are.
void KontrolaAnimacija::PustiAnimZaPracenjePrstom(int vrednost) { PostaviAnimator(vrednost); }

void KontrolaAnimacija::PratiPrstVod(float v) {
  if (avatarAnimator) avatarAnimator->SetFloat("PozicijaGlaveVodoravno", v);
}

void KontrolaAnimacija::PratiPrstUsp(float v) {
  if (avatarAnimator) avatarAnimator->SetFloat("PozicijaGlaveUspravno", v);
}

}  // namespace bamboo
