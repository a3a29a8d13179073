// The rules of tap the color: the boards by difficulty, dealing that always shows both colours,
// the points of a tap, the clock's cap and what the clears do to the difficulty and the clock.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/kernel/Random.h"
#include "minigames/puzzle/tapthecolor/TapTheColorIgra.h"

namespace bamboo {
namespace {

// Holds the generator by reference, so r must outlive the returned function. Every function made
// from the same r goes on with one stream of draws.
TapTheColorIgra::Kocka Seme(Random& r) {
  return [&r](int n) { return r.Range(0, n); };
}

TEST(TapTheColorIgra, TheBoardsOfEachDifficultyAndTheirCoins) {
  Random r(4);
  struct Slucaj {
    // Both ends of a range are allowed: {5, 3, 3, 2, 4, 4} is difficulty 5 with three columns, two
    // to four rows and four coins. The row for 11 repeats the one for 8, as the board stops
    // growing there.
    int tezina, sirinaOd, sirinaDo, visinaOd, visinaDo, novcici;
  } slucajevi[] = {
      {1, 1, 1, 2, 2, 0}, {2, 2, 2, 1, 2, 3}, {3, 2, 3, 2, 4, 3}, {4, 3, 3, 2, 4, 3},
      {5, 3, 3, 2, 4, 4}, {6, 3, 3, 3, 4, 4}, {7, 3, 3, 4, 4, 4}, {8, 3, 3, 4, 4, 5}, {11, 3, 3, 4, 4, 5},
  };
  for (const Slucaj& c : slucajevi) {
    SCOPED_TRACE(c.tezina);
    TapTheColorIgra igra;
    igra.tezina = c.tezina;
    // The range checks alone would pass if one row count came up every time, so both ends must
    // also be seen within the 200 draws. Where the ends are equal, one draw sets both flags.
    bool videnoOd = false, videnoDo = false;
    for (int i = 0; i < 200; ++i) {
      const TapTheColorIgra::Tabla t = igra.IzaberiTablu(Seme(r));
      EXPECT_GE(t.sirina, c.sirinaOd);
      EXPECT_LE(t.sirina, c.sirinaDo);
      EXPECT_GE(t.visina, c.visinaOd);
      EXPECT_LE(t.visina, c.visinaDo);
      EXPECT_EQ(t.novcici, c.novcici);
      EXPECT_EQ(t.noveBoje, c.tezina >= 8);
      videnoOd |= t.visina == c.visinaOd;
      videnoDo |= t.visina == c.visinaDo;
    }
    EXPECT_TRUE(videnoOd && videnoDo) << "every row count of the table is drawn";
  }
}

TEST(TapTheColorIgra, DealingAlwaysShowsBothColours) {
  Random r(9);
  for (int n = 2; n <= 12; ++n) {
    for (int i = 0; i < 300; ++i) {
      const std::vector<bool> s = TapTheColorIgra::Podeli(n, Seme(r));
      ASSERT_EQ(static_cast<int>(s.size()), n);
      const long prvih = std::count(s.begin(), s.end(), true);
      // With two cells the strict bounds leave just one split, one of each colour.
      EXPECT_GT(prvih, 0) << n;
      EXPECT_LT(prvih, n) << n;
    }
  }
}

TEST(TapTheColorIgra, ATapScoresOnePointAndOneForEveryFullThreeSecondsLeft) {
  // 9.5 s holds three full threes, so 3 + 1 = 4 points. Exactly 3.0 already counts as a full three
  // and gives 2, while 2.9 gives 1.
  struct Slucaj {
    float timer;
    int poeni;
  } slucajevi[] = {{9.5f, 4}, {2.9f, 1}, {3.0f, 2}, {10.0f, 4}, {0.1f, 1}};
  for (const Slucaj& c : slucajevi) {
    TapTheColorIgra igra;
    igra.timer = c.timer;
    EXPECT_EQ(igra.Tap(), c.poeni) << c.timer;
  }
  TapTheColorIgra igra;
  igra.timer = 6.5f;
  igra.Tap();
  // Tap returns the running score, not the points of that tap. It takes no time off the clock, so
  // 6.5 s is worth 2 + 1 both times.
  EXPECT_EQ(igra.Tap(), 6);  // 3 + 3: the points add up
}

TEST(TapTheColorIgra, TheClockNeverPassesTenAndRunsOutBelowZero) {
  TapTheColorIgra igra;
  igra.timer = 9.7f;
  igra.PovecajVreme(1);
  EXPECT_FLOAT_EQ(igra.timer, 10);
  igra.timer = 4;
  igra.PovecajVreme(1);
  EXPECT_FLOAT_EQ(igra.timer, 5);
  igra.timer = 0.01f;
  // A clock at exactly zero still runs; only the next tick, which takes it below zero, reports the
  // end.
  EXPECT_FALSE(igra.Otkucaj(0.01f));
  EXPECT_TRUE(igra.Otkucaj(0.001f));
}

TEST(TapTheColorIgra, TheSeventhClearReachesDifficultyEightAndEachReturnSpeedsTheClockUp) {
  Random r(2);
  TapTheColorIgra igra;
  for (int i = 0; i < 7; ++i) igra.Ociscena(Seme(r));
  EXPECT_EQ(igra.tezina, 8);
  EXPECT_EQ(igra.brojRunde, 7);
  EXPECT_FLOAT_EQ(igra.faktorUbrzanja, 1.1f);
  const TapTheColorIgra::Tabla t = igra.IzaberiTablu(Seme(r));
  EXPECT_EQ(t.sirina * t.visina, 12);
  EXPECT_EQ(t.novcici, 5);
  EXPECT_TRUE(t.noveBoje);
  igra.Ociscena(Seme(r));
  EXPECT_GE(igra.tezina, 2);
  EXPECT_LE(igra.tezina, 6);
  // The factor grows by 0.1 on reaching difficulty 8, not on leaving it, so the fall back to 2 to
  // 6 keeps 1.1.
  EXPECT_FLOAT_EQ(igra.faktorUbrzanja, 1.1f);
  while (igra.tezina != 8) igra.Ociscena(Seme(r));
  EXPECT_FLOAT_EQ(igra.faktorUbrzanja, 1.2f);
  // The clock counts down faster by that factor.
  igra.timer = 5;
  igra.Otkucaj(1);
  // One second at factor 1.2 takes 1.2 off: 5 - 1.2 = 3.8.
  EXPECT_FLOAT_EQ(igra.timer, 3.8f);
}

}  // namespace
}  // namespace bamboo
