#include "bridge/video/LazniLoaderZaReklame.h"

#include "MostSaHostom.h"
#include "core/flow/MedjuScenaLoader.h"
#include "core/state/Konstante.h"
#include "engine/input/Input.h"
#include "engine/input/Physics.h"
#include "engine/render/Renderer.h"

namespace bamboo::test {
namespace {

// The cover as the house holds it: the splash picture over the whole screen and its button at
// (0, -2) units, seen by a camera of 96 pixels a unit.
class LazniLoaderTest : public MostSaHostom {
 protected:
  LazniLoaderTest() {
    host->boolAnswers["ImaMrezuZaReklame"] = true;
    GameObject* cam = engine.CreateObject("HudCamera");
    cam->transform().setLocalPosition({0, 0, -10});
    camera = cam->AddComponent<Camera>();
    root = engine.CreateObject("LazniLoader");
    root->SetActive(false);
    loader = root->AddComponent<LazniLoaderZaReklame>();
    loader->hudCamera = camera;
    GameObject* splash = engine.CreateObject("splash 1");
    splash->SetParent(root);
    slika = splash->AddComponent<SpriteRenderer>();
    splash->AddComponent<BoxCollider>()->size = {9, 16, 0.2f};
    splash->transform().setLocalPosition({0, 0, 0.1f});
    GameObject* dugme = engine.CreateObject(LazniLoaderZaReklame::kDugme);
    dugme->SetParent(root);
    dugme->transform().setLocalPosition({0, -2, 0});
    dugme->AddComponent<BoxCollider>()->size = {2, 2, 0.2f};
  }
  void Pritisni(float x, float y) { Input::Of(engine).QueuePointerDown({270 + 96 * x, 480 + 96 * y}); }
  void Pusti(float x, float y) { Input::Of(engine).QueuePointerUp({270 + 96 * x, 480 + 96 * y}); }
  void Tap(float x, float y) {
    Pritisni(x, y);
    engine.Step(kFrame);
    Pusti(x, y);
    engine.Step(kFrame);
  }

  Camera* camera = nullptr;
  GameObject* root = nullptr;
  LazniLoaderZaReklame* loader = nullptr;
  SpriteRenderer* slika = nullptr;
};

TEST_F(LazniLoaderTest, ItShowsTheLoadersPictureAndHidesASecondAfterTheFirstTapOfItsButton) {
  MedjuScenaLoader::numberForSplash = 3;
  root->SetActive(true);
  engine.Step(kFrame);
  EXPECT_EQ(slika->sprite, "Splash/3");
  EXPECT_TRUE(Konstante::dialogActive);

  Tap(0, 3);     // the picture is not the button
  Pritisni(0, -2);  // pressed on the button, let go beside it
  engine.Step(kFrame);
  Pusti(3, 3);
  engine.Step(kFrame);
  EXPECT_TRUE(Pozivi("Reklame").empty());

  Tap(0, -2);
  Tap(0, -2);  // a quick second tap asks for nothing more
  EXPECT_EQ(Pozivi("Reklame"), std::vector<std::string>{"TapToContinue"});
  Run(0.9);
  EXPECT_TRUE(root->activeSelf());
  Run(0.15);
  EXPECT_FALSE(root->activeSelf());
  EXPECT_FALSE(Konstante::dialogActive);
}

// It only makes room for an interstitial: without an advert network it is never in the way.
TEST_F(LazniLoaderTest, AHostWithoutAdvertsGetsNoCover) {
  host->boolAnswers.erase("ImaMrezuZaReklame");
  root->SetActive(true);
  engine.Step(kFrame);
  EXPECT_FALSE(root->activeSelf());
  EXPECT_FALSE(Konstante::dialogActive);
  Tap(0, -2);
  EXPECT_TRUE(Pozivi("Reklame").empty());
}

TEST_F(LazniLoaderTest, WhileAnAdvertCoversTheScreenItsButtonIsNotHit) {
  root->SetActive(true);
  engine.Step(kFrame);
  Konstante::Chartboost = true;
  Tap(0, -2);
  EXPECT_TRUE(Pozivi("Reklame").empty());
  Konstante::Chartboost = false;
  Tap(0, -2);
  EXPECT_EQ(Pozivi("Reklame"), std::vector<std::string>{"TapToContinue"});
}

}  // namespace
}  // namespace bamboo::test
