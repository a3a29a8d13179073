// Draw lines in its real scene: boards one after another, what they pay, the clock, the end of a
// run and its payout, the pause, the Back key and the hint.
#include <gtest/gtest.h>

#include "DrawLinesScena.h"
#include "core/state/Konstante.h"
#include "economy/MisijeGlavnaKontrola.h"
#include "engine/render/Text.h"
#include "engine/services/RecordingHost.h"
#include "engine/input/Physics.h"
#include "minigames/puzzle/drawlines/records/Mission.h"
#include "minigames/puzzle/drawlines/run/HudKontrola.h"

namespace bamboo::test {
namespace {

std::string Tekst(Engine& e, const char* ime) {
  GameObject* o = e.Find(ime);
  auto* t = o ? o->GetComponent<TextMesh>() : nullptr;
  return t ? t->text : "<none>";
}

class DrawLinesScene : public DrawLinesScena {};

TEST_F(DrawLinesScene, ASolvedBoardScoresItsLinesPaysItsCoinsAndBringsTheNextBoard) {
  GameObject* misije = engine.CreateObject(MisijeGlavnaKontrola::kObjectName);
  engine.DontDestroyOnLoad(misije);
  misije->AddComponent<MisijeGlavnaKontrola>();
  LogCapture log;
  Udji();
  ASSERT_TRUE(Tabla() && Tabla()->model().built());
  EXPECT_EQ(run().kojaTabla, 0);  // the first board of a run is always of the first kind
  EXPECT_EQ(run().partijaPoRedu, 1);
  EXPECT_EQ(run().sekundeDoKraja, 15);
  HudKontrola* hud = HudKontrola::hudKontrola();
  ASSERT_NE(hud, nullptr);
  const int parova = static_cast<int>(Tabla()->model().lines().size());

  ResiTablu();
  EXPECT_EQ(run().brojOsvojenihPoena, 10 * parova);
  EXPECT_EQ(run().brojOsvojenihNovcica, 1);
  EXPECT_TRUE(log.Contains("IspunjenZadatak 1 1 0"));
  EXPECT_TRUE(log.Contains("IspunjenZadatak 32 1 0"));
  Sekunde(0.5);
  // A new board of the same scene, with the same HUD, showing the run's points and coins.
  EXPECT_EQ(run().partijaPoRedu, 2);
  EXPECT_EQ(HudKontrola::hudKontrola(), hud);
  EXPECT_EQ(Tekst(engine, "PoeniBroj"), std::to_string(10 * parova));
  EXPECT_EQ(Tekst(engine, "NovciciBroj"), "1");
  EXPECT_TRUE(Tabla()->model().built());
  EXPECT_EQ(Tabla()->model().JoinedLines(), 0);
  EXPECT_LE(run().kojaTabla, 1);
  // The second board's clock runs at once and got its two seconds.
  EXPECT_TRUE(run().tajmerUpaljen);
  EXPECT_GT(run().sekundeDoKraja, 15);
  EXPECT_FALSE(Vidi("PocetniObjekat"));
}

TEST_F(DrawLinesScene, EachMissionOfBoardsInARowIsReportedOnceTheRunReachesIt) {
  GameObject* misije = engine.CreateObject(MisijeGlavnaKontrola::kObjectName);
  engine.DontDestroyOnLoad(misije);
  misije->AddComponent<MisijeGlavnaKontrola>();
  LogCapture log;
  run().partijaPoRedu = 9;  // this board is the tenth of the run
  Udji();
  EXPECT_EQ(run().partijaPoRedu, 10);
  EXPECT_TRUE(log.Contains("IspunjenZadatak 45 1 0"));
  EXPECT_TRUE(log.Contains("IspunjenZadatak 60 1 0"));
  EXPECT_FALSE(log.Contains("IspunjenZadatak 65 "));
}

TEST_F(DrawLinesScene, TheFirstBoardWaitsForATouchThenTheTimeOutEndsTheRunOnTheEndScreen) {
  KeyStore::SetInt("brojKoina", 500);
  Udji();
  Sekunde(30);
  EXPECT_FALSE(Vidi("KrajEkran"));
  EXPECT_TRUE(Vidi("PocetniObjekat"));
  EXPECT_EQ(run().sekundeDoKraja, 15);

  // The first stroke starts the clock and joins a line.
  Potez(Tabla()->model().level().elementsPairs[0].helpPath);
  EXPECT_FALSE(Vidi("PocetniObjekat"));
  DoKraja();
  EXPECT_FALSE(Vidi("HUD"));
  EXPECT_FALSE(GameManager::isRunning);
  EXPECT_EQ(Tekst(engine, "KrajPoeniBroj"), "10");
  EXPECT_EQ(Tekst(engine, "KrajNovciciBroj"), "0");
  EXPECT_EQ(Tekst(engine, "KrajRekordBroj"), "10");
  EXPECT_EQ(KeyStore::GetInt("scoreDrawLines"), 10);
  EXPECT_EQ(KeyStore::GetInt("brojKoina"), 500);
  EXPECT_TRUE(Konstante::odigraoMiniIgricu);
  EXPECT_EQ(most->pozivi, (std::vector<std::string>{"ScoreZaDrawLines(10)", "LogujFlurryDogadjaj(KrajMiniIgre9.DrawLines)"}));
  // The pause button of the run's HUD no longer answers.
  GameObject* pauza = HudKontrola::hudKontrola()->pauseDugme;
  for (Collider* c : pauza->GetComponents<Collider>()) EXPECT_FALSE(c->enabled());
}

TEST_F(DrawLinesScene, TheEndScreenPaysTheCoinsKeepsTheBestAndDoublesOnceAfterTheVideo) {
  struct Slucaj {
    const char* ime;
    int stariRekord;
    bool video;
    int koini, rekord;
  } slucajevi[] = {
      {"a new best", 5, false, 3, 40},
      {"equal points", 40, false, 3, 40},
      {"a better best before", 90, false, 3, 90},
      {"after the video", 0, true, 6, 40},
  };
  for (const auto& s : slucajevi) {
    SCOPED_TRACE(s.ime);
    KeyStore::SetInt("scoreDrawLines", s.stariRekord);
    KeyStore::SetInt("brojKoina", 99'999'998);
    Udji();
    Sekunde(0.5);
    run().brojOsvojenihPoena = 40;
    run().brojOsvojenihNovcica = 3;
    // The offer's video reward shows the end screen; without it the clock's time-out does.
    if (s.video)
      engine.Find("SelectLevelManualy")->SendMessage("OdgledaoVideoDrawLines");
    else
      engine.Find("Tajmer")->SendMessage("KrajIgre");
    Sekunde(0.1);
    ASSERT_TRUE(Vidi("KrajEkran"));
    EXPECT_EQ(Tekst(engine, "KrajNovciciBroj"), std::to_string(s.koini));
    EXPECT_EQ(Tekst(engine, "KrajRekordBroj"), std::to_string(s.rekord));
    EXPECT_EQ(KeyStore::GetInt("scoreDrawLines"), s.rekord);
    EXPECT_EQ(KeyStore::GetInt("brojKoina"), 99'999'999);  // never past the wallet's cap
    EXPECT_FALSE(run().odgledaoVideoDrawLines);
    // Play again: a new run that waits for its first touch, and nothing doubles again.
    Tapni("RestartDugme");
    Sekunde(0.5);
    EXPECT_EQ(run().brojOsvojenihNovcica, 0);
    EXPECT_EQ(run().brojOsvojenihPoena, 0);
    EXPECT_EQ(run().partijaPoRedu, 1);
    EXPECT_FALSE(run().tajmerUpaljen);
    EXPECT_EQ(run().sekundeDoKraja, 15);
    EXPECT_EQ(most->pozivi.front(), "ScoreZaDrawLines(40)");
    // The HUD the time-out hid is back, and its pause button answers again.
    ASSERT_TRUE(Vidi("HUD"));
    Tapni("PauzaDugme");
    EXPECT_TRUE(Vidi("PauseEkran"));
    Tapni("ResumeDugme");
    engine.Destroy(most->gameObject());
    Sekunde(0.1);
  }
}

TEST_F(DrawLinesScene, QuittingFromTheEndScreenLeavesAFreshRunForTheNextVisit) {
  for (bool nazad : {false, true}) {
    SCOPED_TRACE(nazad ? "Back" : "QuitDugme");
    Udji();
    Potez(Tabla()->model().level().elementsPairs[0].helpPath);
    DoKraja();
    Sekunde(0.1);
    if (nazad)
      Nazad();
    else
      Tapni("QuitDugme");
    EXPECT_TRUE(Vidi("LoaderMiniIgre"));
    EXPECT_EQ(run().sekundeDoKraja, 13);
    EXPECT_FALSE(run().tajmerUpaljen);
    EXPECT_EQ(run().partijaPoRedu, 0);
    EXPECT_EQ(run().brojOsvojenihPoena, 0);
    // The exit loader takes the visit's kept objects with it.
    Sekunde(0.1);
    EXPECT_EQ(HudKontrola::hudKontrola(), nullptr);
    EXPECT_EQ(engine.Find("AudioSources"), nullptr);
    EXPECT_EQ(engine.Find("DataManager"), nullptr);
    for (int i = 0; i < 60 * 10 && engine.scenes().activeIndex() != 2; ++i) engine.Step(kFrame);
    EXPECT_EQ(engine.scenes().activeIndex(), 2);
    engine.Destroy(most->gameObject());
    Sekunde(0.1);
  }
}

TEST_F(DrawLinesScene, ThePauseStopsTheBoardAndTheClockAndItsRestartRunsTheClockAtOnce) {
  Udji();
  Potez({Tabla()->model().level().elementsPairs[0].helpPath.front()});  // the clock starts
  Tapni("PauzaDugme");
  ASSERT_TRUE(Vidi("PauseEkran"));
  EXPECT_FALSE(GameManager::isRunning);
  const float sekunde = run().sekundeDoKraja;
  Sekunde(3);
  EXPECT_EQ(run().sekundeDoKraja, sekunde);
  Tapni("ResumeDugme");
  EXPECT_FALSE(Vidi("PauseEkran"));
  EXPECT_TRUE(GameManager::isRunning);
  Sekunde(1);
  EXPECT_LT(run().sekundeDoKraja, sekunde - 0.9f);

  Tapni("PauzaDugme");
  run().brojOsvojenihPoena = 70;
  Tapni("RestartDugme");
  Sekunde(0.5);
  EXPECT_EQ(run().partijaPoRedu, 1);
  EXPECT_EQ(run().brojOsvojenihPoena, 0);
  EXPECT_TRUE(run().tajmerUpaljen);
  EXPECT_LT(run().sekundeDoKraja, 15);
  EXPECT_GT(run().sekundeDoKraja, 14);
  EXPECT_EQ(Tekst(engine, "PoeniBroj"), "0");
}

TEST_F(DrawLinesScene, BackAndTheAppGoingAwayPauseTheBoardButNotOverTheEndScreen) {
  Udji();
  Nazad();
  EXPECT_TRUE(Vidi("PauseEkran"));
  Nazad();  // Back on the pause goes on
  EXPECT_FALSE(Vidi("PauseEkran"));
  engine.SetApplicationPaused(true);
  engine.SetApplicationPaused(false);
  engine.Step(kFrame);
  EXPECT_TRUE(Vidi("PauseEkran"));
  Tapni("ResumeDugme");

  Potez({Tabla()->model().level().elementsPairs[0].helpPath.front()});
  DoKraja();
  engine.SetApplicationPaused(true);
  engine.SetApplicationPaused(false);
  engine.Step(kFrame);
  EXPECT_FALSE(Vidi("PauseEkran"));
}

TEST_F(DrawLinesScene, AHintIsSpentOnlyWhenItJoinsAPairAndTheLastOneLeavesTheVideoInItsPlace) {
  auto* mreza = static_cast<RecordingHost*>(engine.SetService<Host>(std::make_unique<RecordingHost>()));
  KeyStore::SetInt("HelpCount", 2);
  Udji();
  GameManager* g = Tabla();
  EXPECT_TRUE(Vidi("PomocBroj"));
  EXPECT_EQ(Tekst(engine, "HelpCount"), "2");

  mreza->reachability = Host::NotReachable;
  Tapni("HelpDugme");
  EXPECT_EQ(g->model().JoinedLines(), 0);
  EXPECT_EQ(GameManager::helpCount, 2);

  mreza->reachability = Host::ViaCarrierData;
  Tapni("HelpDugme");
  EXPECT_EQ(g->model().JoinedLines(), 1);
  EXPECT_EQ(KeyStore::GetInt("HelpCount"), 1);
  EXPECT_EQ(run().brojOsvojenihPoena, 10);  // a hinted line scores like any other
  EXPECT_EQ(Tekst(engine, "HelpCount"), "1");

  const int parova = static_cast<int>(g->model().lines().size());
  Tapni("HelpDugme");
  EXPECT_EQ(KeyStore::GetInt("HelpCount"), 0);
  EXPECT_FALSE(Vidi("PomocBroj"));
  EXPECT_TRUE(Vidi("PomocVideo"));
  if (parova > 2) {
    Tapni("HelpDugme");
    EXPECT_EQ(g->model().JoinedLines(), 2);  // none left to spend
  }
  // Still so on the next board.
  ResiTablu();
  Sekunde(0.5);
  EXPECT_EQ(run().partijaPoRedu, 2);
  EXPECT_FALSE(Vidi("PomocBroj"));
  EXPECT_TRUE(Vidi("PomocVideo"));
}

TEST_F(DrawLinesScene, TheHowToPagesShowOnTheFirstVisitOnlyAndClosingThemStartsTheBoard) {
  Udji(false);
  EXPECT_TRUE(Vidi("Tutorijal"));
  EXPECT_FALSE(Vidi("SveOstalo"));
  EXPECT_TRUE(KeyStore::HasKey("tutorijalDrawLines"));
  Tapni("StrelicaDesno");
  Sekunde(0.6);
  EXPECT_NEAR(engine.Find("StraniceTraka")->transform().localPosition().x, -9, 1e-3);
  Tapni("TutorijalZatvori");
  EXPECT_FALSE(Vidi("Tutorijal"));
  EXPECT_TRUE(Vidi("SveOstalo"));
  EXPECT_TRUE(Vidi("PocetniObjekat"));
  EXPECT_FALSE(run().tajmerUpaljen);
  // A later board load goes straight to the board.
  ResiTablu();
  Sekunde(0.5);
  EXPECT_FALSE(Vidi("Tutorijal"));
  EXPECT_TRUE(Vidi("SveOstalo"));
}

}  // namespace
}  // namespace bamboo::test
