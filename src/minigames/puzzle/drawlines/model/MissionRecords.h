#pragma once
// The stored records of the draw-lines missions and levels: per mission its lock and per level its
// lock, stars and best score. The scene's missions give the records of a first visit (the first
// mission and level 1 of every mission open, no stars); stored records are merged into them,
// mission by mission, as long as a stored mission has as many levels as the scene's.
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace bamboo {

struct MissionRecords {
  static constexpr float kBezRezultata = std::numeric_limits<float>::infinity();

  struct LevelData {
    int ID = 0;
    bool isLocked = true;
    int starsNumber = 0;  // TableLevel.StarsNumber: ZERO 0 to THREE 3
    float bestScore = kBezRezultata;
    bool operator==(const LevelData&) const = default;
  };
  struct MissionData {
    int ID = -1;
    bool isLocked = true;
    std::vector<LevelData> levelsData;
    const LevelData* FindLevelDataById(int id) const;
    bool operator==(const MissionData&) const = default;
  };
  // A mission of the scene: its ID and how many levels it has.
  struct ScenskaMisija {
    int ID = -1;
    int brojNivoa = 0;
  };

  static std::vector<MissionData> IzScene(const std::vector<ScenskaMisija>& misije);
  static const MissionData* FindMissionDataById(int id, const std::vector<MissionData>& zapisi);

  struct Spojeno {
    std::vector<MissionData> zapisi;
    bool needsToSaveNewData = false;
  };
  static Spojeno Spoji(const std::vector<MissionData>& scena, const std::vector<MissionData>& sacuvano);
  // Every mission locked but ID 1, every level locked but ID 1, no stars, no best score.
  static void Resetuj(std::vector<MissionData>& zapisi);

  // The stored forms. The binary one is this game's own; a file that does not read whole gives
  // nothing.
  static std::string UBinarni(const std::vector<MissionData>& zapisi);
  static std::optional<std::vector<MissionData>> IzBinarnog(std::string_view bytes);
  static std::string UXml(const std::vector<MissionData>& zapisi);
  static std::optional<std::vector<MissionData>> IzXml(std::string_view text);

  // The key-store keys: "Mission" + ID + "_isLocked", "Mission" + ID + "_Level" + ID + "_isLocked"
  // and "..._starsNumber" (with the scene's prefixes and separator).
  struct Kljucevi {
    std::string missionPrefix = "Mission", levelPrefix = "Level", seperator = "_";
    std::string Misija(int misija) const;
    std::string NivoZakljucan(int misija, int nivo) const;
    std::string NivoZvezdice(int misija, int nivo) const;
  };
};

}  // namespace bamboo
