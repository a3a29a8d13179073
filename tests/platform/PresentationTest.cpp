/*
 * Draws small scenes on an offscreen SDL device and compares single pixels, tap results and text
 * measurements with values worked out by hand. The drawing tests share one path: install a device
 * of a fixed size, build or load a scene, call Render, then read the device with PixelAt. A change
 * to the scene shows in the pixels after the next Render, so the tests render again before they
 * sample again. Device rows count down from the top, while the screen points used for taps count
 * up from the bottom.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/render/Camera.h"
#include "engine/kernel/Engine.h"
#include "engine/ui/Interface.h"
#include "engine/kernel/Log.h"
#include "engine/input/Physics.h"
#include "engine/render/Presentation.h"
#include "engine/render/CameraPicture.h"
#include "engine/render/Renderer.h"
#include "engine/kernel/SceneManager.h"
#include "engine/render/Text.h"
#include "platform/HeadlessRunner.h"
#include "platform/PresentationVerbs.h"
#include "platform/RunnerScript.h"
#include "platform/SdlFonts.h"
#include "platform/SdlGraphics.h"
#include "support/Colors.h"
#include "support/Png.h"
#include "BambooPaths.h"

namespace bamboo {
namespace {

// Serves twice: as the root the engine is built on and as the folder the scene file is loaded
// from.
const std::filesystem::path kFixtures = std::filesystem::path(BAMBOO_TEST_DIR) / "platform" / "fixtures" / "presentation";

// Unqualified calls in these tests land here and so share one tolerance of 3/255, about 0.012.
// That absorbs rounding, such as a half blend coming out as 127 or 128, yet still tells the pure
// colours of the scenes apart. The last argument names the sample in a failure message.
void ExpectColor(const Color& got, const Color& want, const std::string& where) {
  test::ExpectColor(got, want, where, 3 / 255.0f);
}

// A 180 x 400 screen (narrower than 9:16) with the letterboxed fixture scene loaded.
class LetterboxScene : public ::testing::Test {
 protected:
  Engine engine{kFixtures};
  SdlGraphics* device = nullptr;
  void SetUp() override {
    // The device has to exist before the first Render, and its 180 x 400 size is what the pixel
    // positions in the tests are worked out for.
    device = InstallOffscreenGraphics(engine, 180, 400);
    ASSERT_NE(device, nullptr);
    // The order of the names is the drawing order: Foreground comes after Default and so covers
    // it, which the white sample at (140, 100) depends on.
    Presentation::Of(engine).SetSortingLayers({"Default", "Foreground"});
    // A fatal failure in SetUp makes GoogleTest skip the test body, so no test goes on to look up
    // objects of a scene that did not load.
    ASSERT_TRUE(engine.scenes().LoadSceneFile((kFixtures / "letterbox.json").string())) << engine.scenes().lastError();
  }
  // Dereferences the lookup without a check, so it may be called only once SetUp has loaded the
  // scene with its "Kamera" object.
  Camera& camera() { return *engine.Find("Kamera")->GetComponent<Camera>(); }
};

// At 9:16 a width of 180 pixels gives a height of 320. The remaining 80 of the 400 rows make two
// bars of 40, so the viewport starts at row 40 and ends before row 360. The samples at rows 38 and
// 42 sit on either side of the upper edge, with a small margin so that rounding of the edge does
// not matter.
TEST_F(LetterboxScene, ScreenshotHasTheExpectedColours) {
  ASSERT_TRUE(Presentation::Of(engine).Render());
  const Color black{0, 0, 0}, blue{0, 0, 1}, red{1, 0, 0}, green{0, 1, 0}, white{1, 1, 1}, yellow{1, 1, 0};
  const struct {
    int x, y;
    Color want;
    const char* what;
  } cases[] = {
      {90, 20, black, "bar above the letterboxed viewport"},
      {90, 38, black, "last bar row above"},
      {90, 42, blue, "first rows of the viewport: the camera's background"},
      {90, 380, black, "bar below"},
      {90, 200, green, "the ellipse sorted in front of the square though created before it"},
      {73, 183, red, "inside the ellipse's box but outside the ellipse"},
      {55, 235, red, "the square"},
      {40, 100, {0, 128 / 255.0f, 127 / 255.0f}, "half-transparent green over blue"},
      {140, 100, white, "a higher sorting layer beats a higher order"},
      {125, 100, red, "the rounded rectangle under it"},
      {121, 81, blue, "outside the rounded corner"},
      {40, 260, blue, "an object on a layer the camera does not draw"},
      {90, 320, yellow, "the button"},
  };
  // The half-transparent sample shows the blend: green at about half strength gives 128, and what
  // is left of the blue is 127, with no red.
  for (const auto& c : cases) ExpectColor(device->PixelAt(c.x, c.y), c.want, c.what);

  // The same picture lands in the PNG.
  auto file = std::filesystem::temp_directory_path() / "bamboo-letterbox.png";
  // Goes through the file rather than the device, so the size and colour checked below also cover
  // encoding and writing. The ellipse at (90, 200) is pure green, which allows an exact comparison
  // with the packed value 0x00FF00.
  ASSERT_TRUE(Presentation::Of(engine).CaptureScreenshot(file.string()));
  auto png = test::ReadPng(file.string());
  ASSERT_TRUE(png);
  EXPECT_EQ(png->width(), 180);
  EXPECT_EQ(png->height(), 400);
  EXPECT_EQ(test::PixelRgb(file.string(), 90, 200), 0x00FF00u);
}

// Starts with the camera's flag as the scene sets it, to show that the ambient colour by itself
// changes nothing. With the flag on, red 1.0 times 0.5 becomes 128 of 255, while the blue
// background keeps its full strength because the light applies to drawn objects and not to the
// clear colour.
TEST_F(LetterboxScene, AmbientLightDimsOnlyLitCameras) {
  Presentation::Of(engine).ambientLight = {0.5f, 0.5f, 0.5f, 1};
  ASSERT_TRUE(Presentation::Of(engine).Render());
  ExpectColor(device->PixelAt(55, 235), {1, 0, 0}, "unlit camera");
  // The flag is changed between two renders of the same scene, so the difference at (55, 235) can
  // come from nothing else.
  camera().applyAmbientLight = true;
  ASSERT_TRUE(Presentation::Of(engine).Render());
  ExpectColor(device->PixelAt(55, 235), {128 / 255.0f, 0, 0}, "lit camera");
  ExpectColor(device->PixelAt(90, 42), {0, 0, 1}, "the background is not lit");
}

// Checks both directions of the mapping through the letterboxed viewport: from an object to the
// screen point where it can be tapped, and from a screen point back to the name of the object hit.
// An empty name means that nothing was hit.
TEST_F(LetterboxScene, TapsGoThroughTheLetterboxedCamera) {
  Camera& cam = camera();
  // Screen points are y up: device row 320 is screen y 80.
  auto at = TapPoint(engine, "Dugme");
  ASSERT_TRUE(at);
  EXPECT_NEAR(at->x, 90, 0.5);
  EXPECT_NEAR(at->y, 80, 0.5);
  EXPECT_EQ(Physics::TapName(cam, *at, cam.cullingMask), "Dugme");
  EXPECT_EQ(Physics::TapName(cam, {at->x + 30, at->y}, cam.cullingMask), "");  // beside it
  EXPECT_EQ(Physics::TapName(cam, {90, 200}, cam.cullingMask), "Back");
  // Screen y 20 is device row 380, inside the lower bar. The point lies on the screen but outside
  // the camera's viewport, so it must not be stretched onto an object.
  EXPECT_EQ(Physics::TapName(cam, {90, 20}, cam.cullingMask), "");  // in the bar

  // The culled object's collider is there, but a tap with the camera's layers misses it.
  Vec3 hidden = cam.WorldToScreenPoint({-2.5f, -3, 0});
  EXPECT_EQ(Physics::TapName(cam, {hidden.x, hidden.y}, Physics::kAllLayers), "Hidden");
  EXPECT_EQ(Physics::TapName(cam, {hidden.x, hidden.y}, cam.cullingMask), "");
  // The capture has to be in place before TapPoint runs, because the reason for the failure is
  // reported through the log and not through the return value.
  LogCapture log;
  EXPECT_FALSE(TapPoint(engine, "Hidden"));
  EXPECT_TRUE(log.Contains("tap: 'Hidden' is not seen by any camera"));
}

// Runs the same taps through the script parser and the runner. Scripted press and release use
// device pixels with y down, so the button is at row 320 here, while TapPoint gives the same place
// as y 80. The verbs must be installed on the runner before Run.
TEST_F(LetterboxScene, ScriptedTapsReachTheGameThroughTheRunner) {
  std::ostringstream out;
  HeadlessRunner runner(engine, out);
  InstallPresentationVerbs(runner, engine);
  std::string err;
  // Screenshot pixels: the button's centre is at (90, 320); 60 pixels right of it is empty.
  auto script = ParseRunnerScript(
      "0.1 tap Dugme\n"
      "0.2 press 150 320\n"
      "0.3 release 150 320\n"
      "0.4 press 90 320\n"
      "0.5 release 90 320\n"
      "0.6 tap Hidden\n"
      "0.7 tap Nobody\n",
      err);
  ASSERT_TRUE(script) << err;
  LogCapture log;
  // A warning about a tap that finds no target does not fail the run: the result stays 0 although
  // Hidden and Nobody are both refused.
  EXPECT_EQ(runner.Run(1, *script, false), 0);
  // The two hits are the tap by name at 0.1 s and the press and release on the button at 0.4 and
  // 0.5 s. The pair at x 150 meets no collider and logs nothing, which leaves these two lines and
  // the two warnings as the four counted next.
  EXPECT_EQ(log.Count("tap: Dugme"), 2u);
  EXPECT_EQ(log.Count("tap: "), 4u) << "the two taps and two warnings, nothing for the miss";
  EXPECT_TRUE(log.Contains("tap: no active collider named 'Nobody'"));
}

// Creates no camera at all: the canvas draws by itself, and the pixels it leaves uncovered read as
// black.
TEST(PresentationTest, FilledImagesAndCanvasScaling) {
  Engine engine;
  SdlGraphics* device = InstallOffscreenGraphics(engine, 180, 400);
  ASSERT_NE(device, nullptr);
  GameObject* canvasObject = engine.CreateObject("Canvas");
  canvasObject->AddComponent<Canvas>();
  auto* scaler = canvasObject->AddComponent<CanvasScaler>();
  scaler->uiScaleMode = ScaleMode::ScaleWithScreenSize;
  // Width and height both give 0.5 (180 / 360 and 400 / 800), so the scale does not depend on how
  // the two are weighted. The 100 unit square becomes 50 pixels: x 0 to 50 in rows 350 to 400,
  // filled up to x 25.
  scaler->referenceResolution = {360, 800};  // twice the screen: canvas units are half pixels
  // A 100 x 100 unit square in the bottom-left corner, half filled from the left.
  GameObject* bar = engine.CreateObject("Bar", canvasObject);
  auto* rt = bar->AddComponent<RectTransform>();
  rt->anchorMin = rt->anchorMax = rt->pivot = {0, 0};
  auto* image = bar->AddComponent<UiImage>();
  image->color = {1, 0, 0, 1};
  image->type = ImageType::Filled;
  image->fillAmount = 0.5f;
  // A radial quarter from the top, clockwise, in the top-right corner.
  GameObject* dial = engine.CreateObject("Dial", canvasObject);
  auto* rt2 = dial->AddComponent<RectTransform>();
  rt2->anchorMin = rt2->anchorMax = rt2->pivot = {1, 1};
  auto* radial = dial->AddComponent<UiImage>();
  radial->color = {0, 1, 0, 1};
  radial->type = ImageType::Filled;
  radial->fillMethod = FillMethod::Radial360;
  radial->fillOrigin = 2;
  radial->fillAmount = 0.25f;

  ASSERT_TRUE(Presentation::Of(engine).Render());
  ExpectColor(device->PixelAt(10, 375), {1, 0, 0}, "filled half");
  ExpectColor(device->PixelAt(40, 375), {0, 0, 0}, "unfilled half");
  ExpectColor(device->PixelAt(60, 375), {0, 0, 0}, "beyond the square");
  // The dial covers x 130..180, y 0..50; its centre is (155, 25).
  ExpectColor(device->PixelAt(165, 15), {0, 1, 0}, "the quarter right of twelve o'clock");
  ExpectColor(device->PixelAt(145, 15), {0, 0, 0}, "left of twelve o'clock");
  ExpectColor(device->PixelAt(165, 35), {0, 0, 0}, "below three o'clock");

  // The property is addressed by name, as an animation does it, and the result says whether the
  // name was known. Full fill moves the edge from x 25 to x 50, so the sample at x 40 turns red.
  EXPECT_TRUE(image->SetAnimatedFloat("fillAmount", 1));
  ASSERT_TRUE(Presentation::Of(engine).Render());
  ExpectColor(device->PixelAt(40, 375), {1, 0, 0}, "filled by the animation property");
}

// A screen of 1600 x 600 against 800 x 600 gives a width ratio of 2 and a height ratio of 1.
// Halfway between them the factor is the square root of 2, about 1.414, and not the plain mean of
// 1.5: the blend is made on a logarithmic scale.
TEST(PresentationTest, ScaleFactorFollowsWidthHeightOrABlend) {
  CanvasScaler s;
  s.uiScaleMode = ScaleMode::ScaleWithScreenSize;
  s.referenceResolution = {800, 600};
  const struct {
    float match, want;
  } cases[] = {{0, 2}, {1, 1}, {0.5f, 1.41421356f}};
  for (auto c : cases) {
    s.matchWidthOrHeight = c.match;
    EXPECT_NEAR(s.ScaleFactorFor(1600, 600), c.want, 1e-4) << c.match;
  }
  // In this mode the reference resolution and the screen size play no part; the fixed factor comes
  // back as it was set.
  s.uiScaleMode = ScaleMode::ConstantPixelSize;
  s.scaleFactor = 1.5f;
  EXPECT_FLOAT_EQ(s.ScaleFactorFor(1600, 600), 1.5f);
}

TEST(PresentationTest, MaterialTextureOffsetScrollsAndWraps) {
  // A picture of two pixels, red then blue, in a resources folder of the test's own.
  auto root = std::filesystem::temp_directory_path() / "bamboo-texture-test";
  std::filesystem::create_directories(root / "Tiles");
  Image stripes(2, 1);
  stripes.Set(0, 0, {255, 0, 0, 255});
  stripes.Set(1, 0, {0, 0, 255, 255});
  auto bytes = PngImageCodec().EncodePng(stripes);
  ASSERT_TRUE(bytes);
  // The stream is a temporary, so the file is flushed and closed at the end of this statement,
  // before the engine looks for the texture.
  std::ofstream(root / "Tiles" / "stripes.png", std::ios::binary) << *bytes;

  Engine engine(root);
  SdlGraphics* device = InstallOffscreenGraphics(engine, 100, 100);
  GameObject* cam = engine.CreateObject("Kamera");
  cam->transform().setLocalPosition({0, 0, -10});
  cam->AddComponent<Camera>()->orthographicSize = 1;  // 50 pixels per unit
  GameObject* quad = engine.CreateObject("Quad");
  auto* mesh = quad->AddComponent<MeshRenderer>();
  // 2 units at 50 pixels each cover the 100 pixel screen exactly, so the texture coordinate at
  // pixel x is x / 100 and the colours meet at x 50.
  mesh->size = {2, 2};
  mesh->material()->mainTexture = "Tiles/stripes";

  // Renders before it reads, so a call after a change of the material sees the new state. Both
  // samples stay well away from the seam at x 50, where filtering could mix red and blue.
  auto leftAndRight = [&] {
    EXPECT_TRUE(Presentation::Of(engine).Render());
    return std::make_pair(device->PixelAt(20, 50), device->PixelAt(80, 50));
  };
  auto [l0, r0] = leftAndRight();
  ExpectColor(l0, {1, 0, 0}, "unscrolled left");
  ExpectColor(r0, {0, 0, 1}, "unscrolled right");
  // Half a texture to the side: the right half of the picture now shows on the left, and the
  // picture repeats, so its left half follows on the right.
  EXPECT_TRUE(mesh->SetAnimatedFloat("material.mainTextureOffset.x", 1.5f));
  auto [l1, r1] = leftAndRight();
  ExpectColor(l1, {0, 0, 1}, "scrolled left");
  ExpectColor(r1, {1, 0, 0}, "scrolled right");
  // The offset goes back to zero so that the scale is tested alone. With a scale of 2 the samples
  // at x 15, 35 and 65 read 0.3, 0.7 and 1.3, which wraps to 0.3: red, blue, red.
  mesh->material()->mainTextureOffset = {0, 0};
  mesh->material()->mainTextureScale = {2, 1};  // two repeats across the quad
  EXPECT_TRUE(Presentation::Of(engine).Render());
  ExpectColor(device->PixelAt(15, 50), {1, 0, 0}, "first repeat, red");
  ExpectColor(device->PixelAt(35, 50), {0, 0, 1}, "first repeat, blue");
  ExpectColor(device->PixelAt(65, 50), {1, 0, 0}, "second repeat, red");
}

TEST(PresentationTest, TurnedShapesKeepTheirShape) {
  Engine engine;
  SdlGraphics* device = InstallOffscreenGraphics(engine, 100, 100);
  GameObject* cam = engine.CreateObject("Kamera");
  cam->transform().setLocalPosition({0, 0, -10});
  auto* camera = cam->AddComponent<Camera>();
  camera->orthographicSize = 1;  // 50 pixels per unit, centre (50, 50)
  camera->backgroundColor = {0, 0, 0, 1};
  GameObject* bar = engine.CreateObject("Bar");
  auto* s = bar->AddComponent<SpriteRenderer>();
  s->shape = ShapeKind::RoundedRectangle;
  s->size = {1.6f, 0.4f};
  s->cornerRadius = 0.2f;
  s->color = {0, 1, 0, 1};
  // At 50 pixels per unit the bar measures 80 x 20: lying down it covers x 10 to 90 and rows 40 to
  // 60, standing up x 40 to 60 and rows 10 to 90. The two shapes are both tried because a turn
  // must work for rounded and for plain outlines. The loop ends with the bar lying down, which the
  // last check relies on.
  for (ShapeKind kind : {ShapeKind::RoundedRectangle, ShapeKind::Rectangle}) {
    s->shape = kind;
    bar->transform().setLocalEulerAngles({0, 0, 90});  // now standing upright
    ASSERT_TRUE(Presentation::Of(engine).Render());
    ExpectColor(device->PixelAt(50, 20), {0, 1, 0}, "up the turned bar");
    ExpectColor(device->PixelAt(80, 50), {0, 0, 0}, "where the unturned bar would reach");
    bar->transform().setLocalEulerAngles({0, 0, 0});
    ASSERT_TRUE(Presentation::Of(engine).Render());
    ExpectColor(device->PixelAt(80, 50), {0, 1, 0}, "along the bar");
  }
  // The loop leaves a plain rectangle behind. A radius of 0.2 is 10 pixels, half the bar's height,
  // so the left end is a half circle around (20, 50). The point (11, 41) is about 12.7 pixels from
  // that centre: outside the curve, though inside the bar's box.
  s->shape = ShapeKind::RoundedRectangle;
  ASSERT_TRUE(Presentation::Of(engine).Render());
  ExpectColor(device->PixelAt(11, 41), {0, 0, 0}, "outside the rounded end");
}

// A camera with a render texture stays off the screen and draws into a picture of its own size,
// with its own background; the screen's size is the screen's again afterwards.
TEST(PresentationTest, ACameraWithARenderTextureDrawsIntoItsOwnPicture) {
  Engine engine;
  SdlGraphics* device = InstallOffscreenGraphics(engine, 100, 100);
  ASSERT_NE(device, nullptr);
  GameObject* glavna = engine.CreateObject("Glavna");
  // The two cameras stand 100 units apart. The square is placed in front of the second one, far
  // outside what the first one sees, so green or red on the screen would mean that the second
  // camera had drawn there.
  glavna->transform().setLocalPosition({0, 0, -10});
  glavna->AddComponent<Camera>()->backgroundColor = {0, 0, 0, 1};
  GameObject* kartaKamera = engine.CreateObject("KartaKamera");
  kartaKamera->transform().setLocalPosition({100, 0, -10});
  auto* kamera = kartaKamera->AddComponent<Camera>();
  kamera->orthographicSize = 1;  // 16 pixels per unit on a 64 x 32 picture
  kamera->backgroundColor = {1, 0, 0, 1};
  auto* rt = kartaKamera->AddComponent<CameraPicture>();
  rt->width = 64;
  rt->height = 32;
  rt->name = "#Karta";
  GameObject* kvadrat = engine.CreateObject("Kvadrat");
  kvadrat->transform().setLocalPosition({100, 0, 0});
  auto* s = kvadrat->AddComponent<SpriteRenderer>();
  s->shape = ShapeKind::Rectangle;
  s->size = {1, 1};
  s->color = {0, 1, 0, 1};

  ASSERT_TRUE(Presentation::Of(engine).Render());
  // Samples a grid of 12 x 12 points instead of one, since a picture drawn onto the screen by
  // mistake could land in a corner.
  for (int x = 0; x < 100; x += 9)
    for (int y = 0; y < 100; y += 9) ExpectColor(device->PixelAt(x, y), {0, 0, 0}, "the screen shows neither");

  std::optional<Image> slika = rt->Read();
  ASSERT_TRUE(slika);
  EXPECT_EQ(slika->width(), 64);
  EXPECT_EQ(slika->height(), 32);
  // Turns the picture's 8-bit channels into the 0 to 1 range, so that the same comparison and
  // tolerance serve as for the screen.
  const auto boja = [&](int x, int y) {
    const Rgba p = slika->Get(x, y);
    return Color{p.r / 255.0f, p.g / 255.0f, p.b / 255.0f};
  };
  ExpectColor(boja(32, 16), {0, 1, 0}, "the square in the middle of the picture");
  ExpectColor(boja(2, 2), {1, 0, 0}, "the camera's background");
  // One unit is 16 pixels, so the square covers x 24 to 39 around the centre at 32. Pixel 23 is
  // the last one of the background and would turn green if the picture used the screen's scale or
  // proportions.
  ExpectColor(boja(23, 16), {1, 0, 0}, "left of the square (8 pixels wide each side)");
  // Drawing the picture works with a size of 64 x 32; if that size stayed in force, later layout
  // and taps on the screen would be measured wrongly.
  EXPECT_EQ(Presentation::Of(engine).screenWidth(), 100);
  EXPECT_EQ(Presentation::Of(engine).screenHeight(), 100);
  EXPECT_GT(device->Texture("#Karta").handle, 0u) << "the picture is on the device by its name";
}

class TextTest : public ::testing::Test {
 protected:
  Engine engine;
  // Text cannot be measured without fonts, so they are installed before a test creates its first
  // text. No graphics device is needed for bounds and layout.
  void SetUp() override { InstallFonts(engine); }
  // The objects share one name, so a test must keep the returned pointer and not look the text up
  // again. The fixed size of 32 keeps measurements from different calls comparable.
  TextMesh* Make(const std::string& text) {
    auto* t = engine.CreateObject("Tekst")->AddComponent<TextMesh>();
    t->text = text;
    t->fontSize = 32;
    return t;
  }
};

TEST_F(TextTest, BoundsGrowWithLengthAndWrappingMakesItTaller) {
  float last = 0;
  for (const char* s : {"a", "ab", "abc def", "abc def ghi jkl"}) {
    Rect b = Make(s)->bounds();
    EXPECT_GT(b.width, last) << s;
    last = b.width;
  }
  TextMesh* line = Make("one two three four");
  TextMesh* wrapped = Make("one two three four");
  // The width is taken from the unwrapped twin, in the same units as bounds, so the test holds for
  // whatever font is installed. "three four" is wider than half the line and breaks once more,
  // hence three lines and not two.
  wrapped->wrapWidth = line->bounds().width / 2;
  EXPECT_GT(wrapped->bounds().height, line->bounds().height * 1.5f);
  EXPECT_LT(wrapped->bounds().width, line->bounds().width);
  EXPECT_EQ(wrapped->Layout().lineWidths.size(), 3u);  // "one two" "three" "four"

  TextMesh* twoLines = Make("one\ntwo");
  EXPECT_EQ(twoLines->Layout().lineWidths.size(), 2u);
  EXPECT_GT(twoLines->bounds().height, Make("one")->bounds().height);

  // One font pixel is characterSize x 0.1 world units.
  TextMesh* big = Make("abc");
  // Read before characterSize changes, on the same object: the second measurement must follow the
  // new value and not repeat an earlier result.
  float small = big->bounds().width;
  big->characterSize = 2;
  EXPECT_NEAR(big->bounds().width, 2 * small, 1e-4);
}

TEST_F(TextTest, AdvancesAnchorsAndMissingGlyphs) {
  TextMesh* t = Make("Wi");
  float w = 0, i = 0, none = 0;
  ASSERT_TRUE(t->CharacterAdvance(U'W', w));
  ASSERT_TRUE(t->CharacterAdvance(U'i', i));
  EXPECT_GT(w, i);
  EXPECT_FALSE(t->CharacterAdvance(U'\U0010FFFD', none));  // a private-use character no font has
  const auto& layout = t->Layout();
  ASSERT_EQ(layout.glyphs.size(), 2u);
  // The second glyph starts where the first one's advance ends, so its x equals the advance of W.
  // Layout counts in font pixels; unitsPerPixel turns its width into the world units of bounds.
  EXPECT_FLOAT_EQ(layout.glyphs[0].advance, w);
  EXPECT_FLOAT_EQ(layout.glyphs[1].x, w);
  EXPECT_NEAR(layout.width * t->unitsPerPixel(), t->bounds().width, 1e-5);

  // The anchor is the point of the text that sits at the origin, and the rectangle's y is its
  // lower edge. For the upper left the left edge is 0 and y is minus the height, so that y plus
  // height gives 0; for the lower right x is minus the width and y is 0.
  t->anchor = TextAnchor::UpperLeft;
  Rect ul = t->bounds();
  EXPECT_FLOAT_EQ(ul.x, 0);
  EXPECT_NEAR(ul.y + ul.height, 0, 1e-5);
  t->anchor = TextAnchor::MiddleCenter;
  Rect mc = t->bounds();
  EXPECT_NEAR(mc.x, -mc.width / 2, 1e-5);
  EXPECT_NEAR(mc.y, -mc.height / 2, 1e-5);
  t->anchor = TextAnchor::LowerRight;
  Rect lr = t->bounds();
  EXPECT_NEAR(lr.x + lr.width, 0, 1e-5);
  EXPECT_NEAR(lr.y, 0, 1e-5);
}

TEST_F(TextTest, DrawnTextCoversPixelsInItsColour) {
  SdlGraphics* device = InstallOffscreenGraphics(engine, 200, 100);
  GameObject* cam = engine.CreateObject("Kamera");
  cam->transform().setLocalPosition({0, 0, -10});
  auto* camera = cam->AddComponent<Camera>();
  camera->orthographicSize = 1;
  camera->backgroundColor = {0, 0, 0, 1};
  // An odd number of blocks puts the middle of a glyph on the screen's centre, so the sample at
  // (100, 50) does not fall on the seam between two of them.
  TextMesh* t = Make("\u2588\u2588\u2588");  // full blocks: solid ink
  t->anchor = TextAnchor::MiddleCenter;
  t->characterSize = 0.05f;  // 32 font pixels = 1.6 units: most of the 2-unit high view
  t->color = {1, 1, 0, 1};
  ASSERT_TRUE(Presentation::Of(engine).Render());
  ExpectColor(device->PixelAt(100, 50), {1, 1, 0}, "inside the text");
  ExpectColor(device->PixelAt(2, 50), {0, 0, 0}, "left of the text");
}

}  // namespace
}  // namespace bamboo
