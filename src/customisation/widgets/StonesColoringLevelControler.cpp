/*
 * Builds its answer from constants and the asked level alone: catArray is not read, and Bind takes
 * no scene fields.
 */
#include "customisation/widgets/StonesColoringLevelControler.h"

#include "engine/kernel/ComponentRegistry.h"

namespace bamboo {

BAMBOO_REGISTER_COMPONENT(StonesColoringLevelControler);

void StonesColoringLevelControler::Bind(FieldBinder&) {}

std::vector<LevelElement> StonesColoringLevelControler::ReturnElementsOnLevel(int level) const {
  return {LevelElement{level, TypeOfDressElement::GameStones, kImeKamencica, 1}};
}

}  // namespace bamboo
