// Draw lines in the running game: from the house's mini-games menu the child solves the first
// board with the finger, lets the clock run out, reads the end screen and goes back to the house.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "BambooPaths.h"
#include "support/InspectLine.h"
#include "support/Png.h"
#include "support/RunBamboo.h"
#include "support/TempDir.h"

namespace bamboo {
namespace {

namespace fs = std::filesystem;

// The way into draw lines: the living room's mini-games button and the draw-lines tile.
constexpr const char* kUlaz =
    "0 prefs-set string OdgledaoIntroIGodine aaa\n"
    "0 prefs-set string tutorijalDrawLines sss\n"
    "9 tap OkDugme\n"
    "12.5 tap MiniGamesDugme\n"
    "13.5 tap Igrica9\n"
    "14.5 inspect SelectLevelManualy\n";

// The board's cells on the 540 x 960 screen: the board is 8.1 units square around (0, -0.75), at
// 60 pixels a unit, and screen y runs down.
std::pair<int, int> Piksel(int cell, int rows, int cols) {
  const double w = 8.1 / cols, h = 8.1 / rows;
  const double x = -4.05 + w * (cell % cols + 0.5), y = -0.75 + 4.05 - h * (cell / cols + 0.5);
  return {static_cast<int>(270 + 60 * x), static_cast<int>(480 - 60 * y)};
}

TEST(DrawLinesInTheGame, TheFirstBoardIsSolvedByTheFingerAndTheRunEndsOnTheEndScreen) {
  test::TempDir dir("drawlines-run");
  const fs::path data = dir / "data", script = dir / "script.txt";
  const std::string opcije = "--headless --seed 11 --data-dir " + data.string() + " --script " + script.string();
  std::ofstream(script) << kUlaz;
  int status = 0;
  std::string out = test::RunBamboo(opcije + " --seconds 15", &status);
  ASSERT_EQ(status, 0) << out;
  const nlohmann::json vozac = test::ComponentOf(test::InspectLine(out, "SelectLevelManualy"), "SelectLevelManualy");
  ASSERT_TRUE(vozac.contains("selectedLevel")) << out;
  const int misija = vozac["selectedMission"], nivo = vozac["selectedLevel"];
  EXPECT_EQ(misija, 1);  // the first board of a run is of the first kind

  // The level the same seed picks again, with its solution.
  std::ifstream f(fs::path(BAMBOO_BUILD_RESOURCE_DIR) / "DrawLines/Levels" / ("Mission-" + std::to_string(misija) + ".json"));
  const nlohmann::json nivoi = nlohmann::json::parse(f);
  const int rows = nivoi["numberOfRows"], cols = nivoi["numberOfCols"];
  const nlohmann::json& parovi = nivoi["levels"][nivo - 1]["elementsPairs"];
  fs::remove_all(data);
  std::ofstream s(script);
  s << kUlaz;
  double t = 15;
  for (const auto& par : parovi) {
    const auto& put = par["helpPath"];
    for (size_t i = 0; i < put.size(); ++i) {
      auto [x, y] = Piksel(put[i], rows, cols);
      s << t << (i == 0 ? " press " : " move ") << x << " " << y << "\n";
      t += 0.05;
    }
    auto [x, y] = Piksel(put.back(), rows, cols);
    s << t << " release " << x << " " << y << "\n";
    t += 0.1;
  }
  const fs::path kraj = dir / "kraj.png", kuca = dir / "kuca.png";
  s << "40 screenshot " << kraj.string() << "\n40 prefs-get int brojKoina\n40 prefs-get int scoreDrawLines\n"
    << "40.5 tap QuitDugme\n46 screenshot " << kuca.string() << "\n46 dump\n";
  s.close();
  out = test::RunBamboo(opcije + " --seconds 47", &status);
  ASSERT_EQ(status, 0) << out;

  // Every pair joined, the board complete, the next board loaded.
  size_t spojeno = 0;
  for (size_t p = out.find("Path completed"); p != std::string::npos; p = out.find("Path completed", p + 1)) ++spojeno;
  EXPECT_EQ(spojeno, parovi.size()) << out;
  size_t ucitano = 0;
  for (size_t p = out.find("scene loaded: 9 "); p != std::string::npos; p = out.find("scene loaded: 9 ", p + 1)) ++ucitano;
  EXPECT_EQ(ucitano, 2u);
  // The run paid its one coin (on the first start's balance) and kept its points as the best.
  EXPECT_NE(out.find("prefs brojKoina = 10000000"), std::string::npos) << out;
  EXPECT_NE(out.find("prefs scoreDrawLines = " + std::to_string(10 * parovi.size())), std::string::npos) << out;
  EXPECT_NE(out.find("KrajMiniIgre9.DrawLines"), std::string::npos);
  EXPECT_NE(out.find("host call: Reklame(\"mini_game_9.DrawLines\")"), std::string::npos);
  // The end screen: its card, the gold coin beside the coins and the green play-again button.
  EXPECT_EQ(test::PixelRgb(kraj.string(), 60, 420), 0xFFFDF8u);
  const uint32_t novcic = test::PixelRgb(kraj.string(), 165, 330);
  EXPECT_GT(novcic >> 16, 0xC0u);
  EXPECT_LT(novcic & 0xFF, 0x60u);
  EXPECT_EQ(test::PixelRgb(kraj.string(), 270, 700), 0x4CAF7Au);
  // Back in the house, on the mini-games menu.
  EXPECT_NE(out.find("scene: 2 "), std::string::npos) << out;
  EXPECT_NE(out.find("4MiniGamesScreenController"), std::string::npos);
}

// The shipped levels are what the level tool makes from its seeds, byte for byte.
TEST(DrawLinesLevels, TheShippedLevelsAreTheLevelToolsOwn) {
  test::TempDir dir("drawlines-levels");
  fs::create_directories(dir / "DrawLines");
  const fs::path res = fs::path(BAMBOO_BUILD_RESOURCE_DIR);
  fs::copy_file(res / "DrawLines/Izgled.json", dir / "DrawLines/Izgled.json");
  int status = 0;
  const fs::path alat = fs::path(BAMBOO_BINARY).parent_path() / "bamboo_drawlines_levels";
  std::string out = test::RunCommand(alat.string() + " " + dir.path().string(), &status);
  ASSERT_EQ(status, 0) << out;
  auto Procitaj = [](const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(f)), {});
  };
  for (int m = 1; m <= 7; ++m) {
    const std::string ime = "Mission-" + std::to_string(m) + ".json";
    SCOPED_TRACE(ime);
    const std::string napravljen = Procitaj(dir / "DrawLines/Levels" / ime);
    EXPECT_FALSE(napravljen.empty());
    EXPECT_EQ(napravljen, Procitaj(res / "DrawLines/Levels" / ime));
  }
}

}  // namespace
}  // namespace bamboo
