// The save system in the running game, driven by the runner's taps: a local slot and the desktop's
// cloud save each bring back the coins they held.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "support/InspectLine.h"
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

// The slot rows describe this device's files. Slot 3 was saved while slot 2 held an older game;
// slot 2 was saved again since. After slot 3 is loaded, row 2 still shows slot 2's own save time,
// and row 3 its own, read from the files when the screen shows.
TEST(SaveLoadRun, AfterARestoreEverySlotRowShowsItsOwnFilesHeader) {
  test::TempDir dir("slot-rows-run");
  std::ofstream(dir / "script.txt") << "0.5 prefs-set string OdgledaoIntroIGodine aaa\n8 tap OkDugme\n"
                                       "12.5 tap ProgressSyncButton\n13 tap SaveGameDugme\n13.5 tap EmptyDugme2\n"
                                       "14.5 tap EmptyDugme3\n15.5 tap Dugme2\n16 tap YesDugme\n"
                                       "16.5 tap xDugmeSaveLoad\n17 tap LoadGameDugme\n17.5 tap Dugme3\n18 tap YesDugme\n"
                                       "27 prefs-get string VremeCuvanja2\n27.5 tap ProgressSyncButton\n"
                                       "28 tap LoadGameDugme\n28.5 inspect Red2/Dugme2/Vreme\n28.5 inspect Red3/Dugme3/Vreme\n";
  int status = 0;
  const std::string out = test::RunBamboo("--headless --seed 37 --data-dir " + (dir / "data").string() +
                                              " --clock 2026-03-03T10:00:00 --seconds 29 --script " +
                                              (dir / "script.txt").string(),
                                          &status, "LC_ALL=C");
  ASSERT_EQ(status, 0) << out;
  ASSERT_NE(out.find("restoring the saved game from slot 3"), std::string::npos) << out;
  // Slot 2 was written last at 16 s, slot 3 at 14.5 s.
  EXPECT_NE(out.find("prefs VremeCuvanja2 = March 3rd, 2026 @ 10:00:16\n"), std::string::npos) << out;
  auto red = [&](int n) {
    return test::ComponentOf(test::InspectLine(out, "Red" + std::to_string(n) + "/Dugme" + std::to_string(n) + "/Vreme"),
                             "TextMesh")
        .value("string", "");
  };
  EXPECT_EQ(red(2), "March 3rd, 2026 @ 10:00:16") << out;
  EXPECT_EQ(red(3), "March 3rd, 2026 @ 10:00:14") << out;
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
