// The tutorial's path in the real scene, played with the child's gestures: the twelve step events
// in order and what the end leaves for the house, the skip from a room (its events carry the step
// with a leading 0: "..._010" at step 10), the Back key where it skips and where it does nothing,
// a later visit that ends at lights-on, and the first bubble that a quick touch never shows.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "TutorijalTest.h"
#include "engine/kernel/Log.h"

namespace bamboo {
namespace {

class FlowTutTest : public test::TutorijalTest {};

const std::vector<std::string> kKoraci = {
    "Tutorijal_Step_01_TutorialStarted",     "Tutorijal_Step_02_Mazenje_Zavrsheno",
    "Tutorijal_Step_03_Presao_U_Kuhinju",    "Tutorijal_Step_04_Nahranjena_Je",
    "Tutorijal_Step_05_Presao_U_Kupatilo",   "Tutorijal_Step_06_Otisla_Da_Pisha",
    "Tutorijal_Step_07_Zavrshila_Pishanje",  "Tutorijal_Step_08_Presao_U_SpavanjeSobu",
    "Tutorijal_Step_09_Ugasio_Svetlo",       "Tutorijal_Step_10_Skip_Sleep",
    "Tutorijal_Step_11_Upalio_Svetlo",       "Tutorijal_Step_12_Uneo_Je_ime",
};

TEST_F(FlowTutTest, TheWholePathSendsTheTwelveStepsInOrderAndLeavesTheBonusAndTheName) {
  LogCapture log;
  Pokreni();
  const std::string koini = KeyStore::GetString("brojKoina"), dijamanti = KeyStore::GetString("brojDijamanata");
  // Nothing moves the tutorial on but the step's own action: a tap on the pet starts step 2 3 s later.
  Sekunde(1);
  EXPECT_FALSE(Vidi("KuhinjaSobaDugme"));
  Pomazi();
  EXPECT_TRUE(Vidi("KuhinjaSobaDugme"));
  EXPECT_TRUE(Vidi("RukaKuhinja"));
  Nahrani();
  EXPECT_FALSE(Vidi("HranaBurger")) << "the eaten food is gone";
  NaWC();
  EXPECT_TRUE(Vidi("4SobaGdePisaTut2d"));
  PosleWC();
  EXPECT_TRUE(Vidi("2KupatiloTut2d"));
  EXPECT_TRUE(Vidi("RukaSpavaca"));
  Uspavaj();
  Probudi();
  Tapni("Lampe2");
  EXPECT_EQ(KeyStore::GetString(KontrolaProtokaKrozEkraneTut::kKljucPreskocio), "ssss");
  Sekunde(1.05);
  ASSERT_TRUE(Vidi("NameYourPet"));
  Input::Of(engine).QueueText("Bamboo");
  engine.Step(kFrame);
  Tapni("OkDugme");
  Sekunde(0.15);

  EXPECT_EQ(Dogadjaji(), kKoraci);
  EXPECT_EQ(KontrolaProtokaKrozEkraneTut::stepTutorial, 12);
  EXPECT_EQ(KeyStore::GetString("imeAvatara"), "Bamboo");
  EXPECT_TRUE(Konstante::omoguciLevelUpPosleTutorijala);
  EXPECT_EQ(KeyStore::GetString("OstavljenDaSpava"), "ne");
  EXPECT_TRUE(log.Contains("Loading complete MedjuScena") || Vidi("LoaderTut")) << "the exit loader takes over";
  EXPECT_FALSE(log.Contains("Bamboo")) << "the typed name is never logged";
  // The tutorial stores no meters, coins, diamonds or points.
  EXPECT_EQ(KeyStore::GetString("brojKoina"), koini);
  EXPECT_EQ(KeyStore::GetString("brojDijamanata"), dijamanti);
  EXPECT_FALSE(KeyStore::HasKey("TrenutniPoeni"));
  EXPECT_FALSE(KeyStore::HasKey("energijaDnevnaSoba"));
}

struct Preskok {
  const char* opis;
  int koraci;  // steps taken before the skip (1: in the living room at once)
  bool nazad;  // the Back key instead of the skip button
  const char* dogadjaj;
};

void PrintTo(const Preskok& s, std::ostream* os) { *os << s.opis; }

class SkipTutTest : public test::TutorijalTest, public testing::WithParamInterface<Preskok> {};

TEST_P(SkipTutTest, ASkipSendsItsStepWithALeadingZeroAndLeavesWithoutTheBonus) {
  const Preskok& s = GetParam();
  Pokreni();
  if (s.koraci >= 3) {
    Pomazi();
    Tapni("KuhinjaSobaDugme");
  }
  if (s.koraci >= 10) {
    Prevuci("HranaBurger", Usta());
    Sekunde(2.6);
    NaWC();
    PosleWC();
    Uspavaj();
    Probudi();
  }
  ASSERT_EQ(KontrolaProtokaKrozEkraneTut::stepTutorial, s.koraci);
  host->calls.clear();
  if (s.nazad)
    Nazad();
  else
    Tapni("SkipDugme");
  EXPECT_EQ(Dogadjaji(), (std::vector<std::string>{"Tutorijal_Skip", s.dogadjaj}));
  EXPECT_EQ(KeyStore::GetString(KontrolaProtokaKrozEkraneTut::kKljucPreskocio), "ssss");
  EXPECT_TRUE(Vidi("LoaderTut"));
  EXPECT_FALSE(KeyStore::HasKey("imeAvatara"));
  EXPECT_FALSE(Konstante::omoguciLevelUpPosleTutorijala);
}

INSTANTIATE_TEST_SUITE_P(
    Koraci, SkipTutTest,
    testing::Values(Preskok{"BackInTheLivingRoom", 1, true, "Tutorijal_Skip_Step_01"},
                    Preskok{"TheKitchensButton", 3, false, "Tutorijal_Skip_Step_03"},
                    Preskok{"TheBedroomsButtonAfterTheSleepSkip", 10, false, "Tutorijal_Skip_Step_010"}),
    [](const testing::TestParamInfo<Preskok>& i) { return std::string(i.param.opis); });

TEST_F(FlowTutTest, BackDoesNothingOnTheToiletAndUnderTheSleepDialog) {
  Pokreni();
  Pomazi();
  Nahrani();
  NaWC();
  Sekunde(1);
  Nazad();
  EXPECT_FALSE(Vidi("LoaderTut")) << "the toilet does not read Back";
  PosleWC();
  Uspavaj();
  ASSERT_TRUE(Vidi("5.SleepTajmerDijalogNormal"));
  EXPECT_TRUE(Konstante::dialogActive);
  Nazad();
  EXPECT_FALSE(Vidi("LoaderTut")) << "the sleep dialog keeps Back from skipping";
  EXPECT_FALSE(KeyStore::HasKey(KontrolaProtokaKrozEkraneTut::kKljucPreskocio));
}

TEST_F(FlowTutTest, AVisitAfterAnEarlierSkipOrNamingEndsAtLightsOnWithoutTheDialog) {
  KeyStore::SetString(KontrolaProtokaKrozEkraneTut::kKljucPreskocio, "ssss");
  KeyStore::SetString("imeAvatara", "Leo");
  Pokreni();
  DoBudjenja();
  host->calls.clear();
  Tapni("Lampe2");
  EXPECT_EQ(Dogadjaji(), std::vector<std::string>{"Tutorijal_Step_11_Upalio_Svetlo"});
  EXPECT_TRUE(Vidi("LoaderTut"));
  Sekunde(1.2);
  EXPECT_FALSE(Vidi("NameYourPet"));
  EXPECT_FALSE(Konstante::omoguciLevelUpPosleTutorijala);
  EXPECT_EQ(KeyStore::GetString("imeAvatara"), "Leo");
}

TEST_F(FlowTutTest, TheFirstBubbleWaitsHalfASecondAndATouchBeforeThenKeepsItAway) {
  Pokreni();
  Sekunde(0.4);
  EXPECT_FALSE(Vidi("BubbleTut0"));
  Sekunde(0.2);
  EXPECT_TRUE(Vidi("BubbleTut0"));

  Pomazi();
  EXPECT_EQ(KontrolaProtokaKrozEkraneTut::stepTutorial, 2);

  // A second visit in the same launch starts from step 1 again; the launch's cover is not shown
  // twice.
  EXPECT_TRUE(Konstante::bioUTutorijal);
  EXPECT_FALSE(Konstante::jednomPrikaziLazniLoader);
  Pokreni();
  EXPECT_EQ(KontrolaProtokaKrozEkraneTut::stepTutorial, 1);
  Sekunde(0.2);
  Tapni("StomakKol");
  Sekunde(1);
  EXPECT_FALSE(Vidi("BubbleTut0"));
}

}  // namespace
}  // namespace bamboo
