/*
 * Keeps the daily-gift calendar in KeyStore: the current day, the time of the last reward and a
 * collected mark for each day. ProveriDnevniZadatak measures the hours since that time and opens a
 * day, resets after a missed one or starts the clock on the first run. The gift screen then asks
 * for the day's cards, has PokupiNagradu pay them and calls PodesiSlajderKadZavrsisSaKartama at
 * the end. Opening a day leaves the clock alone, so an unclaimed day can be offered again within
 * its window.
 */
#include "economy/daily/KontrolaDnevnihNagrada.h"

#include "engine/render/Text.h"
#include "core/state/CoinsKontroler.h"
#include "core/state/KeyStore.h"
#include "core/state/Konstante.h"
#include "economy/daily/DialyRewardEkran.h"
#include "economy/daily/DugmeZadatak.h"
#include "engine/kernel/ComponentRegistry.h"
#include "engine/kernel/DateTime.h"
#include "engine/kernel/Engine.h"
#include "engine/kernel/Log.h"
#include "engine/kernel/Time.h"
#include "rooms/kitchen/ZalihaHrane.h"

namespace bamboo {

BAMBOO_REGISTER_COMPONENT(KontrolaDnevnihNagrada);

namespace {
constexpr const char* kOznaka = "sss";
// These are compared with whole hours: 48 h 59 min counts as 48 and still opens a day, and 49 h is
// the first that counts as missed.
constexpr int kNoviDanOd = 24, kNoviDanDo = 48, kPropustenDan = 49;
}  // namespace

void KontrolaDnevnihNagrada::Bind(FieldBinder& b) {
  b("dnevnaKontrola", dnevnaKontrola)("kuhinjaKontrola", kuhinjaKontrola)("kupatiloKontrola", kupatiloKontrola);
  b("spavacaKontrola", spavacaKontrola)("dressKontrola", dressKontrola)("kontrolaNovcica", kontrolaNovcica);
  b("kovcezi", kovcezi)("holderKarte", holderKarte)("slajder", slajder)("kojiDanUsao", kojiDanUsao);
  b("upaliDaily", upaliDaily)("dilayRewardEkran", dilayRewardEkran)("pauza", pauza);
  b("spisakNagrada", spisakNagradaFajl);
  // The path has to be bound by the line above before its file can be read, and the table is
  // filled only when the binder is reading.
  if (!spisakNagradaFajl.empty() && b.reading())
    b.BindResourceFile("spisakNagrada", spisakNagradaFajl, [this](FieldBinder& fb) { spisakNagrada.Bind(fb); });
}

// A finished month is no end: the check still runs, and the next day starts a new round.
void KontrolaDnevnihNagrada::OnApplicationPause(bool paused) {
  // Runs only on the return from a pause, and only with pauza set.
  if (paused || !pauza) return;
  ProveriDnevniZadatak();
}

void KontrolaDnevnihNagrada::PodesiDnevneNagrade() {
  Log::Debug("PodesiDnevneNagrade");
  ProveriDnevniZadatak();
}

int KontrolaDnevnihNagrada::SatiOdPoslednjeNagrade() const {
  const DateTime sada = time().Now();
  // A missing or unreadable time becomes the present, which gives 0 hours, so it can neither open
  // a day nor count as a missed one.
  const DateTime staro = DateTime::ParseBinaryString(KeyStore::GetString(kStaroVreme)).value_or(sada);
  return static_cast<int>((sada - staro).Ticks() / TimeSpan::kTicksPerHour);
}

// Days count from 0, so index 4 is the fifth day and maps to Day5. Default means that the day
// unlocks no items.
int KontrolaDnevnihNagrada::IzvorZaDan(int day) {
  switch (day) {
    case 4: return Konstante::Day5;
    case 9: return Konstante::Day10;
    case 14: return Konstante::Day15;
    case 19: return Konstante::Day20;
    case 24: return Konstante::Day25;
    case 29: return Konstante::Day30;
    default: return Konstante::Default;
  }
}

const NagradeFinalno::Nagrade* KontrolaDnevnihNagrada::Dan(int day) const {
  if (day < 0 || day >= BrojDana()) return nullptr;
  return &spisakNagrada.dani[size_t(day)];
}

// Clears the marks of days 0 and up but leaves the "-1" mark, which OtvoriNoviDan needs to step
// from -1 to day 0 after a reset.
void KontrolaDnevnihNagrada::ObrisiOznakeDana() {
  for (int n = 0; n < BrojDana(); ++n) {
    KeyStore::DeleteKey(kPokupio + std::to_string(n));
    KeyStore::DeleteKey(kPodesio + std::to_string(n));
  }
  KeyStore::DeleteKey(kZavrsio);
}

void KontrolaDnevnihNagrada::ProveriDnevniZadatak() {
  if (!upaliDaily) return;
  const int h = SatiOdPoslednjeNagrade();
  Log::Debug("Dnevne nagrade Razlika je:  " + std::to_string(h));
  int day = SacuvanDan();
  kojiDanUsao = day;
  if (h >= kNoviDanOd && h <= kNoviDanDo) {
    OtvoriNoviDan(day);
  } else if (h >= kPropustenDan) {
    // A missed day sends the calendar back before its first day. The clock restarts too, so day 0
    // opens only after another 24 hours.
    KeyStore::SetInt(kKojiDan, -1);
    kojiDanUsao = -1;
    ObrisiOznakeDana();
    PodesiSlajder(day, true);
    SetujSadasnjeVreme();
    Log::Info("Proslo je 48 sati, Resetujem broj ulaza na :  " + std::to_string(day));
  } else if (!KeyStore::HasKey(kPrviPut)) {
    KeyStore::SetString(kPrviPut, kOznaka);
    // Marks the day before the first as collected; with a saved day of -1 the first opening then
    // moves on to day 0.
    KeyStore::SetString(std::string(kPokupio) + "-1", kOznaka);
    SetujSadasnjeVreme();
  }
}

void KontrolaDnevnihNagrada::OtvoriNoviDan(int day) {
  // The day advances only if it was collected; otherwise the same day is opened again with its
  // cards as they were.
  if (KeyStore::HasKey(kPokupio + std::to_string(day))) {
    ++day;
    // In a table of 30 days, day 29 steps to 30, which is past the end, so the round restarts at
    // 0.
    if (day >= BrojDana()) {
      // After the last day of the table (its cards all shown or not) a new round starts at the
      // first day, never a day past the table.
      ObrisiOznakeDana();
      day = 0;
      Log::Info("Dnevne nagrade: novi krug od dana 0");
    }
    KeyStore::SetInt(kKojiDan, day);
    Log::Info("kojiDanUsao: " + std::to_string(day));
    // Comes after the new day is saved, because the screen's reset counts the cards of the saved
    // day.
    OcistiHolderSaKartama();
  }
  kojiDanUsao = day;
  PodesiSlajder(day, false);
  PodesiGlavniKovcegZaDan(day);
  Konstante::upaliDnevnenagradeEkran = true;
  Log::Info("Upali dnevne nagrade");
}

void KontrolaDnevnihNagrada::PokupiNagradu() {
  const int day = SacuvanDan();
  kojiDanUsao = day;
  const std::string oznaka = kPokupio + std::to_string(day);
  // The mark makes a second call harmless: a day already collected pays nothing and does not move
  // the clock.
  if (day < 0 || KeyStore::HasKey(oznaka)) return;
  Log::Info("Dobija Nagradu Za Dan " + std::to_string(day));
  // Paid before the mark, and the mark committed with it at once: a day is never marked without
  // its pay.
  DodajDnevnuNagradu(day);
  KeyStore::SetString(oznaka, kOznaka);
  // The next window is counted from the claim, not from the moment the day was opened.
  SetujSadasnjeVreme();
  KeyStore::Save();
}

// Pays each card of the day by its kind. Food is loaded at the first food card, later ones add to
// the same copy, and it is saved once after the loop.
void KontrolaDnevnihNagrada::DodajDnevnuNagradu(int day) {
  const NagradeFinalno::Nagrade* dan = Dan(day);
  if (!dan) {
    Log::Warning("KontrolaDnevnihNagrada: no rewards for day " + std::to_string(day));
    return;
  }
  ZalihaHrane::Nizovi hrana;
  bool imaHrane = false;
  for (const NagradeFinalno::Karta& k : dan->sveKarte) {
    switch (k.tipKarte) {
      case NagradeFinalno::Novcic:
        if (kontrolaNovcica) kontrolaNovcica->PovecajBrojKoina(k.brojNovcica);
        break;
      case NagradeFinalno::Dijmanat:
        if (kontrolaNovcica) kontrolaNovcica->PovecajBrojDijamanata(k.brojDijamanta);
        break;
      case NagradeFinalno::Item:
        // The unlock is chosen by the day, not by the card's own item list.
        if (int izvor = IzvorZaDan(day); izvor != Konstante::Default) PosaljiKatalozima("SetItemsUnlocked", izvor, true);
        break;
      case NagradeFinalno::Hrana: {
        const NagradeFinalno::TipoviHrane& h = k.hrane;
        // Both indexes come from the reward table, so the kind is checked here and the slot below
        // before either is used; a bad card is skipped and the rest are still paid.
        if (h.kojaHrana < 0 || h.kojaHrana > NagradeFinalno::Veggies) break;
        if (!imaHrane) hrana = ZalihaHrane::Ucitaj(), imaHrane = true;
        std::vector<int>& niz = hrana[size_t(h.kojaHrana)];
        if (h.redBrojHrane < 0 || h.redBrojHrane >= static_cast<int>(niz.size())) {
          Log::Warning(Log::Cat("KontrolaDnevnihNagrada: card ", k.imeKarte, " names food slot ", h.redBrojHrane,
                                " outside its kind; nothing added"));
          break;
        }
        niz[size_t(h.redBrojHrane)] += h.kolicinaHrane;
        break;
      }
      default: break;
    }
  }
  if (imaHrane) ZalihaHrane::Sacuvaj(hrana);
  // Sent after the loop, so the catalogues get it once the unlocks have gone out.
  ZapamtiSveIteme();
}

// Counts the cards whose key, the day's text plus the card's name, is not stored yet: three cards
// with one marked give 2. An unknown day gives 0, which Claim treats as nothing to reveal.
int KontrolaDnevnihNagrada::MaxBrojKarata(int day) const {
  const NagradeFinalno::Nagrade* dan = Dan(day);
  if (!dan) return 0;
  int n = 0;
  for (const NagradeFinalno::Karta& k : dan->sveKarte) n += !KeyStore::HasKey(dan->kojiDan + k.imeKarte);
  return n;
}

// card is a place in the day's full list, counted from 0. A day or card out of range gives a
// default element and a warning, and an item card with an empty list gives icon 0.
ElementiDnevihZadataka KontrolaDnevnihNagrada::VratiElementeDnevnihZadataka(int day, int card) const {
  ElementiDnevihZadataka e;
  const NagradeFinalno::Nagrade* dan = Dan(day);
  if (!dan || card < 0 || card >= static_cast<int>(dan->sveKarte.size())) {
    Log::Warning(Log::Cat("KontrolaDnevnihNagrada: no card ", card, " on day ", day));
    return e;
  }
  const NagradeFinalno::Karta& k = dan->sveKarte[size_t(card)];
  e.tipKarte = k.tipKarte;
  switch (k.tipKarte) {
    case NagradeFinalno::Novcic: e.dobitak = k.brojNovcica; break;
    case NagradeFinalno::Dijmanat: e.dobitak = k.brojDijamanta; break;
    case NagradeFinalno::Item: e.ikonicaItema = k.itemi.empty() ? 0 : k.itemi.front().ikonicaItemi; break;
    case NagradeFinalno::Hrana: e.ikonicaHrana = k.hrane.ikonicaHrana; break;
    default: break;
  }
  return e;
}

void KontrolaDnevnihNagrada::ResetujSlajder() {
  if (!slajder) return;
  for (GameObject* dugme : slajder->children())
    if (auto* d = dugme->GetComponent<DugmeZadatak>()) d->SetujAktivnoStanje(DugmeZadatak::kZakljucan);
}

// Locks every button first, so that only collected days and the current one need setting. With
// samoReset the strip stays locked.
void KontrolaDnevnihNagrada::PodesiSlajder(int day, bool samoReset) {
  ResetujSlajder();
  if (samoReset || day < 0 || !slajder) return;
  const auto& dugmad = slajder->children();
  for (size_t i = 0; i < dugmad.size(); ++i) {
    auto* d = dugmad[i]->GetComponent<DugmeZadatak>();
    if (!d) continue;
    // Tested before the current day, so today's button turns to collected once it is claimed. With
    // days 0 to 2 marked and day 3 open, they show collected, 3 shows today and the rest stay
    // locked.
    if (KeyStore::HasKey(kPokupio + std::to_string(i)))
      d->SetujAktivnoStanje(DugmeZadatak::kPokupljen);
    else if (static_cast<int>(i) == day)
      d->SetujAktivnoStanje(DugmeZadatak::kDanas);
  }
}

void KontrolaDnevnihNagrada::PodesiGlavniKovcegZaDan(int day) {
  size_t koji = 0;
  // The last day is tested first because it could also match the rule below. Day 0 is kept out of
  // that rule since 0 % n is 0.
  if (day + 1 == BrojDana())
    koji = 2;
  else if (day > 0 && (day % 24 == 0 || day % 19 == 0 || day % 14 == 0 || day % 4 == 0 || day % 9 == 0))
    koji = 1;
  for (size_t i = 0; i < kovcezi.size(); ++i)
    if (kovcezi[i]) kovcezi[i]->SetActive(i == koji);
}

// Called when the day's cards are done: redraws the strip from the stored marks and marks the
// day's item card as shown.
void KontrolaDnevnihNagrada::PodesiSlajderKadZavrsisSaKartama() {
  const int day = SacuvanDan();
  kojiDanUsao = day;
  PodesiSlajder(day, false);
  if (const NagradeFinalno::Nagrade* dan = Dan(day)) {
    for (const NagradeFinalno::Karta& k : dan->sveKarte) {
      if (k.tipKarte != NagradeFinalno::Item) continue;
      const std::string oznaka = dan->kojiDan + k.imeKarte;
      if (KeyStore::HasKey(oznaka)) break;
      KeyStore::SetString(oznaka, kOznaka);
    }
  }
  // This mark makes Claim stop and lets the screen close freely; ObrisiOznakeDana removes it when
  // a new round starts.
  if (day == BrojDana() - 1) {
    Log::Info("Zavrsio SA NAGRADAMA");
    KeyStore::SetString(kZavrsio, kOznaka);
  }
}

void KontrolaDnevnihNagrada::SetujSadasnjeVreme() { KeyStore::SetString(kStaroVreme, time().Now().ToBinaryString()); }

void KontrolaDnevnihNagrada::OcistiHolderSaKartama() {
  if (holderKarte)
    for (GameObject* karta : holderKarte->children()) engine().Destroy(karta);
  if (dilayRewardEkran) dilayRewardEkran->ResetujStanja();
}

// An unnamed or absent catalogue is logged and passed over, so the others still get the message.
// saArgumentom picks the form, as "SetOnEnd" is sent without an argument.
void KontrolaDnevnihNagrada::PosaljiKatalozima(const char* metoda, int arg, bool saArgumentom) {
  for (const std::string* ime : {&dnevnaKontrola, &kuhinjaKontrola, &kupatiloKontrola, &spavacaKontrola, &dressKontrola}) {
    GameObject* katalog = ime->empty() ? nullptr : engine().Find(*ime);
    if (!katalog) {
      Log::Info(Log::Cat("KontrolaDnevnihNagrada: no catalogue ", *ime, " for ", metoda));
      continue;
    }
    if (saArgumentom)
      katalog->SendMessage(metoda, arg);
    else
      katalog->SendMessage(metoda);
  }
}

void KontrolaDnevnihNagrada::ZapamtiSveIteme() { PosaljiKatalozima("SetOnEnd", 0, false); }

}  // namespace bamboo
