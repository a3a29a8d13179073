/*
 * Keeps the coin and diamond balances in Konstante in step with KeyStore, while the shown numbers
 * follow separately. Awake loads the balances and Start copies them to the display, so the
 * counters begin without rolling. After that, credits and spends touch only the balance and the
 * store, and Update notices the difference and rolls the texts towards it. Each change must be
 * stored at once, because returning from a pause reloads the balances from the store.
 */
#include "core/state/CoinsKontroler.h"

#include <algorithm>
#include <cstdint>

#include "core/state/KeyStore.h"
#include "core/state/Konstante.h"
#include "engine/kernel/ComponentRegistry.h"
#include "engine/kernel/Engine.h"
#include "engine/kernel/Log.h"
#include "engine/render/Text.h"

namespace bamboo {

BAMBOO_REGISTER_COMPONENT(CoinsKontroler);

// Sums in 64 bits, so a large credit caps instead of wrapping into a negative balance; a balance
// that came in below 0 is brought back to it rather than staying negative.
int CoinsKontroler::Credit(int balance, int amount) {
  // Near the cap, 99,999,990 + 50 gives 99,999,999; a negative amount larger than the balance
  // gives 0.
  const int64_t sum = int64_t(std::max(balance, 0)) + amount;
  return sum > kMaksimum ? kMaksimum : sum < 0 ? 0 : int(sum);
}

// The starting amounts apply only when the key is missing. An out-of-range value is corrected in
// the result alone; the stored one stays until the next SetInt.
int CoinsKontroler::StoredBalance(bool koini) {
  return koini ? KeyStore::GetIntInRange("brojKoina", kPocetniKoini, 0, kMaksimum)
               : KeyStore::GetIntInRange("brojDijamanata", kPocetniDijamanti, 0, kMaksimum);
}

namespace {

// A spend that the caller's check let through but the balance cannot cover takes it to 0.
int Debit(int balance, int amount) {
  // A negative amount makes the rest larger than the balance, so the upper bound is applied here
  // as well.
  const int64_t rest = int64_t(balance) - amount;
  return rest < 0 ? 0 : rest > CoinsKontroler::kMaksimum ? CoinsKontroler::kMaksimum : int(rest);
}

constexpr const char* kNemaTekstaKoini = "Nije prevucen neki tekst koini";
constexpr const char* kNemaTekstaDijamanti = "Nije prevucen neki tekst dijamnti";

// Serves TextMesh and Text alike, since it needs nothing but a `text` member. A null logTekstova
// skips empty entries silently, which keeps the frequent writes from Update out of the log.
template <class T>
void Napisi(const std::vector<T*>& tekstovi, const std::string& broj, const char* logTekstova) {
  for (T* t : tekstovi) {
    if (t) t->text = broj;
    else if (logTekstova) Log::Info(logTekstova);
  }
}
}  // namespace

void CoinsKontroler::UcitajIzMemorije() {
  Konstante::brojKoina = StoredBalance(true);
  Konstante::brojDijamanata = StoredBalance(false);
}

void CoinsKontroler::PrikaziOdmah() {
  trenutnoPrikazanBrojKoina = Konstante::brojKoina;
  trenutnoPrikazanBrojDijamanta = Konstante::brojDijamanata;
}

void CoinsKontroler::NapisiKoine(bool loguj) {
  const std::string broj = TekstKoina();
  Napisi(coinsTexts, broj, loguj ? kNemaTekstaKoini : nullptr);
  Napisi(coinsUITexts, broj, loguj ? kNemaTekstaKoini : nullptr);
}

void CoinsKontroler::NapisiDijamante(bool loguj, const char* logTekstova) {
  const std::string broj = TekstDijamanata();
  Napisi(diamantsTexts, broj, loguj ? logTekstova : nullptr);
  Napisi(diamantsUITexts, broj, loguj ? kNemaTekstaDijamanti : nullptr);
}

void CoinsKontroler::Awake() { UcitajIzMemorije(); }

void CoinsKontroler::Start() {
  PrikaziOdmah();
  NapisiKoine(true);
  NapisiDijamante(true, kNemaTekstaDijamanti);
  // From here on a resume may reload the wallet; OnApplicationPause ignores any that comes before
  // Start has run.
  pauza = true;
}

int CoinsKontroler::KorakPrikaza(int prikazan, int stvaran) {
  if (prikazan < stvaran) {
    const int64_t razlika = int64_t(stvaran) - prikazan;
    // Each step is smaller than the gap that selects it, so the counter cannot overshoot. From 0
    // to 2500 it takes five steps of 400, which leave a gap of 500, then tens down to 100, fives
    // down to 10, and ones.
    return prikazan + (razlika > 500 ? 400 : razlika > 100 ? 10 : razlika > 10 ? 5 : 1);
  }
  if (stvaran < prikazan) {
    const int64_t razlika = int64_t(prikazan) - stvaran;
    // Large drops roll more slowly than large gains: a gap of 2500 needs 40 steps of 50 to shrink
    // to 500, and from there the steps match the rising ones.
    return prikazan - (razlika > 500 ? 50 : razlika > 100 ? 10 : razlika > 10 ? 5 : 1);
  }
  return prikazan;
}

void CoinsKontroler::Update() {
  const float sada = float(time().time());
  // Each counter has its own timestamp and makes at most one step per call, so a long frame is not
  // caught up with several steps.
  if (trenutnoPrikazanBrojKoina != Konstante::brojKoina && sada - korakKoini > kKorak) {
    korakKoini = sada;
    trenutnoPrikazanBrojKoina = KorakPrikaza(trenutnoPrikazanBrojKoina, Konstante::brojKoina);
    NapisiKoine(false);
  }
  if (trenutnoPrikazanBrojDijamanta != Konstante::brojDijamanata && sada - korakDijamanti > kKorak) {
    korakDijamanti = sada;
    trenutnoPrikazanBrojDijamanta = KorakPrikaza(trenutnoPrikazanBrojDijamanta, Konstante::brojDijamanata);
    NapisiDijamante(false, nullptr);
  }
}

// Writes both balances again without a Save, unlike the credits, which flush themselves.
void CoinsKontroler::OnDisable() {
  KeyStore::SetInt("brojKoina", Konstante::brojKoina);
  KeyStore::SetInt("brojDijamanata", Konstante::brojDijamanata);
}

void CoinsKontroler::OnApplicationPause(bool paused) {
  if (paused || !pauza) return;
  // A mini-game or the host may have changed the stored amounts meanwhile.
  UcitajIzMemorije();
  // The shown numbers jump to the reloaded balances, so a change made during the pause is not
  // rolled.
  PrikaziOdmah();
  NapisiKoine(true);
  NapisiDijamante(true, "Nije prevucen neki tekst dijamanti");
}

void CoinsKontroler::PovecajBrojKoina(int noCoins) {
  Konstante::brojKoina = Credit(Konstante::brojKoina, noCoins);
  KeyStore::SetInt("brojKoina", Konstante::brojKoina);
  KeyStore::Save();
}

void CoinsKontroler::PovecajBrojDijamanata(int noDiamants) {
  Konstante::brojDijamanata = Credit(Konstante::brojDijamanata, noDiamants);
  KeyStore::SetInt("brojDijamanata", Konstante::brojDijamanata);
  KeyStore::Save();
}

bool CoinsKontroler::ProveriDaLiImaDovoljnoKoinaIKupi(int broj) {
  // A balance equal to the price is enough and ends at 0.
  if (Konstante::brojKoina < broj) return false;
  Konstante::brojKoina = Debit(Konstante::brojKoina, broj);
  KeyStore::SetInt("brojKoina", Konstante::brojKoina);
  return true;
}

bool CoinsKontroler::ProveriDaLiImaDovoljnoDijamanataIKupi(int broj) {
  if (Konstante::brojDijamanata < broj) return false;
  Konstante::brojDijamanata = Debit(Konstante::brojDijamanata, broj);
  KeyStore::SetInt("brojDijamanata", Konstante::brojDijamanata);
  return true;
}

void CoinsKontroler::SmanjiBrojKoina(int broj) {
  // No check comes first: taking 50 from a balance of 30 leaves 0, and the caller is not told of
  // the missing 20.
  Konstante::brojKoina = Debit(Konstante::brojKoina, broj);
  KeyStore::SetInt("brojKoina", Konstante::brojKoina);
  KeyStore::Save();
}

void CoinsKontroler::SmanjiBrojDijamanata(int broj) {
  Konstante::brojDijamanata = Debit(Konstante::brojDijamanata, broj);
  KeyStore::SetInt("brojDijamanata", Konstante::brojDijamanata);
  KeyStore::Save();
}

}  // namespace bamboo
