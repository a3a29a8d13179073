/*
 * Prepares a mission object: Awake takes its ID from the object's name and its grid size and
 * default title from the levels component, and Start writes the star count. The ID links the
 * object to its record, so Awake has to run before DataManager::InitGameData collects the
 * missions.
 */
#include "minigames/puzzle/drawlines/records/Mission.h"

#include <cstdlib>

#include "engine/kernel/ComponentRegistry.h"
#include "engine/kernel/Log.h"
#include "engine/render/Text.h"
#include "minigames/puzzle/drawlines/records/DataManager.h"
#include "minigames/puzzle/drawlines/records/LevelsManager.h"

namespace bamboo {

BAMBOO_REGISTER_COMPONENT(Mission);

void Mission::Bind(FieldBinder& b) {
  b("ID", ID)("missionColor", missionColor)("missionTitle", missionTitle)("rowsNumber", rowsNumber)("colsNumber", colsNumber);
  b("levelsManagerComponent", levelsManagerComponent)("isLocked", isLocked);
}

// Reads the number after a single dash: "Mission-3" gives 3, while "Mission", "Mission-",
// "Mission-3a" and "Mission-3-4" give -1.
int Mission::IdIzImena(const std::string& ime) {
  const size_t crta = ime.find('-');
  if (crta == std::string::npos || ime.find('-', crta + 1) != std::string::npos) return -1;
  const std::string broj = ime.substr(crta + 1);
  char* kraj = nullptr;
  const long n = std::strtol(broj.c_str(), &kraj, 10);
  // strtol stops at the first character that is no digit, so a remainder means a bad name. The
  // upper limit also refuses the value it returns on overflow and keeps the cast within int.
  if (broj.empty() || *kraj || n < 0 || n > 1000000) return -1;
  return static_cast<int>(n);
}

void Mission::Awake() {
  // Replaces an ID bound from the scene; the object's name decides.
  ID = IdIzImena(gameObject()->name());
  if (ID < 0) Log::Error("Invalid Mission Name , Run the scene again...");
  if (!levelsManagerComponent) levelsManagerComponent = GetComponent<LevelsManager>();
  Log::Info("Setting up Mission <b>" + missionTitle + "</b> of ID " + std::to_string(ID));
  if (levelsManagerComponent) {
    // An empty or placeholder title becomes the grid size, such as "5x5".
    if (missionTitle.empty() || missionTitle == "New Mission")
      missionTitle = std::to_string(levelsManagerComponent->numberOfRows) + "x" +
                     std::to_string(levelsManagerComponent->numberOfCols);
    rowsNumber = levelsManagerComponent->numberOfRows;
    colsNumber = levelsManagerComponent->numberOfCols;
  }
  if (GameObject* t = gameObject()->Find("Title"))
    if (auto* m = t->GetComponent<TextMesh>()) m->text = missionTitle;
}

void Mission::Start() {
  if (GameObject* t = gameObject()->Find("Score/StarsCount"))
    if (auto* m = t->GetComponent<TextMesh>()) m->text = GetStarsCount(*this);
}

// Sums the stars from the merged records but takes the maximum from the scene's levels: five
// levels with 3 and 2 stars earned give "5 / 15". The text is empty without a DataManager or a
// record.
std::string Mission::GetStarsCount(const Mission& mission) {
  DataManager* dm = DataManager::instance();
  const MissionRecords::MissionData* zapis =
      dm ? MissionRecords::FindMissionDataById(mission.ID, dm->filterdMissionsData) : nullptr;
  if (!zapis) return "";
  int zvezdice = 0;
  for (const auto& l : zapis->levelsData)
    if (l.starsNumber >= 1 && l.starsNumber <= 3) zvezdice += l.starsNumber;
  const int nivoa = mission.levelsManagerComponent ? static_cast<int>(mission.levelsManagerComponent->levels.size()) : 0;
  return std::to_string(zvezdice) + " / " + std::to_string(nivoa * 3);
}

}  // namespace bamboo
