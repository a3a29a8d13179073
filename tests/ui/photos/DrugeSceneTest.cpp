// The photo service of the scenes outside the house, placed in a small fixture scene drawn
// offscreen: the next free photo number, the scene's buttons left out of the photo and back after
// it, a letterboxed screen's 9:16 middle, a capture that never reaches the disk, and the scene's
// gallery, which deletes without a dialog and hides itself with the last photo.
#include <gtest/gtest.h>

#include "BambooPaths.h"
#include "core/CoreTest.h"
#include "core/screen/FixIphoneXCamera.h"
#include "core/state/KeyStore.h"
#include "engine/input/Input.h"
#include "engine/kernel/Log.h"
#include "engine/kernel/SceneManager.h"
#include "engine/render/Camera.h"
#include "engine/render/Presentation.h"
#include "engine/services/DataFolder.h"
#include "engine/services/Resources.h"
#include "pet/photo/ScreenShotKontroler.h"
#include "platform/FileDataFolder.h"
#include "platform/FileResources.h"
#include "platform/PngImageCodec.h"
#include "platform/SdlGraphics.h"
#include "support/Png.h"
#include "support/TempDir.h"
#include "ui/photos/ScreenShotKontrolerDrugeScene.h"
#include "ui/photos/ShareSlikeEkranDrugeScene.h"

namespace bamboo::test {
namespace {

class DrugaScena : public CoreTest {
 protected:
  // The camera fix keeps its state in static members such as pomerioKameru, which outlive the
  // engine. The reset here and the one in the destructor keep the letterboxed test from leaking
  // into tests that run before or after it.
  DrugaScena() : dir("druga-scena") {
    FixIphoneXCamera::ResetShared();
    engine.SetService<Resources>(std::make_unique<FileResources>(BAMBOO_RESOURCE_DIR));
    folder = engine.SetService<DataFolder>(std::make_unique<FileDataFolder>(dir.path()));
    engine.SetService<ImageCodec>(std::make_unique<PngImageCodec>());
  }
  ~DrugaScena() override { FixIphoneXCamera::ResetShared(); }
  // Without a drawing device no capture can be made.
  void Ucitaj(int w = 540, int h = 960, bool uredjaj = true) {
    // The screen gets its size before the scene loads, on both branches. An ASSERT that fails in
    // here returns from Ucitaj only, not from the test that called it.
    if (uredjaj)
      ASSERT_NE(InstallOffscreenGraphics(engine, w, h), nullptr);
    else
      Presentation::Of(engine).SetScreenSize(w, h);
    ASSERT_TRUE(engine.scenes().LoadSceneFile(BAMBOO_TEST_DIR "/ui/photos/fixtures/DrugaScena.json")) << engine.scenes().lastError();
    engine.Step(1.0 / 60);
    servis = engine.Find(ScreenShotKontrolerDrugeScene::kObjectName)->GetComponent<ScreenShotKontrolerDrugeScene>();
  }
  void Sekunde(double s) {
    // Adding 0.5 before the cast rounds to the nearest whole frame: 0.7 s gives 42 steps even if
    // the product lands just under 42, and 0.1 s gives 6.
    for (int i = 0; i < static_cast<int>(s * 60 + 0.5); ++i) engine.Step(1.0 / 60);
  }
  bool Galerija() const {
    // The lookup may return null for a hidden object, so a missing gallery and an inactive one
    // both count as closed.
    GameObject* g = engine.Find("ShareSlikeEkranDrugeScene");
    return g && g->activeInHierarchy();
  }
  void Tapni(const std::string& ime) {
    Camera* k = engine.Find("PhotoKamera")->GetComponent<Camera>();
    // The tap goes where PhotoKamera draws the object, so the button is reached through real input
    // and not by calling its handler. Press and release are queued in separate frames.
    Vec3 p = k->WorldToScreenPoint(engine.Find(ime)->transform().position());
    Input::Of(engine).QueuePointerDown({p.x, p.y});
    engine.Step(1.0 / 60);
    Input::Of(engine).QueuePointerUp({p.x, p.y});
    engine.Step(1.0 / 60);
  }

  TempDir dir;
  DataFolder* folder = nullptr;
  ScreenShotKontrolerDrugeScene* servis = nullptr;
  LogCapture log;
};

TEST_F(DrugaScena, APhotoTakesTheNextFreeNumberLeavesTheButtonsOutAndOpensTheGallery) {
  const struct {
    bool brojka;
    int vrednost;
    std::vector<int> postoje;
    // With no stored number and no files the first photo is 1. With 3 stored the next would be 4,
    // but Photo04 is already on disk, so 5 is taken.
    int ocekivano;
  } slucajevi[] = {{false, 0, {}, 1}, {true, 3, {4}, 5}};
  for (const auto& s : slucajevi) {
    SCOPED_TRACE(s.ocekivano);
    Ucitaj();
    folder->CreateFolder("/Tessgrove");
    for (int n : s.postoje) folder->WriteAtomic(ScreenShotKontroler::FajlSlike(n), *PngImageCodec().EncodePng(Image(9, 16, {1, 2, 3, 255})));
    if (s.brojka) KeyStore::SetInt("brojka", s.vrednost);
    servis->Slikaj();
    servis->Slikaj();  // a second request during the capture is ignored
    EXPECT_FALSE(servis->mozeSlika);
    Sekunde(0.1);
    EXPECT_FALSE(engine.Find("ScenaDugme")) << "the button is hidden while the photo is taken";
    Sekunde(0.5);
    EXPECT_TRUE(engine.Find("ScenaDugme")) << "and back afterwards";
    // The stored number moves to the one really used, so in the second case it jumps from 3 to 5.
    EXPECT_EQ(KeyStore::GetInt("brojka"), s.ocekivano);
    auto slika = ReadPng((dir.path() / "Tessgrove" / ("Photo0" + std::to_string(s.ocekivano) + ".png")).string());
    ASSERT_TRUE(slika);
    EXPECT_EQ(slika->width(), 540);
    const Rgba dole = slika->Get(270, 900);
    EXPECT_TRUE(dole.b > 180 && dole.g < 170) << "the room is there, not the button";
    EXPECT_TRUE(servis->mozeSlika);
    EXPECT_TRUE(Galerija());
    EXPECT_EQ(engine.Find("ShareSlikeEkranDrugeScene")->GetComponent<ShareSlikeEkranDrugeScene>()->trenutnoPrikazan,
              s.ocekivano);
    // Both cases run in one fixture with the same folder and key store. Photos or a number left
    // behind would change what the next case finds.
    folder->Delete(ScreenShotKontroler::FajlSlike(s.ocekivano));
    for (int n : s.postoje) folder->Delete(ScreenShotKontroler::FajlSlike(n));
    KeyStore::DeleteKey("brojka");
  }
}

TEST_F(DrugaScena, OnALetterboxedScreenThePhotoIsTheMiddleNineBySixteen) {
  // A width of 1125 calls for a height of 1125 * 16 / 9 = 2000, so 436 of the 2436 rows are left
  // out of the photo.
  Ucitaj(1125, 2436);
  ASSERT_TRUE(FixIphoneXCamera::pomerioKameru);
  servis->Slikaj();
  Sekunde(0.7);
  auto slika = ReadPng((dir.path() / "Tessgrove" / "Photo01.png").string());
  ASSERT_TRUE(slika);
  EXPECT_EQ(slika->width(), 1125);
  EXPECT_EQ(slika->height(), 2000);
  // The ratio is width to height, 1125 / 2000 = 9 / 16.
  EXPECT_FLOAT_EQ(ScreenShotKontrolerDrugeScene::odnosShareSlika, 0.5625f);
}

TEST_F(DrugaScena, ACaptureThatNeverArrivesIsGivenUpAfterFiveSeconds) {
  Ucitaj(540, 960, false);
  servis->Slikaj();
  // The two waits bracket the limit: at 4.5 s the service is still busy and the button still
  // hidden, at 5.5 s it has given up and restored both.
  Sekunde(4.5);
  EXPECT_FALSE(servis->mozeSlika);
  EXPECT_FALSE(engine.Find("ScenaDugme"));
  Sekunde(1);
  EXPECT_TRUE(servis->mozeSlika);
  EXPECT_TRUE(engine.Find("ScenaDugme"));
  // A failed capture must not open the gallery, since there is no new photo to show.
  EXPECT_FALSE(Galerija());
  EXPECT_TRUE(log.Contains("never reached the disk"));
}

TEST_F(DrugaScena, TheScenesGalleryDeletesAtOnceAndHidesWithTheLastPhoto) {
  Ucitaj();
  servis->Slikaj();
  Sekunde(0.7);
  // The second photo is requested while the gallery from the first is open. The gallery must move
  // on to photo 2, because the first delete below has to remove that one.
  servis->Slikaj();
  Sekunde(0.7);
  ASSERT_TRUE(Galerija());
  Tapni("DeleteDugme");
  EXPECT_FALSE(folder->Exists(ScreenShotKontroler::FajlSlike(2)));
  EXPECT_TRUE(Galerija());
  Tapni("DeleteDugme");
  EXPECT_FALSE(folder->Exists(ScreenShotKontroler::FajlSlike(1)));
  EXPECT_FALSE(Galerija());
  // Deleting the last photo hid the gallery, so a new photo is needed to bring it back before its
  // close button can be tapped.
  servis->Slikaj();
  Sekunde(0.7);
  Tapni("xDugmeShare");
  EXPECT_FALSE(Galerija());
}

}  // namespace
}  // namespace bamboo::test
