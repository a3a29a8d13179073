// The bedroom in the running game: a tired pet put to bed with a tap on the lamp is still asleep
// in the dark bedroom, with its sleep dialog, when the game is started again, and the lamp wakes it.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/RunHouse.h"
#include "support/TempDir.h"

namespace bamboo {
namespace {

namespace fs = std::filesystem;

TEST(BedroomRun, APetPutToBedWithTheLampIsStillAsleepAfterARestart) {
  test::TempDir dir("bedroom-run");
  const fs::path data = dir / "data", script = dir / "script.txt";
  test::RunHouse(data, script, "", 12);
  const std::string prvi = test::RunHouse(data, script,
                                          "2 prefs-set float EnergijaSpavacaSoba 30\n"
                                          "10 tap SpavacaSobaDugme\n11 tap Lampe\n"
                                          "15 inspect 3SobaSpavaca2d\n",
                                          16);
  // Only the bedroom's inspect line carries these keys.
  EXPECT_TRUE(test::Has(prvi, "\"spavaAvatar\":true")) << prvi;
  EXPECT_TRUE(test::Has(prvi, "\"OstavljenDaSpava\":\"da\"")) << prvi;

  const std::string drugi = test::RunHouse(data, script,
                                           "12 inspect 3SobaSpavaca2d\n12 inspect 5.SleepTajmerDijalogNormal\n"
                                           "12 prefs-get string OstavljenDaSpava\n",
                                           13, "--dump");
  EXPECT_TRUE(test::Has(drugi, "\"spavaAvatar\":true")) << drugi;
  EXPECT_TRUE(test::Has(drugi, "\"UgasenoSvetlo\":true")) << drugi;
  EXPECT_TRUE(test::Has(drugi, "\"OnemoguciKlik\":true")) << drugi;
  EXPECT_TRUE(test::Has(drugi, "scene: 2 ")) << drugi;
  EXPECT_TRUE(test::Has(drugi, "/3SobaSpavaca3d/ZvezdiceSpavanje\n")) << drugi;
  EXPECT_TRUE(test::Has(drugi, "/5.SleepTajmerDijalogNormal\n")) << drugi;

  // The lamp beside the sleep dialog wakes the pet.
  const std::string treci = test::RunHouse(data, script, "11 tap Lampe\n12 inspect 3SobaSpavaca2d\n", 13);
  EXPECT_TRUE(test::Has(treci, "\"spavaAvatar\":false")) << treci;
  EXPECT_TRUE(test::Has(treci, "\"OstavljenDaSpava\":\"ne\"")) << treci;
  EXPECT_TRUE(test::Has(treci, "\"UgasenoSvetlo\":false")) << treci;
}

}  // namespace
}  // namespace bamboo
