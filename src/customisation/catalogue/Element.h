#pragma once
// One decoration element of a room's catalogue. Both rooms use the same record: the living room
// names its textures by string, the bedroom by number (`materialID`) and carries colour fields.
// Only `bought`, `temp_bought`, `seen` and `seen2` are saved; the rest comes from the scene data.
#include <string>
#include <vector>

#include "customisation/catalogue/MaterialProps.h"
#include "engine/kernel/FieldBinder.h"

namespace bamboo {

class GameObject;

struct Element {
  std::string elementName;
  bool unlocked = false;
  bool bought = false;       // owned
  bool temp_bought = false;  // bought with coins; stays set after the delivery
  bool seen = false;
  bool seen2 = false;        // seen after its delivery ended
  bool boolNew = false;
  bool active = false;       // applied to the room
  bool current = false;      // shown now
  bool premium = false;
  bool showNext = false;
  int tipOtklj = 0;          // Konstante::DayType
  int unlockAtLvl = 1;       // 0: not reachable by level
  int price = 0;             // coins
  int diamonds = 0;          // ends a running delivery at once
  float timeForUnlock = 0;   // delivery, seconds
  std::string ZidTextureName, PodTextureName, TepihTextureName;
  bool materialChange = false;
  int materialID = 0;
  std::vector<MaterialProps> materialElements;
  std::vector<GameObject*> Objects;
  bool colorable = false;
  int currentColorIndex = 0;
  int defaultColorIndex = 0;
  int localizationIndex = 0;
  float localizationSize = 1;

  void Bind(FieldBinder& b) {
    b("elementName", elementName)("unlocked", unlocked)("bought", bought)("temp_bought", temp_bought);
    b("seen", seen)("seen2", seen2)("boolNew", boolNew)("active", active)("current", current);
    b("premium", premium)("showNext", showNext)("tipOtklj", tipOtklj)("unlockAtLvl", unlockAtLvl);
    b("price", price)("diamonds", diamonds)("timeForUnlock", timeForUnlock);
    b("ZidTextureName", ZidTextureName)("PodTextureName", PodTextureName)("TepihTextureName", TepihTextureName);
    b("materialChange", materialChange)("materialID", materialID)("materialElements", materialElements);
    b("Objects", Objects)("colorable", colorable)("currentColorIndex", currentColorIndex);
    b("defaultColorIndex", defaultColorIndex)("localizationIndex", localizationIndex);
    b("localizationSize", localizationSize);
  }
};

}  // namespace bamboo
