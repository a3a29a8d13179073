// The tutorial's meters in the real scene: all four start at 10 and move only by the scripted
// refills. Petting closes the gap in quarters every half second (32, 54, 76, 98, then 100) and
// moves the tutorial on 3 s after the first touch, however quickly the finger lifts; the toilet
// closes it in fifths every second (28, 46, 64, 82, 100); an eaten food fills the food meter 1.5 s
// later and opens the bathroom step a second after that.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "TutorijalTest.h"
#include "tutorial/DnevnaSobaTut.h"

namespace bamboo {
namespace {

class EnergijaTutTest : public test::TutorijalTest {
 protected:
  // Samples a meter every `korak` seconds from half a step after `pocni` ran.
  std::vector<int> Uzorci(const std::function<void()>& pocni, const int& meter, double korak, int broj) {
    pocni();
    std::vector<int> out;
    Sekunde(korak / 2);
    for (int i = 0; i < broj; ++i) {
      out.push_back(meter);
      Sekunde(korak);
    }
    return out;
  }
};

TEST_F(EnergijaTutTest, TheRefillsOfPettingAndOfTheToiletTakeTheirSteps) {
  Pokreni();
  EXPECT_EQ(energije->energijaDnevnaSoba, 10);
  EXPECT_EQ(energije->energijaKuhinjaSoba, 10);
  EXPECT_EQ(energije->energijaKupatiloSoba, 10);
  EXPECT_EQ(energije->energijaSpavacaSoba, 10);
  Sekunde(5);
  EXPECT_EQ(energije->energijaDnevnaSoba, 10) << "nothing falls or rises by time";

  EXPECT_EQ(Uzorci([&] { Tapni("StomakKol"); }, energije->energijaDnevnaSoba, 0.5, 5),
            (std::vector<int>{32, 54, 76, 98, 100}));
  Sekunde(0.5);
  Nahrani();
  EXPECT_EQ(Uzorci([&] { NaWC(); }, energije->energijaKupatiloSoba, 1, 5), (std::vector<int>{28, 46, 64, 82, 100}));
}

TEST_F(EnergijaTutTest, AQuickTouchStillMovesTheTutorialOn3SecondsLaterAndAFullMeterIgnoresTouches) {
  Pokreni();
  Tapni("StomakKol");  // pressed and lifted at once
  Sekunde(2.85);
  EXPECT_EQ(KontrolaProtokaKrozEkraneTut::stepTutorial, 1);
  Tapni("StomakKol");  // a second touch does not start the refill again
  Sekunde(0.2);
  EXPECT_EQ(KontrolaProtokaKrozEkraneTut::stepTutorial, 2);
  EXPECT_EQ(Dogadjaji().back(), "Tutorijal_Step_02_Mazenje_Zavrsheno");
  EXPECT_EQ(energije->energijaDnevnaSoba, 100);
  // Full: a touch on the belly tickles no more.
  Pritisni(Ekran("StomakKol"));
  EXPECT_NE(animacije->trenutnaAnimacijaIndex, 2);
  EXPECT_FALSE(Vidljiv("0DnevnaSobaTut2d")->GetComponent<DnevnaSobaTut>()->PoceoStomak);
}

TEST_F(EnergijaTutTest, AnEatenFoodFillsTheFoodMeterThenOpensTheBathroomStep) {
  Pokreni();
  Pomazi();
  Tapni("KuhinjaSobaDugme");
  Prevuci("HranaBurger", Usta());
  Sekunde(1.4);
  EXPECT_EQ(energije->energijaKuhinjaSoba, 10);
  Sekunde(0.2);
  EXPECT_EQ(energije->energijaKuhinjaSoba, 100);
  EXPECT_FALSE(Vidi("KupatiloSobaDugme"));
  Sekunde(1);
  EXPECT_EQ(KontrolaProtokaKrozEkraneTut::stepTutorial, 4);
  EXPECT_TRUE(Vidi("KupatiloSobaDugme"));
  EXPECT_TRUE(Vidi("RukaKupatilo"));
  EXPECT_EQ(animacije->kojiIdle, "PiskiMuSe");
}

}  // namespace
}  // namespace bamboo
