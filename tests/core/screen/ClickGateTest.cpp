/*
 * Checks how a screen point becomes the name of the object under it, and how a press and a release
 * become a click. The fixture puts two box colliders in front of an orthographic camera. Some
 * tests ask ClickGate directly, while Screen polls TapPattern every frame and collects the names
 * it reports. The blocking flags in Konstante are static, so they are reset before and after each
 * test.
 */
#include <gtest/gtest.h>

#include "core/screen/ClickGate.h"
#include "core/state/Konstante.h"
#include "core/flow/TapPattern.h"
#include "engine/kernel/Engine.h"
#include "engine/input/Input.h"
#include "engine/kernel/Log.h"

namespace bamboo {
namespace {

// A screen that collects its clicks.
class Screen : public Component {
  BAMBOO_COMPONENT(Screen)
 public:
  Camera* camera = nullptr;
  TapPattern taps;
  std::vector<std::string> clicks;
  void Update() override {
    taps.Update(*camera, [this](const std::string& n) { clicks.push_back(n); });
  }
};

// A 540 x 960 screen; an orthographic camera of size 5 shows 96 pixels per unit, centred.
class ClickGateTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Konstante::ResetToDefaults();
    GameObject* cam = engine.CreateObject("HudCamera");
    cam->transform().setLocalPosition({0, 0, -10});
    camera = cam->AddComponent<Camera>();
    GameObject* ok = engine.CreateObject("OkDugme");
    ok->AddComponent<BoxCollider>();
    GameObject* x = engine.CreateObject("xDugme");
    x->transform().setLocalPosition({2, 0, 0});
    x->AddComponent<BoxCollider>();
  }
  void TearDown() override { Konstante::ResetToDefaults(); }

  // Runs a frame after each queued event, so that the press and the release are seen in separate
  // updates.
  void Tap(Vec2 down, Vec2 up) {
    Input& in = Input::Of(engine);
    in.QueuePointerDown(down);
    engine.Step(1.0 / 60);
    in.QueuePointerUp(up);
    engine.Step(1.0 / 60);
  }

  Engine engine;
  Camera* camera = nullptr;
};

TEST_F(ClickGateTest, TapsHitByNameAndMissWithTheEmptyName) {
  EXPECT_EQ(ClickGate::ImeObjekta(*camera, {270, 480}), "OkDugme");
  // 192 pixels are 192 / 96 = 2 units, where xDugme stands. The 96 pixels below are 1 unit, in the
  // gap between the two boxes.
  EXPECT_EQ(ClickGate::ImeObjekta(*camera, {270 + 192, 480}), "xDugme");
  EXPECT_EQ(ClickGate::ImeObjekta(*camera, {270 + 96, 480}), "");
}

TEST_F(ClickGateTest, AnInterstitialOrTheLevelUpWindowMakesEveryCastMiss) {
  // Pointers to the flags let the same checks run with one flag raised at a time.
  for (bool* flag : {&Konstante::Chartboost, &Konstante::levelUpAktivan}) {
    LogCapture log;
    *flag = true;
    EXPECT_EQ(ClickGate::ImeObjekta(*camera, {270, 480}), "");
    RaycastHit hit;
    EXPECT_FALSE(ClickGate::Raycast(Vec3{0, 0, -10}, Vec3{0, 0, 5}, hit));
    EXPECT_EQ(hit.name(), "OkDugme");  // the record is filled all the same
    // One message for each blocked cast: ImeObjekta and the direct Raycast.
    EXPECT_EQ(log.Count("blokiran klik zbog chartboost"), 2u);
    *flag = false;
    EXPECT_EQ(ClickGate::ImeObjekta(*camera, {270, 480}), "OkDugme");
  }
}

TEST_F(ClickGateTest, TapPatternClicksOnlyWhenPressAndReleaseHitTheSameObject) {
  auto* screen = engine.CreateObject("Ekran")->AddComponent<Screen>();
  screen->camera = camera;
  Tap({270, 480}, {272, 481});        // OK pressed and released
  Tap({270, 480}, {270 + 192, 480});  // pressed OK, released over X: nothing
  Tap({10, 10}, {12, 12});            // empty space both times: the empty name
  // Three taps leave two entries: the mismatched one reports nothing, whereas a tap on empty space
  // does report a click, with an empty name.
  EXPECT_EQ(screen->clicks, (std::vector<std::string>{"OkDugme", ""}));
}

}  // namespace
}  // namespace bamboo
