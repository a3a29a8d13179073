// A star of the bedroom drifts towards its target at its speed, stops there, and is gone 0.8 s
// after it was shown.
#include <gtest/gtest.h>

#include "../../core/CoreTest.h"
#include "rooms/bedroom/KretanjeZvezdica.h"

namespace bamboo {
namespace {

class KretanjeZvezdicaTest : public test::CoreTest {};

TEST_F(KretanjeZvezdicaTest, DriftsAtItsSpeedStopsAtTheTargetAndIsGoneAfterItsLife) {
  GameObject* o = engine.CreateObject("Zvezdica");
  o->SetActive(false);
  auto* z = o->AddComponent<KretanjeZvezdica>();
  z->target = {3, 4, 0};
  z->speed = 10;
  o->SetActive(true);
  auto korak = [&](int frejmova) {
    for (int i = 0; i < frejmova; ++i) engine.Step(0.05);
  };
  korak(2);
  EXPECT_NEAR(o->transform().position().x, 0.6f, 1e-4);
  EXPECT_NEAR(o->transform().position().y, 0.8f, 1e-4);
  korak(10);
  EXPECT_EQ(o->transform().position(), (Vec3{3, 4, 0}));
  korak(2);  // 0.7 s
  EXPECT_NE(engine.Find("Zvezdica"), nullptr);
  korak(3);
  EXPECT_EQ(engine.Find("Zvezdica"), nullptr);
}

}  // namespace
}  // namespace bamboo
