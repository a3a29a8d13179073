#pragma once
// The draw-lines level records (per mission its lock, per level its lock, stars and best score),
// kept for the whole visit on one object that outlives the board loads. At every board load the
// records of the scene's missions are merged with the stored ones and stored when they changed: in
// the data folder as "draw-lines-extra.bin" or ".xml", or as int keys "Mission<ID>_..." in the key
// store, by the method the scene sets. A file that cannot be read counts as no records.
#include <string>
#include <vector>

#include "engine/kernel/Component.h"
#include "engine/kernel/FieldBinder.h"
#include "engine/kernel/Weak.h"
#include "minigames/puzzle/drawlines/model/MissionRecords.h"

namespace bamboo {

class DataManager : public Component {
  BAMBOO_COMPONENT(DataManager)
 public:
  enum SerilizationMethod { BINARY = 0, XML = 1, PLAYER_PREFS = 2 };

  SerilizationMethod serilizationMethod = BINARY;
  std::string fileName = "draw-lines-extra";
  std::string missionPrefix = "Mission", levelPrefix = "Level", seperator = "_";
  std::vector<MissionRecords::MissionData> sceneMissionsData, fileMissionsData, filterdMissionsData;
  bool isNullOrEmpty = false, needsToSaveNewData = false;
  static inline bool saveAllPlayerPref = false;

  void Bind(FieldBinder& b) override;
  static void RegisterMethods(auto& t) {
    t.Add("InitGameData", &DataManager::InitGameData);
    t.Add("ResetGameData", &DataManager::ResetGameData);
  }
  void Awake() override;
  void OnDestroy() override;
  void InspectExtra(nlohmann::json& entry) const override;

  void InitGameData();
  void ResetGameData();
  // The records stored by the current method; empty when there are none or they cannot be read.
  std::vector<MissionRecords::MissionData> LoadMissions();
  void SaveMissions(const std::vector<MissionRecords::MissionData>& zapisi);
  // "/draw-lines-extra.bin" or ".xml".
  std::string Putanja() const;

  static DataManager* instance() { return instance_.get(); }

 private:
  MissionRecords::Kljucevi Kljucevi() const { return {missionPrefix, levelPrefix, seperator}; }
  static inline Weak<DataManager> instance_;
};

bool EnumFromString(std::string_view s, DataManager::SerilizationMethod& out);

}  // namespace bamboo
