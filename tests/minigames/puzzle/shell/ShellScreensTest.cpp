// The shell's end, pause and offer screens as every mini-game scene places them: what a showing
// counts, the store layouts, the buttons and the Back key, the offer's two screens and the sound
// switch.
#include <gtest/gtest.h>

#include "ShellTest.h"
#include "core/state/KeyStore.h"
#include "core/state/Konstante.h"
#include "engine/audio/Audio.h"
#include "engine/kernel/Log.h"
#include "engine/render/Text.h"
#include "minigames/puzzle/shell/MiniGamesSoundButton.h"
#include "minigames/puzzle/shell/PauseScript.h"
#include "minigames/puzzle/shell/ReviveEkranTapTheColor.h"

namespace bamboo::test {
namespace {

// The coin count is static and outlives a scene, so it is cleared on both sides of each test, or
// one test's coins would decide another's offer.
class ShellScreens : public ShellTest {
 protected:
  ShellScreens() { ReviveEkranTapTheColor::brojOsvojenihnovcica = 0; }
  ~ShellScreens() override { ReviveEkranTapTheColor::brojOsvojenihnovcica = 0; }
};

TEST_F(ShellScreens, TheEndScreenCountsTheRunAtItsFirstShowingOnly) {
  Ucitaj();
  // Set beforehand so that the false expected below can only come from the showing itself.
  Konstante::pustenVideoIzMiniIgrica = true;
  Prikazi("KrajEkran");
  EXPECT_TRUE(Konstante::odigraoMiniIgricu);
  EXPECT_EQ(Konstante::brojacPartijaMiniGames, 1);
  EXPECT_FALSE(Konstante::pustenVideoIzMiniIgrica);
  EXPECT_EQ(most->pozivi, std::vector<std::string>{"LogujFlurryDogadjaj(KrajMiniIgre8.TapTheColor)"});

  // Hiding and showing again in the same scene adds neither a second played game nor a second
  // logged event.
  Prikazi("KrajEkran", false);
  Prikazi("KrajEkran");
  EXPECT_EQ(Konstante::brojacPartijaMiniGames, 1);
  EXPECT_EQ(most->pozivi.size(), 1u);
}

// The restart position depends on the scene as well as the store: without a leaderboard the button
// sits at 0 in scene 8 but at 0.205 in scene 6, while its frame is at 1.61 in both.
TEST_F(ShellScreens, StoresWithoutALeaderboardHideItAndCentreTheRestartButton) {
  struct Slucaj {
    Konstante::TipStora store;
    int scena;
    bool leaderboard;
    float restartX, okvirX;
  } slucajevi[] = {
      {Konstante::GooglePlay, 8, true, 1.7f, 3.31f}, {Konstante::Samsung, 8, true, 1.7f, 3.31f},
      {Konstante::Amazon, 8, false, 0.0f, 1.61f},    {Konstante::Windows, 8, false, 0.0f, 1.61f},
      {Konstante::Amazon, 6, false, 0.205f, 1.61f},
  };
  for (const auto& s : slucajevi) {
    SCOPED_TRACE(testing::Message() << s.store << " in scene " << s.scena);
    // The reset comes before the store is set, since it would overwrite it, and both come before
    // loading, so the scene starts with the right store.
    Konstante::ResetToDefaults();
    Konstante::tipStora = s.store;
    Ucitaj(s.scena, "scene");
    Prikazi("KrajEkran");
    EXPECT_EQ(Vidi("LeaderboardDugme"), s.leaderboard);
    EXPECT_EQ(Vidi("LeaderboardOkvir"), s.leaderboard);
    EXPECT_NEAR(Objekat("RestartDugme")->transform().localPosition().x, s.restartX, 1e-4);
    EXPECT_NEAR(Objekat("RestartOkvir")->transform().localPosition().x, s.okvirX, 1e-4);
    // No native advert on a desktop: the regular layout stays.
    EXPECT_TRUE(Vidi("KrajRegular"));
    EXPECT_FALSE(Vidi("KrajNative"));
  }
}

TEST_F(ShellScreens, QuitAndBackLeaveThroughTheExitLoaderAndOnlyQuitAsksForTheInterstitial) {
  for (bool back : {false, true}) {
    SCOPED_TRACE(back ? "Back" : "QuitDugme");
    Ucitaj();
    Prikazi("KrajEkran");
    // Drops the event logged by the showing, leaving only what leaving the screen sends.
    most->pozivi.clear();
    if (back)
      Nazad();
    else
      Tapni("QuitDugme");
    EXPECT_TRUE(Vidi("LoaderMiniIgre"));
    // Back leaves without a call to the bridge; the button's request carries the scene's number
    // and name.
    EXPECT_EQ(most->pozivi, back ? std::vector<std::string>{}
                                 : std::vector<std::string>{"Reklame(mini_game_8.TapTheColor)"});
  }
}

TEST_F(ShellScreens, AReleaseOverAnotherButtonDoesNothingButTheLookComesBack) {
  Ucitaj();
  Prikazi("KrajEkran");
  Input& in = Input::Of(engine);
  Vec2 a = Tacka("QuitDugme");
  in.QueuePointerMove(a);
  in.QueuePointerDown(a);
  engine.Step(kFrame);
  // The pressed look comes with the press, before any release decides whether the button acts.
  EXPECT_TRUE(Pritisnuto("QuitDugme"));
  Vec2 b = Tacka("KrajNovciciBroj");
  in.QueuePointerMove(b);
  in.QueuePointerUp(b);
  engine.Step(kFrame);
  EXPECT_FALSE(Pritisnuto("QuitDugme"));
  EXPECT_FALSE(Vidi("LoaderMiniIgre"));
  // The same rule between two real buttons: neither the one pressed nor the one under the release
  // may act.
  Tapni("RestartDugme", "QuitDugme");
  EXPECT_FALSE(Vidi("LoaderMiniIgre"));
  EXPECT_EQ(most->pozivi.size(), 1u);  // only the end screen's own event
}

TEST_F(ShellScreens, WhileAnInterstitialIsUpTheBackKeyOnlyAsksToCloseIt) {
  for (const char* ekran : {"KrajEkran", "PauseEkran", "PonudaPrvi", "PonudaDrugi"}) {
    SCOPED_TRACE(ekran);
    Ucitaj();
    Prikazi(ekran);
    most->pozivi.clear();
    igra->pozivi.clear();
    // Raised only after the screen is up and the call lists are empty, so the one call expected
    // below belongs to the Back key.
    Konstante::Chartboost = true;
    Nazad();
    EXPECT_TRUE(Vidi(ekran));
    EXPECT_FALSE(Vidi("LoaderMiniIgre"));
    EXPECT_EQ(most->pozivi, std::vector<std::string>{"SkloniChartboost"});
    EXPECT_TRUE(igra->pozivi.empty());
    // The flag is static, so it is lowered before the next screen's round.
    Konstante::Chartboost = false;
  }
}

// The limit is inclusive: 50 coins open the second screen, while 49 end the run at once with
// PoginuoSigurno. No and Back must behave alike on both screens.
TEST_F(ShellScreens, NoOnTheFirstOfferShowsTheMissingBonusFromFiftyCoins) {
  struct Slucaj {
    int koini;
    bool nazad;
    bool drugi;
  } slucajevi[] = {{50, false, true}, {49, false, false}, {50, true, true}, {49, true, false}, {120, false, true}, {0, false, false}};
  for (const auto& s : slucajevi) {
    SCOPED_TRACE(testing::Message() << s.koini << (s.nazad ? " Back" : " NoDugme"));
    Ucitaj();
    ReviveEkranTapTheColor::brojOsvojenihnovcica = s.koini;
    Prikazi("PonudaPrvi");
    if (s.nazad)
      Nazad();
    else
      Tapni("NoDugme");
    EXPECT_EQ(Vidi("PonudaDrugi"), s.drugi);
    // Exactly one of the two screens is visible: below the limit the first stays up while the game
    // is told the run is over.
    EXPECT_EQ(Vidi("PonudaPrvi"), !s.drugi);
    EXPECT_EQ(igra->pozivi, s.drugi ? std::vector<std::string>{} : std::vector<std::string>{"PoginuoSigurno"});
    if (s.drugi) {
      // The second screen shows double the coins, so 50 reads "+100" and 120 reads "+240".
      EXPECT_EQ(engine.Find("PonudaBroj")->GetComponent<TextMesh>()->text, "+" + std::to_string(2 * s.koini));
      // The second screen's No (or Back) ends the run.
      if (s.nazad)
        Nazad();
      else
        Tapni("NoDugme");
      EXPECT_EQ(igra->pozivi, std::vector<std::string>{"PoginuoSigurno"});
    }
  }
}

// A ready video is requested whether or not there is a connection. Without a video, no connection
// brings the toast, and a connection brings no call at all.
TEST_F(ShellScreens, YesAsksForTheVideoOnlyWhenOneIsThere) {
  struct Slucaj {
    bool video, net;
    std::vector<std::string> pozivi;
    bool trazen;
  } slucajevi[] = {
      {true, true, {"PustiVideoReklame(minigames)"}, true},
      {true, false, {"PustiVideoReklame(minigames)"}, true},
      {false, false, {"RazneFunkcije(NemaNetToast)"}, false},
      {false, true, {}, false},
  };
  for (const auto& s : slucajevi) {
    SCOPED_TRACE(testing::Message() << "video " << s.video << ", net " << s.net);
    // Without the reset, the request flag set by the second case would still be true in the third,
    // which expects false.
    Konstante::ResetToDefaults();
    Ucitaj();
    Konstante::imaVideoReklame = s.video;
    Konstante::ImaNet = s.net;
    ReviveEkranTapTheColor::brojOsvojenihnovcica = 80;
    Prikazi("PonudaPrvi");
    most->pozivi.clear();
    Tapni("YesDugme");
    EXPECT_EQ(most->pozivi, s.pozivi);
    EXPECT_EQ(Konstante::pustenVideoIzMiniIgrica, s.trazen);
    // Asking for the video decides nothing yet: the offer stays up and the game hears nothing.
    EXPECT_TRUE(Vidi("PonudaPrvi"));
    EXPECT_TRUE(igra->pozivi.empty());
  }
}

TEST_F(ShellScreens, ThePauseGivesTheHudBackAndLetsTapTheColorRunOn) {
  for (const char* scena : {"8.TapTheColor", "6.WatchOut"}) {
    for (bool dugme : {true, false}) {
      SCOPED_TRACE(testing::Message() << scena << (dugme ? " ResumeDugme" : " Back"));
      // Both rounds load scene 8 and differ only in the name given, so the Odpauziraj call is
      // shown to depend on the name, not the number.
      Ucitaj(8, scena);
      // The HUD is hidden and the time stopped by hand, so whatever comes back is the pause
      // screen's doing.
      Objekat("HUD")->SetActive(false);
      Prikazi("PauseEkran");
      engine.time().setTimeScale(0);
      if (dugme)
        Tapni("ResumeDugme");
      else
        Nazad();
      EXPECT_FALSE(Vidi("PauseEkran"));
      EXPECT_TRUE(Vidi("HUD"));
      // The button puts the time back to normal; the Back key leaves it to the game.
      EXPECT_EQ(engine.time().timeScale(), dugme ? 1.0 : 0.0);
      bool ttc = std::string(scena) == PauseScript::kScenaTapTheColor;
      EXPECT_EQ(igra->pozivi, ttc ? std::vector<std::string>{"Odpauziraj"} : std::vector<std::string>{});
      // The Back round leaves the time at 0; it is restored here so the next round does not start
      // frozen.
      engine.time().setTimeScale(1);
    }
  }
}

// The stored value is 1 for on and 2 for off, with 1 assumed when nothing is stored. Each tap must
// move the stored value, the listener volume, Konstante::muzika and both drawings together.
TEST_F(ShellScreens, TheSoundSwitchTurnsTheWholeGameOffAndOnAgain) {
  Ucitaj();
  Prikazi("PauseEkran");
  ASSERT_NE(MiniGamesSoundButton::soundButtonInstance(), nullptr);
  struct Korak {
    int muzikaOn;
    float jacina;
  } koraci[] = {{2, 0.0f}, {1, 1.0f}};
  for (const auto& k : koraci) {
    Tapni("SoundOnOffDugme");
    EXPECT_EQ(KeyStore::GetInt("MuzikaOn", 1), k.muzikaOn);
    EXPECT_EQ(AudioSystem::Of(engine).listenerVolume(), k.jacina);
    EXPECT_EQ(Konstante::muzika, k.muzikaOn == 1);
    // The slash over the speaker while the sound is off, the waves while it is on.
    EXPECT_EQ(Vidi("SoundOFFLabel"), k.muzikaOn == 2);
    EXPECT_EQ(Vidi("ZvukTalasi"), k.muzikaOn == 1);
  }
  // A new showing draws the stored state.
  KeyStore::SetInt("MuzikaOn", 2);
  // The key was written without the button, so the open screen has to be hidden and shown again to
  // read it.
  Prikazi("PauseEkran", false);
  Prikazi("PauseEkran");
  EXPECT_TRUE(Vidi("SoundOFFLabel"));
}

}  // namespace
}  // namespace bamboo::test
