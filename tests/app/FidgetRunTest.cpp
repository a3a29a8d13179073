// The fidget spinner in the running game: from the house's mini-games menu the child flicks the
// spinner, swipes across its plate ten times in all (the tenth fling pays 3 coins) and goes home.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "support/InspectLine.h"
#include "support/Png.h"
#include "support/RunBamboo.h"
#include "support/RunHouse.h"
#include "support/TempDir.h"

namespace bamboo {
namespace {

namespace fs = std::filesystem;

TEST(FidgetInTheGame, AFlickSpinsItTheTenthFlingPaysThreeCoinsAndTheHouseButtonLeadsHome) {
  test::TempDir dir("fidget-run");
  const fs::path data = dir / "data", script = dir / "script.txt", slika = dir / "fidget.png";
  std::ostringstream s;
  s << "0 prefs-set string OdgledaoIntroIGodine aaa\n9 tap OkDugme\n12.5 tap MiniGamesDugme\n13 press 270 800\n13.1 move 270 500\n13.2 move 270 200\n13.3 release 270 200\n14.3 tap MiniGamesKarta7\n";
  // On the 540 x 960 screen the spinner turns around (270, 426), 186 pixels round, on a plate of
  // 258. A flick: the finger on its top weight drawn a quarter round to the left and let go.
  s << "16 press 270 294\n16.02 move 212 309\n16.04 move 176 343\n16.06 move 150 400\n16.08 release 140 426\n"
       "16.3 screenshot " << slika.string() << "\n16.3 inspect Spinner\n";
  // Nine swipes across the plate below the spinner.
  double t = 17;
  for (int i = 0; i < 9; ++i, t += 0.5)
    s << t << " press 90 600\n" << t + 0.05 << " move 270 660\n" << t + 0.1 << " release 450 600\n";
  s << "22 prefs-get int brojKoina\n22.5 tap CloseDuggme\n28 dump\n";
  std::ofstream(script) << s.str();
  int status = 0;
  const std::string out = test::RunBamboo(
      "--headless --seed 2 --data-dir " + data.string() + " --script " + script.string() + " --seconds 29", &status);
  ASSERT_EQ(status, 0) << out;
  // The flick turned it the way the finger went (counter-clockwise: a positive speed).
  const nlohmann::json spinner = test::ComponentOf(test::InspectLine(out, "Spinner"), "AutoMoveAndRotate");
  ASSERT_TRUE(spinner.contains("fields")) << out;
  EXPECT_GT(spinner["fields"]["rotateDegreesPerSecond"]["value"][2].get<double>(), 500);
  EXPECT_EQ(spinner["fields"]["brojSpinova"], 1);
  // Ten flings: 3 coins through the wallet on the first start's balance.
  EXPECT_TRUE(test::Has(out, "prefs brojKoina = 10000002")) << out;
  // The speed card under the spinner.
  EXPECT_EQ(test::PixelRgb(slika.string(), 270, 838), 0xFFFDF8u);
  // Back in the house, on the mini-games menu.
  EXPECT_TRUE(test::Has(out, "scene: 2 ")) << out;
  EXPECT_TRUE(test::Has(out, "4MiniGamesScreenController"));
}

}  // namespace
}  // namespace bamboo
