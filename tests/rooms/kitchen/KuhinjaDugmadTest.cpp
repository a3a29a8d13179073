// The kitchen's buttons in the real house: the fridge and wheel buttons are finger-sized and cover
// no other shown button, with and without the wheel offer; the fridge button pulses on request and
// a tap on it clears the pulse without an animator warning.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/KucaTest.h"
#include "core/state/Konstante.h"
#include "engine/anim/Animator.h"
#include "rooms/bar/SobaBar.h"
#include "support/ScreenAreas.h"

namespace bamboo {
namespace {

constexpr double kFrame = 1.0 / 60;
constexpr float kPrst = 88;  // the smallest button a small finger hits, in pixels at 540 x 960

class KuhinjaDugmad : public test::KucaTest {
 protected:
  void Sekunde(double s) {
    for (int i = 0; i < int(s * 60 + 0.5); ++i) engine.Step(kFrame);
  }
  void Udji(bool video) {
    Konstante::imaVideoReklame = video;
    Pozovi("UpaliSobuKuhinju");
    Sekunde(1.1);  // the wheel check runs once a second
  }
};

TEST_F(KuhinjaDugmad, TheFridgeAndTheWheelAreFingerSizedAndCoverNoOtherButton) {
  for (bool video : {false, true}) {
    SCOPED_TRACE(video ? "with the wheel" : "without the wheel");
    Udji(video);
    ASSERT_EQ(Vidi("SpinTheWheelDugme"), video);
    const std::vector<test::ScreenArea> dugmad = test::ShownButtons(engine, 5, 540);
    int nasih = 0;
    for (const test::ScreenArea& a : dugmad) {
      if (a.name != "FriziderDugme" && a.name != "SpinTheWheelDugme") continue;
      ++nasih;
      EXPECT_GE(a.half.x * 2, kPrst) << a.name;
      EXPECT_GE(a.half.y * 2, kPrst) << a.name;
      for (const test::ScreenArea& b : dugmad) {
        if (&b == &a) continue;
        EXPECT_FALSE(a.Overlaps(b)) << a.name << " and " << b.name;
      }
    }
    EXPECT_EQ(nasih, video ? 2 : 1);
    Pozovi("UpaliSobuDnevnu");
    engine.Step(kFrame);
  }
}

TEST_F(KuhinjaDugmad, TheFridgeButtonPulsesUntilItIsTapped) {
  Udji(false);
  auto* anim = Objekat("FriziderDugme")->GetComponent<Animator>();
  ASSERT_NE(anim, nullptr);
  anim->SetBool("treperiDugme", true);
  Sekunde(0.5);
  EXPECT_TRUE(anim->GetCurrentStateInfo().IsName("Treperi"));
  log.Clear();
  Objekat("1Kuhinja2d")->GetComponent<SobaBar>()->KlikNa2DObjekat("FriziderDugme");
  EXPECT_FALSE(anim->GetBool("treperiDugme"));
  for (const std::string& l : log.Lines()) EXPECT_EQ(l.find("Animator on 'FriziderDugme'"), std::string::npos) << l;
}

}  // namespace
}  // namespace bamboo
