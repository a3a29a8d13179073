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
  struct Slucaj {
    float p, fill, talas;
  };
  const Slucaj slucajevi[] = {
      {0, 0, 5},          {100, 1, 176},       {50.5f, 0.50f, 91.355f}, {51.5f, 0.52f, 93.065f},
      {37.2f, 0.37f, 68.612f},
      // The bathroom's bar is fed three meters at once; past the ends the bar stays on the button.
      {250, 1, 176},      {-10, 0, 5},
  };
  for (const Slucaj& s : slucajevi) {
    SCOPED_TRACE(s.p);
    dugme->PodesiProgress(s.p);
    EXPECT_NEAR(dugme->progressGame->fillAmount, s.fill, 1e-6);
    const Vec3 talas = dugme->imageTalas->transform().localPosition();
    EXPECT_NEAR(talas.y, s.talas, 1e-3);
    EXPECT_NEAR(talas.x, DugmeSoba::kTalasX, 1e-9);
    // The icon moves down as far as the wave rises: it stays where it is on the button.
    const Vec3 ikona = dugme->imageIcoIspredTalas->transform().localPosition();
    EXPECT_NEAR(ikona.y + talas.y, DugmeSoba::kIkonaVrh, 1e-3);
    EXPECT_NEAR(ikona.x, DugmeSoba::kIkonaX, 1e-6);
    const Color ocekivana = dugme->gradColor.Evaluate(std::clamp(s.p, 0.0f, 100.0f) / 100);
    EXPECT_EQ(dugme->progressGame->color, ocekivana);
    EXPECT_EQ(dugme->imageTalas->color, ocekivana);
  }
  // Empty is red, full the room's own orange.
  dugme->PodesiProgress(0);
  EXPECT_EQ(dugme->progressGame->color, (Color{0xE0 / 255.0f, 0x5A / 255.0f, 0x5A / 255.0f, 1}));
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
