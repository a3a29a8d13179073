// The tic-tac-toe bot: which step it takes first, how often each step gives up by difficulty, the
// corner or edge rule, that the expert never misses a win or a block, that the bot only ever
// writes into an empty cell, and that the easy bot is beaten often.
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <string>
#include <vector>

#include "engine/kernel/Random.h"
#include "minigames/puzzle/tictactoe/IksOksTabla.h"

namespace bamboo {
namespace {

constexpr int P = IksOksTabla::kIgrac, B = IksOksTabla::kBot, _ = IksOksTabla::kPrazno;

IksOksTabla Tabla(std::array<int, 9> s) {
  IksOksTabla t;
  t.Stanje = s;
  return t;
}

// Answers the draws it was given, in order; a draw more than given fails the test.
IksOksTabla::Kocka Niz(std::deque<int> vrednosti) {
  return [v = std::move(vrednosti)](int n) mutable {
    EXPECT_FALSE(v.empty()) << "one draw more than scripted";
    if (v.empty()) return 0;
    const int x = v.front();
    v.pop_front();
    EXPECT_LT(x, n);
    return x;
  };
}

TEST(IksOksBot, AttacksBeforeItDefendsAndScansTheLinesInItsOrder) {
  // It can win on row 0 and must block row 2: it wins.
  EXPECT_EQ(Tabla({B, B, _, _, _, _, P, P, _}).BotIgra(IksOksTabla::kExpert, Niz({99})), 2);
  // Column 0 (open at 6) comes before row 1 (open at 5) in the scan.
  EXPECT_EQ(Tabla({B, P, P, B, B, _, _, P, _}).BotIgra(IksOksTabla::kExpert, Niz({99})), 6);
  // Nothing to win: it blocks the player's row 1.
  EXPECT_EQ(Tabla({B, _, _, P, P, _, _, _, _}).BotIgra(IksOksTabla::kExpert, Niz({99, 99})), 5);
}

TEST(IksOksBot, EachStepGivesUpBelowItsThresholdAtEachDifficulty) {
  // A win open on 2, a block open on 8, the centre free; the empty cells are 2, 3, 4, 5, 8.
  const std::array<int, 9> s{B, B, _, _, _, _, P, P, _};
  struct Slucaj {
    const char* ime;
    int tezina;
    std::deque<int> draws;
    int polje;
  } slucajevi[] = {
      {"easy attacks at 40", IksOksTabla::kEasy, {40}, 2},
      {"easy skips the attack at 39 and blocks", IksOksTabla::kEasy, {39, 40}, 8},
      {"easy has no centre step: the third draw picks a free cell", IksOksTabla::kEasy, {39, 39, 2}, 4},
      {"medium attacks at 20", IksOksTabla::kMedium, {20}, 2},
      {"medium blocks at 20", IksOksTabla::kMedium, {19, 20}, 8},
      {"medium takes the centre at 30", IksOksTabla::kMedium, {19, 19, 30}, 4},
      {"medium gives the centre up at 29", IksOksTabla::kMedium, {19, 19, 29, 4}, 8},
      {"hard gives every step up below 10", IksOksTabla::kHard, {9, 9, 9, 9, 1}, 3},
      {"hard attacks at 10", IksOksTabla::kHard, {10}, 2},
      {"expert never gives up its attack", IksOksTabla::kExpert, {0}, 2},
  };
  for (const Slucaj& c : slucajevi) {
    SCOPED_TRACE(c.ime);
    IksOksTabla t = Tabla(s);
    EXPECT_EQ(t.BotIgra(c.tezina, Niz(c.draws)), c.polje);
    EXPECT_EQ(t.Stanje[c.polje], B);
  }
}

TEST(IksOksBot, AgainstTwoOppositeCornersTheExpertTakesAnEdgeFromThirtyOneOn) {
  // The player on 0 and 8, the bot in the centre: nothing to win or block, the centre taken.
  EXPECT_EQ(Tabla({P, _, _, _, B, _, _, _, P}).BotIgra(IksOksTabla::kExpert, Niz({50, 50, 50, 31})), 1);
  EXPECT_EQ(Tabla({P, _, _, _, B, _, _, _, P}).BotIgra(IksOksTabla::kExpert, Niz({50, 50, 50, 30})), 2);
  EXPECT_EQ(Tabla({_, _, P, _, B, _, P, _, _}).BotIgra(IksOksTabla::kExpert, Niz({50, 50, 50, 99})), 1);
  // Otherwise the corners 8, 2, 6, 0, passing 8 over while the player holds 5.
  EXPECT_EQ(Tabla({_, _, _, P, B, _, _, _, _}).BotIgra(IksOksTabla::kExpert, Niz({50, 50, 50, 50})), 8);
  EXPECT_EQ(Tabla({_, _, _, _, B, P, _, _, _}).BotIgra(IksOksTabla::kExpert, Niz({50, 50, 50, 50})), 2);
}

// The cells that win for `ko` on the board.
std::vector<int> Pobede(const IksOksTabla& t, int ko) {
  std::vector<int> v;
  for (int p = 0; p < 9; ++p) {
    if (!t.Prazno(p)) continue;
    IksOksTabla probna = t;
    probna.Stanje[p] = ko;
    if (probna.PunaLinija(ko) >= 0) v.push_back(p);
  }
  return v;
}

// Seeded games of a player who takes a win when one is open and otherwise a random free cell.
struct Partije {
  int pobede = 0, porazi = 0;
};
Partije Odigraj(int tezina, uint64_t seme, int broj, bool proveriExperta) {
  Random r(seme);
  IksOksTabla::Kocka kocka = [&r](int n) { return r.Range(0, n); };
  Partije ishod;
  for (int g = 0; g < broj; ++g) {
    IksOksTabla t;
    bool igrac = g % 2 == 0;
    for (int potez = 0; potez < 9; ++potez, igrac = !igrac) {
      if (igrac) {
        const std::vector<int> otvorene = Pobede(t, P);
        int p = otvorene.empty() ? -1 : otvorene.front();
        while (p < 0) {
          const int k = r.Range(0, 9);
          if (t.Prazno(k)) p = k;
        }
        t.Stanje[p] = P;
        if (t.PunaLinija(P) >= 0) {
          ++ishod.pobede;
          break;
        }
        continue;
      }
      const IksOksTabla pre = t;
      const std::vector<int> pobede = Pobede(pre, B), blokovi = Pobede(pre, P);
      const int p = t.BotIgra(tezina, kocka);
      // One empty cell became the bot's, and nothing else changed.
      EXPECT_TRUE(pre.Prazno(p));
      for (int c = 0; c < 9; ++c) EXPECT_EQ(t.Stanje[c], c == p ? B : pre.Stanje[c]);
      if (proveriExperta) {
        if (!pobede.empty()) {
          EXPECT_GE(t.PunaLinija(B), 0) << "missed a win";
        } else if (!blokovi.empty()) {
          EXPECT_NE(std::find(blokovi.begin(), blokovi.end(), p), blokovi.end()) << "missed a block";
        }
      }
      if (t.PunaLinija(B) >= 0) {
        ++ishod.porazi;
        break;
      }
    }
  }
  return ishod;
}

TEST(IksOksBot, TheExpertNeverMissesAWinOrABlockAndNoBotWritesOverAMark) {
  for (int tezina = 1; tezina <= 4; ++tezina) {
    SCOPED_TRACE(tezina);
    Odigraj(tezina, 7 + tezina, 300, tezina == IksOksTabla::kExpert);
  }
}

TEST(IksOksBot, TheEasyBotIsBeatenOftenAndTheExpertRarely) {
  const Partije lako = Odigraj(IksOksTabla::kEasy, 21, 500, false);
  const Partije ekspert = Odigraj(IksOksTabla::kExpert, 21, 500, false);
  // A child who only spots an open line wins better than one easy game in five ...
  EXPECT_GT(lako.pobede, 100) << lako.pobede;
  // ... and far fewer against the expert, which blocks every such line.
  EXPECT_LT(ekspert.pobede, lako.pobede / 2) << ekspert.pobede;
}

TEST(IksOksTabla, ALineIsFoundInTheOrderOfTheLineObjectsAndCellsAreReadFromTheirNames) {
  EXPECT_EQ(Tabla({P, P, P, _, _, _, _, _, _}).PunaLinija(P), 0);
  EXPECT_EQ(Tabla({P, _, _, P, _, _, P, _, _}).PunaLinija(P), 3);
  EXPECT_EQ(Tabla({_, _, B, _, B, _, B, _, _}).PunaLinija(B), 7);
  // A full board whose last mark completes a line is a win.
  EXPECT_EQ(Tabla({P, B, P, B, P, B, B, P, P}).PunaLinija(P), 6);
  EXPECT_EQ(Tabla({P, B, P, P, B, B, B, P, P}).PunaLinija(P), -1);
  EXPECT_EQ(IksOksTabla::BrojPolja("Polje0"), 0);
  EXPECT_EQ(IksOksTabla::BrojPolja("Polje8"), 8);
  for (const char* los : {"Polje9", "Polje", "Polje-1", "Polje3x", "PoljeSenka", "Easy"}) EXPECT_EQ(IksOksTabla::BrojPolja(los), -1) << los;
}

}  // namespace
}  // namespace bamboo
