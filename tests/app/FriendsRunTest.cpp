// Friends in the running game: a friend list sent by the host fills the drawer's strip, a friend's
// card opens that friend's pet in scene 16, and scene 16 reached any other way stays the small
// pet's way into the house.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "support/RunBamboo.h"
#include "support/TempDir.h"

namespace bamboo {
namespace {

namespace fs = std::filesystem;

class FriendsRun : public ::testing::Test {
 protected:
  FriendsRun() {
    // The first start goes to the tutorial; later ones to the house.
    std::ofstream(script) << "8 tap OkDugme\n";
    Run(12);
  }
  std::string Run(double seconds) {
    int status = 0;
    std::string out = test::RunBamboo("--headless --data-dir " + data.string() + " --clock 2026-06-01T10:00:00 --seconds " +
                                          std::to_string(seconds) + " --script " + script.string(),
                                      &status, "LC_ALL=C");
    EXPECT_EQ(status, 0) << out;
    return out;
  }
  static bool Has(const std::string& out, const std::string& s) { return out.find(s) != std::string::npos; }

  test::TempDir dir{"friends-run"};
  fs::path data = dir / "data", script = dir / "script.txt";
};

TEST_F(FriendsRun, AFriendListFromTheHostFillsTheStripAndAFriendsCardOpensItsPet) {
  std::ofstream(script) << "8 tap OkDugme\n"
                        << "10 host NapuniListu ana|2#3#0#1#1#2#4#12|4|1|12|Ana;../up|0#0#0#0#0#0#0#1|0|0|1|X;bo|1#1#2#1#0#1#0#3|0|2|3|Bo\n"
                        << "11 send KontrolaProtokaKrozEkrane UpaliFacebookEkran\n"
                        << "12 inspect FacebookEkran/Fioka/Traka/Sadrzaj\n"
                        << "12 dump\n"
                        << "12.5 tap DugmeFacebookbo\n"
                        << "16 dump\n"
                        << "16.1 inspect PrikazPrijatelja/Prikaz/Kartica/ImePrikazanog\n";
  std::string out = Run(17);
  EXPECT_TRUE(Has(out, "friend id refused for the friend list: \"../up\"")) << out;
  for (const char* path : {"FacebookEkran/Fioka/Traka/Sadrzaj/FacebookAvatar/DugmeFacebookana",
                           "FacebookEkran/Fioka/Traka/Sadrzaj/FacebookAvatar/DugmeFacebookbo",
                           "FacebookEkran/Fioka/Traka/Sadrzaj/DugmeInvite"})
    EXPECT_TRUE(Has(out, path)) << path;
  EXPECT_FALSE(Has(out, "DugmeFacebook..")) << out;
  // Still in scene 16 three seconds later: the way into the house did not run.
  auto scene16 = out.find("scene: 16");
  ASSERT_NE(scene16, std::string::npos) << out;
  EXPECT_NE(out.find("PrikazPrijatelja/Prikaz/Ljubimac/ModelPozicija/ModelVelicina/ModelRotacija/MainModelParrent/Telo/Kostimi/Kostim2", scene16), std::string::npos);
  EXPECT_TRUE(Has(out, "\"string\":\"Bo\"")) << out;
}

TEST_F(FriendsRun, Scene16ReachedOtherwiseLeadsIntoTheHouse) {
  std::ofstream(script) << "8 tap OkDugme\n"
                        << "11 send KontrolaProtokaKrozEkrane UcitajScenuMali\n";
  std::string out = Run(16);
  auto scene16 = out.find("scene loaded: 16");
  ASSERT_NE(scene16, std::string::npos) << out;
  EXPECT_FALSE(Has(out, "shows a friend's pet")) << out;
  EXPECT_NE(out.find("scene loaded: 2 2.House", scene16), std::string::npos) << out;
}

}  // namespace
}  // namespace bamboo
