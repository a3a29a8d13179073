#pragma once
// One item button of the older level-up screen: the item's name (or, for the coin and diamond
// kinds, the amount beside a video button), and a tap that opens the place where the item is used,
// chosen by the catalogue the item came from.
#include <string>

#include "engine/kernel/Component.h"
#include "engine/kernel/FieldBinder.h"

namespace bamboo {

class ElementsToUnlockInterface : public Component {
  BAMBOO_COMPONENT(ElementsToUnlockInterface)
 public:
  GameObject* textt = nullptr;
  GameObject* texttDiamondsAndCoins = nullptr;
  int trenutnoAktivan = 0;
  GameObject* dugmeWatchVideoToDoubleCoins = nullptr;

  void Bind(FieldBinder& b) override;
  void SetElement(int kind, const std::string& name);
  void KliknutoNaTebe();
  // The screen-flow operation that opens the place of an item kind; empty for none.
  static const char* MestoZaVrstu(int kind);
};

}  // namespace bamboo
