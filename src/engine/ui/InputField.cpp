/*
 * Keeps a line of typed text and mirrors it into a text object, a placeholder and a caret. Focus
 * gates the typing: without it Update returns at once; with it Update applies Backspace, then the
 * frame's typed characters, then calls Refresh, which pushes the text out and ends in PlaceCaret.
 * SetText goes through the same character test and limit as typing.
 */
#include "engine/ui/InputField.h"

#include <cmath>

#include "engine/input/Input.h"
#include "engine/kernel/ComponentRegistry.h"
#include "engine/kernel/Engine.h"
#include "engine/render/Text.h"

#include <nlohmann/json.hpp>

namespace bamboo {

BAMBOO_REGISTER_COMPONENT(InputField);

namespace {

void AppendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    // The lead byte carries the top 5 bits, the next byte the low 6: U+010D gives 0xC4 (0xC0 | 4)
    // and 0x8D (0x80 | 0x0D).
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

}  // namespace

void InputField::Bind(FieldBinder& b) {
  b("text", text)("characterLimit", characterLimit)("textComponent", textComponent)("placeholder", placeholder);
  b("caret", caret)("caretBlinkRate", caretBlinkRate)("caretGap", caretGap)("fitWidth", fitWidth);
}

void InputField::InspectExtra(nlohmann::json& entry) const { entry["isFocused"] = focused_; }

size_t InputField::Length() const { return DecodeUtf8(text).size(); }

bool InputField::Accepts(char32_t ch) const {
  if (ch < 0x20 || ch == 0x7F) return false;  // control characters are keys, not text
  return !characterValidation || characterValidation(ch);
}

void InputField::SetText(std::string_view utf8) {
  std::string kept;
  size_t n = 0;
  for (char32_t c : DecodeUtf8(utf8)) {
    if (characterLimit > 0 && n >= static_cast<size_t>(characterLimit)) break;
    if (!Accepts(c)) continue;
    AppendUtf8(kept, c);
    // A refused character uses up no room: with a limit of 3, "a", a tab and "bcd" leave "abc".
    ++n;
  }
  text = std::move(kept);
  Refresh();
}

void InputField::OnEnable() { Refresh(); }

void InputField::OnDisable() { DeactivateInputField(); }

void InputField::ActivateInputField() {
  focused_ = true;
  blinkStart_ = time().realtimeSinceStartup();
  Input::Of(engine()).SetTextInputWanted(true);
  Refresh();
}

void InputField::DeactivateInputField() {
  // Tested before the flag is cleared, so disabling a field without focus does not switch off text
  // input that another field asked for.
  if (focused_) Input::Of(engine()).SetTextInputWanted(false);
  focused_ = false;
  if (caret) caret->SetActive(false);
}

void InputField::Update() {
  if (!focused_) return;
  Input& in = Input::Of(engine());
  bool changed = false;
  if (in.GetKeyDown("backspace") && !text.empty()) {
    std::u32string chars = DecodeUtf8(text);
    // Drops a whole code point; dropping a byte could leave a broken UTF-8 sequence.
    chars.pop_back();
    std::string rest;
    for (char32_t c : chars) AppendUtf8(rest, c);
    text = std::move(rest);
    changed = true;
  }
  if (!in.inputString().empty()) {
    // Counted after Backspace, so in a full field a deletion makes room for a character typed in
    // the same frame.
    size_t n = Length();
    for (char32_t c : DecodeUtf8(in.inputString())) {
      if (characterLimit > 0 && n >= static_cast<size_t>(characterLimit)) break;
      if (!Accepts(c)) continue;
      AppendUtf8(text, c);
      ++n;
      changed = true;
    }
  }
  // Typing shows the caret steadily for a moment, as text fields do.
  if (changed) blinkStart_ = time().realtimeSinceStartup();
  Refresh();
}

void InputField::Refresh() {
  if (textComponent) {
    textComponent->text = text;
    if (fitWidth > 0) {
      const float w = text.empty() ? 0 : textComponent->bounds().width;
      // A text 5 wide with a fitWidth of 4 is scaled by 0.8; one that fits goes back to 1. Either
      // way the object's own x and y scale is replaced.
      const float k = w > fitWidth ? fitWidth / w : 1;
      Transform& t = textComponent->gameObject()->transform();
      t.setLocalScale({k, k, t.localScale().z});
    }
  }
  if (placeholder) placeholder->SetActive(text.empty());
  PlaceCaret();
}

void InputField::PlaceCaret() {
  if (!caret) return;
  if (!focused_) {
    caret->SetActive(false);
    return;
  }
  const double period = caretBlinkRate > 0 ? caretBlinkRate : 1;
  const double phase = std::fmod(time().realtimeSinceStartup() - blinkStart_, period);
  // Shown in the first half of each period: at 0.85 s, for 0.425 s counted from blinkStart_, so
  // moving blinkStart_ to now shows the caret at once.
  caret->SetActive(phase < period / 2);
  if (!textComponent) return;
  Transform& t = textComponent->gameObject()->transform();
  Rect b = text.empty() ? Rect{0, 0, 0, 0} : textComponent->bounds();
  Vec3 scale = t.localScale();
  Vec3 p = caret->transform().localPosition();
  // The bounds are multiplied by the text's scale, so the caret follows a shrunk text; an empty
  // text puts it at the text's origin, without the gap.
  p.x = t.localPosition().x + (b.x + b.width) * scale.x + (text.empty() ? 0 : caretGap);
  caret->transform().setLocalPosition(p);
}

}  // namespace bamboo
