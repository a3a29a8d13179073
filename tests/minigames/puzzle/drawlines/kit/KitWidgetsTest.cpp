// The draw-lines kit's widgets: the group slider's turning and snapping, the volume percentage,
// the self-scrolling list, the typed-out text and the language names of the kit's text table.
#include <gtest/gtest.h>

#include "../../../../core/CoreTest.h"
#include "engine/render/Renderer.h"
#include "engine/render/Text.h"
#include "minigames/puzzle/drawlines/kit/AudioSourceSlider.h"
#include "minigames/puzzle/drawlines/kit/AutoScrollRect.h"
#include "minigames/puzzle/drawlines/kit/LocalizationScript.h"
#include "minigames/puzzle/drawlines/kit/ScrollSlider.h"
#include "minigames/puzzle/drawlines/kit/TextAnimator.h"

namespace bamboo::test {
namespace {

// Builds small sliders by hand from tagged objects, so the widgets run without the real scene.
class KitWidgets : public CoreTest {
 protected:
  // A slider over `n` groups, each with one child, and their markers.
  ScrollSlider* Klizac(int n, bool loop) {
    GameObject* o = engine.CreateObject("Klizac");
    GameObject* sadrzaj = engine.CreateObject("Sadrzaj", o);
    for (int i = 0; i < n; ++i) {
      GameObject* g = engine.CreateObject("Group-" + std::to_string(i + 1), sadrzaj);
      g->setTag("Group");
      // This child is what the slider switches on and off; Puni reads its active flag to tell a
      // filled group from an emptied one.
      engine.CreateObject("Level", g);
      GameObject* p = engine.CreateObject("Pointer-" + std::to_string(i + 1));
      p->setTag("Pointer");
      p->AddComponent<SpriteRenderer>();
    }
    auto* s = o->AddComponent<ScrollSlider>();
    s->scrollContent = sadrzaj;
    s->loop = loop;
    // The fields are set only after the component is added, so the start-up initialisation is
    // turned off and Init() is called once everything is in place.
    s->InitOnStart = false;
    s->Init();
    return s;
  }
  static std::vector<bool> Puni(const ScrollSlider& s) {
    std::vector<bool> out;
    for (GameObject* g : s.groups) out.push_back(g->children().front()->activeSelf());
    return out;
  }
};

TEST_F(KitWidgets, TheGroupSliderTurnsWrapsWithLoopAndKeepsOnlyTheNearGroupsFilled) {
  ScrollSlider* s = Klizac(5, true);
  // Filled means the current group and those one index away. Looping does not widen this: with
  // group 0 current, group 4 is one turn back but stays empty.
  EXPECT_EQ(Puni(*s), (std::vector<bool>{true, true, false, false, false}));
  s->currentGroupIndex = 2;
  s->GoToCurrentGroup();
  EXPECT_EQ(Puni(*s), (std::vector<bool>{false, true, true, true, false}));
  // The current group's marker is opaque and the others are faded to 0.3, as the check on marker 0
  // below shows once group 4 is current.
  EXPECT_EQ(s->pointers[2]->GetComponent<SpriteRenderer>()->color.a, 1.0f);
  s->currentGroupIndex = 4;
  s->NextGroup();
  EXPECT_EQ(s->currentGroupIndex, 0);
  s->PreviousGroup();
  EXPECT_EQ(s->currentGroupIndex, 4);
  EXPECT_EQ(s->pointers[0]->GetComponent<SpriteRenderer>()->color.a, 0.3f);

  engine.Destroy(s->gameObject());
  for (GameObject* p : s->pointers) engine.Destroy(p);
  // The old groups and markers carry the same tags and names as the next slider's, so a step lets
  // their destruction go through before that slider is built.
  engine.Step(1.0 / 60);
  ScrollSlider* bez = Klizac(3, false);
  bez->currentGroupIndex = 2;
  bez->NextGroup();
  EXPECT_EQ(bez->currentGroupIndex, 2);
  EXPECT_TRUE(bez->isLerping);  // re-centred on the same group
}

TEST_F(KitWidgets, ADragTurnsTheGroupOnlyFasterThan350) {
  struct Slucaj {
    float brzina;
    int grupa;
  } slucajevi[] = {{-351, 2}, {351, 0}, {-350, 1}, {350, 1}, {0, 1}};
  for (const auto& c : slucajevi) {
    SCOPED_TRACE(c.brzina);
    ScrollSlider* s = Klizac(3, false);
    s->currentGroupIndex = 1;
    s->GoToCurrentGroup();
    // The strip stands on group 1, so the nearest group is group 1.
    s->scrollContent->transform().setLocalPosition({s->groupAnchoredPosition, 0, 0});
    s->OnDragEndBrzinom(c.brzina);
    EXPECT_EQ(s->currentGroupIndex, c.grupa);
    engine.Destroy(s->gameObject());
    for (GameObject* p : s->pointers) engine.Destroy(p);
    engine.Step(1.0 / 60);
  }
}

TEST_F(KitWidgets, TheVolumeShowsItsWholePercent) {
  // The percentage is cut off, not rounded: 0.555 gives 55.5, which shows as 55 and not 56.
  EXPECT_EQ(AudioSourceSlider::Procenat(0.555f), "(55 %)");
  EXPECT_EQ(AudioSourceSlider::Procenat(1), "(100 %)");
  EXPECT_EQ(AudioSourceSlider::Procenat(0), "(0 %)");
}

TEST_F(KitWidgets, TheSelfScrollingListStartsOverAtEitherEnd) {
  for (float brzina : {50.0f, -50.0f}) {
    SCOPED_TRACE(brzina);
    GameObject* o = engine.CreateObject("Lista");
    GameObject* sadrzaj = engine.CreateObject("Sadrzaj", o);
    auto* a = o->AddComponent<AutoScrollRect>();
    a->content = sadrzaj;
    a->scrollRange = {0, 100};
    a->autoScrollSpeed = brzina;
    // This step already moves the list by 50 * 0.02 = 1, which is why the first recorded value
    // below is 2 going up and 99 going down.
    engine.Step(0.02);
    std::vector<float> y;
    // 150 steps of 0.02 seconds at speed 50 cover 150 units, more than the range of 100, so the
    // list must pass an end while it is being recorded.
    for (int i = 0; i < 150; ++i) {
      engine.Step(0.02);
      y.push_back(sadrzaj->transform().localPosition().y);
    }
    for (float v : y) {
      EXPECT_GE(v, 0);
      EXPECT_LE(v, 100);
    }
    if (brzina > 0) {
      EXPECT_NEAR(y[0], 2, 1e-3);
      // Exactly 0 shows that the list restarts at the edge of the range and does not carry the
      // overshoot over.
      EXPECT_EQ(*std::min_element(y.begin(), y.end()), 0);  // jumped back to the start
    } else {
      EXPECT_NEAR(y[0], 99, 1e-3);  // from the start straight to the end, then down
      EXPECT_NEAR(y[1], 98, 1e-3);
    }
    // A press stops the scrolling. The 0.1 second step that follows would otherwise move the list
    // by 5 units.
    a->OnPointerDown();
    const float stoji = sadrzaj->transform().localPosition().y;
    engine.Step(0.1);
    EXPECT_EQ(sadrzaj->transform().localPosition().y, stoji);
    engine.Destroy(o);
  }
}

TEST_F(KitWidgets, ATextIsTypedOutOneCharacterAtATime) {
  GameObject* o = engine.CreateObject("Tekst");
  auto* t = o->AddComponent<TextMesh>();
  // The last character takes two bytes in UTF-8, so typing byte by byte would show half of it for
  // one step.
  t->text = "Da ć";
  auto* a = o->AddComponent<TextAnimator>();
  a->textComponent = t;
  a->delayTime = 0.1f;
  engine.Step(0.01);
  // The first step takes the full text out of the component and leaves it blank before any
  // character is typed.
  EXPECT_EQ(t->text, "");
  std::vector<std::string> vidjeno;
  for (int i = 0; i < 6; ++i) {
    // Slightly longer than the delay of 0.1, so each step brings one character. Four steps finish
    // the text and the last two show that it then stays unchanged.
    engine.Step(0.11);
    vidjeno.push_back(t->text);
  }
  EXPECT_EQ(vidjeno, (std::vector<std::string>{"D", "Da", "Da ", "Da ć", "Da ć", "Da ć"}));
}

TEST_F(KitWidgets, TheKitReadsItsOwnNameOfTheGamesLanguage) {
  EXPECT_EQ(LocalizationScript::KitNameFor("Tajlandski"), "Thai");
  EXPECT_EQ(LocalizationScript::KitNameFor("Ruski"), "Russian");
  EXPECT_EQ(LocalizationScript::KitNameFor("Arapski"), "Arabic");
  EXPECT_EQ(LocalizationScript::KitNameFor("Vijetnamski"), "Viatnamese");
  // A language the kit has no name for falls back to English.
  EXPECT_EQ(LocalizationScript::KitNameFor("Klingonski"), "English");
  EXPECT_EQ(LocalizationScript::KitNameFor(""), "English");
}

}  // namespace
}  // namespace bamboo::test
