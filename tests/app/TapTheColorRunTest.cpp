// Tap the color in the running game: from the house's mini-games menu the child closes the how-to,
// clears the first board with one tap, lets the clock run out, reads the end screen and goes home.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "support/Png.h"
#include "support/RunBamboo.h"
#include "support/RunHouse.h"
#include "support/TempDir.h"

namespace bamboo {
namespace {

namespace fs = std::filesystem;

TEST(TapTheColorInTheGame, OneTapClearsTheFirstBoardAndTheRunEndsOnTheEndScreenWithItsCoins) {
  test::TempDir dir("tapthecolor-run");
  const fs::path data = dir / "data", script = dir / "script.txt", kraj = dir / "kraj.png";
  // The first board is the middle column's two frogs (Zaba5 and Zaba6) of two colours: a tap on
  // either clears it, half a second into the run (9.5 s left: 4 points). The second board pays 3.
  std::ofstream(script) << "0 prefs-set string OdgledaoIntroIGodine aaa\n9 tap OkDugme\n12.5 tap MiniGamesDugme\n"
                           "13.5 tap MiniGamesKarta5\n15 screenshot " << (dir / "uputstvo.png").string() << "\n"
                           "15.5 press 270 480\n15.55 release 270 480\n16 tap Zaba5\n"
                           "28 screenshot " << kraj.string() << "\n28 prefs-get int brojKoina\n28 prefs-get int scoreTapTheColor\n"
                           "29 tap QuitDugme\n35 dump\n";
  int status = 0;
  const std::string out = test::RunBamboo(
      "--headless --seed 7 --data-dir " + data.string() + " --script " + script.string() + " --seconds 36", &status);
  ASSERT_EQ(status, 0) << out;
  EXPECT_TRUE(test::Has(out, "prefs brojKoina = 10000002")) << out;
  EXPECT_TRUE(test::Has(out, "prefs scoreTapTheColor = 4"));
  EXPECT_TRUE(test::Has(out, "KrajMiniIgre8.TapTheColor"));
  EXPECT_TRUE(test::Has(out, "host call: Reklame(\"mini_game_8.TapTheColor\")"));
  // The how-to card over the pond, then the end screen's card and its green play-again button.
  EXPECT_EQ(test::PixelRgb((dir / "uputstvo.png").string(), 270, 560), 0xFFFDF8u);
  EXPECT_EQ(test::PixelRgb(kraj.string(), 60, 560), 0xFFFDF8u);
  EXPECT_EQ(test::PixelRgb(kraj.string(), 270, 700), 0x4CAF7Au);
  // Back in the house, on the mini-games menu.
  EXPECT_TRUE(test::Has(out, "scene: 2 ")) << out;
  EXPECT_TRUE(test::Has(out, "4MiniGamesScreenController"));
}

}  // namespace
}  // namespace bamboo
