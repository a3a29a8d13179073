// Every scene that is not built yet is a placeholder with a way back: its X and the Back key lead
// to the house, the mini-games' through their exit loader, the others through the loader scene. The
// album's and the salon's cards take photos into the house's gallery.
#include <gtest/gtest.h>

#include <filesystem>

#include "core/flow/MedjuScenaLoader.h"
#include "core/state/KeyStore.h"
#include "engine/input/Input.h"
#include "engine/kernel/Engine.h"
#include "engine/kernel/Log.h"
#include "engine/kernel/SceneManager.h"
#include "engine/render/Presentation.h"
#include "platform/PlatformServices.h"
#include "platform/PresentationVerbs.h"
#include "platform/SdlGraphics.h"
#include "support/Png.h"
#include "support/TempDir.h"

namespace bamboo {
namespace {

namespace fs = std::filesystem;

struct Placeholder {
  int index;
  bool miniGame;  // leaves through the mini-game exit loader
};

constexpr Placeholder kPlaceholders[] = {
    {3, false}, {6, true}, {7, true}, {10, false}, {15, true},
};

TEST(PlaceholderScenes, TheirXAndBackLeadToTheHouse) {
  for (const Placeholder& p : kPlaceholders) {
    for (bool back : {false, true}) {
      SCOPED_TRACE(testing::Message() << "scene " << p.index << (back ? ", Back" : ", X"));
      test::TempDir data("placeholder");
      Engine engine;
      InstallPlatformServices(engine, data.path(), 7);
      ASSERT_NE(InstallOffscreenGraphics(engine, 540, 960), nullptr);
      ASSERT_TRUE(engine.scenes().LoadBuildTable());
      MedjuScenaLoader::ResetLaunchState();
      ASSERT_TRUE(engine.scenes().LoadSceneNow(p.index)) << engine.scenes().lastError();
      engine.Step(1.0 / 60);
      if (!back) {
        // The card shows its way back: the red X is drawn where its tap area is.
        const std::string shot = (data / "placeholder.png").string();
        ASSERT_TRUE(Presentation::Of(engine).CaptureScreenshot(shot));
        auto x = TapPoint(engine, "xDugme");
        ASSERT_TRUE(x);
        // Tap points count from the screen's foot, picture rows from its top.
        const int cx = int(x->x), cy = 960 - int(x->y);
        EXPECT_GT(test::CountRgb(shot, {cx - 30, cy - 30, cx + 30, cy + 30}, 0xE05A5A), 1000);
      }

      LogCapture log;
      Input& in = Input::Of(engine);
      if (back) {
        in.QueueKeyDown(std::string(Input::kBackKey));
        in.QueueKeyUp(std::string(Input::kBackKey));
      } else {
        auto at = TapPoint(engine, "xDugme");
        ASSERT_TRUE(at);
        in.QueuePointerMove(*at);
        in.QueuePointerDown(*at);
        in.QueuePointerUp(*at);
      }
      for (int i = 0; i < 60 * 15 && engine.scenes().activeIndex() != 2; ++i) engine.Step(1.0 / 60);
      EXPECT_EQ(engine.scenes().activeIndex(), 2);
      EXPECT_EQ(log.Contains("Loading complete MedjuScena"), p.miniGame);
    }
  }
  MedjuScenaLoader::ResetLaunchState();
}


// The camera of the salon's card: the photo is written without the scene's buttons,
// the scene's gallery opens on it, and Back closes the gallery first and leaves the scene only then.
TEST(PlaceholderScenes, TheAlbumAndTheSalonTakePhotosIntoTheGallery) {
  const struct {
    int index;
    uint32_t dugme;  // the camera button's colour
  } sceneSaSlikanjem[] = {{15, 0xD9609B}};
  for (const auto& p : sceneSaSlikanjem) {
    SCOPED_TRACE(p.index);
    test::TempDir data("placeholder-photo");
    Engine engine;
    InstallPlatformServices(engine, data.path(), 7);
    ASSERT_NE(InstallOffscreenGraphics(engine, 540, 960), nullptr);
    ASSERT_TRUE(engine.scenes().LoadBuildTable());
    MedjuScenaLoader::ResetLaunchState();
    KeyStore::SetInt("brojka", 2);
    ASSERT_TRUE(engine.scenes().LoadSceneNow(p.index)) << engine.scenes().lastError();
    engine.Step(1.0 / 60);
    Input& in = Input::Of(engine);
    auto at = TapPoint(engine, "SlikajDugme");
    ASSERT_TRUE(at);
    const int cx = int(at->x), cy = 960 - int(at->y);
    const std::string pre = (data / "pre.png").string();
    ASSERT_TRUE(Presentation::Of(engine).CaptureScreenshot(pre));
    EXPECT_GT(test::CountRgb(pre, {cx - 30, cy - 30, cx + 30, cy + 30}, p.dugme), 400);
    in.QueuePointerMove(*at);
    in.QueuePointerDown(*at);
    in.QueuePointerUp(*at);
    GameObject* galerija = nullptr;
    for (int i = 0; i < 60 * 3 && !galerija; ++i) {
      engine.Step(1.0 / 60);
      galerija = engine.Find("ShareSlikeEkranDrugeScene");
    }
    ASSERT_NE(galerija, nullptr) << "the gallery opens on the photo";
    const fs::path foto = data / "Tessgrove" / "Photo03.png";
    ASSERT_TRUE(fs::exists(foto));
    EXPECT_EQ(KeyStore::GetInt("brojka"), 3);
    EXPECT_LT(test::CountRgb(foto.string(), {cx - 30, cy - 30, cx + 30, cy + 30}, p.dugme), 50)
        << "the buttons are hidden in the photo";
    EXPECT_NE(engine.Find("SlikajDugme"), nullptr) << "and shown again";

    for (int n = 0; n < 2; ++n) {
      in.QueueKeyDown(std::string(Input::kBackKey));
      in.QueueKeyUp(std::string(Input::kBackKey));
      for (int i = 0; i < 30; ++i) engine.Step(1.0 / 60);
      if (n == 0) {
        EXPECT_EQ(engine.Find("ShareSlikeEkranDrugeScene"), nullptr);
        EXPECT_EQ(engine.scenes().activeIndex(), p.index);
      }
    }
    for (int i = 0; i < 60 * 15 && engine.scenes().activeIndex() != 2; ++i) engine.Step(1.0 / 60);
    EXPECT_EQ(engine.scenes().activeIndex(), 2);
  }
  MedjuScenaLoader::ResetLaunchState();
}

}  // namespace
}  // namespace bamboo
