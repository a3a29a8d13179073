// The native interstitial of the entry scene, drawn: once a host registers its click areas it
// covers the screen with one of its two layouts, and its buttons close it.
#include <gtest/gtest.h>

#include "bridge/ads/NativeInterstitialController.h"
#include "engine/render/Text.h"
#include "core/EntrySceneFixture.h"
#include "platform/FileResources.h"
#include "platform/SdlFonts.h"
#include "platform/SdlGraphics.h"
#include "support/Png.h"
#include "support/TempDir.h"

namespace bamboo::test {
namespace {

class NativeInterstitialScene : public EntrySceneTest {
 protected:
  NativeInterstitialScene() {
    engine.SetService<Resources>(std::make_unique<FileResources>(BAMBOO_RESOURCE_DIR));
    InstallFonts(engine);
    InstallOffscreenGraphics(engine, 540, 960);
    host->boolAnswers["RegisterForInterstitial"] = true;
    LoadEntryScene();
    Run(0.2);
  }
  TempDir dir{"native-interstitial"};
};

TEST_F(NativeInterstitialScene, BothLayoutsCoverTheScreenAndCloseByTheirButtons) {
  Komunikacija* bridge = Komunikacija::instance;
  ASSERT_NE(bridge, nullptr);
  GameObject* root = bridge->nativeInterstitialObject;
  ASSERT_NE(root, nullptr);
  auto* n = root->GetComponent<NativeInterstitialController>();
  bridge->unifiedNativeAdFullyLoaded = true;
  bridge->textures = {{"Splash/1", 360, 640}};
  bridge->PodesiAdTitleInterstitial("Bubble Pop");
  bridge->PodesiDescriptionInterstitial("Pop the bubbles with the panda!");
  bridge->PodesiCallToActionInterstitial("Play");
  for (int k : {1, 2}) {
    SCOPED_TRACE(k);
    bridge->ReklamePosleChartboost("test");
    n->UgasiDijaloge();
    n->PrikaziDijalog(k);
    Frame();
    std::string shot = (dir / ("layout" + std::to_string(k) + ".png")).string();
    ASSERT_TRUE(Presentation::Of(engine).CaptureScreenshot(shot));
    // The install button is green; the dialog dims the game around it, the full screen covers it.
    Vec2 install = ScreenOf(k == 1 ? "Install1Dugme" : "Install2Dugme", "NativeInterstitialKamera");
    uint32_t green = PixelRgb(shot, int(install.x) - 60, 960 - int(install.y));
    EXPECT_EQ(green, 0x4CAF7Au) << std::hex << green;
    uint32_t corner = PixelRgb(shot, 4, 4);
    if (k == 1) {
      EXPECT_LT(corner >> 16, 0x60u) << std::hex << corner;
    } else {
      EXPECT_EQ(corner, 0xFFFDF8u) << std::hex << corner;
    }
    // The close button closes it half a second later.
    Tap(k == 1 ? "xDugmeNativeInterstitial" : "closeDugme2", "NativeInterstitialKamera");
    Run(0.6);
    EXPECT_FALSE(root->activeSelf());
  }
}

}  // namespace
}  // namespace bamboo::test
