// The photo of the pet on a small scene drawn offscreen: a room camera, an interface camera with a
// button that covers the whole screen, and recorders for the screen flow and the bridge.
#include "pet/photo/ScreenShotKontroler.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "../../core/CoreTest.h"
#include "../../support/Png.h"
#include "../../support/TempDir.h"
#include "core/screen/FixIphoneXCamera.h"
#include "core/state/KeyStore.h"
#include "engine/kernel/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Presentation.h"
#include "engine/render/Renderer.h"
#include "engine/services/DataFolder.h"
#include "platform/FileDataFolder.h"
#include "platform/PngImageCodec.h"
#include "platform/SdlGraphics.h"

namespace bamboo::test {
namespace {

// Stands in for both the screen flow object and the bridge. The controller's calls arrive through
// the method names registered below, and pozivi keeps them in arrival order, so a test can check
// which calls came and in what sequence.
class Primalac : public Component {
  BAMBOO_COMPONENT(Primalac)
 public:
  std::vector<std::string> pozivi;
  static void RegisterMethods(auto& t) {
    t.Add("UpaliShare", &Primalac::Share);
    t.Add("UgasiSveBubblove", &Primalac::Bubble);
    t.Add("UpaliPraznaGalerijaDijalog", &Primalac::Prazna);
    t.Add("OsveziGaleriju", &Primalac::Galerija);
  }
  void Share() { pozivi.push_back("UpaliShare"); }
  void Bubble() { pozivi.push_back("UgasiSveBubblove"); }
  void Prazna() { pozivi.push_back("UpaliPraznaGalerijaDijalog"); }
  // The path is stored with the name, so one comparison checks both the call and its argument.
  // Broj matches by prefix for this reason.
  void Galerija(std::string p) { pozivi.push_back("OsveziGaleriju " + p); }
  int Broj(std::string_view p) const {
    return static_cast<int>(std::count_if(pozivi.begin(), pozivi.end(), [p](const std::string& s) { return s.starts_with(p); }));
  }
};

constexpr Rgba kSoba{253, 232, 200, 255};

class SlikanjeTest : public CoreTest {
 protected:
  SlikanjeTest() {
    // These fields are static and outlive a test. The letterbox test switches pomerioKameru on, so
    // the shared state is reset here and again in the destructor to keep it from reaching another
    // test.
    FixIphoneXCamera::ResetShared();
    ScreenShotKontroler::izPranjaZuba = false;
    folder = engine.SetService<DataFolder>(std::make_unique<FileDataFolder>(dir.path()));
    engine.SetService<ImageCodec>(std::make_unique<PngImageCodec>());
  }
  ~SlikanjeTest() override { FixIphoneXCamera::ResetShared(); }

  // The scene on a screen of w x h pixels; without a device nothing can be captured.
  void Scena(int w, int h, bool uredjaj = true) {
    // An ASSERT inside this helper returns from Scena only, not from the calling test. The other
    // branch sets just the screen size.
    if (uredjaj)
      ASSERT_NE(InstallOffscreenGraphics(engine, w, h), nullptr);
    else
      Presentation::Of(engine).SetScreenSize(w, h);
    GameObject* soba = engine.CreateObject("MainCamera");
    soba->transform().setLocalPosition({0, 0, -10});
    auto* c = soba->AddComponent<Camera>();
    // Mask 1 is layer 0 and 1 << 5 is layer 5. The button sits on layer 5, so only the interface
    // camera draws it, and switching that camera's object off is enough to clear it from the
    // picture.
    c->cullingMask = 1;
    // Dividing each byte by 255 lets the captured pixel come back as exactly kSoba, which the
    // photo test compares without tolerance.
    c->backgroundColor = {kSoba.r / 255.0f, kSoba.g / 255.0f, kSoba.b / 255.0f, 1};
    hud = engine.CreateObject("InterfaceKamera");
    hud->transform().setLocalPosition({0, 0, -10});
    auto* hc = hud->AddComponent<Camera>();
    // Clearing depth alone keeps the room's colours under the interface, and the higher depth
    // below draws this camera after the room's.
    hc->clearFlags = CameraClearFlags::Depth;
    hc->cullingMask = 1 << 5;
    hc->depth = 1;
    GameObject* dugme = engine.CreateObject("Dugme");
    dugme->setLayer(5);
    auto* s = dugme->AddComponent<SpriteRenderer>();
    s->shape = ShapeKind::Rectangle;
    s->size = {100, 100};
    s->color = {1, 0, 0, 1};
    dnevno = engine.CreateObject("DnevnoDugme");
    ugaseno = engine.CreateObject("UgasenoDugme");
    ugaseno->SetActive(false);
    slika = engine.CreateObject("Slika");
    slika->setLayer(7);  // drawn by neither camera
    tok = engine.CreateObject("KontrolaProtokaKrozEkrane")->AddComponent<Primalac>();
    kom = engine.CreateObject("Komunikacija")->AddComponent<Primalac>();
    k = engine.CreateObject(ScreenShotKontroler::kObjectName)->AddComponent<ScreenShotKontroler>();
    k->slika = slika;
    k->MaterijalSlike = slika->AddComponent<MeshRenderer>();
    k->HudKamera = hud;
    // One visible button, one null entry and one button that is already hidden: the controller has
    // to get past the null and must remember which buttons it hid itself.
    k->DugmiciDnevnaZagasenje = {dnevno, nullptr, ugaseno};
    k->kontrolaProtoka = tok->gameObject();
    Korak(1);
  }
  void Korak(int frames) {
    for (int i = 0; i < frames; ++i) engine.Step(1.0 / 60);
  }
  // The product is cut to whole frames: 4.8 s gives 288 frames and 0.4 s gives 24.
  void Sekundi(double s) { Korak(static_cast<int>(s * 60)); }
  // The zero is part of the name, not padding, so number 10 gives Photo010.png.
  std::string Puna(int n) const { return (dir.path() / ("Tessgrove/Photo0" + std::to_string(n) + ".png")).string(); }
  // The content is plain text, not a PNG; it only has to make the number count as taken.
  void Napisi(int n) { ASSERT_TRUE(folder->Write(ScreenShotKontroler::FajlSlike(n), "taken")); }

  TempDir dir{"photo"};
  DataFolder* folder = nullptr;
  GameObject *hud = nullptr, *dnevno = nullptr, *ugaseno = nullptr, *slika = nullptr;
  Primalac *tok = nullptr, *kom = nullptr;
  ScreenShotKontroler* k = nullptr;
};

TEST_F(SlikanjeTest, PhotosAreNumberedAfterTheLastAndSkipTakenFiles) {
  struct Slucaj {
    const char* ime;
    int brojka;  // -1: the key is missing
    std::vector<int> naDisku;
    int ocekivan;
  };
  // The search starts at brojka + 1 and moves on while the file exists: with 3 stored and photos 4
  // and 5 on disk, the next number is 6. A key that was never set counts as 0 and gives 1.
  for (const Slucaj& s : {Slucaj{"first photo", -1, {}, 1}, Slucaj{"tenth photo", 9, {}, 10},
                          Slucaj{"taken by a side scene", 3, {4, 5}, 6}}) {
    SCOPED_TRACE(s.ime);
    // The scene and its controller are shared by all rows, so the files of the previous row must
    // go, or they would shift the next number.
    std::filesystem::remove_all(dir.path() / "Tessgrove");
    if (s.brojka < 0)
      KeyStore::DeleteKey("brojka");
    else
      KeyStore::SetInt("brojka", s.brojka);
    if (!k) Scena(90, 160);
    ASSERT_TRUE(folder->Exists("/Tessgrove") || folder->CreateFolder("/Tessgrove"));
    for (int n : s.naDisku) Napisi(n);
    kom->pozivi.clear();
    tok->pozivi.clear();

    k->Slikaj();
    Sekundi(1);

    EXPECT_EQ(KeyStore::GetInt("brojka"), s.ocekivan);
    EXPECT_EQ(k->putanja, Puna(s.ocekivan));
    EXPECT_TRUE(ReadPng(Puna(s.ocekivan))) << "a real PNG at " << Puna(s.ocekivan);
    EXPECT_EQ(kom->pozivi, std::vector<std::string>{"OsveziGaleriju " + Puna(s.ocekivan)});
    // The order matters here: the bubbles go away before the share screen opens.
    EXPECT_EQ(tok->pozivi, (std::vector<std::string>{"UgasiSveBubblove", "UpaliShare"}));
    EXPECT_TRUE(k->mozeSlika);
  }
  EXPECT_EQ(ScreenShotKontroler::FajlSlike(1), "/Tessgrove/Photo01.png");
  EXPECT_EQ(ScreenShotKontroler::FajlSlike(10), "/Tessgrove/Photo010.png");
}

TEST_F(SlikanjeTest, ThePhotoShowsTheRoomWithoutTheHudWhichComesBackAfterwards) {
  Scena(90, 160);
  k->Slikaj();
  k->Slikaj();  // a second tap while the photo is being taken
  // Four frames in, the capture is still under way, so this is the moment when the interface must
  // be hidden.
  Korak(4);
  EXPECT_FALSE(hud->activeSelf());
  EXPECT_FALSE(dnevno->activeSelf());
  Sekundi(1);
  EXPECT_TRUE(hud->activeSelf());
  EXPECT_TRUE(dnevno->activeSelf());
  EXPECT_FALSE(ugaseno->activeSelf()) << "a button that was hidden before stays hidden";
  // Had the second tap been accepted, the number would be 2 and the gallery would have been
  // refreshed twice.
  EXPECT_EQ(KeyStore::GetInt("brojka"), 1);
  EXPECT_FALSE(folder->Exists("/Tessgrove/Photo02.png"));
  EXPECT_EQ(kom->Broj("OsveziGaleriju"), 1);

  auto photo = ReadPng(Puna(1));
  ASSERT_TRUE(photo);
  EXPECT_EQ(photo->width(), 90);
  // The middle of a 90 x 160 screen lies under the button, so this pixel would be red if the
  // interface camera had been on.
  EXPECT_EQ(photo->Get(45, 80), kSoba) << "the HUD's red button is not in the photo";
  EXPECT_EQ(k->MaterijalSlike->material()->mainTexture, "#ShareSlika");
  EXPECT_FLOAT_EQ(ScreenShotKontroler::odnosShareSlika, 90.0f / 160.0f);
}

TEST_F(SlikanjeTest, TheTeethRoomKeepsItsInterfaceCameraOn) {
  Scena(90, 160);
  // The flag is static and works for one photo: it leaves the interface camera on, and the
  // controller clears it when the photo is done.
  ScreenShotKontroler::izPranjaZuba = true;
  k->Slikaj();
  Korak(4);
  EXPECT_TRUE(hud->activeSelf());
  Sekundi(1);
  EXPECT_FALSE(ScreenShotKontroler::izPranjaZuba);
}

TEST_F(SlikanjeTest, ACaptureThatNeverReachesTheDiskGivesTheHudBackAfterFiveSeconds) {
  // No graphics device is installed, so no file ever appears and only the time limit can end the
  // wait.
  Scena(90, 160, false);
  LogCapture log;
  k->Slikaj();
  Sekundi(4.8);
  EXPECT_FALSE(hud->activeSelf());
  EXPECT_FALSE(dnevno->activeSelf());
  EXPECT_FALSE(k->mozeSlika);
  // The total is now 288 + 24 = 312 frames, or 5.2 s, just past the limit; the checks above ran at
  // 4.8 s, just before it.
  Sekundi(0.4);
  EXPECT_TRUE(hud->activeSelf());
  EXPECT_TRUE(dnevno->activeSelf());
  EXPECT_TRUE(k->mozeSlika);
  // A failed capture gives the controls back but must not announce a photo to the gallery or open
  // the share screen.
  EXPECT_EQ(kom->Broj("OsveziGaleriju"), 0);
  EXPECT_EQ(tok->Broj("UpaliShare"), 0);
  EXPECT_TRUE(log.Contains("never reached the disk"));
}

TEST_F(SlikanjeTest, ALetterboxedScreensPhotoIsStoredAsTheMiddleNineBySixteen) {
  Scena(90, 300);
  // Set by hand, since this scene has no FixIphoneXCamera component. At 90 pixels wide, nine by
  // sixteen is 90 * 16 / 9 = 160 rows out of the 300.
  FixIphoneXCamera::pomerioKameru = true;
  k->Slikaj();
  Sekundi(1);
  auto photo = ReadPng(Puna(1));
  ASSERT_TRUE(photo);
  EXPECT_EQ(photo->width(), 90);
  EXPECT_EQ(photo->height(), 160);
  EXPECT_FLOAT_EQ(ScreenShotKontroler::odnosShareSlika, 0.5625f);
  // The picture keeps a height of 6 and takes its width from the ratio: 0.5625 * 6 = 3.375.
  Vec3 scale = slika->transform().localScale();
  EXPECT_FLOAT_EQ(scale.x, 0.5625f * 6);
  EXPECT_FLOAT_EQ(scale.y, 6);
}

TEST(IseciNa916, KeepsTheMiddleRowsOfATallCaptureAndTheMiddleColumnsOfAWideOne) {
  struct Slucaj {
    int w, h, nw, nh, x0, y0;
  };
  // Offsets are half of what is cut, rounded down: (200 - 160) / 2 = 20 rows, while 161 rows leave
  // one spare that goes from the far end, so y0 stays 0. For 320 x 90 the width is 90 * 9 / 16 =
  // 50.625, cut to 50, and x0 is (320 - 50) / 2 = 135.
  for (Slucaj s : {Slucaj{90, 200, 90, 160, 0, 20}, Slucaj{90, 161, 90, 160, 0, 0}, Slucaj{320, 90, 50, 90, 135, 0},
                   Slucaj{90, 160, 90, 160, 0, 0}}) {
    SCOPED_TRACE(std::to_string(s.w) + " x " + std::to_string(s.h));
    // Every pixel tells where it was.
    Image snimak(s.w, s.h);
    // A byte wraps at 256 and the widest capture has 320 columns, so blue holds the high part of
    // x: column 270 becomes red 14, blue 1.
    for (int y = 0; y < s.h; ++y)
      for (int x = 0; x < s.w; ++x) snimak.Set(x, y, {uint8_t(x), uint8_t(y), uint8_t(x >> 8), 255});
    Image out = ScreenShotKontroler::IseciNa916(snimak);
    ASSERT_EQ(out.width(), s.nw);
    ASSERT_EQ(out.height(), s.nh);
    // With the size already checked, the four corners are enough to pin down the offset.
    for (int y : {0, s.nh - 1})
      for (int x : {0, s.nw - 1}) EXPECT_EQ(out.Get(x, y), snimak.Get(x + s.x0, y + s.y0)) << x << "," << y;
  }
}

TEST_F(SlikanjeTest, TheGalleryShowsTheLastPhotoWhenItIsThere) {
  struct Slucaj {
    const char* ime;
    int brojka;  // -1: missing
    bool fajl;
    std::vector<std::string> tok;
  };
  // A stored number above 0 whose file is gone opens nothing at all, neither the empty gallery
  // dialog nor the share screen.
  for (const Slucaj& s : {Slucaj{"no photo yet", -1, false, {"UpaliPraznaGalerijaDijalog"}},
                          Slucaj{"number 0", 0, false, {"UpaliPraznaGalerijaDijalog"}},
                          Slucaj{"last photo deleted", 4, false, {}}, Slucaj{"last photo there", 4, true, {"UpaliShare"}}}) {
    SCOPED_TRACE(s.ime);
    if (!k) Scena(90, 160);
    std::filesystem::remove_all(dir.path() / "Tessgrove");
    folder->CreateFolder("/Tessgrove");
    if (s.brojka < 0)
      KeyStore::DeleteKey("brojka");
    else
      KeyStore::SetInt("brojka", s.brojka);
    if (s.fajl) {
      ASSERT_TRUE(folder->Write(ScreenShotKontroler::FajlSlike(4), *PngImageCodec().EncodePng(Image(9, 16, kSoba))));
    }
    tok->pozivi.clear();
    k->Galerija();
    // No frame is stepped after Galerija, so its calls have to be made before it returns.
    EXPECT_EQ(tok->pozivi, s.tok);
    if (s.fajl) {
      EXPECT_EQ(k->putanja, Puna(4));
    }
  }
}

}  // namespace
}  // namespace bamboo::test
