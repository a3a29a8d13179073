#pragma once
// A one-line text field. The screen that owns it gives it focus (usually when the field is
// tapped); while focused it asks the platform for typed text (the phone's on-screen keyboard), adds
// each typed character that its rule accepts until the field is full, takes the last character
// away on Backspace, and blinks a caret just after the last character. Losing focus, or the
// object being hidden, stops the typing and hides the caret.
//
//   {"type": "InputField", "textComponent": "KodTekst", "placeholder": "KodPrazno", "caret": "KodKursor",
//    "characterLimit": 32}
//
// The field counts characters, not bytes; the text is UTF-8.
#include <functional>
#include <string>

#include "engine/kernel/Component.h"
#include "engine/kernel/FieldBinder.h"

namespace bamboo {

class TextMesh;

class InputField : public Component {
  BAMBOO_COMPONENT(InputField)
 public:
  std::string text;
  int characterLimit = 0;             // 0: no limit
  TextMesh* textComponent = nullptr;  // shows the text
  GameObject* placeholder = nullptr;  // shown while the text is empty
  GameObject* caret = nullptr;        // a sibling of the text object, placed after its last character
  float caretBlinkRate = 0.85f;       // seconds of one on-and-off of the caret
  float caretGap = 0.08f;             // local units between the last character and the caret
  float fitWidth = 0;                 // local units; a longer text is shrunk to this width (0: never)

  // Which characters may be typed; every printable character when empty.
  std::function<bool(char32_t)> characterValidation;

  void Bind(FieldBinder& b) override;
  void InspectExtra(nlohmann::json& entry) const override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  void ActivateInputField();
  void DeactivateInputField();
  bool isFocused() const { return focused_; }
  // Replaces the text, keeping only what could have been typed (the rule and the limit).
  void SetText(std::string_view utf8);
  // The number of characters of the text.
  size_t Length() const;

 private:
  bool Accepts(char32_t ch) const;
  void Refresh();
  void PlaceCaret();
  bool focused_ = false;
  double blinkStart_ = 0;
};

}  // namespace bamboo
