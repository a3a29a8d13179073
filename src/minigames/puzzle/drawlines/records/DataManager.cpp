/*
 * Keeps the mission records in step between scene, memory and storage. InitGameData collects the
 * scene's missions, loads what is stored, merges the two into filterdMissionsData and saves when
 * something has to be written; the level table and the star counts read that merged list.
 * LoadMissions and SaveMissions branch on the same method, so what one writes the other can read.
 * With the key store, the static saveAllPlayerPref decides whether a save covers the whole list or
 * just what surrounds the selected level.
 */
#include "minigames/puzzle/drawlines/records/DataManager.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "core/state/KeyStore.h"
#include "engine/kernel/ComponentRegistry.h"
#include "engine/kernel/Engine.h"
#include "engine/kernel/Log.h"
#include "engine/services/DataFolder.h"
#include "minigames/puzzle/drawlines/kit/CommonUtil.h"
#include "minigames/puzzle/drawlines/records/LevelsManager.h"
#include "minigames/puzzle/drawlines/records/Mission.h"
#include "minigames/puzzle/drawlines/records/TableLevel.h"

namespace bamboo {

BAMBOO_REGISTER_COMPONENT(DataManager);

bool EnumFromString(std::string_view s, DataManager::SerilizationMethod& out) {
  if (s == "BINARY") out = DataManager::BINARY;
  else if (s == "XML") out = DataManager::XML;
  else if (s == "PLAYER_PREFS") out = DataManager::PLAYER_PREFS;
  else return false;
  return true;
}

void DataManager::Bind(FieldBinder& b) {
  b("serilizationMethod", serilizationMethod)("fileName", fileName);
  b("missionPrefix", missionPrefix)("levelPrefix", levelPrefix)("seperator", seperator);
}

// The first object registers itself as the instance; a later one switches itself off and is
// destroyed, so the records in memory survive a new board load.
void DataManager::Awake() {
  if (instance_ && instance_.get() != this) {
    // The flag is static, so clearing it here puts the surviving instance back to narrow saves.
    saveAllPlayerPref = false;
    gameObject()->SetActive(false);
    engine().Destroy(gameObject());
    return;
  }
  instance_ = this;
  if (!gameObject()->parent()) engine().DontDestroyOnLoad(gameObject());
}

void DataManager::OnDestroy() {
  // A duplicate being destroyed must not clear the pointer to the surviving instance.
  if (instance_.get() == this) instance_ = {};
}

void DataManager::InspectExtra(nlohmann::json& entry) const {
  nlohmann::json misije = nlohmann::json::array();
  for (const auto& m : filterdMissionsData) {
    nlohmann::json nivoi = nlohmann::json::array();
    for (const auto& l : m.levelsData) nivoi.push_back({{"ID", l.ID}, {"isLocked", l.isLocked}, {"starsNumber", l.starsNumber}});
    misije.push_back({{"ID", m.ID}, {"isLocked", m.isLocked}, {"levels", nivoi}});
  }
  entry["filterdMissionsData"] = misije;
}

// The key-store method would get ".bin" too, but loading and saving return before they ask for a
// path.
std::string DataManager::Putanja() const { return "/" + fileName + (serilizationMethod == XML ? ".xml" : ".bin"); }

void DataManager::InitGameData() {
  isNullOrEmpty = needsToSaveNewData = false;
  Log::Info("Loading Missions Data from Scene");
  std::vector<MissionRecords::ScenskaMisija> misije;
  for (GameObject* o : CommonUtil::FindGameObjectsWithTag(engine(), "Mission")) {
    Mission* m = o->GetComponent<Mission>();
    if (!m) continue;
    const int nivoa = m->levelsManagerComponent ? static_cast<int>(m->levelsManagerComponent->levels.size()) : 0;
    misije.push_back({m->ID, nivoa});
  }
  // Returns before the record lists are touched, so those of an earlier load stay in memory.
  if (misije.empty()) {
    Log::Info("No Mission with 'Mission' tag found");
    return;
  }
  // Has to be set before LoadMissions, which uses it as the template when the key store is the
  // method.
  sceneMissionsData = MissionRecords::IzScene(misije);
  fileMissionsData = LoadMissions();
  // An unreadable file also arrives here as an empty list, so the scene's records are then written
  // in its place.
  if (fileMissionsData.empty()) {
    isNullOrEmpty = true;
    if (serilizationMethod == PLAYER_PREFS) saveAllPlayerPref = true;
    SaveMissions(sceneMissionsData);
    filterdMissionsData = sceneMissionsData;
    return;
  }
  MissionRecords::Spojeno s = MissionRecords::Spoji(sceneMissionsData, fileMissionsData);
  filterdMissionsData = std::move(s.zapisi);
  needsToSaveNewData = s.needsToSaveNewData;
  if (needsToSaveNewData) {
    // The merge may have changed missions other than the selected one, so a narrow save would miss
    // them.
    if (serilizationMethod == PLAYER_PREFS) saveAllPlayerPref = true;
    SaveMissions(filterdMissionsData);
  }
}

// For the key store, starts from a copy of the scene's records and overwrites the values that have
// a key; a missing key leaves the scene's value. For a file, a missing path, a missing file and a
// failed parse all end as an empty list.
std::vector<MissionRecords::MissionData> DataManager::LoadMissions() {
  if (serilizationMethod == PLAYER_PREFS) {
    Log::Info("Loading Data from the key store");
    const MissionRecords::Kljucevi k = Kljucevi();
    std::vector<MissionRecords::MissionData> zapisi = sceneMissionsData;
    bool ima = false;
    for (auto& m : zapisi) {
      if (KeyStore::HasKey(k.Misija(m.ID))) {
        ima = true;
        m.isLocked = KeyStore::GetInt(k.Misija(m.ID)) == 1;
      }
      for (auto& l : m.levelsData) {
        if (KeyStore::HasKey(k.NivoZakljucan(m.ID, l.ID))) l.isLocked = KeyStore::GetInt(k.NivoZakljucan(m.ID, l.ID)) == 1;
        if (KeyStore::HasKey(k.NivoZvezdice(m.ID, l.ID))) {
          const int z = KeyStore::GetInt(k.NivoZvezdice(m.ID, l.ID));
          // A stored count outside 1 to 3 becomes 0: a 7 is read as no stars.
          l.starsNumber = z >= 1 && z <= 3 ? z : 0;
        }
      }
    }
    // Mission keys alone decide whether something was stored; level keys without one still give an
    // empty list.
    return ima ? zapisi : std::vector<MissionRecords::MissionData>{};
  }
  DataFolder* folder = engine().Service<DataFolder>();
  const std::string put = Putanja();
  if (!folder || fileName.empty()) {
    Log::Info("Null or Empty file path");
    return {};
  }
  if (!folder->Exists(put)) {
    Log::Info(put + " is not exists");
    return {};
  }
  Log::Info((serilizationMethod == XML ? "Loading Data from XML File " : "Loading Data from Binary File ") + put);
  std::optional<std::string> bajtovi = folder->Read(put);
  std::optional<std::vector<MissionRecords::MissionData>> zapisi;
  if (bajtovi) zapisi = serilizationMethod == XML ? MissionRecords::IzXml(*bajtovi) : MissionRecords::IzBinarnog(*bajtovi);
  if (!zapisi) {
    Log::Error("Exception : " + put + " cannot be read; the scene's records are stored again");
    return {};
  }
  return *zapisi;
}

void DataManager::SaveMissions(const std::vector<MissionRecords::MissionData>& zapisi) {
  if (serilizationMethod == PLAYER_PREFS) {
    Log::Info("Saving Data to the key store");
    const MissionRecords::Kljucevi k = Kljucevi();
    auto Misija = [&](const MissionRecords::MissionData& m) { KeyStore::SetInt(k.Misija(m.ID), m.isLocked ? 1 : 0); };
    auto Nivo = [&](int misija, const MissionRecords::LevelData& l, bool zvezdice) {
      KeyStore::SetInt(k.NivoZakljucan(misija, l.ID), l.isLocked ? 1 : 0);
      if (zvezdice) KeyStore::SetInt(k.NivoZvezdice(misija, l.ID), l.starsNumber);
    };
    // Without the flag, just the records near the selected level are stored. With mission 2 and
    // level 4 selected, these are the lock of mission 2, the lock and stars of level 4, and the
    // locks of level 5 and mission 3, as far as they have records.
    if (saveAllPlayerPref) {
      for (const auto& m : zapisi) {
        Misija(m);
        for (const auto& l : m.levelsData) Nivo(m.ID, l, true);
      }
    } else if (Mission* izabrana = Mission::selectedMission()) {
      if (const auto* m = MissionRecords::FindMissionDataById(izabrana->ID, zapisi)) {
        Misija(*m);
        if (TableLevel* t = TableLevel::selectedLevel()) {
          if (const auto* l = m->FindLevelDataById(t->ID)) Nivo(m->ID, *l, true);
          // The next level may have been unlocked, so its lock is stored while its stars key stays
          // as it was.
          if (const auto* sledeci = m->FindLevelDataById(t->ID + 1)) Nivo(m->ID, *sledeci, false);
        }
      }
      if (const auto* sledeca = MissionRecords::FindMissionDataById(izabrana->ID + 1, zapisi)) Misija(*sledeca);
    }
    KeyStore::Save();
    return;
  }
  DataFolder* folder = engine().Service<DataFolder>();
  if (!folder || fileName.empty()) {
    Log::Info(serilizationMethod == XML ? "Null or Empty path" : "Null or Empty file path");
    return;
  }
  // An empty list is not written, so an existing file keeps its records.
  if (zapisi.empty()) {
    Log::Info("Data is Null");
    return;
  }
  const std::string put = Putanja();
  Log::Info((serilizationMethod == XML ? "Saving Data to XML File " : "Saving Data to Binary File ") + put);
  const std::string bajtovi = serilizationMethod == XML ? MissionRecords::UXml(zapisi) : MissionRecords::UBinarni(zapisi);
  if (!folder->WriteAtomic(put, bajtovi)) Log::Error("Exception : " + put + " could not be written");
}

void DataManager::ResetGameData() {
  // Resets the list in memory first and then stores it in full; with the key store the flag below
  // is needed to reach missions other than the selected one.
  MissionRecords::Resetuj(filterdMissionsData);
  if (serilizationMethod == PLAYER_PREFS) saveAllPlayerPref = true;
  SaveMissions(filterdMissionsData);
  Log::Info("Game Data has been reset successfully");
}

}  // namespace bamboo
