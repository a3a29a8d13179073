#pragma once
// The forced-update screen: its button answers a press with its pressed look and does nothing
// more (the game has no store page to send the player to).
#include <string>

#include "engine/render/Camera.h"
#include "engine/kernel/Component.h"
#include "engine/kernel/FieldBinder.h"

namespace bamboo {

class Camera;

class ForcedUpdateScreen : public Component {
  BAMBOO_COMPONENT(ForcedUpdateScreen)
 public:
  Camera* hudCamera = nullptr;
  std::string rez;  // the object pressed
  std::string pom;  // the object whose pressed look is on

  static void RegisterMethods(auto& t) { t.Add("GoToUpdatePage", &ForcedUpdateScreen::GoToUpdatePage); }
  void Bind(FieldBinder& b) override { b("hudCamera", hudCamera); }
  void Update() override;

  void GoToUpdatePage() {}
};

}  // namespace bamboo
