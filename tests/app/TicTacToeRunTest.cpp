// Tic-tac-toe in the running game: from the house's mini-games menu the child plays the bot until
// the game ends and goes on, then two children play a game, and the house button leads home.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "support/Png.h"
#include "support/RunBamboo.h"
#include "support/RunHouse.h"
#include "support/TempDir.h"

namespace bamboo {
namespace {

namespace fs = std::filesystem;

int Prefs(const std::string& out, const std::string& key, int n) {
  const std::vector<std::string> v = test::PrefsValues(out, key);
  return n < static_cast<int>(v.size()) ? std::stoi(v[n]) : -1;
}

TEST(TicTacToeInTheGame, AGameAgainstTheBotCountsAndPaysItsResultAndTwoPlayersTakeTurns) {
  test::TempDir dir("tictactoe-run");
  const fs::path data = dir / "data", script = dir / "script.txt";
  const fs::path poruka = dir / "poruka.png", dvoje = dir / "dvoje.png";
  std::ostringstream s;
  s << "0 prefs-set string OdgledaoIntroIGodine aaa\n9 tap OkDugme\n12.5 tap MiniGamesDugme\n13.5 tap MiniGamesKarta2\n";
  // Every cell in turn, twice over: taps on marked cells and while the bot thinks change nothing,
  // so the game ends on a line or a full board whatever the bot does.
  double t = 15;
  for (int runda = 0; runda < 2; ++runda)
    for (int p = 0; p < 9; ++p, t += 0.7) s << t << " tap Polje" << p << "\n";
  s << "28 screenshot " << poruka.string() << "\n28.1 inspect Singleplayer\n";
  for (const char* k : {"brojKoina", "brojPobedaX", "brojPobedaO", "brojNereseno", "brojPobedaXEasy", "brojPobedaOEasy", "brojNeresenoEasy"})
    s << "28.2 prefs-get int " << k << "\n";
  s << "29 tap OKDugme\n30 tap 2PL\n";
  t = 31;
  for (const char* p : {"Polje0", "Polje3", "Polje1", "Polje4", "Polje2"}) s << (t += 0.3) << " tap " << p << "\n";
  s << "33.5 screenshot " << dvoje.string() << "\n";
  for (const char* k : {"brojKoina", "brojPobedaXMulti", "brojPobedaOMulti", "brojNeresenoMulti"}) s << "33.6 prefs-get int " << k << "\n";
  s << "34 tap OKDugme\n35 tap ExitDugme\n41 dump\n";
  std::ofstream(script) << s.str();
  int status = 0;
  const std::string out = test::RunBamboo(
      "--headless --seed 5 --data-dir " + data.string() + " --script " + script.string() + " --seconds 42", &status);
  ASSERT_EQ(status, 0) << out;

  // One game ended at Easy, counted once overall and once at Easy, paying 2 coins for a win only.
  const int x = Prefs(out, "brojPobedaX", 0), o = Prefs(out, "brojPobedaO", 0), n = Prefs(out, "brojNereseno", 0);
  EXPECT_EQ(x + o + n, 1) << out;
  EXPECT_EQ(Prefs(out, "brojPobedaXEasy", 0), x);
  EXPECT_EQ(Prefs(out, "brojPobedaOEasy", 0), o);
  EXPECT_EQ(Prefs(out, "brojNeresenoEasy", 0), n);
  EXPECT_EQ(Prefs(out, "brojKoina", 0), 9999999 + 2 * x);
  EXPECT_TRUE(test::Has(out, "host call: Reklame(\"mini_game_5.TicTacToe\")"));
  // The result card with its green button.
  EXPECT_EQ(test::PixelRgb(poruka.string(), 60, 760), 0xFFFDF8u);
  EXPECT_EQ(test::PixelRgb(poruka.string(), 330, 910), 0x4CAF7Au);

  // The first of the two children took row 0: one win, no coins.
  EXPECT_EQ(Prefs(out, "brojPobedaXMulti", 0) + Prefs(out, "brojPobedaOMulti", 0), 1) << out;
  EXPECT_EQ(Prefs(out, "brojNeresenoMulti", 0), 0);
  EXPECT_EQ(Prefs(out, "brojKoina", 1), Prefs(out, "brojKoina", 0));
  EXPECT_TRUE(test::Has(out, "KrajPartijeIksOksMultiPlayer"));
  // Back in the house, on the mini-games menu.
  EXPECT_TRUE(test::Has(out, "scene: 2 ")) << out;
  EXPECT_TRUE(test::Has(out, "4MiniGamesScreenController"));
}

}  // namespace
}  // namespace bamboo
