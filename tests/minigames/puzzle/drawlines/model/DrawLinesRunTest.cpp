// A run's rules: the kinds of boards as the run goes on, what lines and boards pay, the missions
// of boards in a row, and the clock.
#include "minigames/puzzle/drawlines/model/DrawLinesRun.h"

#include <gtest/gtest.h>

#include <set>

#include "engine/kernel/Random.h"

namespace bamboo {
namespace {

// Exact set equality checks two things at once: no kind outside the set turns up, and every kind
// in it turns up at least once in 200 draws. Board numbers count from zero, so {0} is the first
// board and draws only kind 0.
TEST(DrawLinesRun, LaterBoardsOfARunAreOfHigherKinds) {
  struct Slucaj {
    std::vector<int> partije;
    std::set<int> vrste;
  } slucajevi[] = {
      {{0}, {0}},           {{1, 2, 3, 4}, {0, 1}},    {{5, 9}, {0, 1, 2, 3}}, {{10, 14}, {2, 3}},
      {{15, 19}, {3, 4}},   {{20, 21, 100}, {4, 5, 6}},
  };
  // One fixed-seed generator serves every case in turn, so adding or reordering cases shifts the
  // draws of those after it.
  Random r(11);
  for (const auto& s : slucajevi)
    for (int p : s.partije) {
      SCOPED_TRACE(p);
      std::set<int> vidjeno;
      for (int i = 0; i < 200; ++i) vidjeno.insert(DrawLinesRun::VrstaTable(p, r));
      EXPECT_EQ(vidjeno, s.vrste);
    }
}

TEST(DrawLinesRun, LinesScoreAndBoardsPayByTheirKind) {
  // Each kind pays 30 points more than the one below, 10 + 30 x kind: kind 6 gives 190 a line and
  // 7 coins a board.
  const int poeni[] = {10, 40, 70, 100, 130, 160, 190};
  for (int vrsta = 0; vrsta < 7; ++vrsta) {
    EXPECT_EQ(DrawLinesRun::PoeniZaLiniju(vrsta), poeni[vrsta]);
    EXPECT_EQ(DrawLinesRun::NovciciZaTablu(vrsta), vrsta + 1);
  }
}

// The lists are cumulative: a longer row keeps the missions already reached, so 9 boards still
// report 45 and 10 add 60 to it.
TEST(DrawLinesRun, EachMissionOfBoardsInARowIsReportedFromItsCountOn) {
  EXPECT_TRUE(DrawLinesRun::MisijeNiza(4).empty());
  EXPECT_EQ(DrawLinesRun::MisijeNiza(5), std::vector<int>{45});
  EXPECT_EQ(DrawLinesRun::MisijeNiza(9), std::vector<int>{45});
  EXPECT_EQ(DrawLinesRun::MisijeNiza(10), (std::vector<int>{45, 60}));
  EXPECT_EQ(DrawLinesRun::MisijeNiza(31), (std::vector<int>{45, 60, 65, 71, 77}));
  EXPECT_EQ(DrawLinesRun::MisijeNiza(40), (std::vector<int>{45, 60, 65, 71, 77, 82}));
}

constexpr float kDt = 1.0f / 60;

TEST(DrawLinesCountdown, TheFirstBoardWaitsForATouchAndThenRunsOutOnce) {
  DrawLinesRun run;
  DrawLinesCountdown sat;
  float traka = 0;
  sat.Prikazan(run, traka);
  EXPECT_EQ(run.sekundeDoKraja, 15);
  // 11.55 for 15 seconds makes 0.77 of bar per second, the ratio that korakLoadera holds in the
  // loop below.
  EXPECT_FLOAT_EQ(traka, 11.55f);
  // A whole minute of frames, four times the clock's 15 seconds, passes without a touch.
  for (int i = 0; i < 60 * 60; ++i) EXPECT_FALSE(sat.Korak(run, kDt, false, traka));
  EXPECT_EQ(run.sekundeDoKraja, 15);  // no touch, no time-out

  EXPECT_FALSE(sat.Korak(run, kDt, true, traka));
  EXPECT_TRUE(run.tajmerUpaljen);
  // The touching step above is not counted: frejmovi ends as the number of steps after it, about
  // 900 for 15 seconds. The 20-second cap ends the loop if the clock never runs out, and isteklo
  // then stays 0.
  int isteklo = 0, frejmovi = 1;
  for (; frejmovi < 60 * 20; ++frejmovi) {
    isteklo += sat.Korak(run, kDt, false, traka);
    EXPECT_GE(traka, 0);
    EXPECT_NEAR(traka, run.korakLoadera * run.sekundeDoKraja, 0.05f);
    if (isteklo) break;
  }
  EXPECT_EQ(isteklo, 1);
  EXPECT_NEAR(frejmovi / 60.0, 15, 0.05);
  EXPECT_EQ(run.sekundeDoKraja, 0);
  EXPECT_EQ(traka, 0);
  // Further steps must not report the end again, or one run would be lost twice.
  for (int i = 0; i < 60; ++i) EXPECT_FALSE(sat.Korak(run, kDt, false, traka));
  EXPECT_TRUE(sat.poginuoJeFinal());
}

TEST(DrawLinesCountdown, ALaterBoardAddsTwoSecondsAndKeepsTheBarsLengthPerSecond) {
  DrawLinesRun run;
  DrawLinesCountdown prva;
  float traka = 0;
  prva.Prikazan(run, traka);
  prva.Korak(run, kDt, true, traka);
  while (run.sekundeDoKraja > 3) prva.Korak(run, kDt, false, traka);
  // The loop stops on the first frame at 3 seconds or less, so the next board starts from just
  // about 5 and a bar near 0.77 x 5 = 3.85. Time and bar scale pass between the two clocks through
  // run alone.
  const float poSekundi = run.korakLoadera;
  const float ostalo = run.sekundeDoKraja;

  DrawLinesCountdown druga;  // the next board's clock, after the scene reload
  druga.Prikazan(run, traka);
  EXPECT_FLOAT_EQ(run.sekundeDoKraja, ostalo + 2);
  EXPECT_NEAR(traka, poSekundi * (ostalo + 2), 1e-4);
  // It runs at once: only the first board of a run waits.
  druga.Korak(run, kDt, false, traka);
  EXPECT_LT(run.sekundeDoKraja, ostalo + 2);
  EXPECT_NEAR(run.korakLoadera, poSekundi, 0.01);
}

// The halves used here are exact in binary, so they are true ties: 2.5 goes down to 2 and 3.5 up
// to 4. With half a second left the clock already shows 0.
TEST(DrawLinesCountdown, TheClockShowsWholeSecondsRoundedHalvesToEven) {
  struct Slucaj {
    float s;
    int prikaz;
  } slucajevi[] = {{14.6f, 15}, {14.4f, 14}, {2.5f, 2}, {3.5f, 4}, {0.5f, 0}, {0, 0}};
  for (const auto& s : slucajevi) EXPECT_EQ(DrawLinesCountdown::Prikaz(s.s), s.prikaz) << s.s;
}

TEST(DrawLinesRun, AResetStartsANewRunAndOnlyTheEndScreensStopTheClock) {
  DrawLinesRun run;
  run.sekundeDoKraja = 4;
  run.tajmerUpaljen = true;
  run.partijaPoRedu = 7;
  run.brojOsvojenihPoena = 300;
  run.brojOsvojenihNovcica = 9;
  run.Resetuj(false);
  // Two seconds short of the 15 a first board shows, which is what showing a board adds.
  EXPECT_EQ(run.sekundeDoKraja, 13);
  EXPECT_EQ(run.partijaPoRedu, 0);
  EXPECT_EQ(run.brojOsvojenihPoena, 0);
  EXPECT_EQ(run.brojOsvojenihNovcica, 0);
  EXPECT_TRUE(run.tajmerUpaljen);
  run.Resetuj(true);
  EXPECT_FALSE(run.tajmerUpaljen);
}

}  // namespace
}  // namespace bamboo
