// Levels in the running game, seen from outside: with the stored points just under the first
// threshold, washing a dirty pet (the developer key D) raises the level and reports it; the
// level-up window opens, pays into the wallet and closes once its animation is over.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "support/RunHouse.h"
#include "support/TempDir.h"

namespace bamboo {
namespace {

namespace fs = std::filesystem;

TEST(LevelURadu, ACareActionPastTheThresholdLevelsThePetUp) {
  test::TempDir dir("level-run");
  const fs::path data = dir / "data", script = dir / "script.txt";
  test::RunHouse(data, script, "", 12);  // the first start goes to the tutorial
  std::string out = test::RunHouse(data, script,
                            "2 prefs-set int TrenutniPoeni 90\n2 prefs-set int trenutnaVrednostCistoce 10\n"
                            "14 prefs-get int TrenutniLevel\n14 key d\n18 prefs-get int TrenutniLevel\n"
                            "18 prefs-get int TrenutniPoeni\n",
                            18.5, "--dev-keys");
  ASSERT_TRUE(test::Has(out, "scene loaded: 2 2.House")) << out;
  EXPECT_TRUE(test::Has(out, "prefs TrenutniLevel = 1\n")) << out;
  EXPECT_TRUE(test::Has(out, "prefs TrenutniLevel = 2\nprefs TrenutniPoeni = 0\n")) << out;
  EXPECT_TRUE(test::Has(out, "analytics: Level_ 002_completed")) << out;
}

TEST(LevelURadu, TheLevelUpWindowPaysIntoTheWalletAndClosesAfterItsAnimation) {
  test::TempDir dir("levelup-window-run");
  const fs::path data = dir / "data", script = dir / "script.txt";
  test::RunHouse(data, script, "", 12);
  std::string out = test::RunHouse(data, script,
                            "2 prefs-set int TrenutniPoeni 90\n2 prefs-set int trenutnaVrednostCistoce 10\n"
                            "13 prefs-get int brojKoina\n13 prefs-get int brojDijamanata\n14 key d\n"
                            "17 tap xDugmeNoviDialogLevelUp\n17.5 inspect NoviLevelUp\n"
                            "22 prefs-get int brojKoina\n22 prefs-get int brojDijamanata\n22 prefs-get int NeotvoreniStikeri\n"
                            "22 tap xDugmeNoviDialogLevelUp\n22.5 inspect NoviLevelUp\n",
                            23, "--dev-keys");
  ASSERT_TRUE(test::Has(out, "prefs brojKoina = 9999999\nprefs brojDijamanata = 10000\n")) << out;
  // Level 2 pays 60 coins, 2 diamonds and a sticker bag; the close button waits for the animation.
  EXPECT_TRUE(test::Has(out, "\"mozeDaSeZatvori\":false")) << out;
  EXPECT_TRUE(test::Has(out, "prefs brojKoina = 10000059\nprefs brojDijamanata = 10002\nprefs NeotvoreniStikeri = 1\n"))
      << out;
  EXPECT_TRUE(test::Has(out, "{\"error\":\"no active object\",\"path\":\"NoviLevelUp\"}")) << out;
}

// The living room's HUD shows the level in its star and the points towards the next one as the
// bar's fill: 60 points of the first level's 100 fill about six tenths of it.
TEST(LevelURadu, TheHudShowsTheLevelAndItsBar) {
  test::TempDir dir("level-bar-run");
  const fs::path data = dir / "data", script = dir / "script.txt";
  test::RunHouse(data, script, "", 12);
  std::string out = test::RunHouse(data, script,
                                   "13 inspect LevelPunjenje\n13 send LevelKontroler PovecajPoene int 60\n"
                                   "16 inspect LevelPunjenje\n16 inspect LevelBroj\n",
                                   16.5);
  // The fill's x scale in each inspect line of the fill, in order.
  std::vector<double> scales;
  std::istringstream lines(out);
  for (std::string line; std::getline(lines, line);) {
    if (line.find("LevelPunjenje\"") == std::string::npos) continue;
    const size_t at = line.find("\"scale\":[");
    if (at != std::string::npos) scales.push_back(std::stod(line.substr(at + 9)));
  }
  ASSERT_EQ(scales.size(), 2u) << out;
  EXPECT_LT(scales[0], 0.05 * 212);
  EXPECT_NEAR(scales[1], 0.61 * 212, 0.05 * 212);
  EXPECT_TRUE(test::Has(out, "\"text\":\"1\"")) << out;
}

}  // namespace
}  // namespace bamboo
