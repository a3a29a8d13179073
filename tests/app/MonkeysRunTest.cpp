// The monkeys in the running game: from the house's mini-games menu the child puts the how-to card
// away, throws the first cake at the upper monkey as the launcher points up, throws the next one
// sideways at the border, which ends the game, reads the end screen and goes home.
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

TEST(MonkeysInTheGame, ACakeOnTheMonkeyPaysACoinAndACakeAtTheBorderEndsTheGameOnTheEndScreen) {
  test::TempDir dir("monkeys-run");
  const fs::path data = dir / "data", script = dir / "script.txt";
  const fs::path uputstvo = dir / "uputstvo.png", igra = dir / "igra.png", kraj = dir / "kraj.png";
  // The launcher points up when the card goes away and turns clockwise at 130° a second: a press
  // at once throws the first cake (always a cake) at the standing upper monkey; 0.7 s later it
  // points to the right border, where the second shot lands.
  std::ofstream(script) << "0 prefs-set string OdgledaoIntroIGodine aaa\n9 tap OkDugme\n"
                           "12.5 tap MiniGamesDugme\n13.5 tap MiniGamesKarta4\n15 screenshot " << uputstvo.string() << "\n"
                           "16 tap xDugmeTutEkran\n16.02 press 270 700\n16.05 release 270 700\n16.3 screenshot " << igra.string() << "\n"
                           "16.7 inspect GamePlay\n16.72 press 270 700\n16.75 release 270 700\n17.6 inspect GamePlay\n"
                           "20 screenshot " << kraj.string() << "\n20 prefs-get int brojKoina\n20 prefs-get int ScoreMajmuni\n"
                           "21 tap QuitDugme\n27 dump\n";
  int status = 0;
  const std::string out = test::RunBamboo(
      "--headless --seed 7 --data-dir " + data.string() + " --script " + script.string() + " --seconds 28", &status);
  ASSERT_EQ(status, 0) << out;
  EXPECT_TRUE(test::Has(out, "******** Kraj Igre ******** ")) << out;
  // Two shots, the first on the monkey: score 2 and one coin on the first start's 9,999,999.
  EXPECT_TRUE(test::Has(out, "prefs brojKoina = 10000000")) << out;
  EXPECT_TRUE(test::Has(out, "prefs ScoreMajmuni = 2"));
  EXPECT_TRUE(test::Has(out, "GP Publish Score id:3 Score:2"));
  EXPECT_TRUE(test::Has(out, "analytics: KrajMiniIgre7.Monkeys"));
  // The how-to card, the launcher and a monkey on its branch, then the end screen's card and its
  // green play-again button.
  EXPECT_EQ(test::PixelRgb(uputstvo.string(), 60, 600), 0xFFFDF8u);
  EXPECT_EQ(test::PixelRgb(igra.string(), 270, 480), 0xF6D27Au);
  EXPECT_GT(test::CountRgb(igra.string(), {255, 755, 285, 780}, 0xF1D3AE), 300);
  EXPECT_EQ(test::PixelRgb(kraj.string(), 60, 560), 0xFFFDF8u);
  EXPECT_EQ(test::PixelRgb(kraj.string(), 270, 700), 0x4CAF7Au);
  EXPECT_TRUE(test::Has(out, "scene: 2 ")) << out;
  EXPECT_TRUE(test::Has(out, "4MiniGamesScreenController"));
}

}  // namespace
}  // namespace bamboo
