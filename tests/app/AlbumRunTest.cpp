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

  // The album from the house's album button, its free bag, torn open by a tap anywhere.
  std::string out =
      test::RunHouse(data, script,
                     "14 tap StikeriSobaDugme\n17 tap ButtonOpenBag\n19.5 press 270 480\n19.6 release 270 480\n"
                     "23 tap ButtonCloseOpenedBagScreen\n23.5 prefs-get string activeStickers\n"
                     "23.5 prefs-get int NeotvoreniStikeri\n",
                     24, "--seed 3");
  EXPECT_TRUE(test::Has(out, "scene loaded: 11 11. StickersAlbum")) << out;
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
  koraci << "34 prefs-get string placedStickers\n34 tap ButtonCloseMain\n42 tap StikeriSobaDugme\n"
            "46 prefs-get string placedStickers\n";
  out = test::RunHouse(data, script, koraci.str(), 47, "--seed 3");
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

}  // namespace
}  // namespace bamboo
