// The living room in the running game, driven by a runner script: a meter set in the stored state
// shows on its room button's bar, a quick tap on the belly plays the belly reaction, a stroke of more
// than 5 s ends with record 43, and the kitchen button opens the kitchen.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <string>

#include "support/Png.h"
#include "support/RunBamboo.h"
#include "support/TempDir.h"

namespace bamboo {
namespace {

namespace fs = std::filesystem;

// The inspect line of the object whose path ends with `name`.
std::string Linija(const std::string& out, const std::string& name) {
  const auto at = out.find(name + "\",\"position\"");
  if (at == std::string::npos) return "";
  const auto start = out.rfind('\n', at) + 1;
  return out.substr(start, out.find('\n', at) - start);
}

// The first number after "key": in a line (inside a list: the first element).
double Broj(const std::string& linija, const std::string& key) {
  std::smatch m;
  if (!std::regex_search(linija, m, std::regex("\"" + key + "\":\\[?(-?[0-9.e+-]+)"))) return -1;
  return std::stod(m[1]);
}

TEST(LivingRoomRun, TheNeedBarsTheBellyAndTheStroke) {
  test::TempDir dir("living-run");
  const fs::path data = dir / "data", script = dir / "script.txt";
  // The first start goes to the tutorial; the second one to the house.
  std::ofstream(script) << "8 tap OkDugme\n";
  int status = 0;
  test::RunBamboo("--headless --data-dir " + data.string() + " --seconds 12 --clock 2026-03-03T10:00:00 --script " +
                      script.string(),
                  &status);
  ASSERT_EQ(status, 0);
  // The belly is at (270, 684) of the screen.
  std::ofstream(script) << "2 prefs-set int EnergijaKuhinja 6\n2 prefs-set int EnergijaSobaIgra 100\n8 tap OkDugme\n"
                        << "13 inspect KuhinjaSobaDugmeProgres\n13 inspect DnevnaSobaDugmeTalas\n"
                        << "13 screenshot " << (dir / "dnevna.png").string() << "\n"
                        << "14 tap StomakKol\n"
                        << "17 press 270 684\n17.5 move 278 684\n18.5 move 262 684\n19.5 move 274 690\n"
                        << "20.5 move 266 680\n21.5 move 278 684\n22.5 move 270 688\n23 release 270 688\n"
                        << "25 tap KuhinjaSobaDugme\n25.5 inspect 1Kuhinja3d\n";
  const std::string out = test::RunBamboo("--headless --data-dir " + data.string() +
                                              " --seconds 26 --seed 1 --clock 2026-03-03T10:01:00 --script " +
                                              script.string(),
                                          &status);
  ASSERT_EQ(status, 0) << out;
  // Food 6, less the minute away: a nearly empty kitchen bar; fun full, the wave near the top.
  const double kuhinja = Broj(Linija(out, "KuhinjaSobaDugmeProgres"), "fillAmount");
  EXPECT_GE(kuhinja, 0.0) << out;
  EXPECT_LE(kuhinja, 0.06);
  const std::string talas = Linija(out, "DnevnaSobaDugmeTalas");
  const std::string x = "\"position\":[0.0001878738,";
  const auto y = talas.find(x);
  ASSERT_NE(y, std::string::npos) << talas;
  EXPECT_GT(std::stod(talas.substr(y + x.size())), 165);
  auto posle = [&](const std::string& a, const std::string& b) {
    auto p = out.find(a);
    return p != std::string::npos && out.find(b, p) != std::string::npos;
  };
  // The quick tap on the belly: one of its two reactions.
  EXPECT_TRUE(out.find("Pustam animaciju  33\n") != std::string::npos ||
              out.find("Pustam animaciju  34\n") != std::string::npos)
      << out;
  EXPECT_TRUE(posle("Pustam animaciju  41", "Pustam animaciju  43")) << out;
  EXPECT_NE(Linija(out, "Sobe3D/1Kuhinja3d").find("\"activeInHierarchy\":true"), std::string::npos);
  EXPECT_TRUE(test::ReadPng((dir / "dnevna.png").string()));
}

}  // namespace
}  // namespace bamboo
