// The needs in the running game, seen from outside: time away through the runner's pause,
// advance-clock and resume lowers the stored meters, and a dirty pet is tinted and has flies.
#include <gtest/gtest.h>

#include <fstream>

#include "support/Png.h"
#include "support/RunBamboo.h"
#include "support/TempDir.h"

namespace bamboo {
namespace {

namespace fs = std::filesystem;

std::string Pokreni(const fs::path& data, const fs::path& script, const std::string& skripta, double sekundi) {
  std::ofstream(script) << "8 tap OkDugme\n" << skripta;
  int status = 0;
  std::string out = test::RunBamboo("--headless --data-dir " + data.string() + " --clock 2026-06-01T10:00:00 --seconds " +
                                        std::to_string(sekundi) + " --dump --script " + script.string(),
                                    &status, "LC_ALL=C");
  EXPECT_EQ(status, 0) << out;
  return out;
}

bool Ima(const std::string& out, const std::string& s) { return out.find(s) != std::string::npos; }

TEST(PotrebeURadu, ThreeHoursAwayLowerTheMetersAndLeaveADirtyPetWithFlies) {
  test::TempDir dir("potrebe-run");
  const fs::path data = dir / "data", script = dir / "script.txt";
  Pokreni(data, script, "", 12);  // the first start goes to the tutorial
  const std::string meters =
      "prefs-get int EnergijaSobaIgra\n{0} prefs-get int EnergijaKuhinja\n{0} prefs-get int EnergijaKupatilo\n"
      "{0} prefs-get float EnergijaSpavacaSoba\n{0} prefs-get int trenutnaVrednostCistoce\n"
      "{0} prefs-get int trenutnaVrednostCistoceZuba\n";
  auto at = [&](const char* t) {
    std::string s = std::string(t) + " " + meters;
    for (size_t p; (p = s.find("{0}")) != std::string::npos;) s.replace(p, 3, t);
    return s;
  };
  std::string out = Pokreni(data, script,
                            "13 screenshot " + (dir / "clean.png").string() + "\n14 pause\n" + at("14") +
                                "14 advance-clock 10800\n14 resume\n15 pause\n" + at("15") + "15 resume\n16 screenshot " +
                                (dir / "dirty.png").string() + "\n",
                            16.5);
  ASSERT_TRUE(Ima(out, "scene: 2 2.House")) << out;
  // Stored on the first pause: the first start's values.
  for (const char* line : {"prefs EnergijaSobaIgra = 50\nprefs EnergijaKuhinja = 85\nprefs EnergijaKupatilo = 30\n"
                           "prefs EnergijaSpavacaSoba = 50\nprefs trenutnaVrednostCistoce = 35\n"
                           "prefs trenutnaVrednostCistoceZuba = 35\n",
                           // Three hours later: fun, food and toilet -540, cleanliness -270, sleep -36, teeth -1.
                           "prefs EnergijaSobaIgra = 0\nprefs EnergijaKuhinja = 0\nprefs EnergijaKupatilo = 0\n"
                           "prefs EnergijaSpavacaSoba = 14\nprefs trenutnaVrednostCistoce = 0\n"
                           "prefs trenutnaVrednostCistoceZuba = 34\n"})
    EXPECT_TRUE(Ima(out, line)) << out;
  // Each pause scheduled the notifications through the host, which logs them on a desktop.
  EXPECT_TRUE(Ima(out, "notification: NotifikacijaStandardna(\"%F0%9F%90%BC Your panda misses you! Come and play again."));
  EXPECT_TRUE(Ima(out, ", 104, 60, ")) << "the empty food meter calls the child back a minute later\n" << out;
  EXPECT_TRUE(Ima(out, "Sve3D/Ljubimac/Muve/Muva1\n")) << out;

  // A mud spot on the belly: light fur before, tinted brown after.
  uint32_t pre = test::PixelRgb((dir / "clean.png").string(), 297, 657);
  uint32_t posle = test::PixelRgb((dir / "dirty.png").string(), 297, 657);
  EXPECT_GE(pre & 0xF0F0F0, 0xE0E0E0u) << std::hex << pre;
  EXPECT_LT((posle >> 16) & 0xFF, 0xD0u) << std::hex << posle;
  EXPECT_GT((posle >> 16) & 0xFF, posle & 0xFF) << "brown, not grey: " << std::hex << posle;
}

}  // namespace
}  // namespace bamboo
