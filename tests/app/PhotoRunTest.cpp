// A photo of the pet in the running game: the photo is a real PNG of the living room with the pet
// and without the HUD, the gallery hears of it by its full path, and a share stamps a copy of it and
// prints where the copy is.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "support/Png.h"
#include "support/RunBamboo.h"
#include "support/RunHouse.h"
#include "support/TempDir.h"

namespace bamboo {
namespace {

namespace fs = std::filesystem;

// Sampled pixels darker than the room, in a rectangle: the pet's ears, eye patches and arms.
int Tamni(const Image& a, int x0, int y0, int x1, int y1) {
  int n = 0;
  for (int y = y0; y < y1; y += 2)
    for (int x = x0; x < x1; x += 2) {
      Rgba p = a.Get(x, y);
      n += p.r < 90 && p.g < 90 && p.b < 90;
    }
  return n;
}

int Razlika(const Image& a, const Image& b, int x0, int y0, int x1, int y1) {
  int differ = 0;
  for (int y = y0; y < y1; y += 2)
    for (int x = x0; x < x1; x += 2) {
      Rgba p = a.Get(x, y), q = b.Get(x, y);
      differ += std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b) > 30;
    }
  return differ;
}

TEST(PhotoRun, TheCameraTakesAPhotoOfThePetWithoutTheHudAndSharesIt) {
  test::TempDir dir("photo-run");
  const fs::path data = dir / "data", script = dir / "script.txt";
  test::RunHouse(data, script, "", 12);  // the first start goes to the tutorial
  const fs::path room = dir / "room.png", photo = data / "Tessgrove" / "Photo01.png";
  std::string out = test::RunHouse(data, script,
                                   "13 screenshot " + room.string() + "\n13.5 send ScreenShotKontroler Slikaj\n" +
                                       "15 inspect 7ShareSlikeEkran\n16 tap DefaultDugme\n",
                                   17);
  const fs::path copy = data / "Share" / "Share.png";
  EXPECT_TRUE(test::Has(out, "host call: OsveziGaleriju(\"" + photo.string() + "\")")) << out;
  EXPECT_TRUE(test::Has(out, "\"path\":\"FullScreenEkrani/7ShareSlikeEkran\"")) << "the share screen is open\n" << out;
  EXPECT_TRUE(test::Has(out, "shared picture: " + copy.string())) << out;

  auto shot = test::ReadPng(room.string()), pic = test::ReadPng(photo.string()), shared = test::ReadPng(copy.string());
  ASSERT_TRUE(shot && pic && shared);
  ASSERT_EQ(pic->width(), 540);
  ASSERT_EQ(pic->height(), 960);
  // The pet is where the room shows it; the coins counter and the room bar are not there.
  EXPECT_GT(Tamni(*pic, 130, 400, 410, 800), 2000) << "the pet is in the photo";
  EXPECT_GT(Razlika(*shot, *pic, 20, 20, 230, 80), 500) << "the coins counter is in the photo";
  EXPECT_GT(Razlika(*shot, *pic, 20, 860, 370, 940), 1000) << "the room bar is in the photo";
  // The stamp sits in the bottom-right corner of the shared copy, and only there.
  EXPECT_GT(Razlika(*pic, *shared, 380, 880, 530, 950), 200);
  EXPECT_EQ(Razlika(*pic, *shared, 20, 20, 370, 860), 0);
}

TEST(PhotoRun, ALetterboxedScreensPhotoIsTheNineBySixteenPictureWithoutTheBars) {
  struct Slucaj {
    const char* screen;
    int w, h;
  };
  for (Slucaj s : {Slucaj{"1080x2340", 1080, 1920}, Slucaj{"1920x1080", 607, 1080}}) {
    SCOPED_TRACE(s.screen);
    test::TempDir dir("photo-screen");
    const fs::path data = dir / "data", script = dir / "script.txt";
    const std::string screen = std::string("--screen ") + s.screen;
    test::RunHouse(data, script, "", 12, screen);
    test::RunHouse(data, script, "13.5 send ScreenShotKontroler Slikaj\n", 15, screen);
    auto pic = test::ReadPng((data / "Tessgrove" / "Photo01.png").string());
    ASSERT_TRUE(pic);
    EXPECT_EQ(pic->width(), s.w);
    EXPECT_EQ(pic->height(), s.h);
    // No black bar is left at the picture's edges.
    for (auto [x, y] : {std::pair{s.w / 2, 2}, {s.w / 2, s.h - 3}, {2, s.h / 2}, {s.w - 3, s.h / 2}}) {
      Rgba p = pic->Get(x, y);
      EXPECT_GT(p.r + p.g + p.b, 150) << x << "," << y;
    }
  }
}

}  // namespace
}  // namespace bamboo
