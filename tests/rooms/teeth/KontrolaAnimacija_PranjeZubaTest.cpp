// The teeth room's close-up controller with the real close-up prefab and its animator data: the
// extended idle cycle by the state of the teeth, the end of a reaction state, and the mouth
// offsets that stop a pending step.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../../core/CoreTest.h"
#include "engine/anim/Animator.h"
#include "engine/kernel/Engine.h"
#include "engine/kernel/SceneManager.h"
#include "engine/render/BlendShapes.h"
#include "engine/services/Resources.h"
#include "platform/FileResources.h"
#include "rooms/teeth/KontrolaAnimacija_PranjeZuba.h"
#include "rooms/teeth/KontrolaPranjaZuba.h"
#include "rooms/teeth/PratiUstaBlend.h"
#include "rooms/teeth/PrenosReakcijaZubi.h"

namespace bamboo::test {
namespace {

using Korak = KontrolaAnimacija_PranjeZuba::Korak;

// KorakCiklusa is a pure function of the counter and the finished flag, so this test needs no
// engine. Only the remainder by three matters: counters 0 and 3 give the same step, while 1 and 2
// fill the gap between. Finished teeth fill the gap with CistiZubi, unfinished teeth with Nista.
TEST(KontrolaAnimacija_PranjeZubaCiklus, EveryThirdStepShowsTheTeethAndFinishedTeethShineInBetween) {
  struct Slucaj {
    bool zavrsio;
    // Indexed by the counter; the fourth entry repeats the first to show that the pattern has
    // period three.
    Korak koraci[4];
  } slucajevi[] = {
      {true, {Korak::Namigne, Korak::CistiZubi, Korak::CistiZubi, Korak::Namigne}},
      {false, {Korak::PokazePrljave, Korak::Nista, Korak::Nista, Korak::PokazePrljave}},
  };
  for (const Slucaj& s : slucajevi)
    for (int brojac = 0; brojac < 4; ++brojac)
      EXPECT_EQ(KontrolaAnimacija_PranjeZuba::KorakCiklusa(brojac, s.zavrsio), s.koraci[brojac])
          << "finished " << s.zavrsio << ", counter " << brojac;
}

// Pairs the controller with the real close-up prefab. The game object is switched off before its
// component is added, so the game serves only as a holder of cistoca and the clean-teeth effect,
// which the tests set by hand.
class KontrolaAnimacija_PranjeZubaTest : public CoreTest {
 protected:
  KontrolaAnimacija_PranjeZubaTest() {
    // Has to come before Instantiate below, which needs the resource files to build the prefab.
    engine.SetService<Resources>(std::make_unique<FileResources>(BAMBOO_RESOURCE_DIR));
    GameObject* igraObj = engine.CreateObject(KontrolaPranjaZuba::kObjectName);
    igraObj->SetActive(false);
    igra = igraObj->AddComponent<KontrolaPranjaZuba>();
    igra->efekatKadOpereZube = engine.CreateObject("EfekatCistiZubi");
    kontrola = engine.CreateObject(KontrolaAnimacija_PranjeZuba::kObjectName)->AddComponent<KontrolaAnimacija_PranjeZuba>();
    // Both references are wired by hand before the first frame runs, because nothing else in the
    // fixture connects the controller to the game or to the face.
    kontrola->kontrolaPranjaZuba = igra;
    GameObject* lice = engine.scenes().Instantiate("pet/LjubimacZubi");
    kontrola->animatorPranjeZuba = lice->GetComponent<Animator>();
    // The close-up comes in through a short state whose end starts the idle cycle.
    for (int i = 0; i < 30; ++i) engine.Step(1.0 / 60);
  }
  int IntSwitch() const { return kontrola->animatorPranjeZuba->GetInteger("IntSwitch"); }
  // The reactions the cycle asked for, frame by frame, over `sekundi`.
  std::vector<int> Snimi(double sekundi) {
    std::vector<int> r;
    // Starting from the current value keeps a reaction that is already showing out of the record.
    int pre = IntSwitch();
    // The product is cut down to whole frames: 3.0 s is 180 frames.
    for (int i = 0, n = int(sekundi * 60); i < n; ++i) {
      engine.Step(1.0 / 60);
      // Only a change to a non-zero value is recorded. The return to 0 is the idle and is dropped,
      // and a reaction held for many frames counts once.
      if (IntSwitch() != pre && IntSwitch() != 0) r.push_back(IntSwitch());
      pre = IntSwitch();
    }
    return r;
  }

  KontrolaPranjaZuba* igra = nullptr;
  KontrolaAnimacija_PranjeZuba* kontrola = nullptr;
};

TEST_F(KontrolaAnimacija_PranjeZubaTest, TheCloseUpComesInAndStartsItsIdleCycle) {
  EXPECT_TRUE(kontrola->animatorPranjeZuba->IsInState("Idle"));
  EXPECT_EQ(IntSwitch(), 0);
  EXPECT_TRUE(kontrola->ciklusTece());
}

// Measured from PustiIdle, the first step falls at 3.1 s, between the windows that end at 3.0 and
// 3.3 s. The hint then ends near 4.5 s, and three steps of 3.1 s lead to about 13.8 s. The third
// window ends at 13.6 s, still empty, and the fourth reaches 14.2 s and catches the second hint.
TEST_F(KontrolaAnimacija_PranjeZubaTest, UnfinishedTeethAreShownOffEveryThirdStepAfterEachReactionEnds) {
  igra->cistoca = 0;
  // Restarts the wait, so the half second spent in the fixture does not shift the times below.
  kontrola->PustiIdle();
  EXPECT_EQ(Snimi(3.0), std::vector<int>{});
  EXPECT_EQ(Snimi(0.3), std::vector<int>{6}) << "the first step, 3.1 s after the idle";
  // The hint's state ends (1.4 s) and brings the idle back, which waits three steps more.
  EXPECT_EQ(Snimi(1.4 + 3.1 * 3 - 0.4), std::vector<int>{});
  EXPECT_EQ(Snimi(0.6), std::vector<int>{6});
  // Quiet steps advance the counter too: steps 0 and 3 gave the hint, steps 1 and 2 gave nothing,
  // and the counter now stands at 4.
  EXPECT_EQ(kontrola->brojacZaOdabirRandomExtendedAnimacije, 4);
}

// The wink comes at 3.1 s and ends at 3.8 s, so the clean-teeth steps fall near 6.9 and 10.0 s and
// the second wink near 13.1 s. The clean-teeth steps turn on the effect object and leave no entry
// in the recorded list.
TEST_F(KontrolaAnimacija_PranjeZubaTest, FinishedTeethGetAWinkThenTheCleanTeethTwiceThenAWink) {
  igra->cistoca = KontrolaPranjaZuba::kPunaCistoca;
  // The effect object was created switched on; without this line the later check that it is active
  // would prove nothing.
  igra->efekatKadOpereZube->SetActive(false);
  kontrola->PustiIdle();
  EXPECT_EQ(Snimi(3.3), std::vector<int>{4});
  EXPECT_FALSE(igra->efekatKadOpereZube->activeSelf());
  // The wink's state ends after 0.7 s; the next step shows the clean teeth through the teeth game.
  Snimi(0.7 + 3.1 + 0.3);
  EXPECT_TRUE(igra->efekatKadOpereZube->activeSelf());
  EXPECT_EQ(kontrola->brojacZaOdabirRandomExtendedAnimacije, 2);
  // This window covers counters 2 and 3, the second clean-teeth step and then the wink, so a
  // single 4 is expected.
  EXPECT_EQ(Snimi(3.1 * 2), std::vector<int>{4});
}

// The step is due 3.1 s after PustiIdle and the offset arrives at 1.0 s. The 5 s recorded
// afterwards reach well past the due time, so a step that survived would show up as a 6.
TEST_F(KontrolaAnimacija_PranjeZubaTest, AMouthOffsetStopsThePendingStep) {
  igra->cistoca = 0;
  kontrola->PustiIdle();
  Snimi(1.0);
  // Without a running cycle here, the check after the offset would pass for the wrong reason.
  ASSERT_TRUE(kontrola->ciklusTece());
  kontrola->PodesiPomeranjeUstaVodoravno(0.4f);
  EXPECT_FALSE(kontrola->ciklusTece());
  EXPECT_FLOAT_EQ(kontrola->animatorPranjeZuba->GetFloat("PomeranjeUstaVodoravno"), 0.4f);
  EXPECT_EQ(Snimi(5.0), std::vector<int>{});
}

// Uses a two-state controller built in code, because the clip must be shorter than one frame:
// 0.005 s against about 0.017 s. Such a state is over by its first update and must still hand
// control back to the idle.
TEST_F(KontrolaAnimacija_PranjeZubaTest, AReactionShorterThanAHundredthReturnsToIdleOnItsFirstUpdate) {
  AnimatorController c;
  c.parameters.push_back({"IntSwitch", AnimatorParameterType::Int});
  AnimationClip kratak;
  kratak.name = "kratak";
  kratak.length = 0.005f;
  c.clips.push_back(kratak);
  c.states.push_back({});
  c.states.back().name = "Idle";
  c.states.back().length = 1;
  c.states.push_back({});
  c.states.back().name = "Kratko";
  c.states.back().clip = "kratak";
  // Only this state carries the behaviour; Idle has none, so the return to 0 checked below belongs
  // to the short state.
  c.states.back().behaviours.push_back({StateBehaviourRegistry::Instance().Create("SkriptaZaStanjaScenaPranjaZuba")});
  // The two transitions hang on IntSwitch alone: 3 enters Kratko and 0 goes back to Idle.
  AnimatorTransition uKratko;
  uKratko.to = "Kratko";
  uKratko.conditions.push_back({"IntSwitch", AnimatorCondition::Mode::Equals, 3});
  AnimatorTransition uIdle;
  uIdle.to = "Idle";
  uIdle.conditions.push_back({"IntSwitch", AnimatorCondition::Mode::Equals, 0});
  c.transitions = {uKratko, uIdle};
  c.defaultState = "Idle";
  Animator* a = engine.CreateObject("KratkoLice")->AddComponent<Animator>();
  ASSERT_TRUE(a->SetController(std::move(c)));
  // Replaces the prefab's animator, so PipanjeUsta below writes its 3 into the small controller.
  kontrola->animatorPranjeZuba = a;
  engine.Step(1.0 / 60);
  kontrola->PipanjeUsta();
  EXPECT_EQ(a->GetInteger("IntSwitch"), 3);
  engine.Step(1.0 / 60);
  EXPECT_EQ(a->GetInteger("IntSwitch"), 0) << "back to the idle on the state's first update";
  EXPECT_TRUE(kontrola->ciklusTece());
}

// Each pair is a reaction number of the main controller and the IntSwitch value expected on the
// close-up, with -1 for no counterpart. The mapping is no fixed offset: 30 and 36 share 5, and 69
// has none although 70 has. The results 6, 4 and 3 are the values the tests above see for the
// hint, the wink and PipanjeUsta.
TEST(PrenosReakcijaZubiTest, TheMainControllersTeethReactionsShowOnTheCloseUp) {
  const int slucajevi[][2] = {{30, 5}, {36, 5}, {69, -1}, {70, 6}, {71, 3}, {72, 10},
                              {73, 9}, {74, 4}, {75, 2},  {76, 1}, {14, -1}};
  for (const auto& s : slucajevi) EXPECT_EQ(PrenosReakcijaZubi::ReakcijaZa(s[0]), s[1]) << s[0];
}

TEST(PratiUstaBlendTest, TheMouthPartTakesTheLargerOfTheFacesTwoMouthShapes) {
  const float slucajevi[][3] = {{0, 0, 0}, {40, 10, 40}, {10, 70, 70}, {100, 100, 100}};
  for (const auto& s : slucajevi) {
    Engine engine;
    BlendShapes* lice = engine.CreateObject("Lice")->AddComponent<BlendShapes>();
    // Twenty weights are needed for indices 17 and 19 to exist.
    lice->weights.assign(20, 0);
    lice->weights[17] = s[0];
    lice->weights[19] = s[1];
    GameObject* o = engine.CreateObject("UnutraUsta");
    BlendShapes* svoj = o->AddComponent<BlendShapes>();
    // The starting 5 differs from every expected result, so even the 0, 0 row shows that the
    // weight was really written.
    svoj->weights = {5};
    o->AddComponent<PratiUstaBlend>()->ustaSkin = lice;
    engine.Step(1.0 / 60);
    EXPECT_FLOAT_EQ(svoj->GetBlendShapeWeight(0), s[2]) << s[0] << " " << s[1];
  }
}

}  // namespace
}  // namespace bamboo::test
