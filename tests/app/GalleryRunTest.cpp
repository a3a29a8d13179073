// The photo gallery in the running game: three photos taken in the living room, the gallery opened
// from the last-photo button, two steps to the left, one photo deleted through the dialog and one
// shared: the data folder keeps the two other photos as they were taken, and the share's stamped
// copy is beside them.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "support/InspectLine.h"
#include "support/Png.h"
#include "support/RunHouse.h"
#include "support/TempDir.h"

namespace bamboo {
namespace {

namespace fs = std::filesystem;

std::string Bajtovi(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

int Prikazan(const std::string& out, int n) {
  return test::ComponentOf(test::InspectLine(out, "7ShareSlikeEkran", n), "ShareScreenController")["fields"].value("trenutnoPrikazan", -1);
}

TEST(GalleryRun, ThreePhotosLeftTwiceOneDeletedAndOneShared) {
  test::TempDir dir("gallery-run");
  const fs::path data = dir / "data", slike = data / "Tessgrove";
  test::PrviStart(data, dir / "first.txt");
  const std::string out = test::RunHouse(data, dir / "script.txt",
                                         "10 send ScreenShotKontroler Slikaj\n11.5 tap xDugme\n"
                                         "14 send ScreenShotKontroler Slikaj\n15.5 tap xDugme\n"
                                         "16 send ScreenShotKontroler Slikaj\n17.5 tap xDugme\n"
                                         "18 tap GalleryDugme\n19 inspect 7ShareSlikeEkran\n"
                                         "19.5 tap StrelicaLevoDugme\n21 inspect 7ShareSlikeEkran\n"
                                         "21.5 tap StrelicaLevoDugme\n24 inspect 7ShareSlikeEkran\n"
                                         "24.5 tap DeleteDugme\n25.5 tap YesDugme\n26.5 inspect 7ShareSlikeEkran\n"
                                         "29 tap DefaultDugme\n",
                                         31);
  EXPECT_EQ(Prikazan(out, 0), 3) << out;
  EXPECT_EQ(Prikazan(out, 1), 2);
  EXPECT_EQ(Prikazan(out, 2), 1);
  EXPECT_EQ(Prikazan(out, 3), 3) << "past the deleted first photo the gallery wraps to the newest";
  EXPECT_FALSE(fs::exists(slike / "Photo01.png"));
  ASSERT_TRUE(fs::exists(slike / "Photo02.png"));
  ASSERT_TRUE(fs::exists(slike / "Photo03.png"));
  const fs::path kopija = data / "Share" / "Share.png";
  EXPECT_TRUE(test::Has(out, "shared picture: " + kopija.string())) << out;
  // The stored photo is as it was taken; the copy carries the stamp in its bottom-right corner.
  auto slika = test::ReadPng((slike / "Photo03.png").string()), deljena = test::ReadPng(kopija.string());
  ASSERT_TRUE(slika && deljena);
  int razlika = 0, van = 0;
  for (int y = 0; y < slika->height(); y += 2)
    for (int x = 0; x < slika->width(); x += 2) {
      Rgba a = slika->Get(x, y), b = deljena->Get(x, y);
      const bool isto = a.r == b.r && a.g == b.g && a.b == b.b;
      (x > 360 && y > 860 ? razlika : van) += !isto;
    }
  EXPECT_GT(razlika, 200);
  EXPECT_EQ(van, 0);
  EXPECT_NE(Bajtovi(slike / "Photo03.png"), Bajtovi(kopija));
  for (const auto& e : fs::directory_iterator(slike)) EXPECT_EQ(e.path().extension(), ".png") << e.path();
}

}  // namespace
}  // namespace bamboo

namespace bamboo {
namespace {

// The fortune cookie in the running game: its card is drawn at 768 x 1024 with the cookie on top and
// the fortune on the slip, stored, and shown by the share screen 11; a share sends a copy.
TEST(GalleryRun, TheFortuneCookieDrawsItsCardAndTheShareScreenShowsIt) {
  test::TempDir dir("fortune-run");
  const fs::path data = dir / "data", ekran = dir / "ekran.png";
  test::PrviStart(data, dir / "first.txt");
  const std::string out = test::RunHouse(data, dir / "script.txt",
                                         "10 tap OptionsDugme\n11 tap DovovadAzaredDugme\n"
                                         "17 screenshot " + ekran.string() + "\n"
                                         "17 inspect 11.ShareSlikeDovovadAzaredEkran\n"
                                         "17.5 tap DefaultDugme\n",
                                         19);
  const fs::path karta = data / "DovovadAzared" / "DovovadAzared.png";
  auto slika = test::ReadPng(karta.string());
  ASSERT_TRUE(slika) << out;
  EXPECT_EQ(slika->width(), 768);
  EXPECT_EQ(slika->height(), 1024);
  const std::string k = karta.string();
  EXPECT_GT(test::CountRgb(k, {250, 180, 520, 280}, 0xE8B04A, 10), 5000) << "the cookie";
  EXPECT_GT(test::CountRgb(k, {60, 380, 708, 840}, 0xFFFDF8, 4), 100000) << "the slip";
  EXPECT_GT(test::CountRgb(k, {60, 380, 708, 840}, 0x3B3B58, 40), 1500) << "the fortune's ink";
  EXPECT_TRUE(test::InspectLine(out, "11.ShareSlikeDovovadAzaredEkran").value("activeInHierarchy", false)) << out;
  EXPECT_GT(test::CountRgb(ekran.string(), {0, 0, 540, 960}, 0xE8B04A, 10), 2000) << "the card on the screen";
  EXPECT_TRUE(test::Has(out, "shared picture: " + (data / "Share" / "Share.png").string())) << out;
  EXPECT_NE(Bajtovi(karta), Bajtovi(data / "Share" / "Share.png")) << "the stamp is on the copy only";
}

}  // namespace
}  // namespace bamboo
