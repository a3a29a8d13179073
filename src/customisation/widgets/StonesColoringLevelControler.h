#pragma once
// The game stones in the level-up rewards: every level offers the game stones, so the catalogue
// answers each level with one fixed entry. Its category list is data for the stones' own screen.
#include <string>
#include <vector>

#include "engine/kernel/FieldBinder.h"
#include "pet/level/KatalogNivoa.h"

namespace bamboo {

class StonesColoringLevelControler : public KatalogNivoa {
  BAMBOO_COMPONENT(StonesColoringLevelControler)
 public:
  static constexpr int kImeKamencica = 113;

  struct Element {
    std::string elementName;
    int unlockAtLvl = 0;
    int localizationIndex = 0;
    float localizationSize = 1;
  };
  struct Category {
    std::string categoryName;
    TypeOfDressElement tipOtklj = TypeOfDressElement::GameStones;
    std::vector<Element> elements;
  };
  std::vector<Category> catArray;

  void Bind(FieldBinder& b) override;
  Red RedKataloga() const override { return KamenjeIBojanke; }
  std::vector<LevelElement> ReturnElementsOnLevel(int level) const override;
};

}  // namespace bamboo
