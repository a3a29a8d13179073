// The drawn house, pixel for pixel: the breathing, blinking and listening pet in the living room
// at two moments of a seeded run must look exactly as the pictures in fixtures/ (taken from the
// game before its frame loop was made cheaper), so that no saving changes what the child sees.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "BambooPaths.h"
#include "support/Png.h"
#include "support/RunBamboo.h"
#include "support/TempDir.h"

namespace bamboo::test {
namespace {

namespace fs = std::filesystem;

// The pet and the floor under it: 300 x 400 pixels from (120, 400) of the 540 x 960 screen.
constexpr int kX = 120, kY = 400, kW = 300, kH = 400;

TEST(HouseFrameRun, ThePetLooksExactlyAsBefore) {
  TempDir dir("house-frame");
  const fs::path data = dir / "data", first = dir / "first.txt", second = dir / "second.txt";
  std::ofstream(first) << "8 tap OkDugme\n";
  int status = 0;
  const std::string start = RunBamboo("--headless --data-dir " + data.string() +
                                          " --seconds 12 --seed 1 --clock 2026-03-03T10:00:00 --script " + first.string(),
                                      &status);
  ASSERT_EQ(status, 0) << start;
  struct Moment {
    const char* at;
    const char* fixture;
  };
  const Moment moments[] = {{"9.5", "house-pet-at-9.5s.png"}, {"12.25", "house-pet-at-12.25s.png"}};
  std::ofstream script(second);
  script << "8 tap OkDugme\n";
  for (const Moment& m : moments) script << m.at << " screenshot " << (dir / m.fixture).string() << "\n";
  script.close();
  const std::string out = RunBamboo("--headless --data-dir " + data.string() +
                                        " --seconds 13 --seed 1 --clock 2026-03-03T10:01:00 --script " + second.string(),
                                    &status);
  ASSERT_EQ(status, 0) << out;
  for (const Moment& m : moments) {
    SCOPED_TRACE(m.at);
    auto shot = ReadPng((dir / m.fixture).string());
    auto want = ReadPng((fs::path(BAMBOO_TEST_DIR) / "app" / "fixtures" / m.fixture).string());
    ASSERT_TRUE(shot && want);
    ASSERT_EQ(shot->width(), 540);
    ASSERT_EQ(want->width(), kW);
    ASSERT_EQ(want->height(), kH);
    int differing = 0, firstX = -1, firstY = -1;
    for (int y = 0; y < kH; ++y)
      for (int x = 0; x < kW; ++x) {
        Rgba a = shot->Get(kX + x, kY + y), b = want->Get(x, y);
        if (a.r != b.r || a.g != b.g || a.b != b.b) {
          if (differing++ == 0) firstX = kX + x, firstY = kY + y;
        }
      }
    EXPECT_EQ(differing, 0) << "first at (" << firstX << ", " << firstY << ")";
  }
}

}  // namespace
}  // namespace bamboo::test
