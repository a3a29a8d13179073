// The first start of the real binary, headless, on a fresh data folder and with no answer from the
// host (the C locale gives the desktop host no language to answer with): the intro, the age
// screen confirmed with OK, the loader scene and the tutorial scene.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "support/Png.h"
#include "support/RunBamboo.h"
#include "support/TempDir.h"

namespace bamboo {
namespace {

namespace fs = std::filesystem;

std::string Sql(const fs::path& data, const std::string& query) { return test::QueryPrefs(data.string(), query); }

// The colour of one pixel of a screenshot, as 0xRRGGBB.
uint32_t Pixel(const fs::path& png, int x, int y) { return test::PixelRgb(png.string(), x, y); }

TEST(EntryScene, TheFirstStartGoesThroughTheAgeScreenAndTheLoaderToTheTutorial) {
  test::TempDir dir("entry-scene");
  std::ofstream(dir / "script.txt") << "1 screenshot " << (dir / "intro-orange.png").string() << "\n"
                                    << "4.7 screenshot " << (dir / "intro-lines.png").string() << "\n"
                                    << "7.6 screenshot " << (dir / "age.png").string() << "\n"
                                    << "8 tap OkDugme\n";
  int status = 0;
  std::string out = test::RunBamboo("--headless --data-dir " + (dir / "data").string() +
                                        " --clock 2026-06-01T10:00:00 --seconds 14 --dump --script " +
                                        (dir / "script.txt").string(),
                                    &status, "LC_ALL=C");
  ASSERT_EQ(status, 0) << out;

  // The default age (21) and the default gender (2), reckoned from the device clock's year.
  EXPECT_NE(out.find("host call: PodesiGodineIPol(2005, 2)"), std::string::npos) << out;
  EXPECT_NE(out.find("scene loaded: 1 1.Loader"), std::string::npos) << out;
  EXPECT_NE(out.find("Loading complete MedjuScena"), std::string::npos) << out;
  EXPECT_EQ(out.find("host call: PodesiJezik"), std::string::npos);
  EXPECT_NE(out.find("scene loaded: 13 13.Tutorial"), std::string::npos) << out;
  EXPECT_NE(out.find("scene: 13 13.Tutorial"), std::string::npos) << "the run ends in the tutorial scene\n" << out;

  EXPECT_EQ(Sql(dir / "data", "select value from prefs where key='OdgledaoIntroIGodine'"), "aaa\n");
  EXPECT_EQ(Sql(dir / "data", "select value from prefs where key='PrviPut'"), "sad\n");
  EXPECT_EQ(Sql(dir / "data", "select value from prefs where key='Sesija'"), "1\n");
  EXPECT_EQ(Sql(dir / "data", "select value from prefs where key='jezik'"), "Engleski\n");
  EXPECT_EQ(Sql(dir / "data", "select value from prefs where key='GodishteIgraca'"), "2005\n");

  // The intro begins on orange and the age screen is a light card on a warm background.
  uint32_t orange = Pixel(dir / "intro-orange.png", 20, 20);
  EXPECT_GT(orange >> 16, 0xE0u) << std::hex << orange;
  EXPECT_LT(orange & 0xFF, 0x60u) << std::hex << orange;
  EXPECT_NE(Pixel(dir / "intro-lines.png", 500, 20), orange) << "the last lines still stand at 4.7 s";
  EXPECT_GE(Pixel(dir / "age.png", 270, 420) & 0xF0F0F0, 0xF0F0F0u) << "the card";
  uint32_t chosen = Pixel(dir / "age.png", 270, 622);
  EXPECT_GT(chosen >> 16, 0xE0u) << std::hex << chosen;
}

// One start of the game on a data folder: through the age screen (OK) and the loader scene.
std::string Start(const fs::path& data, const fs::path& script, const std::string& extra = "", int seconds = 12) {
  std::ofstream(script) << extra << "8 tap OkDugme\n";
  int status = 0;
  std::string out = test::RunBamboo("--headless --data-dir " + data.string() + " --seconds " + std::to_string(seconds) +
                                        " --dump --script " + script.string(),
                                    &status, "LC_ALL=C");
  EXPECT_EQ(status, 0) << out;
  return out;
}

TEST(EntryScene, AFirstStartReachesTheHouseWithTapsOnly) {
  test::TempDir dir("entry-scene-taps");
  const fs::path data = dir / "data", script = dir / "script.txt";
  // The intro plays by itself; OK on the age screen; the tutorial is skipped with its skip button.
  std::string out = Start(data, script, "13 tap SkipDugme\n", 20);
  EXPECT_NE(out.find("scene loaded: 13 13.Tutorial"), std::string::npos) << out;
  EXPECT_NE(out.find("scene: 2 2.House"), std::string::npos) << out;
}

TEST(EntryScene, LaterStartsGoToTheHouseOrTheBigHouseAndCountUpTo4) {
  test::TempDir dir("entry-scene-later");
  const fs::path data = dir / "data", script = dir / "script.txt";
  EXPECT_NE(Start(data, script).find("scene: 13 13.Tutorial"), std::string::npos);
  std::string second = Start(data, script);
  EXPECT_NE(second.find("scene: 2 2.House"), std::string::npos) << second;
  EXPECT_EQ(Sql(data, "select value from prefs where key='Sesija'"), "2\n");
  // A grown pet lives in the house with the big model.
  std::string big = Start(data, script, "0.5 prefs-set int velicinaModela 4\n");
  EXPECT_NE(big.find("scene: 18 18.HouseBigPet"), std::string::npos) << big;
  Start(data, script);
  Start(data, script);
  EXPECT_EQ(Sql(data, "select value from prefs where key='Sesija'"), "4\n");
}

}  // namespace
}  // namespace bamboo
