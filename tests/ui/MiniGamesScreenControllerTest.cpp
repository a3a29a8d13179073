// The mini-games menu of the real house: its tiles start the games inside the app (or the too-tired
// dialog), and the host's answer of installed apps shows or hides the other apps' download badges.
#include <gtest/gtest.h>

#include "core/KucaTest.h"
#include "ui/MiniGamesScreenController.h"

namespace bamboo::test {
namespace {

class MiniGamesMenu : public KucaTest {
 protected:
  MiniGamesMenu() {
    Pozovi("UpaliMiniGames");
    engine.Step(1.0 / 60);
  }
  GameObject& meni() { return *engine.Find(MiniGamesScreenController::kObjectName); }
};

TEST_F(MiniGamesMenu, TheHostsAnswerShowsTheBadgesOfAppsNotInstalled) {
  const struct {
    const char* answer;
    bool badge1, badge2;
  } cases[] = {{"ii", false, false}, {"in", false, true}, {"ni", true, false}, {"", true, true}, {"iix", false, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.answer);
    meni().SendMessage("ProverioDonwload", std::string(c.answer));
    EXPECT_EQ(Objekat("EksternaIgrica1Bedz")->activeSelf(), c.badge1);
    EXPECT_EQ(Objekat("EksternaIgrica2Bedz")->activeSelf(), c.badge2);
  }
}

TEST_F(MiniGamesMenu, AGameTileStartsItsSceneAndMarksTheVisit) {
  for (int i = 0; i < 90; ++i) engine.Step(1.0 / 60);
  meni().SendMessage("KlikNa2DObjekat", std::string("Igrica5"));
  EXPECT_TRUE(Konstante::izMiniIgrica);
  EXPECT_TRUE(Konstante::odigraoMiniIgricu);
  EXPECT_NEAR(Konstante::vremePaljenjaMiniIgrice, engine.time().time(), 1e-3);
  engine.Step(1.0 / 60);
  EXPECT_EQ(engine.scenes().activeIndex(), 5);
}

TEST_F(MiniGamesMenu, ATiredPetGetsTheTooTiredDialogInstead) {
  Konstante::umoranJe = true;
  meni().SendMessage("KlikNa2DObjekat", std::string("Igrica9"));
  engine.Step(1.0 / 60);
  EXPECT_TRUE(Vidi("9.ToTiredDijalog"));
  EXPECT_FALSE(Konstante::izMiniIgrica);
  EXPECT_EQ(engine.scenes().activeIndex(), 2);
}

}  // namespace
}  // namespace bamboo::test
