#pragma once
// Types a text out: when its scene starts the text is cleared and comes back one character every
// delayTime seconds.
#include "engine/kernel/Component.h"
#include "engine/kernel/FieldBinder.h"
#include "engine/render/Text.h"

namespace bamboo {

class TextAnimator : public Component {
  BAMBOO_COMPONENT(TextAnimator)
 public:
  TextMesh* textComponent = nullptr;
  float delayTime = 0.01f;
  bool runOnStart = true;

  void Bind(FieldBinder& b) override { b("textComponent", textComponent)("delayTime", delayTime)("runOnStart", runOnStart); }
  static void RegisterMethods(auto& t) { t.Add("ShowText", &TextAnimator::ShowText); }
  void Start() override {
    if (runOnStart) ShowText();
  }
  void ShowText();

 private:
  Routine Kucaj(std::string tekst);
};

}  // namespace bamboo
