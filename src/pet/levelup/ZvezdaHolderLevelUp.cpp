/*
 * Moves the level star between two parents and fills its texts; the start position is taken once,
 * at the first enabling, and restored at later ones.
 */
#include "pet/levelup/ZvezdaHolderLevelUp.h"

#include "engine/kernel/ComponentRegistry.h"
#include "engine/kernel/GameObject.h"
#include "pet/level/TekstNaObjektu.h"

namespace bamboo {

BAMBOO_REGISTER_COMPONENT(ZvezdaHolderLevelUp);

void ZvezdaHolderLevelUp::Bind(FieldBinder& b) {
  b("centerPosition", centerPosition)("dialogPosition2", dialogPosition2);
  b("levelText", levelText)("levelNumberText", levelNumberText);
}

void ZvezdaHolderLevelUp::OnEnable() {
  if (prviPut) {
    prviPut = false;
    startPosition = transform().localPosition();
  } else {
    transform().setLocalPosition(startPosition);
  }
}

void ZvezdaHolderLevelUp::SetState(int state) {
  // The star becomes a sibling of the marker, not its child. Other states, or a marker without a
  // parent, leave it where it hangs.
  GameObject* mesto = state == 0 ? centerPosition : state == 3 ? dialogPosition2 : nullptr;
  if (mesto && mesto->parent()) gameObject()->SetParent(mesto->parent());
}

void ZvezdaHolderLevelUp::SetTextsAndAnimate(const std::string& level, const std::string& number) {
  TekstNaObjektu::Postavi(levelText, level);
  TekstNaObjektu::Postavi(levelNumberText, number);
}

}  // namespace bamboo
