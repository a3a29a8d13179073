#pragma once
// One element of the pet's wardrobe: an eye style, a fur, a costume, an outfit, glasses, a hat or
// hair, a face paint. Its place in its category is its number everywhere (keys, look strings,
// level lists). Only `bought` and `seen` are saved; the rest comes from the catalogue data.
#include <string>
#include <vector>

#include "engine/kernel/FieldBinder.h"

namespace bamboo {

class GameObject;

namespace dress {

struct Element {
  std::string elementName;     // replaced by the item name in the player's language
  bool unlocked = false;
  bool bought = false;         // owned
  bool seen = false;           // looked at since it became available
  bool boolNew = false;        // marked new in the data; cleared when viewed
  bool active = false;         // worn
  bool current = false;        // on view
  bool premium = false;
  int tipOtklj = 0;            // Konstante::DayType: where it comes from
  int unlockAtLvl = 1;         // 0: never by level
  int price = 0;               // coins, or diamonds when the source is Diamonds
  int diamonds = 0;
  // The material that takes the element's style: the sprites that wear its colour.
  std::vector<GameObject*> mat;
  int materialID = 0;          // the style's entry in its look table
  bool hasMaskForMaterial = false;
  int numberOfMask = 0;
  bool simpleObjects = false;
  GameObject* Object1 = nullptr;  // its children count the element's colour parts
  bool colorable = false;
  int currentColorIndex = 0;
  int indexOfColorToShow = 0;
  int numberOfPalette = 0;
  int localizationIndex = 0;   // its name among the item names
  float localizationSize = 1;
  // The objects on the pet model that make up the element; an empty slot is null.
  std::vector<GameObject*> partsOfCostumes;
  bool hasDiferentStyles = false;

  void Bind(FieldBinder& b) {
    b("elementName", elementName)("unlocked", unlocked)("bought", bought)("seen", seen)("boolNew", boolNew);
    b("active", active)("current", current)("premium", premium)("tipOtklj", tipOtklj);
    b("unlockAtLvl", unlockAtLvl)("price", price)("diamonds", diamonds)("mat", mat)("materialID", materialID);
    b("hasMaskForMaterial", hasMaskForMaterial)("numberOfMask", numberOfMask)("simpleObjects", simpleObjects);
    b("Object1", Object1)("colorable", colorable)("currentColorIndex", currentColorIndex);
    b("indexOfColorToShow", indexOfColorToShow)("numberOfPalette", numberOfPalette);
    b("localizationIndex", localizationIndex)("localizationSize", localizationSize);
    b("partsOfCostumes", partsOfCostumes)("hasDiferentStyles", hasDiferentStyles);
  }
};

}  // namespace dress
}  // namespace bamboo
