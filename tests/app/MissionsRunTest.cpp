// The missions in the running game: the catalogue of the entry scene reaches the house, a stroke of
// the pet moves its missions' bars on the missions screen, and Collect pays a finished mission.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "support/RunBamboo.h"
#include "support/TempDir.h"

namespace bamboo {
namespace {

namespace fs = std::filesystem;

TEST(MissionsRun, AStrokeMovesTheBarAndCollectPaysTheFinishedMission) {
  test::TempDir dir("missions-run");
  const fs::path data = dir / "data", script = dir / "script.txt";
  // The first start goes to the tutorial; the second one to the house.
  std::ofstream(script) << "8 tap OkDugme\n";
  int status = 0;
  test::RunBamboo("--headless --data-dir " + data.string() + " --seconds 12 --script " + script.string(), &status);
  ASSERT_EQ(status, 0);
  std::ofstream s(script);
  s << "8 tap OkDugme\n15 prefs-get int brojKoina\n15 press 270 480\n";
  for (int k = 0; k < 29; ++k) s << 15.2 + 0.25 * k << " move " << (k % 2 ? 250 : 290) << " 475\n";
  s << "22.6 release 290 470\n26 tap MisijeDugme\n27.5 inspect MisijaDugme1/Kartica/MisijaTraka/MisijaOdnos\n"
    << "28 tap CollectDugme0\n29 prefs-get string pokupioNagradu0\n29 prefs-get int brojKoina\n"
    << "29.5 inspect KontrolaZadatakaMisija\n";
  s.close();
  std::string out = test::RunBamboo(
      "--headless --data-dir " + data.string() + " --seconds 30 --script " + script.string(), &status);
  ASSERT_EQ(status, 0) << out;
  // The house entry finished the tutorial mission; the stroke moved "pet 5 times" off zero.
  EXPECT_NE(out.find("IspunjenZadatak 0 1 0"), std::string::npos) << out;
  EXPECT_NE(out.find("IspunjenZadatak 58 1 0"), std::string::npos) << out;
  const size_t odnos = out.find(" / 5\"");
  ASSERT_NE(odnos, std::string::npos) << out;
  EXPECT_NE(out[odnos - 1], '0') << out;
  EXPECT_NE(out.find("prefs pokupioNagradu0 = sss"), std::string::npos) << out;
  const size_t prvi = out.find("prefs brojKoina = "), drugi = out.rfind("prefs brojKoina = ");
  ASSERT_NE(prvi, drugi);
  EXPECT_EQ(std::stol(out.substr(drugi + 18)) - std::stol(out.substr(prvi + 18)), 20);
  // The tutorial's row gave way to the next mission.
  EXPECT_NE(out.find("\"redovi\":[\"MisijaDugme1\",\"MisijaDugme2\",\"MisijaDugme3\"]"), std::string::npos) << out;
}

}  // namespace
}  // namespace bamboo
