// The one-line text field: typed text only while focused, its rule and its limit counted in
// characters, Backspace taking one character (not one byte), the placeholder, and the caret that
// sits after the text and blinks only while focused.
#include "engine/ui/InputField.h"

#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/kernel/Engine.h"
#include "engine/render/Text.h"

namespace bamboo::test {
namespace {

class Polje : public ::testing::Test {
 protected:
  Polje() {
    GameObject* o = engine.CreateObject("Polje");
    tekst = engine.CreateObject("Tekst", o)->AddComponent<TextMesh>();
    tekst->anchor = TextAnchor::MiddleCenter;
    tekst->characterSize = 0.1f;
    kursor = engine.CreateObject("Kursor", o);
    kursor->SetActive(false);  // as a scene has it: shown only by a focused field
    prazno = engine.CreateObject("Prazno", o);
    field = o->AddComponent<InputField>();
    field->textComponent = tekst;
    field->caret = kursor;
    field->placeholder = prazno;
    engine.Step(kFrame);
  }
  void Kucaj(const std::string& s) {
    Input::Of(engine).QueueText(s);
    engine.Step(kFrame);
  }
  void Brisi() {
    Input& in = Input::Of(engine);
    in.QueueKeyDown("backspace");
    in.QueueKeyUp("backspace");
    engine.Step(kFrame);
    engine.Step(kFrame);
  }
  static constexpr double kFrame = 1.0 / 60;
  Engine engine;
  TextMesh* tekst = nullptr;
  GameObject *kursor = nullptr, *prazno = nullptr;
  InputField* field = nullptr;
};

TEST_F(Polje, TypesOnlyWhileFocused) {
  Kucaj("abc");
  EXPECT_EQ(field->text, "");
  EXPECT_FALSE(Input::Of(engine).textInputWanted());
  EXPECT_TRUE(prazno->activeSelf());

  field->ActivateInputField();
  EXPECT_TRUE(Input::Of(engine).textInputWanted());
  Kucaj("ab");
  Kucaj("č");
  EXPECT_EQ(field->text, "abč");
  EXPECT_EQ(tekst->text, "abč");
  EXPECT_FALSE(prazno->activeSelf());
  Brisi();
  EXPECT_EQ(field->text, "ab") << "Backspace takes the whole character";

  field->DeactivateInputField();
  EXPECT_FALSE(Input::Of(engine).textInputWanted());
  Kucaj("zz");
  Brisi();
  EXPECT_EQ(field->text, "ab");
}

TEST_F(Polje, RuleAndLimitHoldForTypingAndSetting) {
  field->characterLimit = 4;
  field->characterValidation = [](char32_t c) { return c != 'x'; };
  field->ActivateInputField();
  Kucaj("axbc\n\tdef");
  EXPECT_EQ(field->text, "abcd") << "control characters are keys, not text";
  Kucaj("g");
  EXPECT_EQ(field->text, "abcd");
  field->SetText("xxyyyyy");
  EXPECT_EQ(field->text, "yyyy");
  EXPECT_EQ(tekst->text, "yyyy");
  field->SetText("");
  EXPECT_TRUE(prazno->activeSelf());
}

TEST_F(Polje, CaretFollowsTheTextAndBlinksOnlyWhileFocused) {
  EXPECT_FALSE(kursor->activeSelf());
  field->ActivateInputField();
  engine.Step(kFrame);
  EXPECT_TRUE(kursor->activeSelf());
  const float prazan = kursor->transform().localPosition().x;
  Kucaj("abcd");
  const float pun = kursor->transform().localPosition().x;
  EXPECT_GT(pun, prazan);
  EXPECT_NEAR(pun, tekst->bounds().x + tekst->bounds().width + field->caretGap, 1e-4);

  // Off for half of each blink, on again after.
  bool ugasen = false, opet = false;
  for (int i = 0; i < 60; ++i) {
    engine.Step(kFrame);
    if (!kursor->activeSelf()) ugasen = true;
    if (ugasen && kursor->activeSelf()) opet = true;
  }
  EXPECT_TRUE(ugasen);
  EXPECT_TRUE(opet);

  // A text longer than the field shrinks to fit, and the caret still follows it.
  field->fitWidth = tekst->bounds().width * 2;
  Kucaj("abcdefghijkl");
  const float k = tekst->gameObject()->transform().localScale().x;
  EXPECT_LT(k, 1);
  EXPECT_NEAR(tekst->bounds().width * k, field->fitWidth, 1e-3);
  EXPECT_NEAR(kursor->transform().localPosition().x, (tekst->bounds().x + tekst->bounds().width) * k + field->caretGap, 1e-3);

  field->gameObject()->SetActive(false);
  EXPECT_FALSE(field->isFocused());
  EXPECT_FALSE(kursor->activeSelf());
  EXPECT_FALSE(Input::Of(engine).textInputWanted());
}

}  // namespace
}  // namespace bamboo::test
