// The fridge in the running game, driven by a runner script: opened from the kitchen with
// exactly the juice's price in the wallet, a tap on the juice leaves 0 coins and one juice in the
// stored stock, and the next purchase, short of coins, opens the not-enough-coins dialog.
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

TEST(FridgeRun, BuysWithCoinsAndSendsTheShortPlayerToTheDialog) {
  test::TempDir dir("fridge-run");
  const fs::path data = dir / "data", script = dir / "script.txt";
  test::RunHouse(data, script, "", 12);
  const std::string shot = (dir / "fridge.png").string();
  // Through the kitchen's fridge button (the kitchen's first visit gives one milk). Apple juice,
  // slot 2 of the drinks, costs 6 coins; orange juice too.
  const std::string out = test::RunHouse(
      data, script,
      "2 prefs-set int brojKoina 6\n10 tap KuhinjaSobaDugme\n12 tap FriziderDugme\n13 tap Hrana2\n"
      "14 prefs-get int brojKoina\n14 prefs-get string kolicinaNamirnicaDrinks\n14 screenshot " + shot +
          "\n15 tap Hrana1\n16 prefs-get int brojKoina\n16 inspect 10.NotEnoughCoinsDijalog\n",
      17);
  EXPECT_TRUE(test::Has(out, "prefs brojKoina = 0\n")) << out;
  EXPECT_TRUE(test::Has(out, "prefs kolicinaNamirnicaDrinks = AQEAAAAAAAAAAQAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA\n")) << out;
  // The dialog's own inspect line says it is shown.
  const auto dijalog = out.find("10.NotEnoughCoinsDijalog\",\"position\"");
  ASSERT_NE(dijalog, std::string::npos) << out;
  const auto od = out.rfind('\n', dijalog) + 1;
  const std::string linija = out.substr(od, out.find('\n', dijalog) - od);
  EXPECT_NE(linija.find("\"activeInHierarchy\":true"), std::string::npos) << linija;
  // The fridge stands open on its drinks page: the orange page title over the blue fridge.
  EXPECT_GT(test::CountRgb(shot, {120, 90, 420, 145}, 0xFF9F43), 14000);
  EXPECT_GT(test::CountRgb(shot, {0, 0, 540, 80}, 0x5BB5E0), 20000);
}

}  // namespace
}  // namespace bamboo
