#pragma once
// One item that a level makes available, as a catalogue reports it to the level-up rewards.
#include "pet/level/TypeOfDressElement.h"

namespace bamboo {

struct LevelElement {
  int level = 1;
  TypeOfDressElement typeOfElement = TypeOfDressElement::KapeKose;
  int nameOfElementIndex = 0;  // text number of the item's name
  float sizeOfName = 1;        // text scale of the name
};

}  // namespace bamboo
