// The growth screen and the size marks: which step fills, where the arrow goes, when the screen
// closes, and the size they show while a level-up is still waiting to store it.
#include "pet/level/EkranRast.h"

#include <gtest/gtest.h>

#include "../../core/CoreTest.h"
#include "core/state/KeyStore.h"
#include "engine/anim/Animator.h"
#include "engine/kernel/Engine.h"
#include "pet/level/LevelKontroler.h"
#include "pet/level/SkalaSkripta.h"

namespace bamboo::test {
namespace {

class EkranRastTest : public CoreTest {
 protected:
  EkranRastTest() {
    ekran->SetActive(false);
    rast = ekran->AddComponent<EkranRast>();
    skala = ekran->AddComponent<SkalaSkripta>();
    // Each step hangs under a holder of its own, as in the scene; the arrow under the screen.
    for (int i = 0; i < 4; ++i) {
      GameObject* drzac = engine.CreateObject("Stepenik", ekran);
      drzac->transform().setLocalPosition({-3.0f + 2 * i, -2, 0});
      GameObject* fill = engine.CreateObject("Punjenje", drzac);
      fill->transform().setLocalScale({1, 0, 1});
      rast->fillImages.push_back(fill);
    }
    rast->arrow = engine.CreateObject("Strelica", ekran);
    rast->arrow->transform().setLocalPosition({0, 1, 0});
    for (int i = 0; i < 5; ++i) {
      GameObject* c = engine.CreateObject("Crta", ekran);
      c->SetActive(false);
      skala->crte.push_back(c);
    }
  }
  void Sekundi(double s) {
    for (long i = std::lround(s * 60); i > 0; --i) engine.Step(1.0 / 60);
  }
  std::vector<float> Punjenja() const {
    std::vector<float> out;
    for (GameObject* f : rast->fillImages) out.push_back(EkranRast::Popunjenost(f));
    return out;
  }
  int VidljiveCrte() const {
    int n = 0;
    for (GameObject* c : skala->crte) n += c->activeSelf();
    return n;
  }

  GameObject* ekran = engine.CreateObject("RasteEkran");
  EkranRast* rast = nullptr;
  SkalaSkripta* skala = nullptr;
};

TEST_F(EkranRastTest, TheStepOfTheNewSizeFillsUnderTheArrowAndTheScreenClosesItself) {
  struct Slucaj {
    int velicina;
    std::vector<float> posle;  // the fills once the step has filled
    float odX, doX;            // the arrow's world x: from, to
  };
  for (const Slucaj& s : {Slucaj{2, {1, 0, 0, 0}, -3, -3}, Slucaj{3, {1, 1, 0, 0}, -3, -1},
                          Slucaj{5, {1, 1, 1, 1}, 1, 3}}) {
    SCOPED_TRACE("size " + std::to_string(s.velicina));
    KeyStore::SetInt("velicinaModela", s.velicina);
    ekran->SetActive(true);
    EXPECT_FLOAT_EQ(rast->arrow->transform().position().x, s.odX);
    EXPECT_FLOAT_EQ(rast->arrow->transform().position().y, 1);
    EXPECT_FLOAT_EQ(EkranRast::Popunjenost(rast->fillImages[s.velicina - 2]), 0);
    EXPECT_EQ(VidljiveCrte(), s.velicina);
    Sekundi(1.8);
    EXPECT_EQ(Punjenja(), s.posle);
    EXPECT_NEAR(rast->arrow->transform().position().x, s.doX, 0.011);
    EXPECT_TRUE(ekran->activeSelf());
    Sekundi(1.7);
    EXPECT_FALSE(ekran->activeSelf());  // about 3 s after it opened
    for (GameObject* c : skala->crte) c->SetActive(false);
  }
}

TEST_F(EkranRastTest, DuringTheGrowthWaitTheScreenShowsTheSizeTheLevelUpGrowsInto) {
  KeyStore::SetInt("velicinaModela", 1);
  KeyStore::SetInt("TrenutniLevel", 3);
  KeyStore::SetInt("TrenutniPoeni", 201);
  auto* k = engine.CreateObject(LevelKontroler::kObjectName)->AddComponent<LevelKontroler>();
  k->UcitajNaAwakeIzEnergijaKontrolera();
  Sekundi(2);
  ASSERT_EQ(k->NovaVelicina(), 2);
  ASSERT_EQ(KeyStore::GetInt("velicinaModela"), 1);  // stored only once the wait is over
  ekran->SetActive(true);
  Sekundi(1.8);
  EXPECT_EQ(Punjenja(), (std::vector<float>{1, 0, 0, 0}));
  EXPECT_EQ(VidljiveCrte(), 2);

  // A size from outside the table shows the first step rather than reading past the steps.
  KeyStore::SetInt("velicinaModela", 9);
  Sekundi(5);
  ekran->SetActive(false);
  ekran->SetActive(true);
  Sekundi(1.8);
  EXPECT_EQ(Punjenja(), (std::vector<float>{1, 0, 0, 0}));
}

}  // namespace
}  // namespace bamboo::test
