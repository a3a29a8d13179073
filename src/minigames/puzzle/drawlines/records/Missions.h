#pragma once
// The holder of the draw-lines missions: when it starts it builds, loads, merges and stores the
// level records (DataManager), gives every mission its lock from the records and remembers the
// level table's group. It also holds the looks the level tools give new pairs.
#include <string>
#include <vector>

#include "engine/kernel/Component.h"
#include "engine/kernel/FieldBinder.h"

namespace bamboo {

class ScrollSlider;

class Missions : public Component {
  BAMBOO_COMPONENT(Missions)
 public:
  bool enableLockFeature = true;
  bool createGroupsPointers = true;
  bool saveLastSelectedGroup = true;
  std::string pointerPrefab;
  GameObject* pointersParent = nullptr;
  static inline int lastSelectedGroup = 0;
  std::vector<std::string> spritesSequence, connectSpritesSequence;
  std::vector<Color> colorsSequence;
  std::string izgledFajl;  // the sequences from a data file (under resources/)

  void Bind(FieldBinder& b) override;
  static void RegisterMethods(auto& t) { t.Add("OnChangeGroup", &Missions::OnChangeGroup); }
  void Start() override;
  void SetUpMissionsFeatures();
  void OnChangeGroup(int currentGroup);
};

}  // namespace bamboo
