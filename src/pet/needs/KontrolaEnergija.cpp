/*
 * Runs the pet's needs as meters: play, food, toilet, sleep, fur and teeth. Awake loads them from
 * KeyStore and charges them for the time away, then Otkucaj moves them once a second through
 * counters, and the rooms change them through the Dodaj, Smanji and Popio methods. A change is
 * normally followed by its Proveri method, which refreshes the shared need flags in Konstante and
 * the fly, fur and teeth visuals. Update lets the room buttons' bars glide after the meters.
 * Leaving stores the meters with the exit time, from which the next start or resume works out the
 * loss.
 */
#include "pet/needs/KontrolaEnergija.h"

#include <algorithm>
#include <cmath>

#include "core/sound/KontrolaZvuka.h"
#include "core/state/DeveloperKeys.h"
#include "core/state/KeyStore.h"
#include "core/state/Konstante.h"
#include "engine/input/Input.h"
#include "engine/kernel/ComponentRegistry.h"
#include "engine/kernel/DateTime.h"
#include "engine/kernel/Engine.h"
#include "engine/kernel/Log.h"
#include "engine/render/Renderer.h"
#include "pet/needs/KontrolaNotifikacija.h"
#include "pet/needs/KontrolaTajmeraSpavanje.h"

namespace bamboo {

BAMBOO_REGISTER_COMPONENT(KontrolaEnergija);

// Static, so it can be read without an instance. OnApplicationQuit sets it and Awake clears it.
bool KontrolaEnergija::ubioIgru = false;

namespace {
// Points handed to DodajPoene. kPoeniPranje pays for both washing and brushing; kPoeniMazenje is
// paid once per sekundeZaPovecanjeDnevna seconds of petting.
constexpr int kPoeniBudjenje = 20;
constexpr int kPoeniPranje = 25;
constexpr int kPoeniPotion = 20;
constexpr int kPoeniMazenje = 3;
constexpr int kSekundeZaSpavanjeVan = 300;  // sleep falls a point per 5 minutes while away awake

// Rounds to the nearest integer, halves to the even neighbour.
int ZaokruziNaParan(double x) {
  double f = std::floor(x);
  double r = x - f;
  // On an exact half only an odd floor moves up: 9.5 becomes 10, while 8.5 stays 8.
  if (r > 0.5 || (r == 0.5 && std::fmod(f, 2.0) != 0)) f += 1;
  return static_cast<int>(f);
}

// Every shape under the object (itself included) takes the colour.
void Oboji(GameObject* o, auto&& boja) {
  // A null object ends the walk, so unset scene references can be passed in. The callback edits
  // the colour in place, which lets the fur change only its alpha and the teeth their whole
  // colour.
  if (!o) return;
  for (auto* r : o->GetComponents<SpriteRenderer>()) boja(r->color);
  for (GameObject* c : o->children()) Oboji(c, boja);
}

// A null object or one without a receiver is skipped silently, so an unset reference costs only
// its effect.
void Poruka(GameObject* o, const char* metoda, MessageArg arg = {}) {
  if (o) o->SendMessage(metoda, std::move(arg), SendMessageOptions::DontRequireReceiver);
}
}  // namespace

// The meters and the shown bar values are not bound; Awake fills them from KeyStore.
void KontrolaEnergija::Bind(FieldBinder& b) {
  b("sekundeZaSmanjenjeDnevna", sekundeZaSmanjenjeDnevna)("sekundeZaPovecanjeDnevna", sekundeZaPovecanjeDnevna);
  b("sekundeZaSmanjenjeKuhinja", sekundeZaSmanjenjeKuhinja)("sekundeZaSmanjenjeKupatilo", sekundeZaSmanjenjeKupatilo);
  b("sekundeZaSmanjenjeSpavaca", sekundeZaSmanjenjeSpavaca)("sekundeZaPovecanjeSpavaca", sekundeZaPovecanjeSpavaca);
  b("brzinaLerpa", brzinaLerpa);
  b("strokaMat", strokaMat)("strokaZubi", strokaZubi)("pomocnaBoja", pomocnaBoja)("muve", muve);
  b("sizeEfekat", sizeEfekat)("sleepEfekat", sleepEfekat)("hungryEfekat", hungryEfekat)("adultEfekat", adultEfekat);
  b("dnevnaDugme", dnevnaDugme)("kuhinjaDugme", kuhinjaDugme)("kupatiloDugme", kupatiloDugme);
  b("spavacaDugme", spavacaDugme)("levelKontroler", levelKontroler)("spavacaSoba", spavacaSoba);
  b("kontrolaNotif", kontrolaNotif)("kontrolaTajmer", kontrolaTajmer)("kontrolaZvuka", kontrolaZvuka);
}

// ---------------------------------------------------------------- lifecycle

void KontrolaEnergija::Awake() {
  // A house that starts is no game that is closing.
  ubioIgru = false;
  if (kontrolaZvuka) kontrolaZvuka->InicijalizujZvuke();
  // Both start from the same value. PodesiBrojacSpavaca counts against the Konstante one while
  // Otkucaj compares with the member, so they have to agree.
  sekundeZaPovecanjeSpavaca = Konstante::konacnoVremePovecanjaSpavanja = Konstante::vremePovecanjaSpavanja1;
  // The meters travel in slots and the cloud: each is brought into 0..100 as it is read.
  energijaDnevnaSoba = KeyStore::GetIntInRange("EnergijaSobaIgra", 50, 0, 100);
  energijaKuhinjaSoba = KeyStore::GetIntInRange("EnergijaKuhinja", 85, 0, 100);
  energijaKupatiloSoba = KeyStore::GetIntInRange("EnergijaKupatilo", 30, 0, 100);
  energijaSpavacaSoba = KeyStore::GetFloatInRange("EnergijaSpavacaSoba", 50, 0, 100);
  trenutnaVrednostCistoce = KeyStore::GetIntInRange("trenutnaVrednostCistoce", 35, 0, 100);
  trenutnaVrednostCistoceZuba = KeyStore::GetIntInRange("trenutnaVrednostCistoceZuba", 35, 0, 100);
  // The bars jump to the stored values first. The loss for the time away is applied afterwards, so
  // the player sees the bars slide down to it.
  PodesiBarove(true);
  // Has to come before the time away is applied, because that can already award points through
  // DodajPoene.
  Poruka(levelKontroler, "UcitajNaAwakeIzEnergijaKontrolera");
  ProveriPosleVremenskePauze();
}

void KontrolaEnergija::Start() {
  // Opens OnApplicationPause, which ignores pauses and resumes until this is set. Awake has
  // already charged the time away by then.
  pauza = true;
  pranjeAktivno = false;
  InvokeRepeating("Otkucaj", 1, 1);
}

void KontrolaEnergija::OnDisable() {
  SacuvajEnergijeIvremeIzlaz();
  KeyStore::Save();
}

// Pausing stores the state and schedules the notifications; resuming charges the time since that
// stored exit and removes the old notifications. The exit time must be written on every pause, or
// the next resume would charge an earlier absence again.
void KontrolaEnergija::OnApplicationPause(bool paused) {
  if (!pauza) return;
  if (paused) {
    SacuvajEnergijeIvremeIzlaz();
    KeyStore::SetString("OstavljenDaSpava", Konstante::spavaAvatar ? "da" : "ne");
    KeyStore::Save();
    if (kontrolaNotif) kontrolaNotif->ZakaziSveNotifikacije();
    return;
  }
  ProveriPosleVremenskePauze();
  // After the time away is applied, so that the sleep meter and spavaAvatar are already up to
  // date.
  if (kontrolaTajmer) kontrolaTajmer->PodesiTajmerZaSpavacu();
  Konstante::poceoMiniIgricu = false;
  Konstante::odigraoMiniIgricu = false;
  Konstante::moguNotifikacije = true;
  if (kontrolaNotif) kontrolaNotif->ObrishiStareNotifikacije();
}

void KontrolaEnergija::Update() {
  ObradiTasterZaRazvoj();
  // During a wash each frame removes 2% of the remaining dirt alpha, so it halves in about 34
  // frames: 0.4 becomes 0.392, then 0.384. It nears zero without reaching it; Opran ends the fade.
  if (pranjeAktivno) PodesiAlfuPrljavstine(alfaPrljavstine_ + (0 - alfaPrljavstine_) * 0.02f);
  PodesiBarove(false);
}

void KontrolaEnergija::ObradiTasterZaRazvoj() {
  if (!DeveloperKeys::enabled) return;
  const Input& in = Input::Of(engine());
  if (in.GetKeyUp("a")) DodajEnergijuDnevna(5);
  if (in.GetKeyUp("q")) DodajEnergijuDnevna(-5);
  // A frame in which q or l is released handles none of the keys below.
  if (in.GetKeyUp("q") || in.GetKeyUp("l")) return;
  if (in.GetKeyUp("s"))
    DodajEnergijuKuhinja(5);
  else if (in.GetKeyUp("d"))
    Opran();
  else if (in.GetKeyUp("f"))
    DodajEnergijuSpavanje(5);
}

// The meters are not bound fields, so they are reported here together with the shared flags.
void KontrolaEnergija::InspectExtra(nlohmann::json& out) const {
  out["energijaDnevnaSoba"] = energijaDnevnaSoba;
  out["energijaKuhinjaSoba"] = energijaKuhinjaSoba;
  out["energijaKupatiloSoba"] = energijaKupatiloSoba;
  out["energijaSpavacaSoba"] = energijaSpavacaSoba;
  out["trenutnaVrednostCistoce"] = trenutnaVrednostCistoce;
  out["trenutnaVrednostCistoceZuba"] = trenutnaVrednostCistoceZuba;
  out["smorenJe"] = Konstante::smorenJe;
  out["gladanJe"] = Konstante::gladanJe;
  out["pishkiMuSe"] = Konstante::pishkiMuSe;
  out["umoranJe"] = Konstante::umoranJe;
  out["prljavJe"] = Konstante::prljavJe;
  out["prljaviZubi"] = Konstante::prljaviZubi;
  out["spavaAvatar"] = Konstante::spavaAvatar;
}

// ---------------------------------------------------------------- bars, tints, points

void KontrolaEnergija::PrijaviBar(GameObject* dugme, float vrednost) { Poruka(dugme, "PodesiProgress", vrednost); }

// Gives the value on display, which may still be gliding towards the meter. The -1 for an unknown
// button lies outside the bar's range, and DugmeSoba::OnEnable then leaves its bar alone.
float KontrolaEnergija::PrikazanoZa(const GameObject* dugme) const {
  if (!dugme) return -1;
  if (dugme == dnevnaDugme) return trenutnaVrednostDnevna;
  if (dugme == kuhinjaDugme) return trenutnaVrednostKuhinja;
  if (dugme == kupatiloDugme) return trenutnaVrednostKupatilo;
  if (dugme == spavacaDugme) return trenutnaVrednostSpavaca;
  return -1;
}

void KontrolaEnergija::PodesiBarove(bool odmah) {
  struct Bar {
    // A reference to the member, so the glide carries on from here in the next frame.
    float& prikazano;
    float cilj;
    GameObject* dugme;
  };
  Bar barovi[] = {
      {trenutnaVrednostDnevna, static_cast<float>(energijaDnevnaSoba), dnevnaDugme},
      {trenutnaVrednostKuhinja, static_cast<float>(energijaKuhinjaSoba), kuhinjaDugme},
      {trenutnaVrednostKupatilo,
       static_cast<float>(energijaKupatiloSoba + trenutnaVrednostCistoce + trenutnaVrednostCistoceZuba), kupatiloDugme},
      {trenutnaVrednostSpavaca, energijaSpavacaSoba, spavacaDugme},
  };
  for (Bar& b : barovi) {
    if (odmah) {
      b.prikazano = b.cilj;
    } else {
      // A bar within 0.01 of its target is left alone, so resting bars send no message each frame.
      if (std::abs(b.prikazano - b.cilj) <= 0.01f) continue;
      // Covers a fixed share of the gap per frame, fast at first and then slower. With brzinaLerpa
      // at 0.1, going from 50 to 60 shows 51, then 51.9.
      b.prikazano += (b.cilj - b.prikazano) * brzinaLerpa;
    }
    PrijaviBar(b.dugme, b.prikazano);
  }
}

void KontrolaEnergija::DodajPoene(int n) { Poruka(levelKontroler, "PovecajPoene", n); }

void KontrolaEnergija::Pokazi(GameObject* o) {
  if (o) o->SetActive(true);
}

void KontrolaEnergija::PodesiAlfuPrljavstine(float a) {
  // The unclamped value is kept for the fade in Update; only the drawn alpha is limited.
  alfaPrljavstine_ = a;
  // The shapes cannot show a negative alpha; cleanliness 4 to 9 leaves the fur clean.
  float prikaz = std::clamp(a, 0.0f, 1.0f);
  Oboji(strokaMat, [prikaz](Color& c) { c.a = prikaz; });
}

// ---------------------------------------------------------------- checks

void KontrolaEnergija::ProveriEnergijuDnevna() { Konstante::smorenJe = energijaDnevnaSoba < kPragPotrebe; }
void KontrolaEnergija::ProveriEnergijuKuhinja() { Konstante::gladanJe = energijaKuhinjaSoba < kPragPotrebe; }
void KontrolaEnergija::ProveriEnergijuKupatilo() { Konstante::pishkiMuSe = energijaKupatiloSoba < kPragPotrebe; }

void KontrolaEnergija::ProveriEnergijuSpavanje() {
  Konstante::umoranJe = energijaSpavacaSoba < kPragPotrebe;
  // Waking needs a full meter, a sleeping pet and the bedroom on screen. With the bedroom hidden,
  // neither the message nor the points are sent from here.
  if (energijaSpavacaSoba >= 100 && Konstante::spavaAvatar && spavacaSoba && spavacaSoba->activeInHierarchy()) {
    KeyStore::SetString("OstavljenDaSpava", "ne");
    Poruka(spavacaSoba, "ProbudiAvataraKadJeEnergijaPuna");
    DodajPoene(kPoeniBudjenje);
  }
}

void KontrolaEnergija::ProveriEnergijuCistoce() {
  Konstante::prljavJe = trenutnaVrednostCistoce < kPragPotrebe;
  if (muve) muve->SetActive(Konstante::prljavJe);
  // While a wash runs, Update owns the alpha and this must not overwrite the fade. Otherwise
  // cleanliness 0 gives 0.4, 1 gives 0.3 and 3 gives 0.1.
  if (!pranjeAktivno) PodesiAlfuPrljavstine(Konstante::prljavJe ? 0.4f - 0.1f * trenutnaVrednostCistoce : 0.0f);
}

void KontrolaEnergija::ProveriEnergijuCistoceZuba() {
  Konstante::prljaviZubi = trenutnaVrednostCistoceZuba < kPragPotrebe;
  Color boja = pomocnaBoja;
  // The tint is full at 0 and gone at 35: a value of 7 gives 0.8. Above 35 the formula turns
  // negative, which the clamp below catches.
  boja.a = 1 - trenutnaVrednostCistoceZuba / 35.0f;
  boja.a = std::clamp(boja.a, 0.0f, 1.0f);
  Oboji(strokaZubi, [boja](Color& c) { c = boja; });
  // This meter is written at every check; the others wait for SacuvajEnergijeIvremeIzlaz.
  KeyStore::SetInt("trenutnaVrednostCistoceZuba", trenutnaVrednostCistoceZuba);
}

void KontrolaEnergija::SveProvere() {
  ProveriEnergijuDnevna();
  ProveriEnergijuKuhinja();
  ProveriEnergijuKupatilo();
  ProveriEnergijuSpavanje();
  ProveriEnergijuCistoce();
  ProveriEnergijuCistoceZuba();
}

// ---------------------------------------------------------------- changes

void KontrolaEnergija::DodajEnergijuDnevna(int n) {
  // Clamped at both ends because n can be negative, as with the q key.
  energijaDnevnaSoba = std::clamp(energijaDnevnaSoba + n, 0, 100);
  ProveriEnergijuDnevna();
  // Points follow the amount offered, not the amount that fitted: adding 5 at 98 fills the meter
  // to 100 and still pays 5. A negative n pays 0.
  DodajPoene(std::clamp(n, 0, 101));
}

void KontrolaEnergija::DodajEnergijuKuhinja(int n) {
  energijaKuhinjaSoba = std::min(energijaKuhinjaSoba + n, 100);
  ProveriEnergijuKuhinja();
  DodajPoene(std::clamp(n, 0, 101));
}

void KontrolaEnergija::DodajEnergijuSpavanje(float n) {
  energijaSpavacaSoba = std::min(energijaSpavacaSoba + n, 100.0f);
  ProveriEnergijuSpavanje();
  DodajPoene(std::clamp(static_cast<int>(n), 0, 101));
}

void KontrolaEnergija::SmanjiEnergijuDnevna(int n) {
  energijaDnevnaSoba = std::max(energijaDnevnaSoba - n, 0);
  ProveriEnergijuDnevna();
}

void KontrolaEnergija::SmanjiEnergijuKuhinja(int n) {
  energijaKuhinjaSoba = std::max(energijaKuhinjaSoba - n, 0);
  ProveriEnergijuKuhinja();
}

void KontrolaEnergija::SmanjiEnergijuSpavanje(int n) {
  energijaSpavacaSoba = std::max(energijaSpavacaSoba - n, 0.0f);
  ProveriEnergijuSpavanje();
}

void KontrolaEnergija::SmanjiEnergijuKupatilo(int n) {
  energijaKupatiloSoba = std::max(energijaKupatiloSoba - n, 0);
  // The fur is checked along with the toilet, as in SmanjiKupatiloZa1.
  ProveriEnergijuKupatilo();
  ProveriEnergijuCistoce();
}

void KontrolaEnergija::SmanjiEnergijuCistoce(int n) {
  trenutnaVrednostCistoce = std::max(trenutnaVrednostCistoce - n, 0);
  ProveriEnergijuCistoce();
}

void KontrolaEnergija::SmanjiEnergijuCistoceZuba(int n) {
  trenutnaVrednostCistoceZuba = std::max(trenutnaVrednostCistoceZuba - n, 0);
  ProveriEnergijuCistoceZuba();
}

void KontrolaEnergija::SmanjiDnevnuZa1() {
  if (energijaDnevnaSoba > 0) --energijaDnevnaSoba;
  ProveriEnergijuDnevna();
}

void KontrolaEnergija::SmanjiKuhinjuZa1() {
  if (energijaKuhinjaSoba > 0) --energijaKuhinjaSoba;
  ProveriEnergijuKuhinja();
}

void KontrolaEnergija::SmanjiSpavacuZa1() {
  if (energijaSpavacaSoba > 0) energijaSpavacaSoba -= 1;
  ProveriEnergijuSpavanje();
}

void KontrolaEnergija::PovecajSpavacuZa1() {
  if (energijaSpavacaSoba < 100) energijaSpavacaSoba += 1;
  ProveriEnergijuSpavanje();
}

void KontrolaEnergija::PovecajDnevnuZa1() {
  // Adds three points per call despite the name, and pays no level points.
  energijaDnevnaSoba = std::min(energijaDnevnaSoba + 3, 100);
  ProveriEnergijuDnevna();
}

void KontrolaEnergija::SmanjiKupatiloZa1() {
  // Toilet and fur stand still during a wash; the checks below run either way.
  if (!pranjeAktivno) {
    if (energijaKupatiloSoba > 0) --energijaKupatiloSoba;
    if (trenutnaVrednostCistoce > 0) --trenutnaVrednostCistoce;
    energijaKupatiloSoba = std::clamp(energijaKupatiloSoba, 0, 100);
  }
  ProveriEnergijuKupatilo();
  ProveriEnergijuCistoce();
}

void KontrolaEnergija::PodesiVrednostCistoceZuba(int v) {
  trenutnaVrednostCistoceZuba = v;
  ProveriEnergijuCistoceZuba();
}

void KontrolaEnergija::Opran() {
  // Must be cleared before the check, which leaves the fur's alpha alone while a wash is active.
  pranjeAktivno = false;
  // Read before the meter is raised, so points are paid only when the wash really lifted it.
  bool prljav = trenutnaVrednostCistoce <= 24;
  // A wash never leaves a cleaner pet dirtier.
  trenutnaVrednostCistoce = std::max(trenutnaVrednostCistoce, 25);
  ProveriEnergijuCistoce();
  if (prljav) DodajPoene(kPoeniPranje);
}

void KontrolaEnergija::OpraniZubi() {
  // Also read before the change. A value from 22 to 24 still rises to 25, but pays no points.
  bool prljavi = trenutnaVrednostCistoceZuba <= 21;
  trenutnaVrednostCistoceZuba = std::max(trenutnaVrednostCistoceZuba, 25);
  ProveriEnergijuCistoceZuba();
  if (prljavi) DodajPoene(kPoeniPranje);
}

void KontrolaEnergija::Pishkio(bool malaNuzda) {
  int puta = malaNuzda ? 10 : 14;
  // A meter above 50 stays where it is: the toilet never empties it.
  int korak = std::max(0, (50 - energijaKupatiloSoba) / puta);
  for (int i = 0; i < puta; ++i) {
    energijaKupatiloSoba += korak;
    ProveriEnergijuKupatilo();
  }
}

void KontrolaEnergija::PopioPotionEnergijaSpavanje() {
  Pokazi(sleepEfekat);
  // Taken before the meter is filled, or the potion would never pay. If the pet sleeps in the
  // visible bedroom, the check adds the waking points on top.
  bool nijePun = energijaSpavacaSoba < 100;
  energijaSpavacaSoba = 100;
  ProveriEnergijuSpavanje();
  if (nijePun) DodajPoene(kPoeniPotion);
}

// Empties the food meter and pays its points whatever the meter held before.
void KontrolaEnergija::PopioPotionHungry() {
  energijaKuhinjaSoba = 0;
  ProveriEnergijuKuhinja();
  DodajPoene(kPoeniPotion);
}

void KontrolaEnergija::UgasiSveEfekteKadIzadjeIzKuhinje() {
  for (GameObject* o : {hungryEfekat, sizeEfekat, adultEfekat})
    if (o) o->SetActive(false);
}

// Wakes the pet without ProveriEnergijuSpavanje, so no waking points are paid and the message does
// not depend on the bedroom being visible.
void KontrolaEnergija::TajmerJeNegativan() {
  energijaSpavacaSoba = 100;
  KeyStore::SetString("OstavljenDaSpava", "ne");
  Poruka(spavacaSoba, "ProbudiAvataraKadJeEnergijaPuna");
}

// One second short of the period, so with the periods equal, the next Otkucaj of a sleeping pet
// adds a point at once.
void KontrolaEnergija::PodesiBrojacSpavaca() { brojacSekundiSpavaca = Konstante::konacnoVremePovecanjaSpavanja - 1; }

// ---------------------------------------------------------------- the tick

void KontrolaEnergija::Otkucaj() {
  ++brojacSekundiDnevna;
  ++brojacSekundiKuhinja;
  ++brojacSekundiKupatilo;
  ++brojacSekundiSpavaca;

  // While the pet is petted the play meter does not decay, and this branch pays points without
  // raising it; a full meter pays none. Both branches share one counter, so seconds already
  // counted carry over when petting starts or stops.
  if (Konstante::mazisAvatara) {
    if (brojacSekundiDnevna >= sekundeZaPovecanjeDnevna) {
      brojacSekundiDnevna = 0;
      if (energijaDnevnaSoba <= 99) DodajPoene(kPoeniMazenje);
    }
  } else if (brojacSekundiDnevna >= sekundeZaSmanjenjeDnevna) {
    brojacSekundiDnevna = 0;
    SmanjiDnevnuZa1();
  }
  if (brojacSekundiKuhinja >= sekundeZaSmanjenjeKuhinja) {
    brojacSekundiKuhinja = 0;
    SmanjiKuhinjuZa1();
  }
  if (brojacSekundiKupatilo >= sekundeZaSmanjenjeKupatilo) {
    brojacSekundiKupatilo = 0;
    SmanjiKupatiloZa1();
  }
  // Sleep shares its counter in the same way. The comparison is >= because a switch to the shorter
  // period can find the counter already past it.
  if (Konstante::spavaAvatar) {
    if (brojacSekundiSpavaca >= sekundeZaPovecanjeSpavaca) {
      brojacSekundiSpavaca = 0;
      PovecajSpavacuZa1();
    }
  } else if (brojacSekundiSpavaca >= sekundeZaSmanjenjeSpavaca) {
    brojacSekundiSpavaca = 0;
    SmanjiSpavacuZa1();
  }
}

// ---------------------------------------------------------------- storage and time away

void KontrolaEnergija::SacuvajEnergijeIvremeIzlaz() {
  // Only sets the keys; OnDisable and OnApplicationPause flush the store afterwards.
  KeyStore::SetString("StaroVremeIzlaz", time().Now().ToBinaryString());
  KeyStore::SetInt("EnergijaSobaIgra", energijaDnevnaSoba);
  KeyStore::SetInt("EnergijaKuhinja", energijaKuhinjaSoba);
  KeyStore::SetInt("EnergijaKupatilo", energijaKupatiloSoba);
  KeyStore::SetFloat("EnergijaSpavacaSoba", energijaSpavacaSoba);
  KeyStore::SetInt("trenutnaVrednostCistoce", trenutnaVrednostCistoce);
  KeyStore::SetInt("trenutnaVrednostCistoceZuba", trenutnaVrednostCistoceZuba);
}

void KontrolaEnergija::IzlaziIzIgreSigurno() {
  SacuvajEnergijeIvremeIzlaz();
  KeyStore::SetString("OstavljenDaSpava", Konstante::spavaAvatar ? "da" : "ne");
  // The rest is the game's quit path, as for a closed window: the pause stores the meters again and
  // schedules the notifications, OnApplicationQuit counts the time played, the rooms go and the
  // store is flushed.
  engine().Quit();
}

void KontrolaEnergija::OnApplicationQuit() {
  KeyStore::SetFloat("ukupnoVremeUApplikaciji",
                     KeyStore::GetFloat("ukupnoVremeUApplikaciji", 0) + static_cast<float>(time().time()));
  // The rooms switched off next keep their looks: the game is closing.
  ubioIgru = true;
}

void KontrolaEnergija::ProveriPosleVremenskePauze() {
  DateTime sada = time().Now();
  KeyStore::SetString("VremeUlazaNotifikacije", sada.ToBinaryString());
  double e = 0;
  // With no readable exit time, as on a first start, e stays 0 and no absence is charged.
  if (auto staro = DateTime::ParseBinaryString(KeyStore::GetString("StaroVremeIzlaz", ""))) e = (sada - *staro).TotalSeconds();
  if (e < 0) {
    // A clock set back would otherwise raise every meter by the "time away".
    Log::Warning("KontrolaEnergija: the exit time lies ahead of the clock; no time away");
    e = 0;
  }
  const int es = static_cast<int>(e);

  // One case at most applies, in this order. A finished mini-game, colouring or placed gems
  // replace the usual loss of play for the time away. After 95 s of mini-game, play rises and food
  // falls by 10 (9.5 rounded to even), and sleep falls by 5 (4.75).
  if (Konstante::odigraoMiniIgricu) {
    double t = time().time() - Konstante::vremePaljenjaMiniIgrice;
    DodajEnergijuDnevna(ZaokruziNaParan(t / 10));
    SmanjiEnergijuKuhinja(ZaokruziNaParan(t / 10));
    SmanjiEnergijuSpavanje(ZaokruziNaParan(t / 20));
  } else if (Konstante::igraoBojankice) {
    double t = time().time() - Konstante::vremePaljenjaBojankice;
    DodajEnergijuDnevna(ZaokruziNaParan(t / 6));
    SmanjiEnergijuKuhinja(ZaokruziNaParan(t / 12));
    SmanjiEnergijuSpavanje(ZaokruziNaParan(t / 12));
  } else if (Konstante::namestioDragulje) {
    Konstante::namestioDragulje = false;
    DodajEnergijuDnevna(100);
  } else {
    SmanjiEnergijuDnevna(es / sekundeZaSmanjenjeDnevna);
  }
  Konstante::igraoBojankice = false;
  Konstante::poceoMiniIgricu = false;
  Konstante::odigraoMiniIgricu = false;

  // Integer division charges whole points and drops the remainder. Food and sleep lost to a game
  // above come on top of this.
  SmanjiEnergijuKuhinja(es / sekundeZaSmanjenjeKuhinja);
  SmanjiEnergijuKupatilo(es / sekundeZaSmanjenjeKupatilo);
  if (KeyStore::GetString("OstavljenDaSpava", "ne") == "ne") {
    // Set before the sleep meter changes, because its check reads spavaAvatar to decide on waking.
    Konstante::spavaAvatar = false;
    // An hour away awake costs 3600 / 300 = 12 points.
    SmanjiEnergijuSpavanje(es / kSekundeZaSpavanjeVan);
  } else {
    Konstante::spavaAvatar = true;
    // Divided as a double, since the sleep meter keeps fractions that the other meters cannot.
    DodajEnergijuSpavanje(static_cast<float>(e / sekundeZaPovecanjeSpavaca));
  }
  // Fur loses half of what the toilet does: where the toilet drops 9, the fur drops 4.
  SmanjiEnergijuCistoce(es / sekundeZaSmanjenjeKupatilo / 2);
  // One point per two full hours: five hours away cost 2.
  SmanjiEnergijuCistoceZuba(static_cast<int>(e / 3600) / 2);
  SveProvere();
}

}  // namespace bamboo
