// The save system in the running game, driven by the runner's taps: a local slot and the desktop's
// cloud save each bring back the coins they held.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "support/RunBamboo.h"
#include "support/TempDir.h"

namespace bamboo {
namespace {

namespace fs = std::filesystem;

// A later start of the game (the house, not the tutorial), then `steps` from 12 s on.
std::string Play(const fs::path& dir, const std::string& steps, double seconds) {
  std::ofstream(dir / "script.txt") << "0.5 prefs-set string OdgledaoIntroIGodine aaa\n8 tap OkDugme\n" << steps;
  int status = 0;
  std::string out = test::RunBamboo("--headless --data-dir " + (dir / "data").string() + " --seconds " +
                                        std::to_string(seconds) + " --dump --script " + (dir / "script.txt").string(),
                                    &status, "LC_ALL=C");
  EXPECT_EQ(status, 0) << out;
  return out;
}

TEST(SaveLoadRun, ASlotSavedFromTheSaveScreenBringsItsCoinsBack) {
  test::TempDir dir("save-load-run");
  const std::string out = Play(dir.path(),
                               "12 prefs-set int brojKoina 4321\n"
                               "12.5 tap ProgressSyncButton\n"
                               "13 tap SaveGameDugme\n"
                               "13.5 tap EmptyDugme2\n"
                               "14 prefs-set int brojKoina 5\n"
                               "14 prefs-get int brojKoina\n"
                               "14.5 tap xDugmeSaveLoad\n"
                               "15 tap LoadGameDugme\n"
                               "15.5 tap Dugme2\n"
                               "16 tap YesDugme\n"
                               "22 prefs-get int brojKoina\n",
                               23);
  // The auto-save wrote slot 1 at the first house load; the screen wrote slot 2.
  EXPECT_TRUE(fs::exists(dir / "data/playerInfo1.dat"));
  EXPECT_TRUE(fs::exists(dir / "data/playerInfo2.dat"));
  const size_t changed = out.find("prefs brojKoina = 5\n");
  ASSERT_NE(changed, std::string::npos) << out;
  EXPECT_NE(out.find("scene loaded: 12 12.RestoreSplash", changed), std::string::npos) << out;
  EXPECT_NE(out.find("prefs brojKoina = 4321\n", changed), std::string::npos) << out;
  EXPECT_NE(out.find("scene: 2 2.House"), std::string::npos) << out;
}

TEST(SaveLoadRun, TheDesktopCloudSignsInSavesAndRestores) {
  test::TempDir dir("cloud-run");
  const std::string out = Play(dir.path(),
                               "11.5 host GameServices sign-in-fails\n"
                               "12 prefs-set int brojKoina 2468\n"
                               "12.5 tap ProgressSyncButton\n"
                               "13 tap SaveDugme\n"
                               "13.5 host GameServices sign-in-works\n"
                               "14 tap SaveDugme\n"
                               "15 prefs-set int brojKoina 3\n"
                               "15 tap xDugme\n"
                               "15.5 tap ProgressSyncButton\n"
                               "16 tap LoadDugme\n"
                               "22 prefs-get int brojKoina\n",
                               23);
  EXPECT_NE(out.find("greska u logovanju"), std::string::npos) << out;
  EXPECT_NE(out.find("game services: signed in as the local player"), std::string::npos) << out;
  EXPECT_TRUE(fs::exists(dir / "data/cloud/playerData.dat"));
  EXPECT_NE(out.find("Decoding cloud data from bytes."), std::string::npos) << out;
  EXPECT_NE(out.find("prefs brojKoina = 2468\n"), std::string::npos) << out;
}

// A cloud save made in one start is loaded in the next as it was: the account is still signed in,
// and Load reaches the cloud without saving the game of this start over it first.
TEST(SaveLoadRun, TheCloudSaveMadeInOneStartLoadsInTheNext) {
  test::TempDir dir("cloud-next-run");
  Play(dir.path(), "12 prefs-set int brojKoina 770001\n12.5 tap ProgressSyncButton\n13 tap SaveDugme\n14 tap xDugme\n",
       15);
  const fs::path oblak = dir / "data/cloud/playerData.dat";
  ASSERT_TRUE(fs::exists(oblak));
  const auto pre = fs::file_size(oblak);
  const std::string out = Play(dir.path(),
                               "12 prefs-set int brojKoina 5432\n12.5 tap ProgressSyncButton\n13 tap LoadDugme\n"
                               "21 prefs-get int brojKoina\n",
                               22);
  EXPECT_EQ(out.find("cloud save written"), std::string::npos) << "the cloud save was written over\n" << out;
  EXPECT_EQ(fs::file_size(oblak), pre);
  EXPECT_NE(out.find("Decoding cloud data from bytes."), std::string::npos) << out;
  EXPECT_NE(out.find("prefs brojKoina = 770001\n"), std::string::npos) << out;
}

// Signed out (the account signed out outside the game), Load signs in and loads; it saves nothing.
TEST(SaveLoadRun, LoadSignsInWithoutSavingFirst) {
  test::TempDir dir("cloud-load-run");
  Play(dir.path(), "12 prefs-set int brojKoina 770001\n12.5 tap ProgressSyncButton\n13 tap SaveDugme\n14 tap xDugme\n",
       15);
  const std::string out = Play(dir.path(),
                               "11 host GameServices sign-out\n12 prefs-set int brojKoina 5432\n"
                               "12.5 tap ProgressSyncButton\n13 tap LoadDugme\n21 prefs-get int brojKoina\n",
                               22);
  EXPECT_NE(out.find("game services: signed in as the local player"), std::string::npos) << out;
  EXPECT_EQ(out.find("cloud save written"), std::string::npos) << out;
  EXPECT_NE(out.find("prefs brojKoina = 770001\n"), std::string::npos) << out;
}

}  // namespace
}  // namespace bamboo
