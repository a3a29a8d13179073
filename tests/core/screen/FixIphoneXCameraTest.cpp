/*
 * Checks how the picture is fitted to screens that are not 9:16, and how canvases and edge pieces
 * adapt to that fit. A camera's fit measures the screen and leaves its outcome in static members
 * of FixIphoneXCamera; canvases and panels read those flags instead of measuring again. The camera
 * must therefore be fitted, or the flags set by hand, before the pieces that depend on them are
 * created. The shared values outlive an Engine, so the fixture resets them around each test.
 */
#include <gtest/gtest.h>

#include "core/screen/FixIphoneXCamera.h"
#include "core/screen/FixIphoneXCanvas.h"
#include "core/screen/FixIphoneXCanvasDrawLines.h"
#include "core/screen/ZalepiKanvas.h"
#include "core/screen/zalepiDesno.h"
#include "core/screen/zalepiLevo.h"
#include "core/screen/SetStupidPause.h"
#include "engine/render/Camera.h"
#include "engine/kernel/Engine.h"
#include "engine/ui/Interface.h"
#include "engine/kernel/Log.h"
#include "engine/render/Presentation.h"

namespace bamboo {
namespace {

class FixIphoneXCameraTest : public ::testing::Test {
 protected:
  // Without the reset, a letterboxed screen from an earlier test would decide the shape used in
  // the next one.
  FixIphoneXCameraTest() { FixIphoneXCamera::ResetShared(); }
  ~FixIphoneXCameraTest() override { FixIphoneXCamera::ResetShared(); }

  void Ekran(int w, int h) { Presentation::Of(engine).SetScreenSize(w, h); }
  // A camera whose fit runs as it is created.
  Camera* Kamera(bool enableFix = true) {
    GameObject* o = engine.CreateObject("Kamera");
    // The fit runs on activation, so enableFix has to be in place before the object is switched
    // on.
    o->SetActive(false);
    Camera* camera = o->AddComponent<Camera>();
    o->AddComponent<FixIphoneXCamera>()->enableFix = enableFix;
    o->SetActive(true);
    return camera;
  }
  static void ExpectRect(const Rect& r, Rect want) {
    // The expected rectangles are written with few digits, so they are compared with a tolerance.
    EXPECT_NEAR(r.x, want.x, 1e-4);
    EXPECT_NEAR(r.y, want.y, 1e-4);
    EXPECT_NEAR(r.width, want.width, 1e-4);
    EXPECT_NEAR(r.height, want.height, 1e-4);
  }

  Engine engine;
};

TEST_F(FixIphoneXCameraTest, TallScreensAreLetterboxedAndWideOnesPillarboxedToACentredNineBySixteen) {
  struct Case {
    int w, h;
    Rect viewport;
  };
  // Tall screens lose height: 1080 / 2340 = 0.4615, and 0.4615 / 0.5625 = 0.8205 of the height
  // remains, with (1 - 0.8205) / 2 = 0.0897 below it. Wide screens lose width: 1536 / 2048 = 0.75,
  // and 0.5625 / 0.75 = 0.75 of the width remains, with 0.125 on either side.
  const Case cases[] = {
      {1080, 2340, {0, 0.0897f, 1, 0.8205f}},  // aspect 0.4615
      {1440, 3200, {0, 0.1f, 1, 0.8f}},        // aspect 0.45
      {1080, 1920, {0, 0, 1, 1}},              // exactly 9:16
      {1080, 1960, {0, 0, 1, 1}},              // 0.551: just above the limit
      {1080, 1890, {0, 0, 1, 1}},              // 0.571: a hair wider than 9:16 stays as it is
      {1536, 2048, {0.125f, 0, 0.75f, 1}},     // a tablet, 3:4
      {1000, 1000, {0.21875f, 0, 0.5625f, 1}}, // square
      {1920, 1080, {0.341797f, 0, 0.316406f, 1}},  // landscape 16:9
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.w << " x " << c.h);
    // Needed in each round, since after a letterboxed case the stored shape would be used instead
    // of the new screen size.
    FixIphoneXCamera::ResetShared();
    Ekran(c.w, c.h);
    LogCapture log;
    Camera* camera = Kamera();
    ExpectRect(camera->rect, c.viewport);
    // The expected flags and log lines are derived from the viewport: a reduced height means
    // letterbox, a reduced width means pillarbox.
    const bool tall = c.viewport.height < 1, wide = c.viewport.width < 1;
    EXPECT_EQ(FixIphoneXCamera::pomerioKameru, tall || wide);
    EXPECT_EQ(FixIphoneXCamera::sirokEkran, wide);
    EXPECT_EQ(log.Contains("letterbox"), tall);
    EXPECT_EQ(log.Contains("pillarbox"), wide);
    EXPECT_TRUE(log.Contains(Log::Cat("width : ", c.w, " height : ", c.h)));
    // What the camera draws keeps the 9:16 shape.
    if (tall || wide) {
      // For 1080 x 2340 the picture is about 1080 x 1920 pixels, and 1080 / 1920 = 0.5625.
      EXPECT_NEAR(camera->pixelWidth() / camera->pixelHeight(), 0.5625f, 2e-3);
    }
  }
}

TEST_F(FixIphoneXCameraTest, TheFirstLetterboxedScreenHoldsForTheRestOfTheRun) {
  Ekran(1080, 1920);
  // An exact 9:16 screen is measured and stored but moves nothing, so it does not fix the shape
  // for later cameras.
  Kamera();
  EXPECT_EQ(FixIphoneXCamera::width, 1080);
  EXPECT_EQ(FixIphoneXCamera::height, 1920);
  EXPECT_FALSE(FixIphoneXCamera::pomerioKameru);

  // Until a camera is letterboxed every fit reads the screen afresh.
  Ekran(1080, 2340);
  ExpectRect(Kamera()->rect, {0, 0.0897f, 1, 0.8205f});
  ASSERT_TRUE(FixIphoneXCamera::pomerioKameru);

  // From then on the stored shape decides, whatever the screen reports.
  Ekran(1080, 1920);
  LogCapture log;
  ExpectRect(Kamera()->rect, {0, 0.0897f, 1, 0.8205f});
  EXPECT_EQ(FixIphoneXCamera::width, 1080);
  EXPECT_EQ(FixIphoneXCamera::height, 2340);
  // The line mixes two sources: the aspect comes from the stored 1080 x 2340, while the printed
  // height is the current screen's 1920.
  EXPECT_TRUE(log.Contains("windowaspect: 0.461538 width : 1080 height : 1920"));
}

TEST_F(FixIphoneXCameraTest, ACameraWithTheFixOffIsLeftAloneAndStoresNothing) {
  Ekran(1080, 2340);
  LogCapture log;
  ExpectRect(Kamera(false)->rect, {0, 0, 1, 1});
  EXPECT_FALSE(FixIphoneXCamera::pomerioKameru);
  // Zero is what the reset left behind, and the log is empty as well: with the fix off the screen
  // is not even measured.
  EXPECT_EQ(FixIphoneXCamera::width, 0);
  EXPECT_TRUE(log.Lines().empty());
}

TEST_F(FixIphoneXCameraTest, CanvasesFitOnlyWhenLetterboxedAndScalingWithTheScreen) {
  struct Case {
    const char* what;
    bool letterboxed, wide, canvas, scaler;
    ScaleMode mode;
    Vec2 ref;
    Vec2 wantRef;      // FixIphoneXCanvas
    float wantMatch;   // FixIphoneXCanvas
    float wantMatchDl; // FixIphoneXCanvasDrawLines
  };
  const ScaleMode kScreen = ScaleMode::ScaleWithScreenSize, kPixels = ScaleMode::ConstantPixelSize;
  // In the first row the reference width becomes 600 * 0.5625 = 337.5. For 1080 x 1920 half the
  // height is 960, less than the width, so the match is 0. For 720 x 1600 half the height is 800,
  // at least the width, so it is 1. The last three rows each lack one condition and must stay as
  // they were.
  const Case cases[] = {
      {"a wide reference", true, false, true, true, kScreen, {800, 600}, {337.5f, 600}, 0, 0.617f},
      {"a portrait reference wider than half its height", true, false, true, true, kScreen, {1080, 1920}, {1080, 1920}, 0, 0.617f},
      {"a reference at least twice as tall as wide", true, false, true, true, kScreen, {720, 1600}, {720, 1600}, 1, 0.617f},
      {"pillarboxed: the picture's height decides", true, true, true, true, kScreen, {540, 960}, {540, 960}, 1, 0.617f},
      {"not letterboxed", false, false, true, true, kScreen, {800, 600}, {800, 600}, 1, 1},
      {"no canvas", true, false, false, true, kScreen, {800, 600}, {800, 600}, 1, 1},
      {"constant pixel size", true, false, true, true, kPixels, {800, 600}, {800, 600}, 1, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The flags are set directly, so the canvases are tested without any camera having been
    // fitted.
    FixIphoneXCamera::pomerioKameru = c.letterboxed;
    FixIphoneXCamera::sirokEkran = c.wide;
    for (bool drawLines : {false, true}) {
      GameObject* o = engine.CreateObject("Kanvas");
      o->SetActive(false);
      if (c.canvas) o->AddComponent<Canvas>();
      CanvasScaler* scaler = o->AddComponent<CanvasScaler>();
      scaler->uiScaleMode = c.mode;
      scaler->referenceResolution = c.ref;
      // The match starts at 0 in the pillarboxed row, so the 1 expected there must have been
      // written. In the rows that are not fitted it starts at 1 and has to remain so.
      scaler->matchWidthOrHeight = c.wide ? 0 : 1;
      if (drawLines)
        o->AddComponent<FixIphoneXCanvasDrawLines>();
      else
        o->AddComponent<FixIphoneXCanvas>();
      o->SetActive(true);
      // The draw-lines variant changes only the match and leaves the reference resolution alone,
      // whatever its shape.
      EXPECT_EQ(scaler->referenceResolution, drawLines ? c.ref : c.wantRef);
      EXPECT_FLOAT_EQ(scaler->matchWidthOrHeight, drawLines ? c.wantMatchDl : c.wantMatch);
    }
  }
  // Without a scaler there is nothing to fit, and nothing fails.
  FixIphoneXCamera::pomerioKameru = true;
  FixIphoneXCamera::sirokEkran = false;
  GameObject* o = engine.CreateObject("SamoKanvas");
  o->AddComponent<Canvas>();
  o->AddComponent<FixIphoneXCanvas>();
  o->AddComponent<FixIphoneXCanvasDrawLines>();
}

TEST_F(FixIphoneXCameraTest, EdgePiecesFollowTheScreenShapeAndTheCamerasEdges) {
  Ekran(1080, 2340);
  for (bool letterboxed : {true, false}) {
    // The screen size is the same in both rounds, so the flag alone chooses between the x that
    // depends on the aspect, about -216.9, and the fixed -400. The panel's y is kept.
    FixIphoneXCamera::pomerioKameru = letterboxed;
    GameObject* o = engine.CreateObject("Panel");
    o->transform().setLocalPosition({5, 12, 0});
    o->AddComponent<RectTransform>();
    o->AddComponent<ZalepiKanvas>();
    EXPECT_NEAR(o->transform().localPosition().x, letterboxed ? 1080.0f / 2340.0f * -470.0f : -400.0f, 1e-3);
    EXPECT_EQ(o->transform().localPosition().y, 12);
  }

  // A 540 x 960 screen seen by a camera of size 5: 96 pixels per unit, the edges at x -2.8125 and
  // 2.8125 around the camera.
  Ekran(540, 960);
  GameObject* cam = engine.CreateObject("GlavnaKamera");
  // The camera stands at x 1, which shifts both edges: 1 + 2.8125 = 3.8125 on the right and 1 -
  // 2.8125 = -1.8125 on the left. The pieces keep their own y and z.
  cam->transform().setLocalPosition({1, 0, -10});
  Camera* camera = cam->AddComponent<Camera>();
  auto* desno = engine.CreateObject("Desno")->AddComponent<zalepiDesno>();
  // The camera is assigned after AddComponent, so the edge has to be worked out later, in the
  // first frame.
  desno->GlavnaKameran = camera;
  desno->transform().setLocalPosition({0, 3, 4});
  auto* levo = engine.CreateObject("Levo")->AddComponent<zalepiLevo>();
  levo->GlavnaKamera = camera;
  levo->transform().setLocalPosition({0, -3, 2});
  GameObject* pauza = engine.CreateObject("Pauza");
  pauza->AddComponent<RectTransform>();
  pauza->AddComponent<SetStupidPause>();
  engine.Step(1.0 / 60);

  EXPECT_FLOAT_EQ(desno->xPoz, 3.8125f);
  EXPECT_EQ(desno->transform().position(), (Vec3{3.8125f, 3, 4}));
  EXPECT_FLOAT_EQ(levo->xPoz, -1.8125f);
  EXPECT_EQ(levo->transform().position(), (Vec3{-1.8125f, -3, 2}));
  EXPECT_EQ(pauza->GetComponent<RectTransform>()->anchoredPosition(), (Vec2{-37, -40}));

  // Pillarboxed, the edges are those of the camera's picture, not of the bars beside it.
  Ekran(1920, 1080);
  camera->orthographicSize = 8;
  // The picture is 0.316406 * 1920 = 607.5 pixels wide and 1080 high. With a half height of 8
  // units its half width is 8 * 607.5 / 1080 = 4.5. Using the full screen width would give about
  // 14.2 instead.
  camera->rect = {0.341797f, 0, 0.316406f, 1};
  auto* desno2 = engine.CreateObject("Desno2")->AddComponent<zalepiDesno>();
  desno2->GlavnaKameran = camera;
  auto* levo2 = engine.CreateObject("Levo2")->AddComponent<zalepiLevo>();
  levo2->GlavnaKamera = camera;
  engine.Step(1.0 / 60);
  EXPECT_NEAR(desno2->xPoz, 1 + 4.5f, 1e-2);
  EXPECT_NEAR(levo2->xPoz, 1 - 4.5f, 1e-2);
}

}  // namespace
}  // namespace bamboo
