/*
 * Draws lines offscreen and checks single pixels of the result. The fixture sets up a camera with
 * a blue background and a red line one unit wide; each test sets the points, renders, and then
 * reads colours through Expect. Blue therefore means that nothing was drawn at that pixel.
 * Rendering must come before reading, since PixelAt shows the last rendered picture.
 */
#include <gtest/gtest.h>

#include "engine/kernel/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Presentation.h"
#include "platform/SdlGraphics.h"
#include "support/Colors.h"

namespace bamboo {
namespace {

// A 200 x 200 screen showing 10 x 10 units: 20 pixels a unit, the origin at pixel (100, 100).
class LineScene : public ::testing::Test {
 protected:
  Engine engine;
  SdlGraphics* device = nullptr;
  LineRenderer* line = nullptr;
  void SetUp() override {
    device = InstallOffscreenGraphics(engine, 200, 200);
    ASSERT_NE(device, nullptr);
    GameObject* cam = engine.CreateObject("Kamera");
    cam->transform().setLocalPosition({0, 0, -10});
    auto* c = cam->AddComponent<Camera>();
    c->backgroundColor = {0, 0, 1, 1};
    line = engine.CreateObject("Linija")->AddComponent<LineRenderer>();
    line->SetWidth(1, 1);
    line->SetColors({1, 0, 0, 1}, {1, 0, 0, 1});
  }
  // Allows a difference of 3 steps out of 255 for rounding.
  void Expect(int x, int y, Color want, const char* what) {
    test::ExpectColor(device->PixelAt(x, y), want, what, 3 / 255.0f);
  }
};

TEST_F(LineScene, ThreePointsDrawTwoSegmentsWithARoundJoin) {
  // A point (x, y) lands on pixel (100 + 20x, 100 - 20y), so these three are at (40, 40), (40,
  // 160) and (160, 160).
  line->SetPositionCount(3);
  line->SetPosition(0, {-3, 3, 0});
  line->SetPosition(1, {-3, -3, 0});
  line->SetPosition(2, {3, -3, 0});
  ASSERT_TRUE(Presentation::Of(engine).Render());
  const Color red{1, 0, 0}, blue{0, 0, 1};
  // Half the width is 10 pixels, so the first segment covers x from 30 to 50. The join is a disc
  // of radius 10 around (40, 160): (35, 165) is about 7 pixels away and red, (32, 168) about 11
  // and blue, though a square corner would include it.
  const struct {
    int x, y;
    Color want;
    const char* what;
  } cases[] = {
      {40, 100, red, "the first segment, down the left"},
      {31, 100, red, "its width: 20 pixels"},
      {28, 100, blue, "beside it"},
      {100, 160, red, "the second segment, along the bottom"},
      {100, 148, blue, "above it"},
      {35, 165, red, "the join fills the outer corner"},
      {32, 168, blue, "the join is round, not square"},
      {40, 36, blue, "the line ends square at its first point"},
      {164, 160, blue, "and at its last"},
      {100, 100, blue, "no segment closes the line back to its start"},
  };
  for (const auto& c : cases) Expect(c.x, c.y, c.want, c.what);
}

TEST_F(LineScene, WidthAndColourRunFromStartToEndAndFewPointsDrawNothing) {
  line->SetPositions({{-4, 0, 0}, {4, 0, 0}});
  // From 4 pixels wide at x = 20 to 40 pixels at x = 180. Near the start the line reaches about 2
  // pixels from its middle, so y = 96 is outside; near the end it reaches about 20, so y = 84 is
  // inside.
  line->SetWidth(0.2f, 2);
  line->SetColors({1, 0, 0, 1}, {0, 1, 0, 1});
  ASSERT_TRUE(Presentation::Of(engine).Render());
  Expect(21, 100, {1, 0, 0}, "red and thin at the start");
  Expect(22, 96, {0, 0, 1}, "4 pixels off the start is beside the line");
  Expect(179, 84, {0, 1, 0}, "green and wide at the end");

  // One point, or the same point twice, is no line.
  for (auto points : {std::vector<Vec3>{{0, 0, 0}}, std::vector<Vec3>{{1, 1, 0}, {1, 1, 0}}}) {
    // Replaces the earlier points, so the origin, which the first line crossed, must be blue
    // again.
    line->SetPositions(points);
    ASSERT_TRUE(Presentation::Of(engine).Render());
    Expect(100, 100, {0, 0, 1}, "nothing drawn at the origin");
    Expect(120, 80, {0, 0, 1}, "nothing drawn at (1, 1)");
  }
}

}  // namespace
}  // namespace bamboo
