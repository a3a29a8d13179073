#pragma once
// Draws the figure characters of a text as pictures: slot i shows its child named "Figura" plus
// the i-th character of the text (the ten figures are shape drawings of the slot's prefab) and
// hides the others; a slot past the end of the text, or with a space, shows none. The text itself
// stays in the scene (transparent), so what a panel writes can be read back. Without slots the
// object itself is the one slot.
#include <string>
#include <vector>

#include "engine/kernel/Component.h"
#include "engine/kernel/FieldBinder.h"

namespace bamboo {

class TextMesh;

class KodFigure : public Component {
  BAMBOO_COMPONENT(KodFigure)
 public:
  static constexpr const char* kPrefiks = "Figura";

  TextMesh* tekst = nullptr;
  std::vector<GameObject*> mesta;

  void Bind(FieldBinder& b) override { b("tekst", tekst)("mesta", mesta); }
  void OnEnable() override { nacrtano_ = false; }
  void LateUpdate() override;

 private:
  void Prikazi(GameObject* mesto, char znak);
  std::string nacrtan_;
  bool nacrtano_ = false;
};

}  // namespace bamboo
