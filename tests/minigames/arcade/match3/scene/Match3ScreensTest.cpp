// The screens around the connect-three board in the real scene: the end of a run leads through the
// double-coins offers to the end screen by the coins won, a watched video pays the run once more,
// the end screen keeps the best score, the HUD warns of the last moves once, the music fades at a
// game over, a limited effect sounds once however many ask for it together, and the first level's
// lesson shows its hand until the board is touched.
#include <gtest/gtest.h>

#include "bridge/Komunikacija.h"
#include "bridge/video/VideoNagrade.h"
#include "core/flow/MedjuScenaLoader.h"
#include "core/state/KeyStore.h"
#include "core/state/Konstante.h"
#include "engine/kernel/Engine.h"
#include "engine/kernel/SceneManager.h"
#include "engine/render/Renderer.h"
#include "engine/render/Text.h"
#include "minigames/arcade/match3/scene/LevelManagerView.h"
#include "minigames/arcade/match3/scene/HandTutorial.h"
#include "minigames/arcade/match3/scene/TutorialManager.h"
#include "minigames/arcade/match3/screens/DoubleCoinsScriptConnect.h"
#include "minigames/arcade/match3/screens/KrajIgriceConnect.h"
#include "minigames/arcade/match3/sound/MusicBase.h"
#include "minigames/arcade/match3/sound/SoundBase.h"
#include "platform/PlatformServices.h"
#include "platform/SdlGraphics.h"
#include "support/TempDir.h"

namespace bamboo::match3::test {
namespace {

class Match3ScreensTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Services and graphics go in before the scene is loaded, since its objects use both from
    // their first frame.
    InstallPlatformServices(engine, data.path(), 3);
    ASSERT_NE(InstallOffscreenGraphics(engine, 540, 960), nullptr);
    ASSERT_TRUE(engine.scenes().LoadBuildTable());
    Reload();
  }
  // Starts a fresh visit within the same engine, which lets a test run several cases. The static
  // state is reset before the load, because it outlives the scene. The key store is left as it is,
  // so stored coins and records carry over.
  void Reload() {
    MedjuScenaLoader::ResetLaunchState();
    Konstante::ResetToDefaults();
    LevelManager::GlobalScore = 0;
    ASSERT_TRUE(engine.scenes().LoadSceneNow(4)) << engine.scenes().lastError();
    // Waits at most 120 steps, two seconds, for play to start. The null check is needed because
    // the view, and with it the model, may not exist in the first frames.
    for (int i = 0; i < 120 && !(lm() && lm()->gameStatus() == GameState::Playing); ++i) Step();
    ASSERT_EQ(lm()->gameStatus(), GameState::Playing);
  }
  // These values are static and would otherwise reach the next test, even though each test has its
  // own engine.
  void TearDown() override {
    MedjuScenaLoader::ResetLaunchState();
    Konstante::ResetToDefaults();
  }

  LevelManager* lm() const { return LevelManagerView::Instance ? LevelManagerView::Instance->model() : nullptr; }
  void Step() { engine.Step(1.0 / 60); }
  // The run ends with these coins and this score of the visit.
  void EndRun(int coins, int score, bool video) {
    // Coins, score and the video flag are set before the menu is activated, because the screens
    // that follow are chosen and filled from them. The step then lets the chosen screen appear.
    lm()->CoinsWon = coins;
    LevelManager::GlobalScore = score;
    Konstante::imaVideoReklame = video;
    LevelManagerView::Instance->MenuFailed->SetActive(true);
    Step();
  }
  bool Shown(const char* name) { return engine.Find(name) != nullptr; }
  std::string TextOf(const char* name) { return engine.Find(name)->GetComponent<TextMesh>()->text; }
  // Presses the button by passing its name to the screen's click handler, so the test does not
  // depend on where the button is drawn.
  void No(const char* screen) {
    engine.Find(screen)->GetComponent<DoubleCoinsScriptConnect>()->KlikNa2DObjekat("NoDugme");
    Step();
  }

  bamboo::test::TempDir data{"match3screens"};
  Engine engine;
};

TEST_F(Match3ScreensTest, TheCoinsWonDecideWhichScreenTheRunEndsOn) {
  struct Slucaj {
    int coins;
    bool video;
    const char* first;   // shown when the run ends
    const char* afterNo; // after "No" on the first offer (nullptr: no offer)
  } slucajevi[] = {
      {0, true, "KrajEkran", nullptr},           // nothing to double
      {40, false, "KrajEkran", nullptr},         // no video to offer
      {99, true, "DoubleCoins1Ekran", "KrajEkran"},
      {100, true, "DoubleCoins1Ekran", "DoubleCoins2Ekran"},
  };
  // 99 and 100 coins stand on the two sides of the second offer's threshold: refusing the first
  // offer with 99 leads to the end screen, with 100 to a second offer of 200.
  for (const Slucaj& s : slucajevi) {
    SCOPED_TRACE(s.coins);
    Reload();
    EndRun(s.coins, 10, s.video);
    EXPECT_TRUE(Shown(s.first));
    // Just one of the three screens may be up; finding the expected one does not rule out another
    // beside it.
    for (const char* other : {"KrajEkran", "DoubleCoins1Ekran", "DoubleCoins2Ekran"}) {
      if (std::string(other) != s.first) {
        EXPECT_FALSE(Shown(other)) << other;
      }
    }
    if (!s.afterNo) continue;
    No("DoubleCoins1Ekran");
    EXPECT_FALSE(Shown("DoubleCoins1Ekran"));
    EXPECT_TRUE(Shown(s.afterNo));
    if (std::string(s.afterNo) == "DoubleCoins2Ekran") {
      EXPECT_EQ(TextOf("PonudaBroj"), "+200");
      No("DoubleCoins2Ekran");
      EXPECT_TRUE(Shown("KrajEkran"));
    }
  }
}

TEST_F(Match3ScreensTest, AWatchedVideoPaysTheRunOnceMoreAndARepeatedCallbackNothing) {
  // The bridge first: its start writes a first launch's values.
  Komunikacija* most = engine.CreateObject("Komunikacija")->AddComponent<Komunikacija>();
  Step();
  // Stored only after the bridge has started, since its first start would overwrite the 500.
  KeyStore::SetInt("brojKoina", 500);
  EndRun(30, 10, true);
  ASSERT_TRUE(Shown("DoubleCoins1Ekran"));
  engine.Find("DoubleCoins1Ekran")->GetComponent<DoubleCoinsScriptConnect>()->KlikNa2DObjekat("YesDugme");
  EXPECT_TRUE(Konstante::pustenVideoIzMiniIgrica) << "the offer asked for the video";
  // Plays the part of the callback after a watched video. The run's 30 coins are paid once more:
  // the wallet goes from 500 to 530, and the end screen shows 30 + 30 = 60. The first 30 were only
  // set as won, so they are not in the wallet.
  VideoNagrade::Isplati(engine, *most, "done");
  Step();
  EXPECT_EQ(KeyStore::GetInt("brojKoina"), 530);
  EXPECT_TRUE(Shown("KrajEkran"));
  EXPECT_EQ(TextOf("KrajNovciciBroj"), "60");
  // The request was used up by the first callback, so the same answer again must change neither
  // the wallet nor the number shown.
  VideoNagrade::Isplati(engine, *most, "done");
  Step();
  EXPECT_EQ(KeyStore::GetInt("brojKoina"), 530) << "a second callback pays nothing";
  EXPECT_EQ(TextOf("KrajNovciciBroj"), "60");
}

TEST_F(Match3ScreensTest, TheBestScoreOnlyRises) {
  struct Slucaj {
    int stored, score, best;
  } slucajevi[] = {{0, 700, 700}, {500, 300, 500}, {500, 500, 500}, {500, 501, 501}};
  // The cases cover no record yet, a lower score, an equal one and one higher by a single point:
  // 500 against 501 stores 501, 500 against 300 keeps 500.
  for (const Slucaj& s : slucajevi) {
    SCOPED_TRACE(s.score);
    Reload();
    // Written after the reload and before the run ends, because the end screen compares the score
    // with the stored record when it opens.
    KeyStore::SetInt(KrajIgriceConnect::kKljucRekorda, s.stored);
    EndRun(0, s.score, false);
    EXPECT_EQ(KeyStore::GetInt(KrajIgriceConnect::kKljucRekorda), s.best);
    EXPECT_EQ(TextOf("KrajRekordBroj"), std::to_string(s.best));
    EXPECT_EQ(TextOf("KrajPoeniBroj"), std::to_string(s.score));
  }
}

TEST_F(Match3ScreensTest, ARestartFromThePauseScreenStartsTheScoreAtZero) {
  LevelManager::GlobalScore = 700;  // a run left without its end screen
  // Loads the scene directly, not through Reload, which sets the score to zero itself and would
  // hide whether the scene does.
  ASSERT_TRUE(engine.scenes().LoadSceneNow(4));
  for (int i = 0; i < 5; ++i) Step();
  EXPECT_EQ(LevelManager::GlobalScore, 0);
}

TEST_F(Match3ScreensTest, AFinishedGoalShowsItsCheckMarkUntilANewBoard) {
  GameObject* hud = LevelManagerView::Instance->Level;
  GameObject* count = hud->Find("CiljKaveze/TargetCages");
  GameObject* check = hud->Find("CiljKaveze/Check");
  ASSERT_TRUE(count && check);
  // The goal is switched to cages by hand, because the HUD part under test belongs to that goal
  // and level 1 need not have it.
  lm()->level.target = Target::CAGES;
  lm()->TargetCages = 1;
  Step();
  EXPECT_TRUE(count->activeSelf());
  EXPECT_FALSE(check->activeSelf());
  lm()->TargetCages = 0;
  Step();
  EXPECT_FALSE(count->activeSelf());
  EXPECT_TRUE(check->activeSelf());
  // Raising the count again must not bring the number back: the mark is remembered, not worked out
  // anew from the count each frame.
  lm()->TargetCages = 2;  // the mark stays once set
  Step();
  EXPECT_TRUE(check->activeSelf());
  // A new board version is what clears the remembered mark; with 2 cages open the number then
  // shows again.
  ++lm()->boardVersion;
  Step();
  EXPECT_TRUE(count->activeSelf());
  EXPECT_FALSE(check->activeSelf());
}

TEST_F(Match3ScreensTest, TheMovesWarningSoundsOnceEachTimeTheMovesFallToFive) {
  SoundBase* sounds = SoundBase::Instance;
  ASSERT_NE(sounds, nullptr);
  auto alerts = [&] { return sounds->TimesPlayed("Sounds/m3alert"); };
  // A step after each value lets the HUD see every change. The warning belongs to the fall from 6
  // to 5, so 4 and 3 add none.
  for (int moves : {6, 5, 4, 3}) {
    lm()->Limit = moves;
    Step();
  }
  EXPECT_EQ(alerts(), 1);
  // Going from 7 straight to 5 skips 6 and must still warn, so it is the crossing that counts and
  // not one particular step.
  for (int moves : {7, 5}) {
    lm()->Limit = moves;
    Step();
  }
  EXPECT_EQ(alerts(), 2) << "raised above 5 and falling again warns again";
}

TEST_F(Match3ScreensTest, TheMusicPlaysAtFullVolumeAndAGameOverLowersItToHalfOverASecond) {
  MusicBase* music = MusicBase::Instance;
  ASSERT_NE(music, nullptr);
  EXPECT_TRUE(music->playing());
  EXPECT_FLOAT_EQ(music->volume(), 1.0f);
  lm()->SetGameStatus(GameState::GameOver);
  // Thirty steps are half a second, half of the fade from 1.0 to 0.5, hence 0.75. The small
  // tolerance allows for a frame more or less.
  for (int i = 0; i < 30; ++i) Step();
  EXPECT_NEAR(music->volume(), 0.75f, 0.02f);
  // Together that makes 1.5 seconds, well past the end of the fade, so the volume must have
  // stopped at 0.5 and not gone on falling.
  for (int i = 0; i < 60; ++i) Step();
  EXPECT_NEAR(music->volume(), 0.5f, 0.001f);
  EXPECT_TRUE(music->playing()) << "it plays on at half volume";
}

TEST_F(Match3ScreensTest, ALimitedClipSoundsAtMostOnceInAFifthOfASecond) {
  SoundBase* sounds = SoundBase::Instance;
  const std::string clip = "Sounds/whoosh";
  // The scene may already have played this clip, so the test counts from here and not from zero.
  const int before = sounds->TimesPlayed(clip);
  // Five requests within one frame, with the last argument asking for the limit; only the first
  // may sound. After 18 steps, 0.3 seconds, the fifth of a second is over and the clip sounds
  // again.
  for (int i = 0; i < 5; ++i) sounds->Play("strippedExplosion", 0, true);
  EXPECT_EQ(sounds->TimesPlayed(clip), before + 1);
  for (int i = 0; i < 18; ++i) Step();  // 0.3 s
  sounds->Play("strippedExplosion", 0, true);
  EXPECT_EQ(sounds->TimesPlayed(clip), before + 2);
}

TEST_F(Match3ScreensTest, LevelOnesHandShowsTheHintedMoveAndATouchHidesItForTheVisit) {
  auto* lesson = engine.Find("Tutorial")->GetComponent<TutorialManager>();
  // Allows up to 90 steps, 1.5 seconds, for a lesson that opens about a second into play.
  for (int i = 0; i < 90 && !Shown("TutorialOverlay"); ++i) Step();
  ASSERT_TRUE(Shown("TutorialOverlay")) << "about a second after play starts";
  ASSERT_EQ(lesson->items.size(), 3u);
  for (const ItemPtr& it : lesson->items) {
    ASSERT_TRUE(it->square);
    EXPECT_EQ(LevelManagerView::Instance->SquareObjectOf(*it->square)->GetComponent<Renderer>()->sortingOrder, 4)
        << "the move's squares above the overlay";
  }
  GameObject* hand = engine.Find("Ruka");
  ASSERT_NE(hand, nullptr);
  const Vec3 start = hand->transform().position();
  for (int i = 0; i < 10; ++i) Step();
  EXPECT_NE(hand->transform().position(), start) << "the hand draws the chain";

  // A touch that hits no fruit is enough to end the lesson. It also starts no chain, so the three
  // fruits keep their squares and the drawing order can be checked back at 0.
  lm()->TouchHeld(nullptr);  // the finger on the board
  Step();
  EXPECT_FALSE(Shown("TutorialOverlay"));
  EXPECT_TRUE(lesson->showed);
  for (const ItemPtr& it : lesson->items)
    EXPECT_EQ(LevelManagerView::Instance->SquareObjectOf(*it->square)->GetComponent<Renderer>()->sortingOrder, 0);

  // With fewer than two places there is no way to draw: the hand does not show.
  auto* drawing = hand->GetComponent<HandTutorial>();
  // A single place gives the hand nowhere to move to, so its parts must be hidden and not left
  // standing on that one spot.
  drawing->AnimateHand({{0, 0, 0}});
  for (GameObject* c : hand->children()) EXPECT_FALSE(c->activeSelf());
}

}  // namespace
}  // namespace bamboo::match3::test
