// The tutorial's pet animator on the real pet: each need's idle runs its own cycle (standard 0, 1;
// hungry 4, 6, 4, 5 with a prop on 6 and on 5; toilet 8, 9; tired 13 then 14 or 16), a record
// that returns comes back to the idle of the moment when its clip is over, and asking for the
// animation that is playing restarts it (0 first, its value a moment later).
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "TutorijalTest.h"
#include "engine/anim/Animator.h"

namespace bamboo {
namespace {

class AnimacijaTutTest : public test::TutorijalTest {
 protected:
  int Vrednost() const { return Vidljiv("MainModelParrent")->GetComponent<Animator>()->GetInteger("BrojAnimacije"); }
};

TEST_F(AnimacijaTutTest, EachNeedsIdleRunsItsCycle) {
  Pokreni();
  EXPECT_EQ(animacije->trenutnaAnimacijaIndex, 0) << "the first standard idle of the scene";
  struct Slucaj {
    const char* razlog;
    std::vector<std::vector<int>> redom;  // the indices each call may play
  };
  const Slucaj slucajevi[] = {
      {"dnevnaTut", {{1}, {0}, {1}}},
      {"GladanPanda", {{4}, {6}, {4}, {5}, {4}}},
      {"PiskiMuSe", {{8}, {9}, {8}, {9}}},
      {"UmoranPanda", {{13}, {14, 16}, {13}}},
  };
  for (const Slucaj& s : slucajevi) {
    SCOPED_TRACE(s.razlog);
    for (const auto& moguce : s.redom) {
      animacije->PustiIdle(s.razlog);
      engine.Step(kFrame);
      const int n = animacije->trenutnaAnimacijaIndex;
      EXPECT_NE(std::find(moguce.begin(), moguce.end(), n), moguce.end()) << "played " << n;
      EXPECT_EQ(Vrednost(), animacije->niz_animacija[n].brojka_animacije);
      EXPECT_EQ(Vidi("DodatakViljuska"), n == 5);
      EXPECT_EQ(Vidi("DodatakSlina"), n == 6);
    }
  }
}

TEST_F(AnimacijaTutTest, ARecordThatReturnsComesBackToTheIdleOfTheMomentAndARepeatRestarts) {
  Pokreni();
  animacije->PustiIdle("GladanPanda");
  ASSERT_EQ(animacije->trenutnaAnimacijaIndex, 4);
  animacije->JedeKrace();
  EXPECT_EQ(animacije->trenutnaAnimacijaIndex, 7);
  const float jelo = animacije->DuzinaPovratka(animacije->niz_animacija[7]);
  EXPECT_GT(jelo, 0);
  Sekunde(jelo - 0.1);
  EXPECT_EQ(animacije->trenutnaAnimacijaIndex, 7);
  Sekunde(0.2);
  EXPECT_EQ(animacije->trenutnaAnimacijaIndex, 6) << "the hungry idle goes on where it was";

  // The playing animation asked for again: 0 first, so the state machine plays it from its start.
  animacije->PustiAnimacijuBre(6);
  EXPECT_EQ(Vrednost(), 0);
  engine.Step(kFrame);
  EXPECT_EQ(Vrednost(), animacije->niz_animacija[6].brojka_animacije);
}

}  // namespace
}  // namespace bamboo
