// The need bar on the living room's button in the real house: fill, colour, the wave and the icon
// in front of it, and the wave's trigger on a rising value only.
#include "pet/living/DugmeSoba.h"

#include <gtest/gtest.h>

#include <cmath>

#include "core/KucaTest.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Interface.h"
#include "pet/needs/KontrolaEnergija.h"

namespace bamboo {
namespace {

class DugmeSobaTest : public test::KucaTest {
 protected:
  DugmeSobaTest() {
    // The needs would feed the bar every frame; here the test does.
    Objekat("KontrolaEnergija")->GetComponent<KontrolaEnergija>()->setEnabled(false);
    dugme = Objekat("DnevnaSobaDugme")->GetComponent<DugmeSoba>();
  }
  DugmeSoba* dugme = nullptr;
};

TEST_F(DugmeSobaTest, TheBarShowsTheValue) {
  // The bar's colour runs from red (empty) through gold (30) to the living room's orange (65 and
  // up); colours as 0..255 channels.
  struct Slucaj {
    float p, fill, talas;
    float r, g, b;
  };
  const Slucaj slucajevi[] = {
      {0, 0, 5, 224, 90, 90},
      {100, 1, 176, 240, 138, 93},
      {50.5f, 0.50f, 91.355f, 233.37f, 147.11f, 74.36f},
      {51.5f, 0.52f, 93.065f, 233.83f, 146.49f, 75.64f},
      {37.2f, 0.37f, 68.612f, 227.29f, 155.47f, 57.26f},
      // The bathroom's bar is fed three meters at once; past the ends the bar stays on the button.
      {250, 1, 176, 240, 138, 93},
      {-10, 0, 5, 224, 90, 90},
  };
  for (const Slucaj& s : slucajevi) {
    SCOPED_TRACE(s.p);
    dugme->PodesiProgress(s.p);
    EXPECT_NEAR(dugme->progressGame->fillAmount, s.fill, 1e-6);
    const Vec3 talas = dugme->imageTalas->transform().localPosition();
    EXPECT_NEAR(talas.y, s.talas, 1e-3);
    EXPECT_NEAR(talas.x, 0.0001878738, 1e-9);
    // The icon moves down as far as the wave rises: it stays where it is on the button.
    const Vec3 ikona = dugme->imageIcoIspredTalas->transform().localPosition();
    EXPECT_NEAR(ikona.y + talas.y, 77.37107, 1e-3);
    EXPECT_NEAR(ikona.x, 0.2403909, 1e-6);
    for (const Color c : {dugme->progressGame->color, dugme->imageTalas->color}) {
      EXPECT_NEAR(c.r * 255, s.r, 0.6);
      EXPECT_NEAR(c.g * 255, s.g, 0.6);
      EXPECT_NEAR(c.b * 255, s.b, 0.6);
    }
  }
  // Empty is red, full the room's own orange.
  dugme->PodesiProgress(0);
  EXPECT_EQ(dugme->progressGame->color, (Color{0xE0 / 255.0f, 0x5A / 255.0f, 0x5A / 255.0f, 1}));
}

// The needs feed the bars by message; a button hidden while its need changed (the teeth cleaned
// while the room bar was away) shows the new value as soon as it is shown again.
TEST_F(DugmeSobaTest, AButtonShownAgainShowsTheNeedAsItIsNow) {
  auto* potrebe = Objekat("KontrolaEnergija")->GetComponent<KontrolaEnergija>();
  potrebe->setEnabled(true);
  GameObject* kupatilo = potrebe->kupatiloDugme;
  ASSERT_NE(kupatilo, nullptr);
  auto* bar = kupatilo->GetComponent<DugmeSoba>();
  ASSERT_NE(bar, nullptr);
  potrebe->energijaKupatiloSoba = 20;
  potrebe->trenutnaVrednostCistoce = 20;
  potrebe->trenutnaVrednostCistoceZuba = 30;
  for (int i = 0; i < 90; ++i) engine.Step(1.0 / 60);
  ASSERT_NEAR(bar->progressGame->fillAmount, 0.70f, 0.02f);
  kupatilo->SetActive(false);
  potrebe->trenutnaVrednostCistoceZuba = 0;  // the teeth need cleaning again
  for (int i = 0; i < 90; ++i) engine.Step(1.0 / 60);
  kupatilo->SetActive(true);
  EXPECT_NEAR(bar->progressGame->fillAmount, 0.40f, 0.02f);
}

TEST_F(DugmeSobaTest, OnlyARisingValueMakesTheWave) {
  Animator* a = dugme->imageTalas->gameObject()->GetComponent<Animator>();
  auto korak = [&](float p) {
    dugme->PodesiProgress(p);
    engine.Step(1.0 / 60);
    return a->IsInState("Talasa");
  };
  dugme->PodesiProgress(10);
  for (int i = 0; i < 60; ++i) engine.Step(1.0 / 60);
  EXPECT_TRUE(korak(40)) << "rising";
  for (int i = 0; i < 60; ++i) engine.Step(1.0 / 60);
  EXPECT_FALSE(korak(20)) << "falling";
  EXPECT_FALSE(korak(20)) << "unchanged";
  EXPECT_FLOAT_EQ(dugme->prethodniProgres, 20);
}

TEST_F(DugmeSobaTest, TheMarkerShowsTheCurrentRoom) {
  dugme->PodesiStanjeDugmeta(false);
  EXPECT_FALSE(dugme->AktivnoDugme->activeSelf());
  dugme->PodesiStanjeDugmeta(true);
  EXPECT_TRUE(dugme->AktivnoDugme->activeSelf());
}

}  // namespace
}  // namespace bamboo
