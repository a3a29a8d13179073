/*
 * Turns the meters of KontrolaEnergija into delayed notifications and hands them to the host.
 * ZakaziSveNotifikacije copies the meters and rates, checks two switches in Konstante, cancels the
 * earlier notifications and then runs the rows, which pick a text number, a delay and an id. A row
 * ends either in ZakaziFinalnuNotifikacijuBezUslova, which keeps its delay, or in
 * ZakaziFinalnuNotifikaciju, which may move it; both send through Posalji. The conditional path
 * keeps its spacing state in KeyStore, so it carries over from one pass to the next.
 */
#include "pet/needs/KontrolaNotifikacija.h"

#include <algorithm>
#include <cmath>

#include "bridge/Emojis.h"
#include "bridge/Komunikacija.h"
#include "core/state/KeyStore.h"
#include "core/state/Konstante.h"
#include "core/text/TekstoviFajla.h"
#include "engine/kernel/ComponentRegistry.h"
#include "engine/kernel/Engine.h"
#include "engine/kernel/Log.h"
#include "engine/kernel/Random.h"
#include "pet/needs/KontrolaEnergija.h"
#include "pet/needs/NeVidjeniElementi.h"

namespace bamboo {

BAMBOO_REGISTER_COMPONENT(KontrolaNotifikacija);

namespace {
// Floor for both senders: an empty meter gives a delay of 0, which goes out as 60 seconds.
constexpr int kNajmanjeSekundi = 60;
constexpr int kDeveti = 9;       // the first hour a need notification may arrive
constexpr int kDvadesetDrugi = 22;  // from this hour on it waits for the morning

const char* Da(bool b) { return b ? "True" : "False"; }
}  // namespace

void KontrolaNotifikacija::Bind(FieldBinder& b) {
  b("kontrolEnergija", kontrolEnergija)("livingControll", livingControll)("kitchenControll", kitchenControll);
  b("bathroomControll", bathroomControll)("bedroomControll", bedroomControll)("characterControll", characterControll);
  b("vremeZabrane", vremeZabrane);
}

// Bind does not cover emojisInstance, so it is looked up on this same object unless something has
// set it already.
void KontrolaNotifikacija::Start() {
  if (!emojisInstance) emojisInstance = GetComponent<Emojis>();
}

DateTime KontrolaNotifikacija::Sada() const { return time().Now(); }

// A missing key gives nullopt, which lets callers tell "never stored" from a stored time.
std::optional<DateTime> KontrolaNotifikacija::Procitaj(std::string_view kljuc) {
  if (!KeyStore::HasKey(kljuc)) return std::nullopt;
  return DateTime::ParseBinaryString(KeyStore::GetString(kljuc));
}

int KontrolaNotifikacija::Jedan(int a, int b) { return GameRandom(engine()).Range(0, 2) == 0 ? a : b; }

// Multiplying in double and clamping before the cast keeps the result inside int: a negative
// product becomes 0 and a huge one stops at 2,000,000,000, still above kNajduzeVreme, so it cannot
// win the choice in ZakaziNotifikacije.
int KontrolaNotifikacija::Vreme(double proizvod) const {
  return static_cast<int>(std::clamp(proizvod, 0.0, 2'000'000'000.0));
}

// ---------------------------------------------------------------- the pass

void KontrolaNotifikacija::ZakaziSveNotifikacije() {
  // Without kontrolEnergija the copies keep their previous values, or the header's defaults on a
  // first pass.
  if (kontrolEnergija) {
    const KontrolaEnergija& k = *kontrolEnergija;
    energijaDnevnaSoba = k.energijaDnevnaSoba;
    energijaKuhinjaSoba = k.energijaKuhinjaSoba;
    energijaKupatiloSoba = k.energijaKupatiloSoba;
    energijaSpavacaSoba = k.energijaSpavacaSoba;
    trenutnaVrednostCistoce = k.trenutnaVrednostCistoce;
    trenutnaVrednostCistoceZuba = k.trenutnaVrednostCistoceZuba;
    sekundeZaSmanjenjeDnevna = k.sekundeZaSmanjenjeDnevna;
    sekundeZaSmanjenjeKuhinja = k.sekundeZaSmanjenjeKuhinja;
    sekundeZaSmanjenjeKupatilo = k.sekundeZaSmanjenjeKupatilo;
    sekundeZaSmanjenjeSpavaca = k.sekundeZaSmanjenjeSpavaca;
    sekundeZaPovecanjeSpavaca = k.sekundeZaPovecanjeSpavaca;
  }
  sekundeZaSmanjenjeZubi = 3600;
  // Cleanliness falls at half the toilet's pace. ZakaziNotifikacijuKadJePrljav builds the same
  // factor of 2 into its own product, so the two must change together.
  sekundeZaSmanjenjeCistoce = 2 * sekundeZaSmanjenjeKupatilo;

  Log::Info(std::string("Da Li Mogu Notif : ") + Da(Konstante::moguNotifikacije));
  Log::Info(std::string("Notif dozvoljene : ") + Da(Konstante::notifDozvojene));
  if (!Konstante::moguNotifikacije || !Konstante::notifDozvojene) return;

  // Must stay first: it cancels what was scheduled before, and would also cancel the rows below if
  // it ran after them.
  ZakaziNotifikacije();
  ZakaziNotifikacijuZaDveNedelje();
  ZakaziNotifikacijuZaMesecDana();
  ZakaziNotifikacijuZaDesetDana();

  // One unseen element in any catalogue is enough, and however many there are, a single
  // notification goes out. A missing object or one without NeVidjeniElementi is skipped.
  bool ima = false;
  for (GameObject* o : {livingControll, kitchenControll, bathroomControll, bedroomControll, characterControll}) {
    auto* katalog = o ? o->GetComponent<NeVidjeniElementi>() : nullptr;
    if (!katalog) continue;
    for (int n : katalog->GetCategoryIndecesAndElementsNumberForUnseenElements()) ima |= n > 0;
  }
  if (ima) ZakaziNotifikacijuStvari();
}

void KontrolaNotifikacija::ObrishiStareNotifikacije() {
  if (GameObject* most = engine().Find(Komunikacija::kObjectName))
    most->SendMessage("OtkaziNotifikacije", {}, SendMessageOptions::DontRequireReceiver);
}

// A sleeping pet gets only the wake-up row. An awake one gets the sleep reminder plus at most one
// row for the other five needs.
void KontrolaNotifikacija::ZakaziNotifikacije() {
  ObrishiStareNotifikacije();
  if (Konstante::spavaAvatar) {
    ZakaziNotifikacijuSpavacaSobaSpava();
    return;
  }
  ZakaziNotifikacijuSpavacaSobaNeSpava();

  // The order must match the array below, because the winning index is switched on as a Potreba.
  enum Potreba { Hrana, Toalet, Zabava, Cistoca, Zubi };
  const double vremena[] = {
      static_cast<double>(Vreme(1.0 * energijaKuhinjaSoba * sekundeZaSmanjenjeKuhinja)),
      static_cast<double>(Vreme(1.0 * energijaKupatiloSoba * sekundeZaSmanjenjeKupatilo)),
      static_cast<double>(Vreme(1.0 * energijaDnevnaSoba * sekundeZaSmanjenjeDnevna)),
      static_cast<double>(Vreme(1.0 * trenutnaVrednostCistoce * sekundeZaSmanjenjeCistoce)),
      static_cast<double>(Vreme(1.0 * trenutnaVrednostCistoceZuba * sekundeZaSmanjenjeZubi)),
  };
  // The winner is the first time not greater than any of the others, so a tie goes to the earlier
  // entry. With meters 85, 30, 50, 35, 35 and a rate of 20 the times are 1700, 600, 1000, 1400 and
  // 126000 seconds, and Toalet wins. If all exceed kNajduzeVreme, pobednik stays -1 and no row
  // runs.
  int pobednik = -1;
  for (int i = 0; i < 5 && pobednik < 0; ++i) {
    if (vremena[i] > kNajduzeVreme) continue;
    if (std::all_of(std::begin(vremena), std::end(vremena), [&](double v) { return vremena[i] <= v; })) pobednik = i;
  }
  switch (pobednik) {
    case Hrana: ZakaziNotifikacijuKuhinja(); break;
    case Toalet: ZakaziNotifikacijuKupatilo(); break;
    case Zabava: ZakaziNotifikacijuDnevnaSoba(); break;
    case Cistoca: ZakaziNotifikacijuKadJePrljav(); break;
    case Zubi: ZakaziNotifikacijuKadSuPrljaviZubi(); break;
    default: break;
  }
}

// ---------------------------------------------------------------- the rows

void KontrolaNotifikacija::ZakaziNotifikacijuZaDesetDana() { ZakaziFinalnuNotifikacijuBezUslova(0, 864'000, 101); }
void KontrolaNotifikacija::ZakaziNotifikacijuZaDveNedelje() {
  ZakaziFinalnuNotifikacijuBezUslova(Jedan(1, 2), 1'209'600, 102);
}
void KontrolaNotifikacija::ZakaziNotifikacijuZaMesecDana() {
  ZakaziFinalnuNotifikacijuBezUslova(Jedan(3, 4), 2'592'000, 103);
}

void KontrolaNotifikacija::ZakaziNotifikacijuKuhinja() {
  int d = PrilagodiNoci(Vreme(1.0 * energijaKuhinjaSoba * sekundeZaSmanjenjeKuhinja));
  ZakaziFinalnuNotifikaciju(Jedan(5, 6), d, 104);
}

void KontrolaNotifikacija::ZakaziNotifikacijuSpavacaSobaNeSpava() {
  int d = PrilagodiNoci(Vreme(1.0 * energijaSpavacaSoba * sekundeZaSmanjenjeSpavaca));
  ZakaziFinalnuNotifikaciju(Jedan(7, 8), d, 105);
}

void KontrolaNotifikacija::ZakaziNotifikacijuSpavacaSobaSpava() {
  // Counts up to a full meter of 100 and drops the fraction before multiplying: at 50.5 the
  // missing 49.5 becomes 49, and at 9 seconds per point the delay is 441 seconds.
  int d = PrilagodiNoci(Vreme(1.0 * static_cast<int>(100 - energijaSpavacaSoba) * sekundeZaPovecanjeSpavaca));
  ZakaziFinalnuNotifikaciju(Jedan(9, 10), d, 106);
}

// The 30 seconds asked for here become 60 in the sender.
void KontrolaNotifikacija::ZakaziNotifikacijuPregled() { ZakaziFinalnuNotifikacijuBezUslova(Jedan(11, 12), 30, 107); }
void KontrolaNotifikacija::ZakaziNotifikacijuStvari() { ZakaziFinalnuNotifikacijuBezUslova(13, 300, 108); }

void KontrolaNotifikacija::ZakaziNotifikacijuKadSuPrljaviZubi() {
  int d = PrilagodiNoci(Vreme(1.0 * trenutnaVrednostCistoceZuba * sekundeZaSmanjenjeZubi));
  ZakaziFinalnuNotifikaciju(Jedan(14, 15), d, 109);
}

// The fun need has three possible invitations, one drawn at random. All three use the
// unconditional sender, so the night rule is applied here, and the spacing keys are neither read
// nor written.
void KontrolaNotifikacija::ZakaziNotifikacijuDnevnaSoba() {
  int d = PrilagodiNoci(Vreme(1.0 * energijaDnevnaSoba * sekundeZaSmanjenjeDnevna));
  switch (GameRandom(engine()).Range(0, 3)) {
    case 0: ZakaziNotifikacijuSminkanjeLakiranje(d); break;
    case 1: ZakaziNotifikacijuMiniGames(d); break;
    default: ZakaziNotifikacijuSpinTheWheel(d); break;
  }
}

void KontrolaNotifikacija::ZakaziNotifikacijuKupatilo() {
  int d = PrilagodiNoci(Vreme(1.0 * energijaKupatiloSoba * sekundeZaSmanjenjeKupatilo));
  ZakaziFinalnuNotifikaciju(Jedan(18, 19), d, 111);
}

void KontrolaNotifikacija::ZakaziNotifikacijuKadJePrljav() {
  int d = PrilagodiNoci(Vreme(2.0 * trenutnaVrednostCistoce * sekundeZaSmanjenjeKupatilo));
  ZakaziFinalnuNotifikaciju(Jedan(20, 21), d, 112);
}

void KontrolaNotifikacija::ZakaziNotifikacijuMiniGames(int delay) {
  ZakaziFinalnuNotifikacijuBezUslova(Jedan(22, 23), delay, 113);
}
void KontrolaNotifikacija::ZakaziNotifikacijuSpinTheWheel(int delay) {
  ZakaziFinalnuNotifikacijuBezUslova(Jedan(27, 28), delay, 118);
}
void KontrolaNotifikacija::ZakaziNotifikacijuSminkanjeLakiranje(int delay) {
  ZakaziFinalnuNotifikacijuBezUslova(30, delay, 110);
}

void KontrolaNotifikacija::ZakaziNotifikacijuSpecialOffer() {
  if (Konstante::prikaziSpecial) ZakaziFinalnuNotifikacijuBezUslova(Jedan(34, 35), 30, 120);
}

// ---------------------------------------------------------------- timing rules

int KontrolaNotifikacija::PrilagodiNoci(int delay) const {
  DateTime sada = Sada();
  DateTime stize = sada.AddSeconds(delay);
  int sat = stize.Civil().hour;
  DateTime jutro;
  if (sat >= kDvadesetDrugi)
    jutro = stize.Date() + TimeSpan::FromDays(1) + TimeSpan::FromHours(kDeveti);
  else if (sat < kDeveti)
    jutro = stize.Date() + TimeSpan::FromHours(kDeveti);
  else
    return delay;
  return static_cast<int>((jutro - sada).Ticks() / TimeSpan::kTicksPerSecond);
}

// Writes ZabranaNotifikacije and VremeNotifikacije on each call, so call it once per notification
// actually sent.
DateTime KontrolaNotifikacija::VratiVremeNotifikacije(int delay) {
  DateTime sada = Sada();
  DateTime w = sada.AddSeconds(delay);
  DateTime zabranaPosle = sada.AddSeconds(vremeZabrane + delay);
  DateTime rezultat = w;
  if (auto b = Procitaj("ZabranaNotifikacije")) {
    DateTime e = Procitaj("VremeUlazaNotifikacije").value_or(sada);
    DateTime l = Procitaj("VremeNotifikacije").value_or(sada);
    // Either condition lets the wanted time stand and restarts the ban vremeZabrane seconds after
    // it. Otherwise the notification moves to the end of the ban, which is itself extended: with a
    // ban until 12:20, a wanted 12:10 becomes 12:20 and the ban then lasts until 12:35 at the
    // default 900.
    if (e < l || w > *b) {
      KeyStore::SetString("ZabranaNotifikacije", zabranaPosle.ToBinaryString());
    } else {
      KeyStore::SetString("ZabranaNotifikacije", b->AddSeconds(vremeZabrane).ToBinaryString());
      rezultat = *b;
    }
  } else {
    KeyStore::SetString("ZabranaNotifikacije", zabranaPosle.ToBinaryString());
  }
  KeyStore::SetString("VremeNotifikacije", rezultat.ToBinaryString());
  return rezultat;
}

// ---------------------------------------------------------------- sending

std::string KontrolaNotifikacija::DecodeFromUtf8(const std::u32string& s) {
  std::string bajtovi;
  for (char32_t c : s) bajtovi.push_back(static_cast<char>(c & 0xFF));
  return bajtovi;
}

std::string KontrolaNotifikacija::Poruka(int textNumber) {
  std::string jezik = KeyStore::GetString("jezik", "Engleski");
  std::string tekst;
  // If no text file is loaded for the language, tekst stays empty and the notification is still
  // sent.
  if (const TekstoviFajla* f = lokalizacija::Ucitaj(engine(), kTekstovi, jezik)) tekst = f->Prikaz(f->Tekst(textNumber));
  std::optional<std::string> pre, posle;
  if (emojisInstance) {
    pre = emojisInstance->VratiEmotikonePreNotifikacije(textNumber);
    posle = emojisInstance->VratiEmotikonePosleNotifikacije(textNumber);
  }
  // Also taken when emojisInstance is null, since both optionals are then empty.
  if (!pre || !posle) {
    // A bad emoji entry costs this notification its emojis, not the whole pass.
    Log::Warning(Log::Cat("KontrolaNotifikacija: text ", textNumber, " goes without emojis"));
    return tekst;
  }
  return *pre + tekst + *posle;
}

void KontrolaNotifikacija::Posalji(int textNumber, int seconds, int id, const char* oznaka) {
  std::string poruka = Poruka(textNumber);
  Log::Info(Log::Cat(oznaka, poruka, " sa id:", id, " za: ", seconds));
  Komunikacija::PozoviHost("NotifikacijaStandardna", {poruka, id, seconds, textNumber});
}

// Leaves the spacing keys alone, so these notifications neither wait for others nor delay them.
void KontrolaNotifikacija::ZakaziFinalnuNotifikacijuBezUslova(int textNumber, int delay, int id) {
  Posalji(textNumber, std::max(delay, kNajmanjeSekundi), id, "ZakazujeBezUslova: ");
}

void KontrolaNotifikacija::ZakaziFinalnuNotifikaciju(int textNumber, int delay, int id) {
  DateTime sada = Sada();
  DateTime t = VratiVremeNotifikacije(std::max(delay, kNajmanjeSekundi));
  int sat = t.Civil().hour;
  // The spacing can push a time back into the night, so the hour is tested again. Only the hour is
  // replaced and the minutes stay: 22:05 becomes 9:05 the next day, 3:20 becomes 9:20 the same
  // day.
  if (sat >= kDvadesetDrugi)
    t = t + TimeSpan::FromDays(1) - TimeSpan::FromHours(sat - kDeveti);
  else if (sat < kDeveti)
    t = t + TimeSpan::FromHours(kDeveti - sat);
  int sekunde = static_cast<int>((t - sada).Ticks() / TimeSpan::kTicksPerSecond);
  Posalji(textNumber, sekunde, id, "ZakazujeSaUslovom: ");
}

}  // namespace bamboo
