// The kitchen's plate arrows in the real house: each tap area is finger-sized and covers no other
// shown button (the bar's, the fridge and the wheel, the food on the plates) and is the arrow's
// wherever it is tapped, and a tap near the edge of that area, outside the drawn circle, still
// turns the plates.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/KucaTest.h"
#include "core/screen/ClickGate.h"
#include "core/state/Konstante.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "rooms/kitchen/KontrolaHraneNova.h"
#include "rooms/kitchen/ZalihaHrane.h"
#include "support/ScreenAreas.h"

namespace bamboo {
namespace {

constexpr double kFrame = 1.0 / 60;
constexpr float kPrst = 88;  // the smallest button a small finger hits, in pixels at 540 x 960

class KuhinjaStrelice : public test::KucaTest {
 protected:
  // One meal beside the first start's drink, fast food and fruit: four foods bring the arrows.
  void Udji(bool video) {
    ZalihaHrane::Sacuvaj(3, std::vector<int>{1});
    Konstante::imaVideoReklame = video;
    Pozovi("UpaliSobuKuhinju");
    for (int k = 0; k < 66; ++k) engine.Step(kFrame);  // the wheel check runs once a second
  }
  const test::ScreenArea* Nadji(const std::vector<test::ScreenArea>& dugmad, const std::string& ime) {
    for (const test::ScreenArea& a : dugmad)
      if (a.name == ime) return &a;
    return nullptr;
  }
};

TEST_F(KuhinjaStrelice, TheArrowsAreFingerSizedAndCoverNoOtherButton) {
  for (bool video : {false, true}) {
    SCOPED_TRACE(video ? "with the wheel" : "without the wheel");
    Udji(video);
    const std::vector<test::ScreenArea> dugmad = test::ShownButtons(engine, 5, 540);
    for (const char* ime : {"StrelicaLevoDugme", "StrelicaDesnoDugme"}) {
      const test::ScreenArea* a = Nadji(dugmad, ime);
      ASSERT_NE(a, nullptr) << ime;
      EXPECT_GE(a->half.x * 2, kPrst) << ime;
      EXPECT_GE(a->half.y * 2, kPrst) << ime;
      for (const test::ScreenArea& b : dugmad) {
        if (b.name == a->name) continue;
        EXPECT_FALSE(a->Overlaps(b)) << ime << " and " << b.name;
      }
      // Every point of the tap area is the arrow's, none another object's over it.
      Camera* kamera = Objekat("InterfaceKamera")->GetComponent<Camera>();
      for (Vec2 p : a->Samples(6)) EXPECT_EQ(ClickGate::ImeObjektaKamere(*kamera, p), a->name) << "at " << p.x << ", " << p.y;
    }
    Pozovi("UpaliSobuDnevnu");
    engine.Step(kFrame);
  }
}

TEST_F(KuhinjaStrelice, ATapAtTheEdgeOfAnArrowTurnsThePlates) {
  Udji(false);
  auto* hrana = Objekat("KontrolaHrane")->GetComponent<KontrolaHraneNova>();
  ASSERT_NE(hrana, nullptr);
  const std::vector<test::ScreenArea> dugmad = test::ShownButtons(engine, 5, 540);
  // Just inside the tap area, on the side towards the middle of the screen, where the drawn
  // circle has ended.
  struct Slucaj {
    const char* ime;
    float smer;
  };
  for (const Slucaj s : {Slucaj{"StrelicaLevoDugme", 1}, Slucaj{"StrelicaDesnoDugme", -1}}) {
    SCOPED_TRACE(s.ime);
    const test::ScreenArea* a = Nadji(dugmad, s.ime);
    ASSERT_NE(a, nullptr);
    const Vec2 p{a->centre.x + s.smer * (kPrst / 2 - 3), a->centre.y};
    const int pre = hrana->Tanjir(1);
    Input::Of(engine).QueuePointerDown(p);
    engine.Step(kFrame);
    Input::Of(engine).QueuePointerUp(p);
    for (int k = 0; k < 60; ++k) engine.Step(kFrame);
    EXPECT_NE(hrana->Tanjir(1), pre);
  }
}

}  // namespace
}  // namespace bamboo
