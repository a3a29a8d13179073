// The pet in the running game, driven by a runner script: three quick taps on its head make it
// fall (as inspect shows), a stroke across its belly pets it with its looping sound, and its idle moves it.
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

TEST(PetRun, TapsAndAStrokeReachThePetInTheHouse) {
  test::TempDir dir("pet-run");
  const fs::path data = dir / "data", script = dir / "script.txt";
  // The first start goes to the tutorial; the second one to the house.
  std::ofstream(script) << "8 tap OkDugme\n";
  int status = 0;
  test::RunBamboo("--headless --data-dir " + data.string() + " --seconds 12 --script " + script.string(), &status);
  ASSERT_EQ(status, 0);
  // The belly is at (270, 684) of the screen in the living room.
  std::ofstream(script) << "8 tap OkDugme\n"
                        << "13 screenshot " << (dir / "a.png").string() << "\n"
                        << "13.8 screenshot " << (dir / "b.png").string() << "\n"
                        << "14 tap GlavaKol\n14.2 tap GlavaKol\n14.4 tap GlavaKol\n14.9 inspect AnimationKontroler\n"
                        << "18 press 270 684\n18.1 move 300 684\n18.2 move 310 690\n"
                        << "24 release 310 690\n";
  std::string out = test::RunBamboo(
      "--headless --data-dir " + data.string() + " --seconds 25 --seed 1 --script " + script.string(), &status);
  ASSERT_EQ(status, 0) << out;
  auto after = [&](const std::string& a, const std::string& b) {
    auto p = out.find(a);
    return p != std::string::npos && out.find(b, p) != std::string::npos;
  };
  EXPECT_TRUE(after("Pustam animaciju  30", "Pustam animaciju  31")) << out;
  // The controller shows its current record and the pet animator's state.
  EXPECT_TRUE(after("\"state\":\"31 pad\"", "\"trenutnaAnimacija\":31")) << out;
  EXPECT_TRUE(after("Pustam animaciju  41", "PustiLoop--------------------------- 84")) << out;
  EXPECT_TRUE(after("PustiLoop--------------------------- 84", "Pustam animaciju  43")) << out;
  EXPECT_EQ(out.find("no sound"), std::string::npos);
  // The idle pet breathes and blinks: two moments of it differ where it stands.
  auto a = test::ReadPng((dir / "a.png").string()), b = test::ReadPng((dir / "b.png").string());
  ASSERT_TRUE(a && b);
  int differ = 0;
  for (int y = 400; y < 820; y += 2)
    for (int x = 130; x < 410; x += 2) {
      Rgba p = a->Get(x, y), q = b->Get(x, y);
      differ += p.r != q.r || p.g != q.g || p.b != q.b;
    }
  EXPECT_GT(differ, 20);
}

}  // namespace
}  // namespace bamboo
