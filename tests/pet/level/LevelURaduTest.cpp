// Levels in the running game, seen from outside: with the stored points just under the first
// threshold, washing a dirty pet (the developer key D) raises the level and reports it.
#include <gtest/gtest.h>

#include <fstream>

#include "support/RunBamboo.h"
#include "support/TempDir.h"

namespace bamboo {
namespace {

namespace fs = std::filesystem;

std::string Pokreni(const fs::path& data, const fs::path& script, const std::string& skripta, double sekundi) {
  std::ofstream(script) << "8 tap OkDugme\n" << skripta;
  int status = 0;
  std::string out = test::RunBamboo("--headless --dev-keys --data-dir " + data.string() +
                                        " --clock 2026-06-01T10:00:00 --seconds " + std::to_string(sekundi) +
                                        " --script " + script.string(),
                                    &status, "LC_ALL=C");
  EXPECT_EQ(status, 0) << out;
  return out;
}

bool Ima(const std::string& out, const std::string& s) { return out.find(s) != std::string::npos; }

TEST(LevelURadu, ACareActionPastTheThresholdLevelsThePetUp) {
  test::TempDir dir("level-run");
  const fs::path data = dir / "data", script = dir / "script.txt";
  Pokreni(data, script, "", 12);  // the first start goes to the tutorial
  std::string out = Pokreni(data, script,
                            "2 prefs-set int TrenutniPoeni 90\n2 prefs-set int trenutnaVrednostCistoce 10\n"
                            "14 prefs-get int TrenutniLevel\n14 key d\n18 prefs-get int TrenutniLevel\n"
                            "18 prefs-get int TrenutniPoeni\n",
                            18.5);
  ASSERT_TRUE(Ima(out, "scene loaded: 2 2.House")) << out;
  EXPECT_TRUE(Ima(out, "prefs TrenutniLevel = 1\n")) << out;
  EXPECT_TRUE(Ima(out, "prefs TrenutniLevel = 2\nprefs TrenutniPoeni = 0\n")) << out;
  EXPECT_TRUE(Ima(out, "analytics: Level_ 002_completed")) << out;
}

}  // namespace
}  // namespace bamboo
