#pragma once
// One draw-lines mission (one kind of board): its number from its object's name ("Mission-3"),
// its title (rows x columns unless the scene names one), its grid and its levels (the LevelsManager
// on the same object). The mission being played is the static selectedMission.
#include <string>

#include "engine/kernel/Component.h"
#include "engine/kernel/FieldBinder.h"
#include "engine/kernel/Weak.h"

namespace bamboo {

class LevelsManager;

class Mission : public Component {
  BAMBOO_COMPONENT(Mission)
 public:
  int ID = -1;
  Color missionColor{1, 1, 1, 1};
  std::string missionTitle = "New Mission";
  int rowsNumber = 0, colsNumber = 0;
  LevelsManager* levelsManagerComponent = nullptr;
  bool isLocked = false;

  void Bind(FieldBinder& b) override;
  void Awake() override;
  void Start() override;

  // The number of a mission object's name: "<prefix>-<number>"; -1 for any other name.
  static int IdIzImena(const std::string& ime);
  // The stars won in a mission's levels (1 to 3 each), " / " and the most it can win; "" without
  // its records.
  static std::string GetStarsCount(const Mission& mission);

  static Mission* selectedMission() { return selected_.get(); }
  static void SetSelectedMission(Mission* m) { selected_ = m; }

 private:
  static inline Weak<Mission> selected_;
};

}  // namespace bamboo
