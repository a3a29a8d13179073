// The pet's care reactions in the running game, called by name through the runner's send verb:
// the funny potion's piñata bursts, the pet falls asleep into its loop and stretch, wakes for good,
// and the funny-potion cycle is stored for the next launch.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "support/RunBamboo.h"
#include "support/TempDir.h"

namespace bamboo {
namespace {

namespace fs = std::filesystem;

TEST(PetReactionsRun, APinataBurstsAndTheSleepCycleRunsUntilThePetWakes) {
  test::TempDir dir("pet-reactions-run");
  const fs::path data = dir / "data", script = dir / "script.txt";
  // The first start goes to the tutorial; the second one to the house.
  std::ofstream(script) << "8 tap OkDugme\n";
  int status = 0;
  test::RunBamboo("--headless --data-dir " + data.string() + " --seconds 12 --script " + script.string(), &status);
  ASSERT_EQ(status, 0);
  std::ofstream(script) << "8 tap OkDugme\n"
                        << "13 prefs-set int FunnyRandomAnim 62\n13 send AnimationKontroler PopioFunnyPotion\n"
                        << "19.5 inspect AnimationKontroler\n"
                        << "25.5 inspect PinjataPrasak\n25.9 inspect PinjataPrasak\n"
                        << "28 send AnimationKontroler PripremaSpavanja\n"
                        << "31.2 inspect AnimationKontroler\n41.2 inspect AnimationKontroler\n"
                        << "42 send AnimationKontroler NaspavaoSe\n"
                        << "42.1 inspect AnimationKontroler\n"
                        << "55 prefs-get int FunnyRandomAnim\n";
  std::string out = test::RunBamboo(
      "--headless --data-dir " + data.string() + " --seconds 56 --seed 1 --script " + script.string(), &status);
  ASSERT_EQ(status, 0) << out;
  auto in_order = [&](std::initializer_list<std::string> parts) {
    size_t p = 0;
    for (const auto& s : parts) {
      p = out.find(s, p);
      if (p == std::string::npos) return false;
    }
    return true;
  };
  // Before the burst the burst object is hidden; after it, it shows and plays its own animation.
  EXPECT_TRUE(in_order({"\"state\":\"62 pinjata\"", "{\"error\":\"no active object\",\"path\":\"PinjataPrasak\"}",
                        "\"state\":\"Prasak\""}))
      << out;
  EXPECT_TRUE(in_order({"\"SpavanjeExtended\":true", "\"trenutnaAnimacija\":26", "NastaviDaSpavas1",
                        "\"trenutnaAnimacija\":53", "\"SpavanjeExtended\":false", "\"trenutnaAnimacija\":28"}))
      << out;
  const auto budjenje = out.find("\"trenutnaAnimacija\":28");
  EXPECT_EQ(out.find("Pustam animaciju  26", budjenje), std::string::npos) << "the sleep loop came back";
  EXPECT_NE(out.find("prefs FunnyRandomAnim = 63"), std::string::npos) << out;
  EXPECT_EQ(out.find("no sound"), std::string::npos);
}

}  // namespace
}  // namespace bamboo
