/*
 * Copies the indexed keys of the key store into a record, writes it to a slot file or hands it out
 * as bytes, and restores the store from such a record. Saving gathers the record, encodes it,
 * replaces the slot file and refreshes the slot headers. Loading decodes first, so a bad record
 * changes nothing in the store; then a routine wipes the store, writes the record's keys and moves
 * on to the house scene. One instance, reached through control, does this work, and vracaSe_ keeps
 * a second restore from starting during the first. The key index must be loaded before a save.
 */
#include "core/state/SaveLoadControll.h"

#include <cstdio>

#include "core/flow/MedjuScenaLoader.h"
#include "core/state/CoinsKontroler.h"
#include "core/state/KeyStore.h"
#include "core/state/Konstante.h"
#include "core/state/SaveRecordCodec.h"
#include "engine/kernel/ComponentRegistry.h"
#include "engine/kernel/Engine.h"
#include "engine/kernel/Log.h"
#include "engine/kernel/SceneManager.h"
#include "engine/services/DataFolder.h"
#include "engine/render/Text.h"
#include "engine/services/Host.h"

namespace bamboo {

BAMBOO_REGISTER_COMPONENT(SaveLoadControll);

// Set by the first instance to wake and cleared when that instance goes, so it can be null before
// and after.
SaveLoadControll* SaveLoadControll::control = nullptr;

const std::array<const char*, 12> SaveLoadControll::meseci = {
    "January", "February", "March",     "April",   "May",      "June",
    "July",    "August",   "September", "October", "November", "December"};

namespace {

// Null without an engine or without the service, so callers have to test it.
DataFolder* Folder() {
  Engine* e = Engine::Current();
  return e ? e->Service<DataFolder>() : nullptr;
}

std::string ImeUredjaja() {
  Engine* e = Engine::Current();
  Host* host = e ? e->Service<Host>() : nullptr;
  return host ? host->DeviceName() : std::string();
}

// The balances and the level of a record from outside (a slot file, the cloud, a hand-made
// record) are kept within their ranges as they are written back and shown: never below 0 (the
// level never below 1), never above the cap.
struct Opseg {
  // Both ends of the range are allowed values.
  std::string_view kljuc;
  int najmanje, najvise;
};
constexpr Opseg kOpsezi[] = {{"brojKoina", 0, CoinsKontroler::kMaksimum},
                             {"brojDijamanata", 0, CoinsKontroler::kMaksimum},
                             {"TrenutniLevel", 1, KeyStore::kNajveciBrojac},
                             {"TrenutniPoeni", 0, KeyStore::kNajveciBrojac}};

// A key that is not in the table comes back unchanged. For "brojKoina" -5 becomes 0, and for
// "TrenutniLevel" 0 becomes 1, each with a warning in the log.
int UOpsegu(std::string_view kljuc, int v) {
  for (const Opseg& o : kOpsezi) {
    if (o.kljuc != kljuc || (v >= o.najmanje && v <= o.najvise)) continue;
    const int kept = v < o.najmanje ? o.najmanje : o.najvise;
    Log::Warning(Log::Cat("restore: ", kljuc, " = ", v, " is outside ", o.najmanje, "..", o.najvise, ": restored as ", kept));
    return kept;
  }
  return v;
}

// True for "LISTA12"; false for "LISTA" alone and for "LISTA1a", which are ordinary keys.
bool JeKljucIndeksa(std::string_view kljuc) {
  if (!kljuc.starts_with(KeyStore::kIndexPrefix) || kljuc.size() == KeyStore::kIndexPrefix.size()) return false;
  for (char c : kljuc.substr(KeyStore::kIndexPrefix.size()))
    if (c < '0' || c > '9') return false;
  return true;
}

// The slot header keys: what the save screens show of slot n ("TrenutniLevelZaLoadSave" + n ...).
constexpr const char* kZaglavlja[] = {"TrenutniLevelZaLoadSave", "brojKoinaZaLoadSave", "brojDijamanataZaLoadSave",
                                      "VremeCuvanja", "imeUredjaja"};

bool JeZaglavljeSlota(std::string_view kljuc) {
  for (std::string_view z : kZaglavlja) {
    if (!kljuc.starts_with(z)) continue;
    const std::string_view broj = kljuc.substr(z.size());
    int n = 0;
    // Anything but a short number ends at 1000 and stays there, since n is then no longer below
    // 100: "12" gives 12, while "7x" and "1234" both give 1000. This also keeps long digit strings
    // from overflowing, and it works as long as kBrojSlotova is below 1000.
    for (char c : broj) n = c >= '0' && c <= '9' && n < 100 ? n * 10 + (c - '0') : 1000;
    // A leading zero is refused because the headers are written with std::to_string:
    // "VremeCuvanja1" is a header, "VremeCuvanja01" is not.
    if (!broj.empty() && broj[0] != '0' && n >= 1 && n <= SaveLoadControll::kBrojSlotova) return true;
  }
  return false;
}

}  // namespace

void SaveLoadControll::Awake() {
  // Runs before the instance check, so a second instance reloads the index as well.
  KeyStore::UcitajListu();
  if (control && control != this) {
    // The entry scene was loaded again: the bridge that came with it goes.
    engine().Destroy(gameObject());
    return;
  }
  control = this;
}

// The comparison matters for a second instance: when it is destroyed, control must go on pointing
// at the first.
SaveLoadControll::~SaveLoadControll() {
  if (control == this) control = nullptr;
}

void SaveLoadControll::OnDestroy() {
  if (control == this) control = nullptr;
}

void SaveLoadControll::OnApplicationPause(bool paused) {
  if (paused) KeyStore::SacuvajListuNaPauzi();
}

void SaveLoadControll::OnApplicationQuit() {
  // The index goes into the store before the flush, so that the flush covers it.
  KeyStore::SacuvajCeluListu();
  KeyStore::Save();
}

std::string SaveLoadControll::PutanjaSlota(int brojka) { return "/playerInfo" + std::to_string(brojka) + ".dat"; }

bool SaveLoadControll::PostojiSlot(int brojka) {
  DataFolder* folder = Folder();
  return folder && folder->Exists(PutanjaSlota(brojka));
}

// Stops at the first gap: with slots 1, 2 and 4 on disk and a start at 1, it finds 2 and leaves
// sledeci at 3.
void SaveLoadControll::NastaviBrojanje(int& sledeci, int& nadjeno) {
  while (PostojiSlot(sledeci)) {
    ++sledeci;
    ++nadjeno;
  }
}

// The first list must match the whole key, the second matches anywhere in it, with case respected.
// A new key containing "unlocked" or "progres" is therefore left out of saved games, and since a
// restore wipes the store, it is gone after one unless the record itself holds it.
bool SaveLoadControll::DaLiDaSkipujeKljuc(std::string_view kljuc) {
  static constexpr std::string_view kJednaki[] = {"StaroVremeIzlaz", "NumOfGames", "versionMiniGames"};
  static constexpr std::string_view kSadrze[] = {"GameNames", "GamesKey",    "GamesLink",     "GamesType",
                                                 "unlocked",  "progres",     "CheckFinish",   "SavedOriginal",
                                                 "PutanjaSlikeZaKonzolu"};
  for (auto k : kJednaki)
    if (kljuc == k) return true;
  for (auto k : kSadrze)
    if (kljuc.find(k) != std::string_view::npos) return true;
  return false;
}

// Day 22 of month 3 in 2030 at 9:05:07 gives "March 22nd, 2030 @ 09:05:07".
std::string SaveLoadControll::FormatirajVreme(const CivilTime& t) {
  // The suffix follows the day's last digit alone, so the 11th, 12th and 13th read "st", "nd", "rd".
  const int cifra = t.day % 10;
  const char* nastavak = cifra == 1 ? "st, " : cifra == 2 ? "nd, " : cifra == 3 ? "rd, " : "th, ";
  char vreme[16];
  std::snprintf(vreme, sizeof vreme, "%02d:%02d:%02d", t.hour, t.minute, t.second);
  char godina[8];
  std::snprintf(godina, sizeof godina, "%04d", t.year);
  // A month outside 1 to 12 is shown as January, which keeps the index within the 12 names.
  const int mesec = t.month >= 1 && t.month <= 12 ? t.month - 1 : 0;
  return std::string(meseci[size_t(mesec)]) + " " + std::to_string(t.day) + nastavak + godina + " @ " + vreme;
}

std::string SaveLoadControll::VratiFormatiranoVreme() const { return FormatirajVreme(time().Now().Civil()); }

PlayerPrefsData SaveLoadControll::NapraviPodatke() {
  // Sent before the keys are copied, so that values stored in answer to it get into the record.
  if (GameObject* energija = engine().Find("KontrolaEnergija"))
    energija->SendMessage("SacuvajEnergijeIvremeIzlaz", {}, SendMessageOptions::DontRequireReceiver);
  KeyStore::SacuvajCeluListu();
  Log::Debug("pocinje cuvanje fajla");
  PlayerPrefsData p;
  p.DeviceID = ImeUredjaja();
  p.vremeFajla = VratiFormatiranoVreme();
  p.lvl_igraca = Konstante::level;
  p.brojKoina = Konstante::brojKoina;
  p.brojDijamanata = Konstante::brojDijamanata;
  for (const PrefsPodatak& podatak : KeyStore::listaItemaPrefs()) {
    const std::string& kljuc = podatak.key;
    if (DaLiDaSkipujeKljuc(kljuc)) continue;
    // A key indexed but no longer stored is saved with the empty value of its type.
    switch (podatak.tip) {
      case KeyStore::kTipString:
        p.kljuceviString.push_back(kljuc);
        p.vrednostiString.push_back(KeyStore::GetString(kljuc));
        break;
      case KeyStore::kTipInt:
        p.kljuceviInt.push_back(kljuc);
        p.vrednostiInt.push_back(KeyStore::GetInt(kljuc));
        break;
      case KeyStore::kTipFloat:
        p.kljuceviFloat.push_back(kljuc);
        p.vrednostiFloat.push_back(KeyStore::GetFloat(kljuc));
        break;
      default:
        // Leaves the switch and the rest of the loop body: an entry of unknown type is neither
        // saved nor logged as saved.
        continue;
    }
    Log::Debug("cuva kljuc " + kljuc);
  }
  // UpisiKljuceve walks the lists by these counts, so they must equal the list sizes.
  p.brojStringova = int(p.kljuceviString.size());
  p.brojIntova = int(p.kljuceviInt.size());
  p.brojFloatova = int(p.kljuceviFloat.size());
  return p;
}

void SaveLoadControll::SaveGame(int brojka) {
  if (brojka < 1 || brojka > kBrojSlotova) {
    Log::Error("SaveGame: there is no slot " + std::to_string(brojka));
    return;
  }
  DataFolder* folder = Folder();
  if (!folder) {
    Log::Error("SaveGame: no data folder");
    return;
  }
  // Remembered for CallBackSnimljenFajlOsvezi, which refreshes the headers up to this slot.
  brojZaUcitavanjeVremenaFajla = brojka;
  const auto bytes = SaveRecordCodec::Encode(NapraviPodatke());
  // A slot is replaced whole: a process killed while it is written leaves the old one.
  if (!folder->WriteAtomic(PutanjaSlota(brojka), std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()))) {
    Log::Error("SaveGame: slot " + std::to_string(brojka) + " was not written");
    return;
  }
  Log::Debug("sacuvao fajl");
  // No host calls the bridge back after a save on every platform: the headers are read at once,
  // so the screens show the new row.
  PodesiLoadSaveEkranNaPocetku(brojka);
}

std::vector<uint8_t> SaveLoadControll::GetPlayerData() { return SaveRecordCodec::Encode(NapraviPodatke()); }

// Gives nothing when the file is missing, unreadable or not a saved game, and logs which of these
// it was; zaSta only names the caller in the log.
std::optional<PlayerPrefsData> SaveLoadControll::ProcitajSlot(int brojka, std::string_view zaSta) {
  DataFolder* folder = Folder();
  const std::string put = PutanjaSlota(brojka);
  if (!folder || !folder->Exists(put)) {
    Log::Warning(Log::Cat(zaSta, ": there is no slot file ", put));
    return std::nullopt;
  }
  auto bytes = folder->Read(put);
  if (!bytes) {
    Log::Error(Log::Cat(zaSta, ": slot file ", put, " cannot be read"));
    return std::nullopt;
  }
  try {
    return SaveRecordCodec::Decode(
        std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(bytes->data()), bytes->size()));
  } catch (const SaveRecordError& e) {
    Log::Error(Log::Cat(zaSta, ": slot file ", put, " holds no saved game: ", e.what()));
    return std::nullopt;
  }
}

void SaveLoadControll::LoadGame(int brojka) {
  auto podaci = ProcitajSlot(brojka, "LoadGame");
  if (!podaci) {
    Log::Warning("LoadGame: the game goes on as it was");
    return;
  }
  // The copy is taken before the record is moved into the restore, which leaves podaci without
  // usable contents.
  loadovani_podaci = *podaci;
  PokreniVracanje(std::move(*podaci), "slot " + std::to_string(brojka));
}

// Decode throws before the assignment happens, so bad bytes leave loadovani_podaci as it was. True
// means that the bytes were decoded; PokreniVracanje still ignores the request while another
// restore is running.
bool SaveLoadControll::SetPlayerData(std::span<const uint8_t> bytes) {
  try {
    loadovani_podaci = SaveRecordCodec::Decode(bytes);
  } catch (const SaveRecordError& e) {
    Log::Error(Log::Cat("SetPlayerData: the cloud bytes hold no saved game (", e.what(),
                        "); the game goes on as it was"));
    return false;
  }
  LoadGameFromGoogle();
  return true;
}

// Restores whatever loadovani_podaci holds at the moment. LoadGame and ProcitajZaglavlja replace
// it too, so SetPlayerData fills it immediately before this call.
void SaveLoadControll::LoadGameFromGoogle() { PokreniVracanje(loadovani_podaci, "the cloud"); }

void SaveLoadControll::PokreniVracanje(PlayerPrefsData podaci, std::string odakle) {
  if (vracaSe_) {
    Log::Warning("restore from " + odakle + " ignored: a restore is on its way");
    return;
  }
  Log::Info("restoring the saved game from " + odakle);
  // Stays set until the routine has written the store, across both waits.
  vracaSe_ = true;
  engine().scenes().LoadScene(kScenaVracanja);
  StartRoutine("Vracanje", Vracanje(std::move(podaci)));
}

void SaveLoadControll::UpisiKljuceve(const PlayerPrefsData& p) {
  // True means the key is skipped. Slot headers go silently, index keys with a warning.
  auto preskoci = [](const std::string& kljuc) {
    // The slot headers describe this device's slot files, which the restore leaves as they are.
    if (JeZaglavljeSlota(kljuc)) return true;
    // The key index is the store's own and is written below; a record cannot bring one in.
    if (!JeKljucIndeksa(kljuc)) return false;
    Log::Warning("restore: key " + kljuc + " of the record is left out");
    return true;
  };
  for (int i = 0; i < p.brojFloatova; ++i)
    if (!preskoci(p.kljuceviFloat[size_t(i)])) KeyStore::SetFloat(p.kljuceviFloat[size_t(i)], p.vrednostiFloat[size_t(i)]);
  for (int i = 0; i < p.brojIntova; ++i)
    if (!preskoci(p.kljuceviInt[size_t(i)]))
      KeyStore::SetInt(p.kljuceviInt[size_t(i)], UOpsegu(p.kljuceviInt[size_t(i)], p.vrednostiInt[size_t(i)]));
  for (int i = 0; i < p.brojStringova; ++i)
    if (!preskoci(p.kljuceviString[size_t(i)]))
      KeyStore::SetString(p.kljuceviString[size_t(i)], p.vrednostiString[size_t(i)]);
}

// The record is taken by value because the routine outlives the call that started it; a reference
// could dangle after the first wait.
Routine SaveLoadControll::Vracanje(PlayerPrefsData podaci) {
  co_await Wait(kCekanje);
  // The store's slot headers stay as they are: they are this device's, not the record's.
  std::vector<std::pair<std::string, std::string>> zaglavlja;
  for (int n = 1; n <= kBrojSlotova; ++n)
    for (const char* z : kZaglavlja)
      if (const std::string k = z + std::to_string(n); KeyStore::HasKey(k)) zaglavlja.emplace_back(k, KeyStore::GetString(k));
  // The headers must have been read by now. The in-memory index survives the wipe, so keys that
  // the record lacks stay indexed and a later save stores them with empty values.
  KeyStore::DeleteAll();
  UpisiKljuceve(podaci);
  for (const auto& [k, v] : zaglavlja) KeyStore::SetString(k, v);
  // The index is written back with the keys, so a process killed now leaves none of them out.
  KeyStore::SacuvajCeluListu();
  KeyStore::Save();
  co_await Wait(kCekanje);
  vracaSe_ = false;
  MedjuScenaLoader::sceneForLoadMedjuscena = MedjuScenaLoader::kKucaMaliModel;
  engine().scenes().LoadScene(MedjuScenaLoader::kScenaLoader);
}

// arg limits only which headers are read; the count of slots always starts at 1. The screen is
// told last, when the count and the headers are in the store.
void SaveLoadControll::PodesiLoadSaveEkranNaPocetku(int arg) {
  int sledeci = 1, broj = 0;
  NastaviBrojanje(sledeci, broj);
  Log::Debug("Broj nadjenih fajlova je " + std::to_string(broj));
  KeyStore::SetInt("brojSacuvanihProgresa", broj);
  ProcitajZaglavlja(arg);
  if (GameObject* ekran = engine().Find("28.SaveGameEkran"))
    ekran->SendMessage("OsveziEkran", {}, SendMessageOptions::DontRequireReceiver);
}

void SaveLoadControll::ProcitajZaglavlja(int arg) {
  // A missing or unreadable slot is passed over and its stored headers stay as they were. An arg
  // of 0 or less reads nothing.
  for (int i = 1; i <= std::min(arg, kBrojSlotova); ++i) {
    if (!PostojiSlot(i)) continue;
    brojZaUcitavanjeVremenaFajla = i;
    auto podaci = ProcitajSlot(i, "PodesiLoadSaveEkranNaPocetku");
    if (!podaci) continue;
    loadovani_podaci = std::move(*podaci);
    const std::string n = std::to_string(i);
    auto upisi = [&](const std::string& kljuc, const std::string& vrednost) {
      KeyStore::SetString(kljuc, vrednost);
      Log::Debug(kljuc + " " + vrednost);
    };
    // The range is looked up under the game's own key, since the header key is not in the table
    // and would pass unchecked. A record for slot 2 with level 0 stores "1" under
    // "TrenutniLevelZaLoadSave2".
    upisi("TrenutniLevelZaLoadSave" + n, std::to_string(UOpsegu("TrenutniLevel", loadovani_podaci.lvl_igraca)));
    upisi("brojKoinaZaLoadSave" + n, std::to_string(UOpsegu("brojKoina", loadovani_podaci.brojKoina)));
    upisi("brojDijamanataZaLoadSave" + n, std::to_string(UOpsegu("brojDijamanata", loadovani_podaci.brojDijamanata)));
    upisi("VremeCuvanja" + n, loadovani_podaci.vremeFajla);
    upisi("imeUredjaja" + n, loadovani_podaci.DeviceID);
  }
}

// The text passed in is ignored; the slot comes from the last save or header reading.
void SaveLoadControll::CallBackSnimljenFajlOsvezi(std::string) {
  PodesiLoadSaveEkranNaPocetku(brojZaUcitavanjeVremenaFajla);
}

// Overwrites slot 1, including a game the player saved there.
void SaveLoadControll::AutoSave() {
  Log::Info("AutoSave: slot 1");
  SaveGame(1);
}

}  // namespace bamboo
