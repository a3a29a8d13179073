// The loader scene drawn offscreen from the real resources, and the developer keys of its hint in
// the real binary.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "core/state/KeyStore.h"
#include "core/flow/MedjuScenaLoader.h"
#include "core/flow/MedjuScenaLoaderKaMalom.h"
#include "engine/kernel/Engine.h"
#include "engine/render/Presentation.h"
#include "engine/kernel/SceneManager.h"
#include "platform/PlatformServices.h"
#include "platform/SdlGraphics.h"
#include "support/Colors.h"
#include "support/RunBamboo.h"
#include "support/TempDir.h"
#include "BambooPaths.h"

namespace bamboo {
namespace {

namespace fs = std::filesystem;

using test::Hex;

void ExpectColor(const Color& got, const Color& want, const std::string& where) {
  test::ExpectColor(got, want, where, 6 / 255.0f);
}

// Screenshot pixels of a world point: 540 x 960 pixels show 9 x 16 units around the origin.
int Px(float x) { return int(270 + x * 60); }
int Py(float y) { return int(480 - y * 60); }

TEST(LoaderScene, DrawsTheSplashWithTheLogoInItsCornerAndTheBars) {
  // The screenshots stay in the temporary folder, to be looked at.
  fs::path shots = fs::temp_directory_path() / "bamboo-loader-scene";
  fs::create_directories(shots);
  test::TempDir data("loader-scene");
  const struct {
    int splash;
    const char* jezik;
    float logoX, logoY;
    Color sky;  // a pixel of the picture away from everything else
    Vec2 skyAt;
  } cases[] = {
      {1, "Engleski", 1.47f, 6.85f, Hex(0xFFE27A), {-2.9f, 5.85f}},  // the sun
      {2, "Ruski", -2.013f, 6.027f, Hex(0xFFFFFF), {2.6f, 5.7f}},   // a cloud
      {3, "Kineski", 0.06f, 7.29f, Hex(0xFFF6C2), {2.7f, 0.5f}},     // the moon
      {1, "Arapski", 1.47f, 6.85f, Hex(0xFFE27A), {-2.9f, 5.85f}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.splash);
    Engine engine;
    InstallPlatformServices(engine, data.path(), 7);
    SdlGraphics* device = InstallOffscreenGraphics(engine, 540, 960);
    ASSERT_NE(device, nullptr);
    ASSERT_TRUE(engine.scenes().LoadBuildTable());
    KeyStore::SetString("jezik", c.jezik);
    MedjuScenaLoader::ResetLaunchState();
    MedjuScenaLoader::numberForSplash = c.splash;
    ASSERT_TRUE(engine.scenes().LoadSceneNow(1)) << engine.scenes().lastError();
    engine.Step(1.0 / 60);
    // A second into a load held at its end: the real bar stands at 0.9 of the track.
    engine.FindObjectOfType<MedjuScenaLoader>()->async->allowSceneActivation = false;
    for (int i = 0; i < 60; ++i) engine.Step(1.0 / 60);

    fs::path shot = shots / ("loader-" + std::to_string(c.splash) + "-" + c.jezik + ".png");
    ASSERT_TRUE(Presentation::Of(engine).CaptureScreenshot(shot.string()));
    ExpectColor(device->PixelAt(Px(c.skyAt.x), Py(c.skyAt.y)), c.sky, "the splash picture");
    // The logo's green frame, just inside its top edge, and its cream face above the name.
    ExpectColor(device->PixelAt(Px(c.logoX), Py(c.logoY + 0.6f)), Hex(0x5DB35A), "the logo's frame");
    ExpectColor(device->PixelAt(Px(c.logoX + 0.2f), Py(c.logoY + 0.47f)), Hex(0xFFFDF6), "the logo's face");
    // The bar on the card at the bottom, and the empty end of its track.
    ExpectColor(device->PixelAt(Px(1.4f), Py(-6.45f)), Hex(0x5DB35A), "the real bar");
    ExpectColor(device->PixelAt(Px(2.0f), Py(-6.45f)), Hex(0xE3EEDD), "the bar's track");
  }
  MedjuScenaLoader::ResetLaunchState();
}

TEST(LoaderScene, TransitionSceneDrawsItsPictureAndFillsItsBarWithTheLoad) {
  fs::path shots = fs::temp_directory_path() / "bamboo-loader-scene";
  fs::create_directories(shots);
  test::TempDir data("transition-scene");
  Engine engine;
  InstallPlatformServices(engine, data.path(), 7);
  SdlGraphics* device = InstallOffscreenGraphics(engine, 540, 960);
  ASSERT_NE(device, nullptr);
  ASSERT_TRUE(engine.scenes().LoadBuildTable());
  ASSERT_TRUE(engine.scenes().LoadSceneNow(16)) << engine.scenes().lastError();
  auto* loader = engine.FindObjectOfType<MedjuScenaLoaderKaMalom>();
  ASSERT_NE(loader, nullptr);
  engine.Step(0.1);
  loader->async->allowSceneActivation = false;
  for (int i = 0; i < 4; ++i) engine.Step(0.1);
  ASSERT_TRUE(Presentation::Of(engine).CaptureScreenshot((shots / "transition-16.png").string()));
  // The bar is 400 x 26 canvas units, 60 above the bottom edge: the real fill stands at 0.9.
  ExpectColor(device->PixelAt(270 - 150, 960 - 60), Hex(0x5DB35A), "the filled part");
  ExpectColor(device->PixelAt(270 + 190, 960 - 60), Hex(0xE3EEDD), "the unfilled end");
  ExpectColor(device->PixelAt(Px(-2.9f), Py(5.85f)), Hex(0xFFE27A), "the splash picture's sun");
}

// The hint alone in a game of one scene, with Z pressed twice and X once.
TEST(LoaderScene, LanguageKeysOfTheHintWorkOnlyWithDeveloperKeys) {
  test::TempDir dir("hint-keys");
  std::ofstream(dir / "keys.txt") << "0.2 key z\n0.4 key z\n0.6 key x\n";
  const std::string args = "--headless --resources " + std::string(BAMBOO_TEST_DIR) + "/app/fixtures/hint --seconds 1 --script " +
                           (dir / "keys.txt").string();
  int status = 0;
  std::string on = test::RunBamboo(args + " --data-dir " + (dir / "on").string() + " --dev-keys", &status);
  EXPECT_EQ(status, 0) << on;
  EXPECT_NE(on.find("Jezik je : Francuski"), std::string::npos) << on;
  EXPECT_NE(on.find("Jezik je : Spanski"), std::string::npos) << on;
  EXPECT_EQ(test::QueryPrefs((dir / "on").string(), "select value from prefs where key='jezik'"),
            "Francuski\n");

  std::string off = test::RunBamboo(args + " --data-dir " + (dir / "off").string(), &status);
  EXPECT_EQ(status, 0) << off;
  EXPECT_EQ(off.find("Jezik je : Francuski"), std::string::npos) << off;
  EXPECT_NE(off.find("Jezik je : Engleski"), std::string::npos) << "the hint itself is shown: " << off;
}

}  // namespace
}  // namespace bamboo
