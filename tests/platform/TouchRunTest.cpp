#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

#include "engine/input/Input.h"
#include "engine/kernel/Engine.h"
#include "engine/kernel/Log.h"
#include "platform/HeadlessRunner.h"
#include "platform/PresentationVerbs.h"
#include "platform/RunnerScript.h"

namespace bamboo {
namespace {

// A zoom as a painting screen does it: the distance of the two fingers over their distance when
// the second went down.
// What the meter saw, kept outside it: the runner's end destroys every object.
struct Pinch {
  float startDistance = 0, scale = 1;
  int pinchFrames = 0;
  Vec2 lastCentre;
};

class PinchMeter : public Component, public Pinch {
  BAMBOO_COMPONENT(PinchMeter)
 public:
  Pinch* seen = nullptr;
  void OnDestroy() override {
    if (seen) *seen = *this;
  }
  void Update() override {
    Input& in = Input::Of(engine());
    if (in.touchCount() != 2) return;
    const Touch a = in.GetTouch(0), b = in.GetTouch(1);
    const float d = std::hypot(a.position.x - b.position.x, a.position.y - b.position.y);
    if (a.phase == TouchPhase::Began || b.phase == TouchPhase::Began) startDistance = d;
    if (startDistance > 0) scale = d / startDistance;
    lastCentre = {(a.position.x + b.position.x) / 2, (a.position.y + b.position.y) / 2};
    ++pinchFrames;
  }
};

TEST(TouchRunTest, ScriptedFingersPinchAndTouchMovesOneFinger) {
  Engine engine;
  std::ostringstream out;
  HeadlessRunner runner(engine, out);
  InstallPresentationVerbs(runner, engine);
  Pinch seen;
  engine.CreateObject("Meter")->AddComponent<PinchMeter>()->seen = &seen;
  std::string err;
  // Then one finger presses and moves, finger 0 moving the pointer too.
  auto script = ParseRunnerScript("1 pinch 270 480 100 250\n2 touch 0 press 10 900\n2.1 touch 0 move 40 880\n", err);
  ASSERT_TRUE(script) << err;
  ASSERT_EQ(runner.Run(2.2, *script, false), 0);
  EXPECT_NEAR(seen.scale, 2.5f, 1e-4f);
  EXPECT_GE(seen.pinchFrames, 10);  // the fingers move over many frames
  EXPECT_NEAR(seen.lastCentre.x, 270, 1e-3f);
  EXPECT_NEAR(seen.lastCentre.y, 960 - 480, 1e-3f);  // screenshot pixels: y from the top
  Input& in = Input::Of(engine);
  ASSERT_EQ(in.touchCount(), 1);
  EXPECT_EQ(in.GetTouch(0).position.x, 40);
  EXPECT_EQ(in.GetTouch(0).position.y, 80);
  EXPECT_TRUE(in.GetMouseButton());
  EXPECT_EQ(in.mousePosition().x, 40);
}

TEST(TouchRunTest, MalformedTouchLinesAreRefused) {
  const std::pair<const char*, const char*> cases[] = {
      {"1 touch 0 press 10", "1: touch needs ID press|move|release X Y"},
      {"1 touch 12 press 1 1", "1: touch: '12' is not a finger id"},
      {"1 touch 1.5 press 1 1", "1: touch: '1.5' is not a finger id"},
      {"1 touch 0 tap 1 1", "1: touch: 'tap' is not press, move or release"},
      {"1 touch 0 move nan 1", "1: touch needs numbers X Y"},
      {"1 pinch 1 2 3", "1: pinch needs X Y FROM TO [SECONDS]"},
      {"1 pinch 1 2 -3 4", "1: pinch needs numbers X Y and distances FROM TO"},
      {"1 pinch 1 2 3 4 0", "1: pinch: SECONDS must be a number from 0.05 to 60"},
  };
  for (auto [text, expected] : cases) {
    std::string err;
    EXPECT_FALSE(ParseRunnerScript(text, err)) << text;
    EXPECT_NE(err.find(expected), std::string::npos) << text << " -> " << err;
  }
}

}  // namespace
}  // namespace bamboo
