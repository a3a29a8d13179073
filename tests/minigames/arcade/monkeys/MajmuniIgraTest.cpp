// The rules of the monkeys game: the launcher's ramp, which shot comes next, what each landing
// pays, the missions of the hits and the end that runs once.
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>

#include "engine/kernel/Random.h"
#include "minigames/arcade/monkeys/MajmuniIgra.h"

namespace bamboo {
namespace {

using Metak = MajmuniIgra::Metak;

// Dice that give the listed numbers in order, then 50 (no bomb, no shrink shot).
MajmuniIgra::Kocka Redom(std::deque<int>& brojevi) {
  // The numbers are taken from the caller's own deque by reference, so that deque must outlive the
  // dice, and what one call takes is gone for the next. The range asked for is ignored, so a
  // listed number comes out as it stands.
  return [&brojevi](int) {
    if (brojevi.empty()) return 50;
    const int n = brojevi.front();
    brojevi.pop_front();
    return n;
  };
}

// The expected values are running products: the launcher turns 1.12 times faster at each fifth
// shot, 130 to 145.6 to 163.072, and the monkeys go from 1 to 1.8 at the tenth. They still have
// 1.8 at the 20th, then gain a tenth at the 25th (1.98) and at the 30th (2.178).
TEST(MajmuniIgra, TheLauncherSpeedsUpEveryFifthShotAndTheMonkeysRunFromTheTenth) {
  MajmuniIgra igra;
  std::deque<int> nista;
  auto kocka = Redom(nista);
  struct Posle {
    int metak;
    float okretanje, majmuni;
    bool trce;
  } tabela[] = {{4, 130, 1, false},         {5, 145.6f, 1, false},    {9, 145.6f, 1, false},
                {10, 163.072f, 1.8f, true}, {20, 204.5575f, 1.8f, true}, {25, 229.1045f, 1.98f, true},
                {30, 256.597f, 2.178f, true}};
  int n = 0;
  for (const Posle& p : tabela) {
    // The shot count carries over from row to row, so one game plays through the whole table and
    // the rows must stay in rising order.
    while (n < p.metak) {
      igra.Pucaj(kocka);
      igra.Sledeci(kocka);
      ++n;
    }
    SCOPED_TRACE(p.metak);
    EXPECT_NEAR(igra.brzinaOkretanja, p.okretanje, 0.01);
    EXPECT_NEAR(igra.brzinaMajmuna, p.majmuni, 0.001);
    EXPECT_EQ(igra.KretanjeMajmuna, p.trce);
  }
  EXPECT_EQ(igra.scoreBroj, 30);
  EXPECT_NEAR(igra.visinaMuzike, 1.03, 1e-5);
}

// In these rows a first number under 10 gives a bomb, and once twelve shots have landed a second
// number under 15 gives a shrink shot.
TEST(MajmuniIgra, TheNextShotIsABombByTheLastDrawAndAShrinkShotOnlyAfterTheTwelfth) {
  struct Slucaj {
    const char* sta;
    int metakaPre;  // shots fired and landed before the one that draws
    std::deque<int> brojevi;
    Metak sledeci;
  } slucajevi[] = {
      {"a draw of 9 loads a bomb", 0, {9}, Metak::Bomba},
      {"a draw of 10 does not", 0, {10}, Metak::Kolac},
      {"no shrink shot at the 12th", 11, {50, 0, 0}, Metak::Kolac},
      {"a shrink shot from the 13th landing on", 12, {50, 14, 50}, Metak::Smanjivanje},
      {"a draw of 15 is no shrink shot", 12, {50, 15, 50}, Metak::Kolac},
      {"the bomb wins over a shrink shot", 12, {3, 0, 50}, Metak::Bomba},
  };
  for (Slucaj& c : slucajevi) {
    SCOPED_TRACE(c.sta);
    MajmuniIgra igra;
    std::deque<int> nista;
    // The empty deque answers 50 to each draw, so these shots bring the count up without loading
    // anything but a cake.
    for (int i = 0; i < c.metakaPre; ++i) {
      igra.Pucaj(Redom(nista));
      igra.Sledeci(Redom(nista));
    }
    EXPECT_EQ(igra.Napunjen(), Metak::Kolac);
    auto kocka = Redom(c.brojevi);
    // The listed draws cannot change the shot being fired, which was loaded before. They show only
    // in what is loaded after Sledeci, which also lifts the block that Pucaj set.
    EXPECT_TRUE(igra.Pucaj(kocka).metak == Metak::Kolac);
    EXPECT_TRUE(igra.blokirajPucanje);
    igra.Sledeci(kocka);
    EXPECT_FALSE(igra.blokirajPucanje);
    EXPECT_EQ(igra.Napunjen(), c.sledeci);
  }
}

// The seed makes the run repeatable. About 15600 shots count for the bombs and some 9700 for the
// shrink shots, so the tolerances are several standard deviations wide.
TEST(MajmuniIgra, SeededGamesLoadBombsAndShrinkShotsAtTheirOdds) {
  Random r(11);
  auto kocka = [&r](int n) { return r.Range(0, n); };
  int prvi = 0, bombe = 0, obicni = 0, smanjivanja = 0, ranaSmanjivanja = 0, posle13 = 0;
  for (int igara = 0; igara < 400; ++igara) {
    MajmuniIgra igra;
    for (int metak = 1; metak <= 40; ++metak) {
      const Metak m = igra.Pucaj(kocka).metak;
      if (metak == 1 && m != Metak::Kolac) ++prvi;
      if (metak > 1) bombe += m == Metak::Bomba;
      if (metak < 14 && m == Metak::Smanjivanje) ++ranaSmanjivanja;
      // The 13th landing is the first that can load a shrink shot, which is then fired as shot 14.
      // Bombs are left out because they win over it, so 0.15 is the share among the other shots.
      if (metak >= 14 && m != Metak::Bomba) {
        ++posle13;
        smanjivanja += m == Metak::Smanjivanje;
      }
      // Despite the name this counts every shot after the first, bombs included, as the base of
      // the bomb share.
      obicni += metak > 1;
      igra.Sledeci(kocka);
    }
  }
  EXPECT_EQ(prvi, 0);
  EXPECT_EQ(ranaSmanjivanja, 0);
  EXPECT_NEAR(double(bombe) / obicni, 0.10, 0.015);
  EXPECT_NEAR(double(smanjivanja) / posle13, 0.15, 0.02);
}

TEST(MajmuniIgra, EachLandingPaysByWhatItMetAndBombsOnMonkeysOrStrayCakesEndTheGame) {
  MajmuniIgra igra;
  auto i = igra.Pogodak(MajmuniIgra::kGore, Metak::Kolac);
  EXPECT_EQ(i.novcici, 1);
  EXPECT_FALSE(i.kraj);
  i = igra.Pogodak(MajmuniIgra::kGore, Metak::Smanjivanje);
  EXPECT_EQ(i.novcici, 1);
  EXPECT_TRUE(i.smanjio);
  EXPECT_TRUE(igra.smanjen[MajmuniIgra::kGore]);
  EXPECT_FALSE(igra.smanjen[MajmuniIgra::kDole]);
  // A second shrink shot pays again, the monkey stays small.
  i = igra.Pogodak(MajmuniIgra::kGore, Metak::Smanjivanje);
  EXPECT_EQ(i.novcici, 1);
  EXPECT_FALSE(i.smanjio);
  // A cake on the small monkey pays 2 and it grows back.
  i = igra.Pogodak(MajmuniIgra::kGore, Metak::Kolac);
  EXPECT_EQ(i.novcici, 2);
  EXPECT_TRUE(i.porastao);
  EXPECT_FALSE(igra.smanjen[MajmuniIgra::kGore]);
  i = igra.Granica(Metak::Bomba);
  EXPECT_EQ(i.novcici, 2);
  EXPECT_FALSE(i.kraj);
  // The five landings add up: 1 + 1 + 1 + 2 + 2 = 7.
  EXPECT_EQ(igra.coinsBroj, 7);

  // A bomb at the border pays, but either of the other shots there ends the game with no coins.
  for (Metak m : {Metak::Kolac, Metak::Smanjivanje}) {
    MajmuniIgra g;
    EXPECT_TRUE(g.Granica(m).kraj);
    EXPECT_EQ(g.coinsBroj, 0);
  }
  MajmuniIgra g;
  i = g.Pogodak(MajmuniIgra::kDole, Metak::Bomba);
  EXPECT_TRUE(i.kraj);
  EXPECT_EQ(i.novcici, 0);
  // The bomb's hit still counts for the hit missions.
  EXPECT_EQ(i.misije, (MajmuniIgra::Misije{{17, 1}, {50, 1}, {61, 1}}));
}

TEST(MajmuniIgra, TheThirtiethHitReportsItsMissionOnce) {
  MajmuniIgra igra;
  int puta7 = 0;
  // Going on to 45 lets a mission reported again after the 30th hit show up in the count.
  for (int h = 1; h <= 45; ++h) {
    const auto m = igra.Pogodak(MajmuniIgra::kDole, Metak::Kolac).misije;
    const bool ima7 = std::count(m.begin(), m.end(), std::pair{7, 1}) == 1;
    puta7 += ima7;
    if (ima7) {
      EXPECT_EQ(h, 30);
    }
  }
  EXPECT_EQ(puta7, 1);
}

// A cake on a monkey (1) and a bomb at the border (2) make the 3 coins that both missions report.
TEST(MajmuniIgra, TheEndRunsOnceReportsTheCoinsAndWindsTheLauncherDown) {
  MajmuniIgra igra;
  igra.Pogodak(MajmuniIgra::kGore, Metak::Kolac);
  igra.Granica(Metak::Bomba);
  igra.visinaMuzike = 1.02f;
  igra.Uspori(0.1f);
  EXPECT_FLOAT_EQ(igra.brzinaOkretanja, 130);  // still playing: no slowing
  MajmuniIgra::Misije m;
  EXPECT_TRUE(igra.Zavrsi(m));
  EXPECT_EQ(m, (MajmuniIgra::Misije{{12, 3}, {55, 3}}));
  EXPECT_FLOAT_EQ(igra.visinaMuzike, 1);
  // Emptied first, so anything the second call added would show.
  m.clear();
  EXPECT_FALSE(igra.Zavrsi(m));
  EXPECT_TRUE(m.empty());
  igra.Uspori(0.1f);
  // After the end, 0.1 halves the speed from 130 to 65. The longer step that follows must stop at
  // exactly 0 and not turn the launcher backwards.
  EXPECT_NEAR(igra.brzinaOkretanja, 65, 1e-3);
  igra.Uspori(0.5f);
  EXPECT_FLOAT_EQ(igra.brzinaOkretanja, 0);
}

}  // namespace
}  // namespace bamboo
