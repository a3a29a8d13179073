// The bedroom in the running game: a tired pet put to bed with a tap on the lamp is still asleep
// in the dark bedroom, with its sleep dialog, when the game is started again.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/RunHouse.h"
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

TEST(BedroomRun, APetPutToBedWithTheLampIsStillAsleepAfterARestart) {
  test::TempDir dir("bedroom-run");
  const fs::path data = dir / "data", script = dir / "script.txt";
  test::RunHouse(data, script, "", 12);
  const std::string prvi = test::RunHouse(data, script,
                                          "2 prefs-set float EnergijaSpavacaSoba 30\n"
                                          "10 tap SpavacaSobaDugme\n11 tap Lampe\n"
                                          "15 inspect 3SobaSpavaca2d\n",
                                          16);
  const std::string uspavan = Linija(prvi, "3SobaSpavaca2d");
  EXPECT_TRUE(test::Has(uspavan, "\"spavaAvatar\":true")) << prvi;
  EXPECT_TRUE(test::Has(uspavan, "\"OstavljenDaSpava\":\"da\"")) << uspavan;

  const std::string drugi = test::RunHouse(data, script,
                                           "12 inspect 3SobaSpavaca2d\n12 inspect 5.SleepTajmerDijalogNormal\n"
                                           "12 prefs-get string OstavljenDaSpava\n",
                                           13, "--dump");
  const std::string soba = Linija(drugi, "3SobaSpavaca2d");
  EXPECT_TRUE(test::Has(soba, "\"spavaAvatar\":true")) << drugi;
  EXPECT_TRUE(test::Has(soba, "\"UgasenoSvetlo\":true")) << soba;
  EXPECT_TRUE(test::Has(soba, "\"OnemoguciKlik\":true")) << soba;
  EXPECT_TRUE(test::Has(drugi, "scene: 2 ")) << drugi;
  EXPECT_TRUE(test::Has(drugi, "/3SobaSpavaca3d/ZvezdiceSpavanje\n")) << drugi;
  EXPECT_TRUE(test::Has(drugi, "/5.SleepTajmerDijalogNormal\n")) << drugi;
}

}  // namespace
}  // namespace bamboo
