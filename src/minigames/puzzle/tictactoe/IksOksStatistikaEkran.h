#pragma once
// The statistics screen of tic-tac-toe (screen 0 of "GLAVNI"): for Easy, Medium and Expert the
// child's wins, the draws and the bot's wins, read from the key store each time it is shown.
// "NazadDugme" (the scene root's) leads back to the game.
#include <vector>

#include "engine/kernel/Component.h"
#include "engine/kernel/FieldBinder.h"

namespace bamboo {

class TextMesh;

class IksOksStatistikaEkran : public Component {
  BAMBOO_COMPONENT(IksOksStatistikaEkran)
 public:
  // Three texts a row (the child's wins, draws, the bot's wins), a row for Easy, Medium, Expert.
  std::vector<TextMesh*> brojevi;

  void Bind(FieldBinder& b) override;
  void OnEnable() override;
};

}  // namespace bamboo
