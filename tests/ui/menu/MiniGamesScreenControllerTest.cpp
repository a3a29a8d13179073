// The mini-games menu of the real house: the install string and the download badges, the entries
// (a tap acts 0.1 s later: a mini-game's scene, or the too-tired dialog while the pet is tired, or
// another app's store page), the drag that starts nothing, the names from outside that name no
// entry, Back, and the one silent sign-in per installation.
#include <gtest/gtest.h>

#include "core/state/KeyStore.h"
#include "engine/kernel/SceneManager.h"
#include "engine/render/Renderer.h"
#include "engine/render/Text.h"
#include "ui/UiTest.h"
#include "ui/menu/MiniGamesScreenController.h"

namespace bamboo::test {
namespace {

class MiniGamesMenu : public UiTest {
 protected:
  // The recorder must exist before the menu opens, because opening it sends the sign-in that the
  // last test expects to find recorded.
  MiniGamesMenu() {
    igre = engine.CreateObject("GooglePlay")->AddComponent<SnimacKomandi>();
    Pozovi("UpaliMiniGames");
    engine.Step(1.0 / 60);
  }
  // Looked up on each call and not kept, since loading the house scene again replaces the menu
  // object.
  MiniGamesScreenController& meni() const {
    return *engine.Find(MiniGamesScreenController::kObjectName)->GetComponent<MiniGamesScreenController>();
  }
  SnimacKomandi* igre = nullptr;
};

TEST_F(MiniGamesMenu, EveryEntryShowsItsIconAndNameAndOtherAppsTheirBadge) {
  const char* imena[] = {"Sweet Match", "Tic-Tac-Toe", "Watch Out!", "Monkeys", "Tap the Color", "Draw Lines",
                         "Fidget Spinner", "Fennick Home", "Ombra Home"};
  // Entries are numbered from 1 and the names indexed from 0, so entry 9 is checked against
  // imena[8].
  for (int n = 1; n <= 9; ++n) {
    SCOPED_TRACE(n);
    EXPECT_EQ(Objekat("MiniGamesIkona" + std::to_string(n))->GetComponent<SpriteRenderer>()->sprite,
              "MiniIgreIkonice/" + std::to_string(n));
    EXPECT_EQ(Objekat("MiniGamesIme" + std::to_string(n))->GetComponent<TextMesh>()->text, imena[n - 1]);
  }
  // No app is installed on a desktop without a host.
  EXPECT_EQ(meni().proverenString, "nn");
  EXPECT_TRUE(Vidi("MiniGamesBedz8"));
  EXPECT_TRUE(Vidi("MiniGamesBedz9"));
}

// The first letter belongs to entry 8 and the second to entry 9; only "i" hides a badge. A missing
// letter counts as not installed, so "i" hides the first badge and shows the second, and a third
// letter, as in "iix", changes nothing.
TEST_F(MiniGamesMenu, TheInstallAnswerShowsTheBadgesOfAppsNotInstalledOneLetterEach) {
  const struct {
    const char* answer;
    bool badge1, badge2;
  } cases[] = {{"ii", false, false}, {"in", false, true}, {"ni", true, false}, {"i", false, true}, {"", true, true},
               {"iix", false, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.answer);
    meni().ProverioDonwload(c.answer);
    EXPECT_EQ(Objekat("MiniGamesBedz8")->activeSelf(), c.badge1);
    EXPECT_EQ(Objekat("MiniGamesBedz9")->activeSelf(), c.badge2);
  }
  // Without the bridge every external entry is taken by the fixed answer.
  engine.Destroy(engine.Find("Komunikacija"));
  engine.Step(1.0 / 60);
  meni().PodesiLokalno();
  // Only the first two letters matter to the badges here: "i" hides that of entry 8, "n" shows
  // that of entry 9.
  EXPECT_EQ(meni().proverenString, "ininini");
  EXPECT_FALSE(Objekat("MiniGamesBedz8")->activeSelf());
  EXPECT_TRUE(Objekat("MiniGamesBedz9")->activeSelf());
}

// The scene number does not follow from the card number by a fixed step: cards 1 and 2 give scenes
// 4 and 5, but card 7 gives 14.
TEST_F(MiniGamesMenu, AnEntryStartsItsSceneATenthOfASecondAfterTheTap) {
  const struct {
    int karta, scena;
  } cases[] = {{1, 4}, {2, 5}, {7, 14}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.karta);
    // The previous case ended inside a game's scene, so the house has to be loaded again before
    // its menu can open.
    if (engine.scenes().activeIndex() != 2) {
      engine.scenes().LoadSceneNow(2);
      engine.Step(1.0 / 60);
    }
    Pozovi("UpaliMiniGames");
    Sekunde(1);
    // Both flags are static and still true from the previous case, which would fail the check made
    // before the delay is over.
    Konstante::izMiniIgrica = Konstante::odigraoMiniIgricu = false;
    Tapni("MiniGamesKarta" + std::to_string(c.karta));
    // Three frames, short of the 0.1 s delay; the six after the next check bring it to 0.15 s,
    // past it.
    Sekunde(0.05);
    EXPECT_FALSE(Konstante::izMiniIgrica);
    Sekunde(0.1);
    EXPECT_TRUE(Konstante::izMiniIgrica);
    EXPECT_TRUE(Konstante::odigraoMiniIgricu);
    EXPECT_NEAR(Konstante::vremePaljenjaMiniIgrice, engine.time().time(), 0.05);
    engine.Step(1.0 / 60);
    EXPECT_EQ(engine.scenes().activeIndex(), c.scena);
  }
}

TEST_F(MiniGamesMenu, ATiredPetGetsTheTooTiredDialogAndNothingElseChanges) {
  Konstante::umoranJe = true;
  // Kept to show that a refused start does not touch the time of the last one.
  const float vreme = Konstante::vremePaljenjaMiniIgrice;
  Tapni("MiniGamesKarta6");
  Sekunde(0.2);
  EXPECT_TRUE(Vidi("9.ToTiredDijalog"));
  EXPECT_FALSE(Konstante::izMiniIgrica);
  EXPECT_FALSE(Konstante::odigraoMiniIgricu);
  EXPECT_EQ(Konstante::vremePaljenjaMiniIgrice, vreme);
  EXPECT_EQ(engine.scenes().activeIndex(), 2);
  EXPECT_TRUE(Vidi("4MiniGamesScreenController"));

  // Another app's entry is no mini-game: the tired test does not apply.
  hub->UgasiSveDijalogeBezPustanjeAnimcije();
  log.Clear();
  Tapni("MiniGamesKarta8");
  Sekunde(0.2);
  EXPECT_TRUE(log.Contains("market://details?id=com.fennickhome.app"));
  EXPECT_FALSE(Vidi("9.ToTiredDijalog"));
}

// The finger moves 60 pixels away and comes back to within one pixel of the press. Comparing only
// the press and release points would take this for a tap, so the movement in between has to count.
TEST_F(MiniGamesMenu, ADragOfTheListStartsNothing) {
  const Vec2 a = Ekran("MiniGamesKarta3");
  Pritisni(a);
  Pomeri({a.x, a.y + 60});
  Pomeri({a.x, a.y + 1});
  Pusti({a.x, a.y + 1});
  Sekunde(0.2);
  EXPECT_FALSE(Konstante::izMiniIgrica);
  EXPECT_EQ(engine.scenes().activeIndex(), 2);
}

TEST_F(MiniGamesMenu, ANameWithoutAnEntryNumberStartsNothing) {
  // Valid numbers are 1 to 9: these names try just below, just above, a letter, no number at all
  // and a negative one.
  for (const char* ime : {"MiniGamesKarta0", "MiniGamesKarta10", "MiniGamesKartaX", "MiniGamesKarta", "MiniGamesKarta-3"}) {
    SCOPED_TRACE(ime);
    log.Clear();
    meni().KlikNa2DObjekat(ime);
    // Longer than the tap delay, so a start that was wrongly scheduled would have happened by the
    // checks.
    Sekunde(0.2);
    EXPECT_TRUE(log.Contains("no entry for the button"));
    EXPECT_FALSE(Konstante::izMiniIgrica);
  }
}

// One Back closes one layer: the first press takes the dialog and must not reach the menu under
// it, the second closes the menu.
TEST_F(MiniGamesMenu, BackAndTheXGoBackToTheRoomButNotUnderADialog) {
  Sekunde(0.1);
  hub->UpaliToTiredDijalog();
  engine.Step(1.0 / 60);
  Nazad();
  EXPECT_FALSE(Vidi("9.ToTiredDijalog"));
  EXPECT_TRUE(Vidi("4MiniGamesScreenController")) << "the dialog took Back";
  Nazad();
  EXPECT_FALSE(Vidi("4MiniGamesScreenController"));
  EXPECT_TRUE(Vidi("0DnevnaSoba2d"));
  Pozovi("UpaliMiniGames");
  Sekunde(0.2);
  Tapni("CloseDuggme");
  Sekunde(0.2);
  EXPECT_FALSE(Vidi("4MiniGamesScreenController"));
}

TEST_F(MiniGamesMenu, TheSilentSignInHappensOncePerInstallation) {
  EXPECT_EQ(igre->pozivi, std::vector<std::string>{"LogujSe(false)"});
  EXPECT_TRUE(KeyStore::HasKey("LogujSeJednom"));
  Pozovi("UpaliPrethodnuSobu");
  Pozovi("UpaliMiniGames");
  // A later house scene, in the same installation.
  engine.DontDestroyOnLoad(igre->gameObject());
  engine.scenes().LoadSceneNow(2);
  Pozovi("UpaliMiniGames");
  engine.Step(1.0 / 60);
  EXPECT_EQ(igre->pozivi, std::vector<std::string>{"LogujSe(false)"});
}

}  // namespace
}  // namespace bamboo::test
