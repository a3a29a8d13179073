/*
 * Builds small objects from JSON scene data, steps the engine in fixed frames and compares poses,
 * states and recorded calls with values worked out by hand. The first part drives Animator state
 * machines through their parameters, and the rest covers the Animation clip player, tweens run as
 * routines, inspection and cloning. Test components registered here receive the animated values
 * and events, while state behaviours write to static storage that has to be cleared before each
 * use. An Animator spends one frame on entering a state, so n frames after a parameter change mean
 * n - 1 frames of playing time.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/anim/Animatable.h"
#include "engine/anim/Animation.h"
#include "engine/anim/Animator.h"
#include "engine/kernel/ComponentRegistry.h"
#include "engine/kernel/Engine.h"
#include "engine/kernel/Log.h"
#include "engine/kernel/ObjectInspector.h"
#include "engine/kernel/SceneManager.h"
#include "engine/anim/Tween.h"

namespace bamboo::test {
namespace {

// A fixed step lets times be written as frame counts: 0.5 s is 30 frames and a 1.5 s clip is 90.
constexpr double kFrame = 1.0 / 60.0;

// A drawing stand-in with animatable colour and sprite choice.
class TestPaint : public Component, public Animatable {
  BAMBOO_COMPONENT(TestPaint)
 public:
  Color color;
  float sprite = 0;
  // Returns false for a name it does not know and leaves the values alone, which tells the caller
  // that nothing here took the value.
  bool SetAnimatedFloat(std::string_view p, float v) override {
    if (float* f = Field(p)) return *f = v, true;
    return false;
  }
  bool GetAnimatedFloat(std::string_view p, float& v) const override {
    // The cast lets reading and writing share one name lookup. Nothing is changed through the
    // pointer in this method.
    if (const float* f = const_cast<TestPaint*>(this)->Field(p)) return v = *f, true;
    return false;
  }

 private:
  // The single list of animatable names. A property missing here, such as color.g, can be neither
  // set nor read.
  float* Field(std::string_view p) {
    if (p == "color.r") return &color.r;
    if (p == "color.a") return &color.a;
    if (p == "sprite") return &sprite;
    return nullptr;
  }
};
BAMBOO_REGISTER_COMPONENT(TestPaint);

// Receives animation events.
class TestSteps : public Component {
  BAMBOO_COMPONENT(TestSteps)
 public:
  std::vector<std::string> calls;
  // Clip events name their method as text, so a method must be added here before an event can
  // reach it.
  static void RegisterMethods(auto& t) {
    t.Add("Korak", &TestSteps::Korak);
    t.Add("Broj", &TestSteps::Broj);
  }
  // Notes the frame number instead of the time. Rounding absorbs the error of summed steps, so
  // 0.5333 s gives 32.
  void Korak() { calls.push_back("Korak@" + std::to_string(int(std::lround(time().time() * 60)))); }
  void Broj(int n) { calls.push_back("Broj " + std::to_string(n)); }
};
BAMBOO_REGISTER_COMPONENT(TestSteps);

// Tells which state it entered and left and the clip length it learned.
class ReportsLength : public StateMachineBehaviour {
  BAMBOO_STATE_BEHAVIOUR(ReportsLength)
 public:
  // The behaviours are created from scene data and the tests hold no pointer to them, so all of
  // them write to one static journal.
  static std::vector<std::string>& Journal() {
    static std::vector<std::string> journal;
    return journal;
  }
  std::string tag = "r";
  void Bind(FieldBinder& b) override { b("tag", tag); }
  void OnStateEnter(Animator&, const AnimatorStateInfo& s) override {
    // The clip length comes before the length actually played: a state of 4 s at speed 2 is noted
    // as "4 2".
    Journal().push_back(Log::Cat(tag, " enter ", s.name, " ", s.clipLength, " ", s.length));
  }
  void OnStateExit(Animator&, const AnimatorStateInfo& s) override { Journal().push_back(tag + " exit " + s.name); }
};
BAMBOO_REGISTER_STATE_BEHAVIOUR(ReportsLength);

// BrojAnimacije picks a state from anywhere, because its two transitions have no "from": 5 leads
// to Jede and 7 to Spava. Jede goes back to Idle by exit time, and the Skok chain needs a trigger
// for each step. Spava and Igra have a length but no clip, and the state Skok loops a clip that
// does not loop by itself. Kasika starts inactive so that a track can be seen switching it on.
const char* kPet = R"({
  "name": "Panda",
  "components": [{"type": "TestSteps"}, {"type": "Animator",
    "parameters": [{"name": "BrojAnimacije", "type": "int"}, {"name": "Skok", "type": "trigger"},
                   {"name": "Srecan", "type": "bool"}, {"name": "Brzina", "type": "float", "default": 0.5}],
    "clips": [
      {"name": "idle", "loop": true, "length": 2,
       "tracks": [{"path": "Glava", "property": "position.y", "keys": [[0, 0], [1, 1], [2, 0]]}]},
      {"name": "jede", "length": 1.5,
       "tracks": [{"path": "Glava", "property": "rotation", "keys": [[0, 0, 0, 0], [1.5, 0, 0, 30]]},
                  {"path": "Kasika", "property": "active", "keys": [[0, 1], [1, 0]]},
                  {"path": "Glava/Oko", "property": "color.a", "keys": [[0, 1], [1, 0]]},
                  {"path": "Glava/Oko", "property": "sprite", "component": "TestPaint", "interpolation": "constant",
                   "keys": [[0, 0], [0.5, 3]]}],
       "events": [{"time": 0.5, "function": "Korak"}, {"time": 1, "function": "Broj", "int": 7}]},
      {"name": "skok", "length": 1, "events": [{"time": 0.5, "function": "Korak"}]}
    ],
    "states": [
      {"name": "Idle", "clip": "idle", "behaviours": [{"type": "ReportsLength"}]},
      {"name": "Jede", "clip": "jede", "behaviours": [{"type": "ReportsLength", "tag": "povratak"}]},
      {"name": "Spava", "length": 4, "speed": 2, "behaviours": [{"type": "ReportsLength"}]},
      {"name": "Skok", "clip": "skok", "loop": true},
      {"name": "Skok2", "clip": "skok"},
      {"name": "Igra", "length": 1}
    ],
    "defaultState": "Idle",
    "transitions": [
      {"to": "Jede", "conditions": [{"parameter": "BrojAnimacije", "mode": "equals", "value": 5}]},
      {"to": "Spava", "conditions": [{"parameter": "BrojAnimacije", "mode": "equals", "value": 7}]},
      {"from": "Jede", "to": "Idle", "hasExitTime": true, "exitTime": 1},
      {"from": "Idle", "to": "Skok", "conditions": [{"parameter": "Skok"}]},
      {"from": "Skok", "to": "Skok2", "conditions": [{"parameter": "Skok"}]},
      {"from": "Skok2", "to": "Igra", "conditions": [{"parameter": "Srecan"},
                                                    {"parameter": "Brzina", "mode": "greater", "value": 1}]}
    ]}],
  "children": [{"name": "Glava", "children": [{"name": "Oko", "components": [{"type": "TestPaint"}]}]},
               {"name": "Kasika", "active": false}]
})";

class AnimatorTest : public ::testing::Test {
 protected:
  Engine engine;
  GameObject* pet = nullptr;
  Animator* animator = nullptr;
  TestSteps* steps = nullptr;

  void SetUp() override {
    // The journal is static and outlives a test, so it is emptied before the new object can write
    // to it.
    ReportsLength::Journal().clear();
    pet = engine.scenes().Instantiate(nlohmann::json::parse(kPet));
    ASSERT_NE(pet, nullptr);
    animator = pet->GetComponent<Animator>();
    steps = pet->GetComponent<TestSteps>();
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine.Step(kFrame);
  }
  std::vector<std::string>& journal() { return ReportsLength::Journal(); }
};

TEST_F(AnimatorTest, AnIntParameterEntersTheStateItSelectsAndItsBehaviourLearnsTheLength) {
  // The first frame enters the default state, which is why most tests begin with one.
  Frames(1);
  EXPECT_TRUE(animator->IsInState("Idle"));
  EXPECT_EQ(journal(), (std::vector<std::string>{"r enter Idle 2 2"}));
  struct Case {
    int value;
    const char* state;
    const char* entered;
  };
  // The second case starts from Jede, so it also shows that a transition without "from" leaves a
  // state other than the default. Spava lasts 4 / 2 = 2 s.
  for (Case c : {Case{5, "Jede", "povratak enter Jede 1.5 1.5"}, Case{7, "Spava", "r enter Spava 4 2"}}) {
    SCOPED_TRACE(c.value);
    journal().clear();
    animator->SetInteger("BrojAnimacije", c.value);
    EXPECT_EQ(animator->GetInteger("BrojAnimacije"), c.value);
    Frames(1);
    EXPECT_TRUE(animator->IsInState(c.state));
    ASSERT_FALSE(journal().empty());
    // Only the last entry is compared, since leaving the previous state is noted before the new
    // one is entered.
    EXPECT_EQ(journal().back(), c.entered);
    // The parameter still holds, but a state is not entered again from itself.
    Frames(3);
    EXPECT_EQ(std::count(journal().begin(), journal().end(), std::string(c.entered)), 1);
  }
}

TEST_F(AnimatorTest, AStateWithExitTimeReturnsAfterItsClip) {
  Frames(1);
  animator->SetInteger("BrojAnimacije", 5);
  Frames(1);
  // Cleared once Jede has been entered; a parameter still at 5 would send Idle straight back to
  // Jede.
  animator->SetInteger("BrojAnimacije", 0);
  journal().clear();
  Frames(88);  // 1.467 s into the 1.5 s clip
  EXPECT_TRUE(animator->IsInState("Jede"));
  // The entering frame stands at time 0, so 88 more frames of the 90 in the clip give about 0.978.
  EXPECT_NEAR(animator->GetCurrentStateInfo().normalizedTime, 88 / 90.0, 1e-3);
  // These two frames complete the 90, which is the exit time of 1.
  Frames(2);
  EXPECT_TRUE(animator->IsInState("Idle"));
  EXPECT_EQ(journal(), (std::vector<std::string>{"povratak exit Jede", "r enter Idle 2 2"}));
}

TEST_F(AnimatorTest, AnEventAtHalfASecondCallsItsMethodOncePerPlay) {
  Frames(1);
  auto play = [&] {
    animator->SetInteger("BrojAnimacije", 5);
    Frames(1);
    // Left at 5, the any-state transition would play it again once it returns to Idle.
    animator->SetInteger("BrojAnimacije", 0);
    // Long enough for the 90 frames of the clip and the return to Idle, so the next play starts
    // afresh.
    Frames(120);
  };
  play();  // enters Jede at frame 2
  // Entered at frame 2, the event at 0.5 s comes 30 frames later, at 32.
  EXPECT_EQ(steps->calls, (std::vector<std::string>{"Korak@32", "Broj 7"}));
  play();
  // The first play ends at frame 122, so the second enters Jede at 123 and its event comes at 153.
  EXPECT_EQ(steps->calls, (std::vector<std::string>{"Korak@32", "Broj 7", "Korak@153", "Broj 7"}));
  // In a looping state it comes once per loop.
  steps->calls.clear();
  animator->Play("Skok");
  // 180 frames are three loops of 1 s, with the event at 0.5, 1.5 and 2.5 s.
  Frames(180);
  EXPECT_EQ(steps->calls.size(), 3u);
}

TEST_F(AnimatorTest, ATriggerFiresOneTransitionOnly) {
  Frames(1);
  animator->SetTrigger("Skok");
  Frames(1);
  EXPECT_TRUE(animator->IsInState("Skok"));  // Skok -> Skok2 wants the same trigger
  // The trigger was used up by the first transition. If it were still set, one of these frames
  // would move on to Skok2.
  Frames(10);
  EXPECT_TRUE(animator->IsInState("Skok"));
  animator->SetTrigger("Skok");
  Frames(1);
  EXPECT_TRUE(animator->IsInState("Skok2"));
  // Bool and float conditions must all hold.
  animator->SetBool("Srecan", true);
  // Srecan alone is not enough: Brzina is still at its default of 0.5 and has to be greater than
  // 1.
  Frames(2);
  EXPECT_TRUE(animator->IsInState("Skok2"));
  animator->SetFloat("Brzina", 1.5f);
  Frames(1);
  EXPECT_TRUE(animator->IsInState("Igra"));
}

TEST_F(AnimatorTest, ClipsMoveChildrenSwitchThemAndDriveAnimatableProperties) {
  GameObject* glava = pet->Find("Glava");
  GameObject* kasika = pet->Find("Kasika");
  auto* oko = pet->Find("Glava/Oko")->GetComponent<TestPaint>();
  // One frame enters Idle and 30 play it, half-way between the keys 0 and 1.
  Frames(31);  // 0.5 s into the idle loop
  EXPECT_NEAR(glava->transform().localPosition().y, 0.5f, 1e-3);
  animator->SetInteger("BrojAnimacije", 5);
  Frames(1);
  // The key at time 0 already applies in the entering frame, and it switches on a child that the
  // scene made inactive.
  EXPECT_TRUE(kasika->activeSelf());
  EXPECT_FLOAT_EQ(oko->color.a, 1);
  Frames(45);  // 0.75 s
  // At 0.75 s the turn is 30 * 0.75 / 1.5 = 15 degrees, and the alpha has gone from 1 to 0.25.
  EXPECT_NEAR(glava->transform().localEulerAngles().z, 15, 1e-2);
  EXPECT_NEAR(oko->color.a, 0.25f, 1e-3);
  EXPECT_EQ(oko->sprite, 3);  // a constant track jumps
  // An active track switches at its keys and is not blended, so at 0.75 s the child is still on.
  // It goes off at the key at 1 s.
  EXPECT_TRUE(kasika->activeSelf());
  Frames(20);
  EXPECT_FALSE(kasika->activeSelf());
}

// A track finds its target once, but a target destroyed and made again, or one that comes later,
// is animated all the same.
TEST_F(AnimatorTest, TracksFollowTheirTargetWhenItIsDestroyedAndMadeAgain) {
  // Set before the first frame, so that frame enters Jede directly and the other 30 play it.
  animator->SetInteger("BrojAnimacije", 5);
  Frames(31);  // 0.5 s into "jede"
  GameObject* glava = pet->Find("Glava");
  engine.DestroyImmediate(pet->Find("Glava/Oko"));
  Frames(1);
  GameObject* oko = engine.CreateObject("Oko", glava);
  Frames(1);
  EXPECT_EQ(oko->transform().localPosition().y, 0);  // nothing to paint yet: no harm done
  // The track must find the component although its object was there for a frame without it. By
  // then 44 frames have played, so the alpha should be about 1 - 0.733 = 0.267.
  auto* paint = oko->AddComponent<TestPaint>();
  Frames(12);  // 0.73 s
  EXPECT_NEAR(paint->color.a, 1 - 0.733f, 2e-2);
  engine.DestroyImmediate(glava);
  Frames(1);  // its tracks find nothing and do nothing
  // The new object has the same name and parent, which is all that the path of the track depends
  // on. After 51 frames, 0.85 s, its turn should be 17 degrees.
  GameObject* again = engine.CreateObject("Glava", pet);
  Frames(6);  // 0.85 s
  EXPECT_NEAR(again->transform().localEulerAngles().z, 30 * 0.85f / 1.5f, 0.5f);
}

TEST_F(AnimatorTest, SwitchingItOffAndOnStartsAgainWithDefaults) {
  Frames(1);
  animator->SetInteger("BrojAnimacije", 7);
  Frames(1);
  // No frame runs between off and on, so the reset has to happen in the switching itself.
  pet->SetActive(false);
  pet->SetActive(true);
  // Parameters without a "default" go back to zero, while Brzina goes back to the 0.5 from its
  // data.
  EXPECT_EQ(animator->GetInteger("BrojAnimacije"), 0);
  EXPECT_FLOAT_EQ(animator->GetFloat("Brzina"), 0.5f);
  Frames(1);
  EXPECT_TRUE(animator->IsInState("Idle"));
  LogCapture log;
  animator->SetInteger("Nema", 1);
  // The repeated call must not add a second message, so code that sets a missing parameter in each
  // frame does not flood the log.
  animator->SetInteger("Nema", 1);
  animator->SetFloat("BrojAnimacije", 1);
  EXPECT_EQ(log.Count("no parameter 'Nema'"), 1u);
  EXPECT_TRUE(log.Contains("'BrojAnimacije' is of another type"));
}

TEST_F(AnimatorTest, BadStateMachinesAreSceneLoadErrors) {
  struct Case {
    const char* animator;
    const char* message;
  };
  // Each entry is the inside of an Animator with one mistake, beside a part of the message it must
  // cause. In the fourth, the condition gives no mode for an int parameter. In the sixth, a
  // position key needs a time and three coordinates, but has two numbers.
  const Case cases[] = {
      {R"("states": [{"name": "A"}], "transitions": [{"to": "B", "hasExitTime": true}])", "no state 'B'"},
      {R"("states": [{"name": "A", "behaviours": [{"type": "Nepoznato"}]}])", "unknown state behaviour 'Nepoznato'"},
      {R"("states": [{"name": "A", "clip": "x"}])", "no clip 'x'"},
      {R"("parameters": [{"name": "p", "type": "int"}], "states": [{"name": "A"}],
          "transitions": [{"to": "A", "conditions": [{"parameter": "p"}]}])",
       "does not fit parameter 'p'"},
      {R"("states": [{"name": "A"}], "transitions": [{"to": "A"}])", "needs conditions or an exit time"},
      {R"("clips": [{"name": "c", "tracks": [{"property": "position", "keys": [[0, 1]]}]}])", "expected 4 numbers"},
      {R"("controller": "Animations/none.json")", "cannot read"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.message);
    LogCapture log;
    auto object = nlohmann::json::parse(std::string(R"({"name": "Los", "components": [{"type": "Animator", )") +
                                      c.animator + "}]}");
    // One bad component makes the whole object fail to load, so no half-built state machine is
    // left in use.
    EXPECT_EQ(engine.scenes().Instantiate(object), nullptr);
    EXPECT_TRUE(log.Contains(c.message));
    // The message also has to name the object, so that the mistake can be found in the scene data.
    EXPECT_TRUE(log.Contains("Los"));
  }
}

// --- the legacy player ---

// A head that a reaction turns and a tint that it changes, a blend back into the idle, and a
// pose whose head follows a float parameter.
const char* kHead = R"({
  "name": "Panda",
  "components": [{"type": "Animator", "restorePose": true,
    "parameters": [{"name": "BrojAnimacije", "type": "int"}, {"name": "Vodoravno", "type": "float"}],
    "clips": [
      {"name": "idle", "length": 1, "loop": true,
       "tracks": [{"path": "Telo", "property": "scale.y", "keys": [[0, 1], [1, 1.02]]}]},
      {"name": "pad", "length": 1,
       "tracks": [{"path": "Glava", "property": "rotation.z", "keys": [[0, 0], [1, 80]]},
                  {"path": "Glava/Oko", "property": "color.r", "keys": [[0, 1], [1, 0.5]]}]},
      {"name": "prati", "length": 1, "loop": true,
       "tracks": [{"path": "Glava", "property": "rotation.z", "driver": "Vodoravno", "keys": [[-2, 20], [2, -20]]}]}
    ],
    "states": [{"name": "Idle", "clip": "idle"}, {"name": "Pad", "clip": "pad"}, {"name": "Prati", "clip": "prati"}],
    "defaultState": "Idle",
    "transitions": [
      {"to": "Pad", "conditions": [{"parameter": "BrojAnimacije", "mode": "equals", "value": 31}]},
      {"to": "Prati", "conditions": [{"parameter": "BrojAnimacije", "mode": "equals", "value": 200}]},
      {"to": "Idle", "duration": 0.5, "conditions": [{"parameter": "BrojAnimacije", "mode": "equals", "value": 0}]}
    ]}],
  "children": [{"name": "Telo"}, {"name": "Glava", "rotation": [0, 0, 5],
                                  "children": [{"name": "Oko", "components": [{"type": "TestPaint"}]}]}]
})";

TEST_F(AnimatorTest, RestPoseComesBackThroughABlendAndDrivenTracksFollowTheirParameter) {
  GameObject* panda = engine.scenes().Instantiate(nlohmann::json::parse(kHead));
  auto* a = panda->GetComponent<Animator>();
  auto* glava = panda->Find("Glava");
  auto* oko = panda->Find("Glava/Oko")->GetComponent<TestPaint>();
  // Full red before any frame has run, which is the value the rest pose must bring back at the
  // end.
  oko->color.r = 1;
  Frames(2);
  a->SetInteger("BrojAnimacije", 31);
  // One frame enters Pad and 60 play its 1 s clip to the end.
  Frames(61);  // the fall has ended: head turned, eye tinted
  EXPECT_NEAR(glava->transform().localEulerAngles().z, 80, 0.5);
  EXPECT_NEAR(oko->color.r, 0.5f, 1e-3);

  a->SetInteger("BrojAnimacije", 0);
  // One frame starts the blend and 15 more are 0.25 s of its 0.5 s. The head is then half-way from
  // 80 to 5 degrees, at 42.5, and red half-way from 0.5 to 1. The idle clip has no track for
  // either, so only restorePose can bring them back.
  Frames(16);  // half-way through the blend back to the rest pose (5 degrees, full red)
  EXPECT_TRUE(a->blending());
  EXPECT_NEAR(glava->transform().localEulerAngles().z, 42.5, 2);
  EXPECT_NEAR(oko->color.r, 0.75f, 0.03);
  Frames(20);
  EXPECT_FALSE(a->blending());
  EXPECT_NEAR(glava->transform().localEulerAngles().z, 5, 1e-3);
  EXPECT_FLOAT_EQ(oko->color.r, 1);

  a->SetInteger("BrojAnimacije", 200);
  // The parameter takes the place of time on the key axis: -2 gives 20 degrees and 1 gives -10. A
  // value of 4 lies past the last key and holds at -20.
  for (float v : {-2.0f, 1.0f, 4.0f}) {
    a->SetFloat("Vodoravno", v);
    Frames(1);
    EXPECT_NEAR(glava->transform().localEulerAngles().z, std::clamp(v, -2.0f, 2.0f) * -10, 1e-3) << v;
  }
}

// The track has no path, so it moves the door itself. The clip gives no length, and its last key
// at 1 s decides it.
const char* kDoor = R"({
  "name": "Vrata",
  "components": [{"type": "TestSteps"}, {"type": "Animation", "clip": "otvaranje", "clips": [
    {"name": "otvaranje", "tracks": [{"property": "position.x", "keys": [[0, 0], [1, 10]]}],
     "events": [{"time": 0.25, "function": "Korak"}]}]}]
})";

TEST(LegacyAnimationTest, PlaysForwardsAndBackwardsAndEndsOnTheRightFrame) {
  Engine engine;
  GameObject* door = engine.scenes().Instantiate(nlohmann::json::parse(kDoor));
  ASSERT_NE(door, nullptr);
  auto* anim = door->GetComponent<Animation>();
  auto* steps = door->GetComponent<TestSteps>();
  auto frames = [&](int n) {
    for (int i = 0; i < n; ++i) engine.Step(kFrame);
  };
  EXPECT_FLOAT_EQ(anim->Length("otvaranje"), 1);
  // Naming a default clip does not start it on loading.
  EXPECT_FALSE(anim->isPlaying());

  ASSERT_TRUE(anim->Play("otvaranje"));
  // Unlike the Animator, no frame goes into entering: 30 frames are a full 0.5 s, so x is 5.
  frames(30);
  EXPECT_TRUE(anim->IsPlaying("otvaranje"));
  EXPECT_NEAR(door->transform().localPosition().x, 5, 1e-3);
  frames(40);
  EXPECT_FALSE(anim->isPlaying());
  EXPECT_FLOAT_EQ(door->transform().localPosition().x, 10);  // its last frame
  EXPECT_EQ(steps->calls.size(), 1u);

  ASSERT_TRUE(anim->PlayBackwards("otvaranje"));
  // Playing backwards starts from the end of the clip, so the door must not jump before the first
  // frame.
  EXPECT_FLOAT_EQ(door->transform().localPosition().x, 10);
  frames(30);
  EXPECT_TRUE(anim->isPlaying());
  EXPECT_NEAR(door->transform().localPosition().x, 5, 1e-3);
  frames(40);
  EXPECT_FALSE(anim->isPlaying());
  EXPECT_FLOAT_EQ(door->transform().localPosition().x, 0);  // its first frame
  EXPECT_EQ(steps->calls.size(), 2u);                       // the event passed again, backwards

  // By message, as other objects call it.
  door->SendMessage("Play", std::string("otvaranje"));
  EXPECT_TRUE(anim->isPlaying());
  LogCapture log;
  // An unknown clip is reported by the return value and in the log.
  EXPECT_FALSE(anim->Play("nema"));
  EXPECT_TRUE(log.Contains("no clip 'nema'"));
}

// --- tweens ---

class Tweener : public Component {
  // It adds nothing of its own; the tweens are routines and need a component to own them.
  BAMBOO_COMPONENT(Tweener)
};

TEST(TweenTest, MovesScalesFadesAndShakesOnGameTime) {
  Engine engine;
  GameObject* o = engine.CreateObject("Oblak");
  auto* paint = o->AddComponent<TestPaint>();
  GameObject* child = engine.CreateObject("Kap", o);
  auto* childPaint = child->AddComponent<TestPaint>();
  childPaint->color.a = 0.5f;
  auto* t = o->AddComponent<Tweener>();
  auto frames = [&](int n) {
    for (int i = 0; i < n; ++i) engine.Step(kFrame);
  };

  t->StartRoutine("Pomeri", tween::MoveTo(o, {6, 0, 0}, 1.0));
  // Ends after 0.5 s while the other two go on, which shows that routines with different names run
  // side by side.
  t->StartRoutine("Skaliraj", tween::ScaleTo(o, {3, 3, 3}, 0.5, tween::Ease::OutQuad));
  t->StartRoutine("Izbledi", tween::FadeTo(o, 0, 1.0));
  frames(30);
  EXPECT_NEAR(o->transform().localPosition().x, 3, 1e-3);
  EXPECT_NEAR(o->transform().localScale().x, 3, 1e-3);
  EXPECT_NEAR(paint->color.a, 0.5f, 1e-3);
  // The fade reaches the children and scales their own alpha: half-way, the child's 0.5 has become
  // 0.25. Setting the same alpha everywhere would give 0.5.
  EXPECT_NEAR(childPaint->color.a, 0.25f, 1e-3);
  frames(31);
  EXPECT_FLOAT_EQ(o->transform().localPosition().x, 6);
  EXPECT_FLOAT_EQ(paint->color.a, 0);
  // Finished routines are removed from their owner and not merely idle.
  EXPECT_EQ(t->RoutineCount(), 0u);

  // Ping-pong: there and back, then stops where it started.
  std::vector<float> seen;
  t->StartRoutine("Klackalica",
                  tween::PingPong(engine.time(), 0, 1, 0.5, 2, [&](float v) { seen.push_back(v); }, tween::Ease::Linear));
  frames(30);
  EXPECT_NEAR(seen.back(), 1, 1e-4);
  frames(30);
  EXPECT_NEAR(seen.back(), 0, 1e-4);
  EXPECT_FALSE(t->IsRoutineRunning("Klackalica"));

  // A shake wanders and comes back; the same seed shakes the same way.
  auto shake = [&](uint32_t seed) {
    // Both runs need the same starting place, or their recorded positions could not be compared.
    o->transform().setLocalPosition({1, 1, 0});
    std::vector<float> xs;
    t->StartRoutine("Tresi", tween::Shake(o, {0.5f, 0.5f, 0}, 0.3, seed));
    // 20 frames are 0.33 s, just past the 0.3 s of the shake. Each position is noted before the
    // step, so the first one is the place at rest.
    for (int i = 0; i < 20; ++i) {
      xs.push_back(o->transform().localPosition().x);
      frames(1);
    }
    // Compared exactly, because a small remainder would let an object drift a little with each
    // shake.
    EXPECT_EQ(o->transform().localPosition(), Vec3(1, 1, 0));
    return xs;
  };
  auto a = shake(7), b = shake(7);
  EXPECT_EQ(a, b);
  // Two shakes that never moved would also be equal, so the range of the movement is checked too.
  EXPECT_GT(*std::max_element(a.begin(), a.end()) - *std::min_element(a.begin(), a.end()), 0.1f);

  // Stopped with its owner.
  t->StartRoutine("Pomeri", tween::MoveBy(o, {10, 0, 0}, 1.0));
  frames(10);
  // Switching the owner off ends the routine for good. After it is switched on again, the move
  // stays where it was cut off and does not resume.
  o->SetActive(false);
  float x = o->transform().localPosition().x;
  o->SetActive(true);
  frames(10);
  EXPECT_EQ(o->transform().localPosition().x, x);
}

TEST_F(AnimatorTest, InspectShowsTheStateAndParametersAndACloneKeepsTheStateMachine) {
  animator->SetInteger("BrojAnimacije", 5);
  animator->SetBool("Srecan", true);
  Frames(2);
  nlohmann::json seen = ObjectInspector::Inspect(*pet);
  // Points into seen, so it is valid only while that value lives unchanged.
  const nlohmann::json* entry = nullptr;
  for (const auto& c : seen["components"])
    if (c["type"] == "Animator") entry = &c;
  ASSERT_NE(entry, nullptr);
  EXPECT_EQ((*entry)["state"], "Jede");
  EXPECT_EQ((*entry)["parameters"],
            nlohmann::json::parse(R"({"BrojAnimacije": 5, "Skok": false, "Srecan": true, "Brzina": 0.5})"));
  // Only bound fields appear here; the states and clips are not among them.
  EXPECT_EQ((*entry)["fields"], nlohmann::json::parse(R"({"controller": "", "speed": 1})"));

  // The state machine is scene data, not a bound field: the clone has it all the same.
  GameObject* copy = engine.scenes().Clone(*pet);
  ASSERT_NE(copy, nullptr);
  Animator* a = copy->GetComponent<Animator>();
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->controller().states.size(), animator->controller().states.size());
  Frames(1);
  // The copy takes over the state machine but not its progress: it begins in the default state,
  // although the original is in Jede with BrojAnimacije at 5.
  EXPECT_TRUE(a->IsInState("Idle"));
  a->SetInteger("BrojAnimacije", 7);
  Frames(1);
  EXPECT_TRUE(a->IsInState("Spava"));
  // The parameters belong to each Animator, so the 7 set on the copy must not move the original.
  EXPECT_TRUE(animator->IsInState("Jede"));
}

// Counts the updates of its state and jumps to another state after a few of them.
class CountsUpdates : public StateMachineBehaviour {
  BAMBOO_STATE_BEHAVIOUR(CountsUpdates)
 public:
  static int& Count() {
    static int n = 0;
    return n;
  }
  void OnStateUpdate(Animator& a, const AnimatorStateInfo& s) override {
    // An update that arrived with the info of another state would not be counted.
    if (!s.IsName("Brojim")) return;
    // Leaves the state from inside its own update callback, and the Animator has to cope with
    // that.
    if (++Count() == 3) a.Play("Idle");
  }
};
BAMBOO_REGISTER_STATE_BEHAVIOUR(CountsUpdates);

TEST(AnimatorStateUpdateTest, ABehaviourHearsEveryUpdateOfItsStateFromTheOneThatEnteredIt) {
  Engine engine;
  // The counter is static, so it starts from zero here and not from an earlier run.
  CountsUpdates::Count() = 0;
  GameObject* o = engine.scenes().Instantiate(nlohmann::json::parse(R"({"name": "Brojac",
    "components": [{"type": "Animator", "states": [
      {"name": "Brojim", "length": 10, "behaviours": [{"type": "CountsUpdates"}]},
      {"name": "Idle", "length": 1}], "defaultState": "Brojim"}]})"));
  Animator* a = o->GetComponent<Animator>();
  engine.Step(kFrame);
  EXPECT_EQ(CountsUpdates::Count(), 1) << "the update that entered the state";
  // Six frames have run in all, but the third update left the state, so the count stays at 3.
  for (int i = 0; i < 5; ++i) engine.Step(kFrame);
  EXPECT_EQ(CountsUpdates::Count(), 3) << "none once the state is left";
  EXPECT_TRUE(a->IsInState("Idle"));
}

TEST(AnimatorWaitTest, AnExitTimeWithAConditionFiresWhicheverComesLast) {
  // A -> B once half of A has played and Go is set: the frame B is entered, by the frame Go is set in.
  struct Case {
    int setAt;
    int enteredAt;
  };
  // A is entered in frame 1, so half of its 60 frames have played by frame 31. Set at 6, Go waits
  // for that; set at 40, it fires at once. At 200, A is about 3.32 loops in, and only 0.32 into
  // the current one, yet it fires at once. The exit time therefore counts the whole time in the
  // state and not each loop anew.
  for (Case k : {Case{6, 31}, Case{40, 40}, Case{200, 200}}) {
    SCOPED_TRACE(k.setAt);
    Engine engine;
    GameObject* o = engine.scenes().Instantiate(nlohmann::json::parse(R"({"name": "Cekac",
      "components": [{"type": "Animator", "parameters": [{"name": "Go", "type": "bool"}],
        "states": [{"name": "A", "length": 1, "loop": true}, {"name": "B", "length": 1}], "defaultState": "A",
        "transitions": [{"from": "A", "to": "B", "hasExitTime": true, "exitTime": 0.5,
                         "conditions": [{"parameter": "Go"}]}]}]})"));
    Animator* a = o->GetComponent<Animator>();
    int entered = 0;
    // Stops at the first frame that finds B. If none does within 240 frames, entered stays 0 and
    // the comparison fails.
    for (int frame = 1; frame <= 240 && !entered; ++frame) {
      if (frame == k.setAt) {
        a->SetBool("Go", false);  // the same value: nothing changes
        a->SetBool("Go", true);
      }
      engine.Step(kFrame);
      if (a->IsInState("B")) entered = frame;
    }
    EXPECT_EQ(entered, k.enteredAt);
  }
}

}  // namespace
}  // namespace bamboo::test
