/*
 * Counts reported progress per mission in the key store and announces completions. A report enters
 * through IspunjenZadatak, directly or as text through Prijavi, finds its record by id, stores the
 * new progress, advances the matching achievement and, at the target, calls
 * SetujDaJeZadatakIspunjen. Progress and sub-keys are stored under the record's name, but
 * completion and collection under its list index, so reordering spisakZadataka would hand stored
 * completions to other missions.
 */
#include "economy/MisijeGlavnaKontrola.h"

#include <algorithm>
#include <sstream>

#include <nlohmann/json.hpp>

#include "bridge/GPlaySkripta.h"
#include "core/state/KeyStore.h"
#include "core/state/Konstante.h"
#include "engine/anim/Animator.h"
#include "engine/kernel/ComponentRegistry.h"
#include "engine/kernel/Engine.h"
#include "engine/kernel/Log.h"

namespace bamboo {

BAMBOO_REGISTER_COMPONENT(MisijeGlavnaKontrola);

namespace {

constexpr const char* kKontrolaZadataka = "KontrolaZadatakaMisija";
constexpr const char* kNotifikacija = "MisijeNotifikacija";
constexpr const char* kKomunikacija = "Komunikacija";

// Which achievement a mission id advances; `otkljucaj` unlocks it at once instead of a step.
struct Dostignuce {
  int id;
  int broj;
  bool otkljucaj;
};
// Looked up by mission id, not list index; an id without a row advances no achievement.
constexpr Dostignuce kDostignuca[] = {
    {3, 0, false},   {5, 1, false},   {69, 2, false},  {17, 3, false},  {9, 4, false},
    {12, 5, false},  {18, 6, true},   {11, 7, false},  {25, 8, false},  {29, 9, false},
    {20, 10, false}, {35, 11, false}, {38, 12, false}, {39, 13, false}, {47, 14, false},
    {67, 16, true},  {72, 17, false}, {76, 18, false}, {82, 19, false},
};

}  // namespace

MisijeGlavnaKontrola::~MisijeGlavnaKontrola() {
  // A copy that stepped aside in Awake must not clear the pointer to the live catalogue.
  if (kontrolaMisija == this) kontrolaMisija = nullptr;
}

void MisijeGlavnaKontrola::Awake() {
  // One catalogue for the whole run: the house brings its own copy for a launch straight into it,
  // and that copy steps aside when the catalogue of an earlier scene is alive.
  if (kontrolaMisija && kontrolaMisija != this) {
    engine().Destroy(gameObject());
    return;
  }
  engine().DontDestroyOnLoad(gameObject());
  kontrolaMisija = this;
}

// Progress, completion and collection are read from the key store; the active mark comes from the
// list in memory.
void MisijeGlavnaKontrola::InspectExtra(nlohmann::json& entry) const {
  nlohmann::json misije = nlohmann::json::array();
  for (int i = 0; i < UkupanBrojMisija(); ++i) {
    const Zadaci& z = spisakZadataka[i];
    misije.push_back({{"indeks", i},
                      {"id", static_cast<int>(z.idZadatka)},
                      {"napredak", Napredak(z)},
                      {"cilj", z.brojMisijaKojeTrebaIzvrsiti},
                      {"ispunjena", DaLiJeIspunjenaMisija(i)},
                      {"pokupljena", DaLiJePokupioNagradu(i)},
                      {"aktivna", z.aktivnaMisija}});
  }
  entry["misije"] = misije;
}

int MisijeGlavnaKontrola::Napredak(const Zadaci& z) {
  return KeyStore::GetIntInRange(z.ime_zadatka, 0, 0, KeyStore::kNajveciBrojac);
}

int MisijeGlavnaKontrola::NadjiIndeks(int id) const {
  for (int i = 0; i < UkupanBrojMisija(); ++i)
    if (spisakZadataka[i].idZadatka == id) return i;
  return -1;
}

// An unknown id looks the same as the first mission here, so IspunjenZadatak asks NadjiIndeks
// instead.
int MisijeGlavnaKontrola::indeksMisije(int id) const { return std::max(NadjiIndeks(id), 0); }

void MisijeGlavnaKontrola::IspunjenZadatak(int kojaMisija2, int kolicina, int kojiZad) {
  Log::Debug(Log::Cat("IspunjenZadatak ", kojaMisija2, " ", kolicina, " ", kojiZad));
  const int i = NadjiIndeks(kojaMisija2);
  if (i < 0) {
    Log::Warning(Log::Cat("Misija ", kojaMisija2, " nije u spisku"));
    return;
  }
  const Zadaci& z = spisakZadataka[i];
  if (DaLiJePokupioNagradu(i) || kolicina <= 0) return;
  // A target of 0 or less counts as 1, so at least one report is needed.
  const int cilj = std::max(z.brojMisijaKojeTrebaIzvrsiti, 1);
  const int napredak = Napredak(z);
  if (napredak >= cilj) {
    // Reached before (an older run that stopped between the two writes): complete it now.
    if (!DaLiJeIspunjenaMisija(i)) SetujDaJeZadatakIspunjen(i);
    // Reports past the target stop here and no longer advance the achievement either.
    return;
  }
  int korak = kolicina;
  if (z.viseRazlicitihZadataka) {
    const std::string uradjen = KljucPodzadatka(z, kojiZad);
    // Only the presence of the key matters, not its text. For a mission of different tasks, the
    // report 29:3:2 marks sub-key 2 and adds 1, whatever the amount; the same report again changes
    // nothing.
    if (KeyStore::HasKey(uradjen)) return;
    KeyStore::SetString(uradjen, "sss");
    korak = 1;
  }
  // Progress 8 plus 5 with target 10 gives 10.
  const int novi = KeyStore::SumInRange(napredak, korak, 0, cilj);
  KeyStore::SetInt(z.ime_zadatka, novi);
  // Each counted report moves the achievement by one step, however large the amount.
  IspunjenAchivement(kojaMisija2, false);
  // Progress is stored before completion, so a run that stops in between is completed by the
  // branch above at the next report.
  if (novi >= cilj) SetujDaJeZadatakIspunjen(i);
}

void MisijeGlavnaKontrola::Prijavi(std::string prijava) {
  std::replace(prijava.begin(), prijava.end(), ':', ' ');
  std::istringstream in(prijava);
  // "29:1:4" reads as id 29, amount 1, sub-key 4; with "29:1" the sub-key stays 0.
  int id = 0, kolicina = 0, kojiZad = 0;
  if (!(in >> id >> kolicina)) {
    Log::Warning(Log::Cat("Prijavi: expected \"ID:AMOUNT[:SUB-KEY]\", got \"", prijava, "\""));
    return;
  }
  in >> kojiZad;
  IspunjenZadatak(id, kolicina, kojiZad);
}

// An object absent from the scene is passed over, so a mission can complete in scenes without the
// missions screen or the notification.
void MisijeGlavnaKontrola::Poruka(const char* objekat, const char* metoda, MessageArg arg) const {
  if (GameObject* o = engine().Find(objekat)) o->SendMessage(metoda, std::move(arg), SendMessageOptions::DontRequireReceiver);
}

void MisijeGlavnaKontrola::SetujDaJeZadatakIspunjen(int index) {
  // Takes a list index, not a mission id. The mark is written before the messages go out, so that
  // a receiver asking DaLiJeIspunjenaMisija already gets true.
  KeyStore::SetString(KljucIspunjen(index), "ispunjen");
  Poruka(kKontrolaZadataka, "ProveriZavrseneMisije");
  if (GameObject* n = engine().Find(kNotifikacija))
    if (auto* a = n->GetComponent<Animator>()) a->SetTrigger("spustiAnim");
  Poruka(kKomunikacija, "LogujFlurryDogadjaj", "IspunioMisiju: " + std::to_string(index));
}

bool MisijeGlavnaKontrola::DaLiJeIspunjenaMisija(int index) { return KeyStore::HasKey(KljucIspunjen(index)); }

bool MisijeGlavnaKontrola::DaLiJePokupioNagradu(int index) { return KeyStore::HasKey(KljucPokupljen(index)); }

MisijeGlavnaKontrola::ElementiMisije MisijeGlavnaKontrola::VratiElementeMisije3(int index) const {
  ElementiMisije e;
  // An index outside the list gives the defaults: an empty name and zero counts.
  if (index < 0 || index >= UkupanBrojMisija()) return e;
  const Zadaci& z = spisakZadataka[index];
  e.ime_zadatka = z.ime_zadatka;
  e.xmlBroj = z.xmlBrojZaImeMisije;
  e.brojMisijaKojeTrebaIzvrsiti = z.brojMisijaKojeTrebaIzvrsiti;
  e.brojZavrsenihMisija = Napredak(z);
  e.brojNovcica = z.kolicinaNagrade;
  e.tipNagrade = z.tipNagrade;
  return e;
}

void MisijeGlavnaKontrola::ResetujSveMisije() {
  for (Zadaci& z : spisakZadataka) z.aktivnaMisija = false;
}

// Only adds a mark, so choosing a new set of active missions needs ResetujSveMisije first.
void MisijeGlavnaKontrola::PodesiAktivnuMisiju(int index) {
  if (index >= 0 && index < UkupanBrojMisija()) spisakZadataka[index].aktivnaMisija = true;
}

void MisijeGlavnaKontrola::IspunjenAchivement(int arg, bool /*jednom*/) {
  // Achievements are skipped on these two stores; elsewhere a scene without the GPlaySkripta
  // object skips them too, while mission progress is already stored.
  if (Konstante::tipStora == Konstante::Amazon || Konstante::tipStora == Konstante::Windows) return;
  GameObject* o = engine().Find(GPlaySkripta::kObjectName);
  GPlaySkripta* g = o ? o->GetComponent<GPlaySkripta>() : nullptr;
  if (!g) return;
  for (const Dostignuce& d : kDostignuca) {
    if (d.id != arg) continue;
    if (d.otkljucaj)
      g->OtkljucajAch(d.broj);
    else
      g->PodesiProgress(1, d.broj);
    return;
  }
}

}  // namespace bamboo
