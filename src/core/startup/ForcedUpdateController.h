#pragma once
// The start gate of the entry scene: it switches the bridge object on, once per launch, on its
// first frame. A forced update would hold the game back here; nothing in the game asks for one.
#include "engine/kernel/Component.h"
#include "engine/kernel/FieldBinder.h"

namespace bamboo {

class ForcedUpdateController : public Component {
  BAMBOO_COMPONENT(ForcedUpdateController)
 public:
  GameObject* communicationObject = nullptr;
  bool startGame = false;
  bool gameStarted = false;
  bool forcedUpdateShown = false;

  static void RegisterMethods(auto& t) { t.Add("StartGame", &ForcedUpdateController::StartGame); }
  void Bind(FieldBinder& b) override { b("communicationObject", communicationObject); }
  void Start() override { StartGame(); }
  void Update() override;

  void StartGame() { startGame = true; }
};

}  // namespace bamboo
