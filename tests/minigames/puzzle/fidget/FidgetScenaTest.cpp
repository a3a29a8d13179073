// The fidget spinner scene of the real resources: the finger stops and turns the spinner, a flick
// or a swipe flings it, friction stops it and brings the hand hint back, every tenth fling pays 3
// coins through the wallet, and the close button and Back leave.
#include <gtest/gtest.h>

#include <string>

#include "../../../core/CoreTest.h"
#include "BambooPaths.h"
#include "core/state/KeyStore.h"
#include "core/state/Konstante.h"
#include "engine/input/Input.h"
#include "engine/kernel/SceneManager.h"
#include "engine/render/Camera.h"
#include "engine/render/Text.h"
#include "engine/services/Resources.h"
#include "minigames/puzzle/fidget/AutoMoveAndRotate.h"
#include "minigames/puzzle/fidget/Fidget.h"
#include "platform/FileResources.h"

namespace bamboo::test {
namespace {

class FidgetScena : public CoreTest {
 protected:
  static constexpr double kFrame = 1.0 / 60;

  FidgetScena() {
    engine.SetService<Resources>(std::make_unique<FileResources>(BAMBOO_RESOURCE_DIR));
    EXPECT_TRUE(engine.scenes().LoadBuildTable());
  }
  void Udji() {
    KeyStore::SetInt("brojKoina", 100);
    ASSERT_TRUE(engine.scenes().LoadSceneNow(14)) << engine.scenes().lastError();
    engine.Step(kFrame);
    engine.Step(kFrame);
  }
  AutoMoveAndRotate* A() { return engine.FindObjectOfType<AutoMoveAndRotate>(); }
  bool Vidi(const std::string& ime) const { return engine.Find(ime) != nullptr; }
  Vec2 Ekran(Vec3 svet) {
    Vec3 p = Camera::Main(engine)->WorldToScreenPoint(svet);
    return {p.x, p.y};
  }
  // A stroke in world points, a frame apart; the finger lifts at the last point.
  void Potez(std::initializer_list<Vec3> tacke) {
    Input& in = Input::Of(engine);
    bool prva = true;
    for (Vec3 t : tacke) {
      in.QueuePointerMove(Ekran(t));
      if (prva) in.QueuePointerDown(Ekran(t));
      prva = false;
      engine.Step(kFrame);
    }
    in.QueuePointerUp(Ekran(*std::prev(tacke.end())));
    engine.Step(kFrame);
  }
  // A point on the spinner's circle at an angle (degrees), and one on its plate outside it.
  Vec3 NaFidgetu(float ugao, float r = 2.2f) {
    const Vec3 c = engine.Find("fidget")->transform().position();
    return {c.x + r * std::cos(ugao * 3.14159265f / 180), c.y + r * std::sin(ugao * 3.14159265f / 180), 0};
  }
  std::string Brzina() { return engine.Find("BrzinaTekst")->GetComponent<TextMesh>()->text; }
};

TEST_F(FidgetScena, AFlickOfTheHeldSpinnerFlingsItAndAReleaseNearThePressDoesNot) {
  Udji();
  EXPECT_TRUE(Vidi("Ruka"));
  // Turned a quarter around in a few frames, let go far from the press: it spins on that way.
  Potez({NaFidgetu(0), NaFidgetu(20), NaFidgetu(45), NaFidgetu(70), NaFidgetu(90)});
  EXPECT_GT(A()->brzina(), 1000);
  EXPECT_EQ(A()->brojSpinova, 1);
  EXPECT_FALSE(Vidi("Ruka"));
  // A press on the spinner stops it; a release 0.4 from the press is no fling.
  Potez({NaFidgetu(0), NaFidgetu(5.2f), NaFidgetu(10.4f)});
  EXPECT_FLOAT_EQ(A()->brzina(), 0);
  EXPECT_EQ(A()->brojSpinova, 1);
}

TEST_F(FidgetScena, ASwipeAcrossThePlateFlingsTheSpinnerByItsSidewaysSpeed) {
  Udji();
  const Vec3 c = engine.Find("fidget")->transform().position();
  Potez({{c.x - 3.6f, c.y - 1.0f, 0}, {c.x - 1.0f, c.y - 3.0f, 0}, {c.x + 3.6f, c.y - 1.0f, 0}});
  // 7.2 units in the two frames from press to release: a strength of 216, clamped at full speed.
  EXPECT_FLOAT_EQ(A()->brzina(), 3600);
  EXPECT_EQ(A()->brojSpinova, 1);
  engine.Step(0.02);  // the text follows the speed at the next physics step
  EXPECT_EQ(Brzina(), "360/min");
  // Friction: 5 a physics step, so 50 steps (one second) later it turns 250 slower.
  for (int i = 0; i < 60; ++i) engine.Step(kFrame);
  EXPECT_NEAR(A()->brzina(), 3350, 5.1f);
}

TEST_F(FidgetScena, FrictionStopsTheSpinnerAndTheHandHintComesBack) {
  Udji();
  A()->NoviSpin(0.24f);  // 12 degrees a second
  EXPECT_FLOAT_EQ(A()->brzina(), 12);
  EXPECT_FALSE(Vidi("Ruka"));
  engine.Step(0.02);
  EXPECT_FLOAT_EQ(A()->brzina(), 7);
  engine.Step(0.02);
  EXPECT_FLOAT_EQ(A()->brzina(), 0);
  EXPECT_TRUE(Vidi("Ruka"));
  EXPECT_EQ(Brzina(), "0/min");
}

TEST_F(FidgetScena, EveryTenthFlingPaysThreeCoinsThroughTheWalletAndTapsOnThePlateCount) {
  Udji();
  const Vec3 c = engine.Find("fidget")->transform().position();
  const Vec3 ploca{c.x - 3.7f, c.y, 0};
  for (int i = 1; i <= 9; ++i) Potez({ploca});
  EXPECT_EQ(A()->brojSpinova, 9);
  EXPECT_EQ(KeyStore::GetInt("brojKoina"), 100);
  Potez({ploca});
  EXPECT_EQ(KeyStore::GetInt("brojKoina"), 103);
  EXPECT_EQ(Konstante::brojKoina, 103);
  EXPECT_TRUE(Vidi("Novcici"));
  for (int i = 0; i < 10; ++i) Potez({ploca});
  EXPECT_EQ(KeyStore::GetInt("brojKoina"), 106);
  // A swipe of no time: full speed its way, or nothing without movement (but it counts).
  Fidget* f = engine.FindObjectOfType<Fidget>();
  f->FidgetSpin({0, 0, 0}, {-1, 0, 0}, 0);
  EXPECT_FLOAT_EQ(A()->brzina(), -3600);
  f->FidgetSpin({0, 0, 0}, {0, 0, 0}, 0);
  EXPECT_FLOAT_EQ(A()->brzina(), -3600);
  EXPECT_EQ(A()->brojSpinova, 22);
}

TEST_F(FidgetScena, TheHouseButtonAndBackLeaveThroughTheExitLoader) {
  for (bool nazad : {false, true}) {
    SCOPED_TRACE(nazad ? "Back" : "CloseDuggme");
    Udji();
    Input& in = Input::Of(engine);
    if (nazad) {
      in.QueueKeyDown(std::string(Input::kBackKey));
      in.QueueKeyUp(std::string(Input::kBackKey));
      engine.Step(kFrame);
    } else {
      Potez({engine.Find("CloseDuggme")->transform().position()});
    }
    EXPECT_TRUE(Vidi("LoaderMiniIgre"));
  }
}

}  // namespace
}  // namespace bamboo::test
