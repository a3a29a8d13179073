#pragma once
// The draw-lines level table: when its object is switched on it lays out one entry per level of
// the selected mission, twelve to a group of three columns, each entry open or locked by its
// record, the last open one highlighted; then the group slider takes the groups and the run driver
// is told ("MozeUcitavanje") that it can pick a level.
#include <string>
#include <vector>

#include "engine/kernel/Component.h"
#include "engine/kernel/FieldBinder.h"

namespace bamboo {

class TableLevel;

class LevelsTable : public Component {
  BAMBOO_COMPONENT(LevelsTable)
 public:
  bool createGroupsPointers = true;
  GameObject* groupsParent = nullptr;
  GameObject* pointersParent = nullptr;
  GameObject* levelBright = nullptr;
  std::string starOn, starOff;                        // the stars' looks
  std::string levelPrefab, groupPrefab, pointerPrefab; // templates (bare objects when empty)
  int levelsPerGroup = 12;
  int columnsPerGroup = 3;
  float razmak = 1.2f;  // world units between entries of a group
  TableLevel* lastLevel = nullptr;
  static inline std::vector<TableLevel*> levels;

  void Bind(FieldBinder& b) override;
  static void RegisterMethods(auto& t) { t.Add("CreateLevels", &LevelsTable::CreateLevels); }
  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;

  void CreateLevels();

 private:
  void SetUp(TableLevel& entry);
};

}  // namespace bamboo
