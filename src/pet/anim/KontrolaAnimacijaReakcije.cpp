// The care reactions of KontrolaAnimacija: what the pet does when a room or a screen tells it that
// something happened to it. Sound numbers are those of the house sound table; "a/b/c" sounds are
// picked by one draw of 0 to 99.
#include <nlohmann/json.hpp>

#include "core/flow/KontrolaProtokaKrozEkrane.h"
#include "core/sound/KontrolaZvuka.h"
#include "core/state/KeyStore.h"
#include "core/state/Konstante.h"
#include "economy/MisijeGlavnaKontrola.h"
#include "engine/anim/Animator.h"
#include "engine/kernel/Engine.h"
#include "engine/kernel/Log.h"
#include "pet/anim/BalonPinjata.h"
#include "pet/anim/KontrolaAnimacija.h"

namespace bamboo {

namespace {
// Records of the care reactions.
constexpr int kJede = 14, kPosleJela = 16, kOdbija = 44;
// kNuzdaC2 is played before kNuzdaC1, see Piski3Korutina.
constexpr int kNuzdaA = 17, kNuzdaB = 18, kNuzdaC1 = 66, kNuzdaC2 = 67, kOlaksanje = 19;
constexpr int kSapun = 20, kTus = 21, kCist = 22;
// kDugiSan and kPrekinutSan are passing steps that lead back to kSpava. kOdmoran and kNeispavan
// are the two wake-up records, and they end the cycle.
constexpr int kZaspi = 25, kSpava = 26, kPrekinutSan = 27, kOdmoran = 28, kNeispavan = 29, kDugiSan = 53;
constexpr int kDressUpIdle = 46, kStajlingOkret = 47, kStajlingDivljenje = 48, kDekoracija = 50, kOutfit = 51,
              kNokti = 58;
constexpr int kKolacic = 52, kSvecice = 54, kPoklon = 55, kSlusa = 56, kPrica = 57;
constexpr int kMehurici = 59, kIstina = 60, kSmesni = 61;
constexpr int kUstaDodir = 71, kPranjePocinje = 72, kZubiCisti = 73, kNamig = 74, kDesnoOko = 75, kLevoOko = 76;
// Sleep loop sounds: the snore pauses during an extended-sleep step.
constexpr int kHrkanje = 64, kNocniZvuk = 197;
// The sleep cycle's timings.
constexpr double kDoSna = 2.8666, kSanPeriod = 10, kDugiSanTraje = 5.0, kPrekinutSanTraje = 2.66;
// The two times add up: kPinjataPuca counts from the start of the funny record, which itself
// starts kFunnyKasnjenje after the potion, so the balloon bursts 6.3 + 6.4 = 12.7 s after the
// drink.
constexpr double kFunnyKasnjenje = 6.3, kPinjataPuca = 6.4;
}  // namespace

// ---------------------------------------------------------------- shared steps

KontrolaZvuka* KontrolaAnimacija::Zvuk() const { return pustiZvuk ? pustiZvuk : KontrolaZvuka::kontrolaZvuka; }

// Common start of most reactions. Callers queue their sounds after this call. A method that calls
// PustiAnimacijuBre directly has to run StopCekaj, and where wanted the counter reset, by itself.
void KontrolaAnimacija::WZ(int zapis) {
  StopCekaj();
  ResetujIdleBrojace();
  PustiAnimacijuBre(zapis);
}

// The caller passes the first of two neighbouring sound numbers: Polovina(59, ...) gives 59 for a
// draw of 0 to 49 and 60 for 50 to 99.
void KontrolaAnimacija::Polovina(int zvuk, float sekunde) { ZvukPosle(Izvuci() < 50 ? zvuk : zvuk + 1, sekunde); }

// Expects three sounds in a row. The draw is kept in d because both comparisons must judge the
// same number; drawing again for the second one would skew the shares. Trecina(92, ...) gives 92
// for 0 to 32, 93 for 33 to 65 and 94 for 66 to 99.
void KontrolaAnimacija::Trecina(int zvuk, float sekunde) {
  const int d = Izvuci();
  ZvukPosle(d <= 32 ? zvuk : d < 66 ? zvuk + 1 : zvuk + 2, sekunde);
}

// Expects four sounds in a row, 25 draws each: Cetvrtina(43, ...) with a draw of 74 gives 45, with
// 75 it gives 46.
void KontrolaAnimacija::Cetvrtina(int zvuk, float sekunde) {
  const int d = Izvuci();
  ZvukPosle(d < 25 ? zvuk : d < 50 ? zvuk + 1 : d < 75 ? zvuk + 2 : zvuk + 3, sekunde);
}

// ---------------------------------------------------------------- eating

void KontrolaAnimacija::PodigaoHranu() {
  PodesiTanjire(0);
  if (KontrolaZvuka* z = Zvuk()) z->ZaustaviSveZvuke();
}

void KontrolaAnimacija::KadNeZeliNestoDaRadi() {
  WZ(kOdbija);
  Trecina(92, 0.1f);
}

// The idle counters are not reset here but by the WZ of the follow-up. Stopping the routine before
// starting it means that a second bite restarts the wait, so a row of quick bites ends in one
// after-meal reaction. Both sounds share the same delay and are heard together.
void KontrolaAnimacija::JedeKrace() {
  StopCekaj();
  PustiAnimacijuBre(kJede);
  ZvukPosle(42, 0.2f);
  ZvukPosle(148, 0.2f);
  StopRoutine("RekacijeNakonJela");
  StartRoutine("RekacijeNakonJela", RekacijeNakonJela(duzina_animacije));
}

// The length comes in by value, so a change of duzina_animacije during the wait does not move the
// reaction.
Routine KontrolaAnimacija::RekacijeNakonJela(float duzina) {
  co_await Wait(duzina);
  WZ(kPosleJela);
  Cetvrtina(43, 0.2f);
}

void KontrolaAnimacija::PrekinuoHranu() {
  ResetujIdleBrojace();
  StopCekaj();
  PustiIdle("PrekinuoHranu");
}

// ---------------------------------------------------------------- toilet

void KontrolaAnimacija::Piski1() {
  WZ(kNuzdaA);
  // All delays are counted from this call, not from the sound before.
  ZvukPosle(50, 0.6f);
  ZvukPosle(161, 2.3f);
  ZvukPosle(155, 3);
  ZvukPosle(154, 5.5f);
  ZvukPosle(162, 7.3f);
}

void KontrolaAnimacija::Piski2() {
  WZ(kNuzdaB);
  ZvukPosle(51, 0.3f);
  ZvukPosle(155, 2);
  ZvukPosle(152, 3.4f);
  ZvukPosle(154, 4.5f);
  StartRoutine("Piski2Korutina", Piski2Korutina());
}

// Record 18 (the newspaper) three times; its effects outlive the records, so the routine ends them.
Routine KontrolaAnimacija::Piski2Korutina() {
  // Piski2 has already played the record once at 0 s. It is played again at 2 s and at about 5.89
  // s, and the effects are cancelled at about 7.89 s.
  co_await Wait(2);
  PustiAnimacijuBre(kNuzdaB);
  co_await Wait(3.8866668);
  PustiAnimacijuBre(kNuzdaB);
  co_await Wait(2);
  OtkaziSpecEfekteZaAnim(kNuzdaB);
}

void KontrolaAnimacija::Piski3() {
  ResetujIdleBrojace();
  StopCekaj();
  StartRoutine("Piski3Korutina", Piski3Korutina());
}

Routine KontrolaAnimacija::Piski3Korutina() {
  co_await Wait(5.1);
  PustiAnimacijuBre(kNuzdaC2);
  Cetvrtina(135, 0.1f);
  co_await Wait(3.3);
  PustiAnimacijuBre(kNuzdaC1);
  Trecina(132, 0.1f);
  co_await Wait(5.1);
  OtkaziSpecEfekteZaAnim(kNuzdaB);
}

void KontrolaAnimacija::KadSeIspiski() {
  WZ(kOlaksanje);
  ZvukPosle(153, 0.2f);
}

// ---------------------------------------------------------------- washing

void KontrolaAnimacija::TrljaSapunom() {
  UgasiSlushanje();
  WZ(kSapun);
}

void KontrolaAnimacija::TusiraSe() {
  UgasiSlushanje();
  WZ(kTus);
}

void KontrolaAnimacija::KadSeOkupa() {
  WZ(kCist);
  ZvukPosle(159, 0.4f);
  Trecina(55, 0.25f);
}

void KontrolaAnimacija::PrekinuoTusiranjeIliSapunjanje() { WZ(0); }

// ---------------------------------------------------------------- sleep

void KontrolaAnimacija::PripremaSpavanja() {
  WZ(kZaspi);
  Polovina(59, 0.2f);
  // Only one fall into sleep may be pending. A repeated call starts the 2.8666 s again.
  StopRoutine("maziMedveda");
  StartRoutine("maziMedveda", MaziMedveda());
}

Routine KontrolaAnimacija::MaziMedveda() {
  co_await Wait(kDoSna);
  StopCekaj();
  SpavaLoop();
}

// Hub of the sleep cycle, reached from MaziMedveda after falling asleep and from NastaviDaSpavas
// after an extended or interrupted step. The old repeat is cancelled first, so the next extended
// step comes 10 s after this entry. As that step lasts 5 s and then returns here, an undisturbed
// cycle takes 15 s; with the old repeat left running, the next step would come 5 s after the
// return.
void KontrolaAnimacija::SpavaLoop() {
  WZ(kSpava);
  if (KontrolaZvuka* z = Zvuk()) {
    // The snore has to be started on every entry because SpavanjeExtended stops it. The night
    // sound is not stopped by that step.
    z->PustiLoop(kHrkanje);
    z->PustiLoop(kNocniZvuk);
  }
  CancelInvoke("SpavanjeExtended");
  InvokeRepeating("SpavanjeExtended", kSanPeriod, kSanPeriod);
}

// Runs from the repeat set in SpavaLoop. It silences the snore alone, plays one of sounds 107 to
// 109 and leaves the way back to NastaviDaSpavas.
void KontrolaAnimacija::SpavanjeExtended() {
  WZ(kDugiSan);
  if (KontrolaZvuka* z = Zvuk()) z->ZaustaviJedanZvuk(kHrkanje);
  Trecina(107, 0.1f);
  StopRoutine("NastaviDaSpavas");
  StartRoutine("NastaviDaSpavas", NastaviDaSpavas(float(kDugiSanTraje)));
}

// Shared way back into the loop: 5 s after an extended step, 2.66 s after an interruption. Both
// callers stop the routine by this name first, so the later event replaces the earlier wait and
// SpavaLoop is entered once.
Routine KontrolaAnimacija::NastaviDaSpavas(float duzina) {
  Log::Debug("NastaviDaSpavas1");
  co_await Wait(duzina);
  Log::Debug("NastaviDaSpavas2");
  SpavaLoop();
}

void KontrolaAnimacija::PrekidSpavanja() {
  StopCekaj();
  PustiAnimacijuBre(kPrekinutSan);
  StopRoutine("NastaviDaSpavas");
  StartRoutine("NastaviDaSpavas", NastaviDaSpavas(float(kPrekinutSanTraje)));
  // Without this the extended step could fire during the interruption: disturbed 9 s into the
  // loop, the pet would switch to kDugiSan at 10 s, before the 2.66 s are over. SpavaLoop sets the
  // repeat again.
  CancelInvoke("SpavanjeExtended");
}

// Both wake-ups end every step of the sleep cycle, the fall into sleep included: a pet woken in
// its first seconds must not drop back into the sleep loop with its snore.
void KontrolaAnimacija::BudjenjeIzSna(int zapis) {
  StopCekaj();
  ResetujIdleBrojace();
  // Ends both loops started by SpavaLoop. It comes before the wake-up sound (65 to 67) is queued,
  // so that sound is not among those stopped.
  if (KontrolaZvuka* z = Zvuk()) z->ZaustaviSveZvuke();
  PustiAnimacijuBre(zapis);
  Trecina(65, 0.1f);
  CancelInvoke("SpavanjeExtended");
  StopRoutine("NastaviDaSpavas");
  StopRoutine("maziMedveda");
}

void KontrolaAnimacija::NaspavaoSe() { BudjenjeIzSna(kOdmoran); }

void KontrolaAnimacija::NijeSeNaspavao() { BudjenjeIzSna(kNeispavan); }

// Clears the same three pending steps as BudjenjeIzSna but changes neither record nor sound, and
// does nothing when there is no game object.
void KontrolaAnimacija::StopirajKoritinuKodPrekidaSpavanja() {
  if (!gameObject()) return;
  StopRoutine("NastaviDaSpavas");
  StopRoutine("maziMedveda");
  CancelInvoke("SpavanjeExtended");
}

// ---------------------------------------------------------------- dress-up, styling, room entry

void KontrolaAnimacija::MenjaStajling() {
  // One draw decides both the record and its second sound, so the two always match: 50 to 99 gives
  // kStajlingOkret with 168 after 1 s, 0 to 49 gives kStajlingDivljenje with 170 after 2 s.
  const bool okret = Izvuci() >= 50;
  if (!okret) Log::Debug("pusta 48");
  WZ(okret ? kStajlingOkret : kStajlingDivljenje);
  ZvukPosle(169, 0.1f);
  if (okret)
    ZvukPosle(168, 1);
  else
    ZvukPosle(170, 2);
}

void KontrolaAnimacija::PustiIdleDressUp() {
  OtkaziMazenjeEx();
  WZ(kDressUpIdle);
}

void KontrolaAnimacija::PromenioOutFit() {
  StopCekaj();
  StopRoutine("PustiIdleDressUp");
  WZ(kOutfit);
  ZvukPosle(158, 0.1f);
}

void KontrolaAnimacija::PromenioDekorSobe() {
  WZ(kDekoracija);
  // Uneven shares and numbers that are not in a row, so Trecina does not fit: 0 to 24 gives 102,
  // 25 to 74 gives 103, 75 to 99 gives 99.
  const int d = Izvuci();
  ZvukPosle(d < 25 ? 102 : d < 75 ? 103 : 99, 0.2f);
}

void KontrolaAnimacija::PromenioManikir() {
  WZ(kNokti);
  ZvukPosle(102, 0.2f);
}

// Same record and sounds as ViseSvecica, but the flame objects are not lit and no gift follows.
void KontrolaAnimacija::PosleLevelUpAnim() {
  Log::Debug("PosleLevelUpAnim");
  WZ(kSvecice);
  ZvukPosle(110, 0.1f);
  ZvukPosle(160, 0.6f);
}

// ---------------------------------------------------------------- level-up and candles

// No record: the level-up screen shows itself over the pet. Listening stays blocked until the
// next idle decision.
void KontrolaAnimacija::LevelUpAnimacija() {
  ResetujIdleBrojace();
  blokirajSlusanje = true;
  StopCekaj();
  Trecina(122, 0.1f);
  ZvukPosle(140, 1.6f);
}

// Body of both candle reactions. Counted from the call, the flames light at 7.34 s and start going
// out at 9.34 s; with poklon set, the gift record replaces kSvecice at 11.15 s. These times are
// tied to the record, so a change to its clip needs new waits.
void KontrolaAnimacija::ViseSvecica(bool poklon) {
  StopRoutine("UpaliSvecice");
  StartRoutine("UpaliSvecice", UpaliSvecice());
  WZ(kSvecice);
  ZvukPosle(110, 0.1f);
  ZvukPosle(160, 0.6f);
  if (poklon) {
    StopRoutine("DuvaSvecicePoklon");
    StartRoutine("DuvaSvecicePoklon", DuvaSvecicePoklon());
  }
}

void KontrolaAnimacija::SamoDuvaSvecice() { ViseSvecica(false); }

void KontrolaAnimacija::DuvaSveciceIRaste() { ViseSvecica(true); }

Routine KontrolaAnimacija::UpaliSvecice() {
  co_await Wait(7.34);
  for (GameObject* v : vatreSvecice)
    if (v) v->SetActive(true);
  co_await Wait(2);
  // The flames go out one by one in list order. The wait stands outside the null test, so an empty
  // slot still takes its 0.07 s.
  for (GameObject* v : vatreSvecice) {
    if (v) v->SetActive(false);
    co_await Wait(0.07);
  }
}

Routine KontrolaAnimacija::DuvaSvecicePoklon() {
  co_await Wait(11.15);
  StopCekaj();
  PustiAnimacijuBre(kPoklon);
  ResetujIdleBrojace();
}

// ---------------------------------------------------------------- potions

void KontrolaAnimacija::PopioPotionBubble() {
  WZ(kMehurici);
  // The calls are not in order of time: the drawn sound (118 to 120) comes at 2.2 s, before 163 at
  // 3.5 s.
  ZvukPosle(169, 0.1f);
  ZvukPosle(163, 3.5f);
  Trecina(118, 2.2f);
}

void KontrolaAnimacija::PopioPotionTruth() { WZ(kIstina); }

void KontrolaAnimacija::PopioFunnyPotion() {
  WZ(kSmesni);
  Polovina(118, 0.2f);
  // A second potion within the wait starts it again, and only one funny record is played and
  // counted.
  StopRoutine("FunnyPotion");
  StartRoutine("FunnyPotion", FunnyPotion());
}

Routine KontrolaAnimacija::FunnyPotion() {
  co_await Wait(kFunnyKasnjenje);
  // The key holds the record to play next, not the last one played; with no key the cycle starts
  // at kFunnyPrvi.
  int k = KeyStore::GetInt(kFunnyRandomAnim, kFunnyPrvi);
  // A stored value from an older save or another device may lie outside the cycle.
  if (k < kFunnyPrvi || k > kFunnyPoslednji) {
    Log::Warning(Log::Cat("FunnyRandomAnim ", k, " is not a funny record; the cycle starts again"));
    k = kFunnyPrvi;
  }
  // The bat is a routine of its own that plays its record near the end, so the record is not
  // started here.
  if (k == kFunnySlepiMis) {
    StopRoutine("SlepiMis");
    StartRoutine("SlepiMis", SlepiMisKorutina());
  } else {
    PustiAnimacijuBre(k);
    if (k == kFunnyPrvi) {
      CancelInvoke("Pinjata");
      Invoke("Pinjata", kPinjataPuca);
    }
  }
  // Stored only after the choice, so a routine stopped during its wait does not use up a record.
  // After kFunnyPoslednji the cycle wraps to kFunnyPrvi.
  KeyStore::SetInt(kFunnyRandomAnim, k == kFunnyPoslednji ? kFunnyPrvi : k + 1);
}

void KontrolaAnimacija::Pinjata() {
  // An unset pinjata and an object without the balloon component both end in the warning.
  if (BalonPinjata* b = pinjata ? pinjata->GetComponent<BalonPinjata>() : nullptr)
    b->Pukni();
  else
    Log::Warning("KontrolaAnimacija: no pinata balloon to burst");
}

// The pet turns into a bat in a puff and back; taps stay blocked until record 64 frees them.
Routine KontrolaAnimacija::SlepiMisKorutina() {
  // Times from the start: puff on and pet hidden at 0 s, bat shown at 0.6, puff off at 1.4, bat
  // hidden and puff on again at 4.2, pet back at 4.7, puff off at 5.6. The puff is on at each swap
  // and covers it. Objects that are not set are skipped.
  auto pokazi = [](GameObject* o, bool da) {
    if (o) o->SetActive(da);
  };
  Konstante::zabranaKlika = true;
  pokazi(modelQuillon, false);
  pokazi(efekatMis, true);
  co_await Wait(0.6);
  pokazi(slepiMis, true);
  co_await Wait(0.8);
  pokazi(efekatMis, false);
  co_await Wait(2.8);
  pokazi(slepiMis, false);
  pokazi(efekatMis, true);
  co_await Wait(0.5);
  pokazi(modelQuillon, true);
  // Played only once the model is active again, so the record is seen from its start.
  PustiAnimacijuBre(kFunnySlepiMis);
  co_await Wait(0.9);
  pokazi(efekatMis, false);
}

// ---------------------------------------------------------------- fortune cookie and talk-back

void KontrolaAnimacija::DovovadAzaredAnim() {
  WZ(kKolacic);
  StopRoutine("PosleDovovadAzaredAnim");
  StartRoutine("PosleDovovadAzaredAnim", PosleDovovadAzaredAnim());
}

// The wait is read after the first 0.1 s, once the cookie's state has reported its clip length.
Routine KontrolaAnimacija::PosleDovovadAzaredAnim() {
  co_await Wait(0.1);
  PaliGasiDelove(true);
  co_await Wait(duzina_animacije);
  // Uses the bound flow controller, or else finds it by name and sends it the same call as a
  // message. If neither is there, the share step is skipped, but the parts switched on above are
  // still switched off.
  if (kontrolaProtoka)
    kontrolaProtoka->UpaliShareSlikeDovovadAzared();
  else if (GameObject* hub = engine().Find(KontrolaProtokaKrozEkrane::kObjectName))
    hub->SendMessage("UpaliShareSlikeDovovadAzared");
  PaliGasiDelove(false);
}

void KontrolaAnimacija::PustiAnimSlusanje() { WZ(kSlusa); }

void KontrolaAnimacija::PustiAnimPricanje() {
  // One spoken answer counts 1 towards both missions. Without the missions controller the pet
  // still talks.
  if (MisijeGlavnaKontrola* m = MisijeGlavnaKontrola::kontrolaMisija) {
    using M = MisijeGlavnaKontrola;
    m->IspunjenZadatak(M::Mission9_Make_your_pet_repeat_what_you_say_10_times, 1, 0);
    m->IspunjenZadatak(M::Mission21_Make_your_pet_repeat_what_you_say_5_times, 1, 0);
  }
  WZ(kPrica);
}

// ---------------------------------------------------------------- teeth

void KontrolaAnimacija::PoceoPranjeZuba() {
  UgasiSlushanje();
  WZ(kPranjePocinje);
}

void KontrolaAnimacija::OpraoZube() {
  WZ(kZubiCisti);
  Trecina(143, 0.1f);
}

void KontrolaAnimacija::BrknuoUDesnoOko() {
  WZ(kDesnoOko);
  ZvukPosle(147, 0.1f);
}

void KontrolaAnimacija::BrknuoULevoOko() {
  WZ(kLevoOko);
  ZvukPosle(147, 0.1f);
}

void KontrolaAnimacija::PipanjeUsta() { WZ(kUstaDodir); }

void KontrolaAnimacija::Namigne() { WZ(kNamig); }

void KontrolaAnimacija::PodesiPomeranjeUstaVodoravno(float v) {
  // Moves the centre of the range: v of -0.5, 0 and 0.5 becomes 0, 0.5 and 1. The value is not
  // clamped here.
  if (avatarAnimator) avatarAnimator->SetFloat("PozicijaCetkice", v + 0.5f);
}

// Unlike WZ, leaves the idle counters as they are.
void KontrolaAnimacija::ExtendedPranjeZuba() {
  StopCekaj();
  PustiAnimacijuBre(56);
}

void KontrolaAnimacija::LevoOkoPranjeZuba() {
  StopCekaj();
  UgasiSlushanje();
  PustiAnimacijuBre(51);
  ResetujIdleBrojace();
}

void KontrolaAnimacija::DesnoOkoPranjeZuba() {
  StopCekaj();
  UgasiSlushanje();
  PustiAnimacijuBre(52);
  ResetujIdleBrojace();
}

void KontrolaAnimacija::UstaPranjeZuba() { WZ(53); }

void KontrolaAnimacija::ZavrsioPranje() {
  StopCekaj();
  PustiAnimacijuBre(54);
  StopRoutine("NamignePoslePranja");
  // Restarted on each call, so finishing twice gives one wink, one clip length after the last
  // call.
  StartRoutine("NamignePoslePranja", NamignePoslePranja(duzina_animacije));
}

Routine KontrolaAnimacija::NamignePoslePranja(float duzina) {
  co_await Wait(duzina);
  StopCekaj();
  PustiAnimacijuBre(55);
  if (KontrolaZvuka* z = Zvuk()) z->PustiZvuk(199);
  ResetujIdleBrojace();
}

// Changes no record and plays no sound; it only holds off the idle steps while the current
// brushing record goes on.
void KontrolaAnimacija::PereZube() {
  StopCekaj();
  ResetujIdleBrojace();
}

// ---------------------------------------------------------------- salon loops

void KontrolaAnimacija::FarbanjeLoop() { WZ(61); }
void KontrolaAnimacija::SisanjeLoop() { WZ(62); }
void KontrolaAnimacija::SapunSalonLoop() { WZ(63); }
void KontrolaAnimacija::IspiranjeSalonLoop() { WZ(64); }
void KontrolaAnimacija::SusenjeFenomLoop() { WZ(65); }

}  // namespace bamboo
