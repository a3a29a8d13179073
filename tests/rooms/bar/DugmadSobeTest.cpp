// Where the room bar's own buttons lie in the real house, after the animators have run: the wheel
// offer in the bathroom and the bedroom, and the kitchen's gallery button beside the plates, are
// finger-sized and cover no other shown button (the food on the plates included), and a finger
// anywhere on a food lands on that food.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/KucaTest.h"
#include "core/state/Konstante.h"
#include "core/screen/ClickGate.h"
#include "engine/render/Camera.h"
#include "rooms/kitchen/ZalihaHrane.h"
#include "support/ScreenAreas.h"

namespace bamboo {
namespace {

constexpr double kFrame = 1.0 / 60;
constexpr float kPrst = 88;  // the smallest button a small finger hits, in pixels at 540 x 960
constexpr int kInterfejs = 5;

class DugmadSobe : public test::KucaTest {
 protected:
  void Sekunde(double s) {
    for (int i = 0; i < int(s * 60 + 0.5); ++i) engine.Step(kFrame);
  }
  void Udji(const char* soba, bool video) {
    Konstante::imaVideoReklame = video;
    Pozovi(soba);
    Sekunde(1.1);  // the wheel check runs once a second; the buttons' animators have run by then
  }
  // The named shown button is finger-sized and covers no other shown button.
  void ProveriDugme(const std::string& ime) {
    const std::vector<test::ScreenArea> dugmad = test::ShownButtons(engine, kInterfejs, 540);
    const test::ScreenArea* nase = nullptr;
    for (const test::ScreenArea& a : dugmad)
      if (a.name == ime) nase = &a;
    ASSERT_NE(nase, nullptr) << ime << " is not shown";
    EXPECT_GE(nase->half.x * 2, kPrst) << ime;
    EXPECT_GE(nase->half.y * 2, kPrst) << ime;
    for (const test::ScreenArea& b : dugmad) {
      if (&b == nase) continue;
      EXPECT_FALSE(nase->Overlaps(b)) << ime << " and " << b.name;
    }
  }
};

TEST_F(DugmadSobe, TheWheelInTheBathroomAndTheBedroomIsAFullButtonCoveringNoOther) {
  for (const char* soba : {"UpaliSobuKupatilo", "UpaliSobuSpavacu"}) {
    SCOPED_TRACE(soba);
    Udji(soba, true);
    ASSERT_TRUE(Vidi("SpinTheWheelDugme"));
    ProveriDugme("SpinTheWheelDugme");
    Pozovi("UpaliSobuDnevnu");
    engine.Step(kFrame);
  }
}

TEST_F(DugmadSobe, TheKitchenGalleryLeavesThePlatesFoodFreeWithAndWithoutTheWheelAndArrows) {
  // One meal beside the first start's drink, fast food and fruit: four foods bring the arrows.
  ZalihaHrane::Sacuvaj(3, std::vector<int>{1});
  for (bool video : {false, true}) {
    SCOPED_TRACE(video ? "with the wheel" : "without the wheel");
    Udji("UpaliSobuKuhinju", video);
    ASSERT_TRUE(Vidi("StrelicaDesnoDugme"));
    ProveriDugme("GalleryDugme");
    // Every point of each food on a plate is the food's, not a button's over it.
    Camera* kamera = Objekat("InterfaceKamera")->GetComponent<Camera>();
    int hrana = 0;
    for (const test::ScreenArea& a : test::ShownButtons(engine, kInterfejs, 540)) {
      if (a.name.rfind("Hrana", 0) != 0) continue;
      ++hrana;
      for (Vec2 p : a.Samples(6))
        EXPECT_EQ(ClickGate::ImeObjektaKamere(*kamera, p), a.name) << "at " << p.x << ", " << p.y;
    }
    EXPECT_EQ(hrana, 3);  // the three plates in view
    Pozovi("UpaliSobuDnevnu");
    engine.Step(kFrame);
  }
}

}  // namespace
}  // namespace bamboo
