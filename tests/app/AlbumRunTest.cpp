// The sticker album in the running game: opened from the house, its free first bag opened, the
// bag's four stickers dragged onto their slots with press, move and release, the album left and
// opened again, and the game restarted: the stickers are still placed, and drawn on their slots.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "album/core/StickersRes.h"
#include "core/state/ArrayStore.h"
#include "engine/kernel/Engine.h"
#include "support/InspectLine.h"
#include "support/Png.h"
#include "support/ReadJson.h"
#include "support/RunHouse.h"
#include "support/TempDir.h"

namespace bamboo {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// The album screen is the camera's 9:16 picture, 5.625 x 10 units, 96 pixels a unit on 540 x 960.
std::string Piksel(float x, float y) {
  std::ostringstream s;
  s << std::lround((x + 2.8125f) * 96) << " " << std::lround((5 - y) * 96);
  return s.str();
}

// Each slot's place on its page, as the album scene lays it out.
std::map<int, std::pair<float, float>> Mesta() {
  std::map<int, std::pair<float, float>> out;
  std::function<void(const json&)> obidji = [&](const json& o) {
    if (o.is_object()) {
      const std::string ime = o.value("name", "");
      if (ime.starts_with("Mesto (") && o.contains("position"))
        out[std::stoi(ime.substr(7))] = {o["position"][0].get<float>(), o["position"][1].get<float>()};
      for (const char* k : {"objects", "children"})
        if (o.contains(k))
          for (const json& c : o[k]) obidji(c);
    }
  };
  obidji(test::ReadJson(fs::path(BAMBOO_RESOURCE_DIR) / "scenes/11.json"));
  return out;
}

std::vector<bool> Niz(const std::string& out, const std::string& kljuc) {
  const auto v = test::PrefsValues(out, kljuc);
  return v.empty() ? std::vector<bool>{} : ArrayStore::DecodeBoolArray(kljuc, v.back());
}

// The mean colour of a square of the picture, 0..255 a channel.
std::array<double, 3> Boja(const Image& img, int cx, int cy, int r) {
  std::array<double, 3> s{0, 0, 0};
  int n = 0;
  for (int y = cy - r; y <= cy + r; ++y)
    for (int x = cx - r; x <= cx + r; ++x) {
      const Rgba c = img.Get(x, y);
      s[0] += c.r, s[1] += c.g, s[2] += c.b;
      ++n;
    }
  for (double& v : s) v /= n;
  return s;
}

TEST(AlbumRun, TheFreeBagsStickersPlacedByDragStayPlacedAfterLeavingAndARestart) {
  test::TempDir dir("album-run");
  const fs::path data = dir / "data", script = dir / "script.txt";
  ASSERT_NO_FATAL_FAILURE(test::PrviStart(data, script));

  // The album from the house's album button: a first visit, so its first two tutorial panels, the
  // second's button opening the free bag, torn open by a tap anywhere.
  const fs::path panel1 = dir / "tutorial1.png", panel2 = dir / "tutorial2.png";
  std::string out =
      test::RunHouse(data, script,
                     "14 tap StikeriSobaDugme\n16 inspect Tutorial1Parent\n16 screenshot " + panel1.string() +
                         "\n16.5 tap ButtonCloseTutorial1\n16.8 screenshot " + panel2.string() +
                         "\n17 tap ButtonCloseTutorial2\n17.2 inspect Tutorial2Parent\n"
                         "19.5 press 270 480\n19.6 release 270 480\n"
                         "23 tap ButtonCloseOpenedBagScreen\n23.5 prefs-get string activeStickers\n"
                         "23.5 prefs-get int NeotvoreniStikeri\n",
                     24, "--seed 3");
  EXPECT_TRUE(test::Has(out, "scene loaded: 11 11. StickersAlbum")) << out;
  EXPECT_EQ(test::InspectLine(out, "Tutorial1Parent").value("activeInHierarchy", false), true) << out;
  EXPECT_EQ(test::InspectLine(out, "Tutorial2Parent").value("error", ""), "no active object") << out;
  for (const fs::path& p : {panel1, panel2}) EXPECT_TRUE(test::ReadPng(p.string())) << p;
  EXPECT_EQ(test::PrefsValues(out, "NeotvoreniStikeri"), std::vector<std::string>{"0"}) << out;
  const std::vector<bool> aktivni = Niz(out, "activeStickers");
  std::vector<int> redom;
  for (int i = 0; i < int(aktivni.size()); ++i)
    if (aktivni[size_t(i)]) redom.push_back(i);
  ASSERT_EQ(redom.size(), 4u) << out;
  // They come to the start slot page by page.
  std::stable_sort(redom.begin(), redom.end(), [](int a, int b) { return a / 12 < b / 12; });

  // Each dragged from the start slot onto its slot, then the album left and opened again.
  const auto mesta = Mesta();
  std::ostringstream koraci;
  koraci << "14 tap StikeriSobaDugme\n";
  for (size_t k = 0; k < redom.size(); ++k) {
    const int i = redom[k];
    const Vec2 o = StickersRes::offsets[size_t(i)];
    const float sx = 2.8125f - o.x, sy = -5 + o.y;
    const auto [mx, my] = mesta.at(i);
    const double t = 17 + 4.0 * k;
    koraci << t << " press " << Piksel(sx, sy) << "\n";
    for (int s = 1; s <= 4; ++s)
      koraci << t + 0.05 * s << " move " << Piksel(sx + (mx - sx) * s / 4, sy + (my - sy) * s / 4) << "\n";
    koraci << t + 0.3 << " release " << Piksel(mx, my) << "\n";
  }
  // The fourth placement brings the tutorial's third panel, which leads into the bag shop for a
  // free bag and back to the album.
  const fs::path panel3 = dir / "tutorial3.png", panel6 = dir / "tutorial6.png";
  koraci << "31 inspect Tutorial3Parent\n31 screenshot " << panel3.string()
         << "\n31.5 tap ButtonCloseTutorial3\n32 tap ButtonCloseTutorial4\n32.5 tap ButtonCloseTutorial5\n"
            "33.6 screenshot "
         << panel6.string()
         << "\n33.6 prefs-get int NeotvoreniStikeri\n"
            "34 prefs-get string placedStickers\n34 tap ButtonCloseMain\n42 tap StikeriSobaDugme\n"
            "44 inspect Tutorial1Parent\n46 prefs-get string placedStickers\n";
  out = test::RunHouse(data, script, koraci.str(), 47, "--seed 3");
  EXPECT_EQ(test::InspectLine(out, "Tutorial3Parent").value("activeInHierarchy", false), true) << out;
  EXPECT_EQ(test::PrefsValues(out, "NeotvoreniStikeri"), std::vector<std::string>{"1"}) << "the shop's free bag\n"
                                                                                        << out;
  EXPECT_EQ(test::InspectLine(out, "Tutorial1Parent").value("error", ""), "no active object") << "only once";
  for (const fs::path& p : {panel3, panel6}) EXPECT_TRUE(test::ReadPng(p.string())) << p;
  for (const std::vector<bool>& postavljeni : {Niz(out, "placedStickers")}) {
    for (int i : redom)
      EXPECT_TRUE(i < int(postavljeni.size()) && postavljeni[size_t(i)]) << "sticker " << i << "\n" << out;
  }
  EXPECT_EQ(test::PrefsValues(out, "placedStickers").size(), 2u);

  // After a restart: placed, on their pages, and drawn there.
  const int prvi = redom.front();
  std::ostringstream posle;
  posle << "14 tap StikeriSobaDugme\n17 prefs-get string placedStickers\n17 inspect Sticker (" << prvi << ")\n";
  for (int p = 0; p < prvi / 12; ++p) posle << 17.2 + p << " tap ButtonRightArrow\n";
  const fs::path slika = dir / "album.png";
  posle << 28 << " screenshot " << slika.string() << "\n";
  out = test::RunHouse(data, script, posle.str(), 29, "--seed 3");
  const std::vector<bool> postavljeni = Niz(out, "placedStickers");
  for (int i : redom) EXPECT_TRUE(i < int(postavljeni.size()) && postavljeni[size_t(i)]) << "sticker " << i;
  const json stiker = test::InspectLine(out, "Sticker (" + std::to_string(prvi) + ")");
  ASSERT_TRUE(stiker.is_object()) << out;
  EXPECT_EQ(stiker["path"], "AlbumScena/AlbumStrane/StraneTraka/Strana" + std::to_string(prvi / 12) + "/Sticker (" +
                                std::to_string(prvi) + ")");
  // The sticker's own picture shows where its slot is: its centre has the colours of its picture's centre.
  const auto ekran = test::ReadPng(slika.string());
  const auto png =
      test::ReadPng((fs::path(BAMBOO_RESOURCE_DIR) / ("Stikeri/" + std::to_string(prvi) + ".png")).string());
  ASSERT_TRUE(ekran && png);
  const auto [mx, my] = mesta.at(prvi);
  const auto na = Boja(*ekran, int(std::lround((mx + 2.8125f) * 96)), int(std::lround((5 - my) * 96)), 2);
  const auto u = Boja(*png, png->width() / 2, png->height() / 2, 4);
  for (int c = 0; c < 3; ++c) EXPECT_NEAR(na[size_t(c)], u[size_t(c)], 30) << "channel " << c << " of sticker " << prvi;
}

TEST(AlbumRun, TheHousesHandPointsAtTheAlbumWhileBagsWaitUntilTheAlbumIsOpened) {
  test::TempDir dir("album-hand");
  const fs::path data = dir / "data", script = dir / "script.txt";
  ASSERT_NO_FATAL_FAILURE(test::PrviStart(data, script));
  // Bags given (as a level-up gives one), and the house asked again, as the level-up window does.
  std::string out = test::RunHouse(data, script,
                                   "9 prefs-set int NeotvoreniStikeri 2\n9.5 send MiniGamesDugme RefreshujZaJaje\n"
                                   "10 inspect RukaStikeri\n10.5 tap StikeriSobaDugme\n",
                                   14);
  EXPECT_EQ(test::InspectLine(out, "RukaStikeri").value("activeInHierarchy", false), true) << out;
  EXPECT_TRUE(test::Has(out, "scene loaded: 11 11. StickersAlbum")) << out;
  out = test::RunHouse(data, script, "10 inspect RukaStikeri\n", 11);
  EXPECT_EQ(test::InspectLine(out, "RukaStikeri").value("error", ""), "no active object") << "the album was opened";
}

TEST(AlbumRun, APlayerGivenDuplicatesSellsOneAndTradesFiveForABag) {
  test::TempDir dir("album-duplicates");
  const fs::path data = dir / "data", script = dir / "script.txt";
  ASSERT_NO_FATAL_FAILURE(test::PrviStart(data, script));
  // A returning player with no bag waiting: two of sticker 0 (common, 25 coins) and six of sticker 19.
  std::vector<int> duplikati(120, 0);
  duplikati[0] = 2, duplikati[19] = 6;
  const std::string steps =
      "12 prefs-set string StickersTutorialCompleted aa\n12 prefs-set string bioTutorijal sss\n"
      "12 prefs-set int bagOfStickersCount 3\n12 prefs-set int NeotvoreniStikeri 0\n"
      "12 prefs-set string duplicateStickers " +
      ArrayStore::EncodeIntArray(duplikati) +
      "\n13 prefs-get int brojKoina\n14 tap StikeriSobaDugme\n17 tap ButtonOpenMultiples\n"
      "18 tap MultiSticker (0)\n18.5 tap SellOneForCoinsButton\n19 prefs-get int brojKoina\n"
      "20 tap MultiSticker (19)\n20.5 tap TradeAPackButton\n20.6 prefs-get int NeotvoreniStikeri\n"
      "21.5 tap ButtonShowTradedFor\n25 prefs-get int NeotvoreniStikeri\n25 prefs-get int bagOfStickersCount\n"
      "25 prefs-get string duplicateStickers\n25 prefs-get string activeStickers\n"
      // The coin shop over the album counts the same coins and diamonds as the album.
      "25.5 tap ButtonCloseTradedFor\n26 tap ButtonCloseMultiples\n26.5 tap DugmeShop\n"
      "28 inspect ShopKoiniBrojTekst\n28 inspect ShopDijamantiBrojTekst\n28 prefs-get int brojDijamanata\n";
  const std::string out = test::RunHouse(data, script, steps, 29, "--seed 5");
  const auto koini = test::PrefsValues(out, "brojKoina");
  ASSERT_EQ(koini.size(), 2u) << out;
  EXPECT_EQ(std::stoll(koini[1]) - std::stoll(koini[0]), 25) << out;
  // The trade puts one bag in the count; its reveal opens that bag.
  EXPECT_EQ(test::PrefsValues(out, "NeotvoreniStikeri"), (std::vector<std::string>{"1", "0"})) << out;
  EXPECT_EQ(test::PrefsValues(out, "bagOfStickersCount"), std::vector<std::string>{"4"}) << out;
  const auto ostalo = test::PrefsValues(out, "duplicateStickers");
  ASSERT_EQ(ostalo.size(), 1u) << out;
  const std::vector<int> posle = ArrayStore::DecodeIntArray("duplicateStickers", ostalo[0]);
  ASSERT_GE(posle.size(), 20u);
  EXPECT_EQ(posle[0], 1);
  EXPECT_GE(posle[19], 1) << "six less five, and the traded bag may have brought it again";
  const std::vector<bool> aktivni = Niz(out, "activeStickers");
  EXPECT_EQ(std::count(aktivni.begin(), aktivni.end(), true), 4) << "the traded bag's four wait to be placed";
  const auto dijamanti = test::PrefsValues(out, "brojDijamanata");
  ASSERT_EQ(dijamanti.size(), 1u) << out;
  EXPECT_EQ(test::ComponentOf(test::InspectLine(out, "ShopKoiniBrojTekst"), "TextMesh").value("string", ""), koini[1])
      << out;
  EXPECT_EQ(test::ComponentOf(test::InspectLine(out, "ShopDijamantiBrojTekst"), "TextMesh").value("string", ""),
            dijamanti[0])
      << out;
}

}  // namespace
}  // namespace bamboo
