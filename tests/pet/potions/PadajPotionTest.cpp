// The fall of a bought potion: the curve from the drawer to the pet, and when it counts as landed.
#include <gtest/gtest.h>

#include "../../core/CoreTest.h"
#include "engine/kernel/Engine.h"
#include "engine/kernel/Random.h"
#include "pet/potions/PadajPotion.h"

namespace bamboo::test {
namespace {

void ExpectNear(Vec2 a, Vec2 b, const char* what) {
  EXPECT_NEAR(a.x, b.x, 1e-3f) << what;
  EXPECT_NEAR(a.y, b.y, 1e-3f) << what;
}

TEST(PadajPotionKriva, RunsFromTheStartOverTheControlPointToTheEnd) {
  const Vec2 s{-150, 300}, e{100, -4.2f};
  // Sideways the control point goes past the start, away from the end; upwards by a third more
  // than the drop.
  Vec2 c = PadajPotion::KontrolnaTacka(s, e, -1.5f);
  ExpectNear(c, {-150 + 250 / 1.5f, 300 + 304.2f / 1.5f}, "control point");
  struct Slucaj {
    float t;
    Vec2 tacka;
  } slucajevi[] = {
      {0, s},
      {1, e},
      {0.5f, {0.25f * s.x + 0.5f * c.x + 0.25f * e.x, 0.25f * s.y + 0.5f * c.y + 0.25f * e.y}},
      {0.25f, {0.5625f * s.x + 0.375f * c.x + 0.0625f * e.x, 0.5625f * s.y + 0.375f * c.y + 0.0625f * e.y}},
  };
  for (const Slucaj& k : slucajevi) ExpectNear(PadajPotion::Tacka(s, c, e, k.t), k.tacka, "curve");
}

TEST(PadajPotionKriva, LandsCloseToTheEndOrBelowTheLine) {
  struct Slucaj {
    Vec2 p, e;
    bool pao;
    const char* zasto;
  } slucajevi[] = {
      // The closeness rule, seen with an end above the line.
      {{0.1f, 0.1f}, {0, 0}, true, "within 0.15 in x and y"},
      {{-0.14f, 0.14f}, {0, 0}, true, "just within on both sides"},
      {{0.2f, 0}, {0, 0}, false, "0.2 off in x"},
      {{0, -0.2f}, {0, 0}, false, "0.2 off in y"},
      // The pet's end point (100, -4.2) is below the line; a potion far from it lands by the line.
      {{40, -2.49f}, {100, -4.2f}, false, "far away, just above the line"},
      {{40, -2.51f}, {100, -4.2f}, true, "far away, just below the line"},
      {{-300, -80}, {100, -4.2f}, true, "nowhere near the end, far below the line"},
      {{100.1f, -4.1f}, {100, -4.2f}, true, "at the end"},
  };
  for (const Slucaj& k : slucajevi) EXPECT_EQ(PadajPotion::Pao(k.p, k.e), k.pao) << k.zasto;
}

// A potion on its own in the fall frame, with no drawer.
class PadajPotionPad : public CoreTest {
 protected:
  PadajPotion* Baci(Vec3 start, uint64_t seme) {
    GameRandom(engine).Seed(seme);
    GameObject* o = engine.CreateObject("icoTruthPotion(Clone)");
    o->transform().setLocalPosition(start);
    return o->AddComponent<PadajPotion>();
  }
  // Frames until the potion's object is gone; -1 when it is still there after `frames`.
  int Padaj(PadajPotion* p, int frames) {
    std::weak_ptr<void> zivi = p->gameObject()->LifeToken();
    for (int i = 1; i <= frames; ++i) {
      engine.Step(1.0 / 60);
      if (zivi.expired()) return i;
    }
    return -1;
  }
};

TEST_F(PadajPotionPad, TheControlPointIsThrownSidewaysWithinItsRange) {
  for (uint64_t seme : {1u, 2u, 3u, 40u, 500u}) {
    PadajPotion* p = Baci({-156, 174, 0}, seme);
    engine.Step(1.0 / 60);
    // q between -1.7 and -1.3: from (Sx - Ex) / -1.7 to (Sx - Ex) / -1.3 past the start.
    EXPECT_GE(p->ControllX, -156 + 256 / 1.7f - 1e-3f) << seme;
    EXPECT_LE(p->ControllX, -156 + 256 / 1.3f + 1e-3f) << seme;
    EXPECT_NEAR(p->ControllY, 174 + (174 + 4.2f) / 1.5f, 1e-3f) << seme;
    EXPECT_TRUE(p->skace);
  }
}

TEST_F(PadajPotionPad, APotionThatNeverComesNearTheEndStillLandsOnceBelowTheLine) {
  // From far to the left the curve passes nowhere near (100, -4.2); the line below -2.5 ends it.
  PadajPotion* p = Baci({-260, 300, 0}, 7);
  int frames = Padaj(p, 120);
  ASSERT_GT(frames, 0) << "the potion never landed";
  // t grows by 1.3 a second: it lands before the curve's end (t = 1, about 46 frames).
  EXPECT_LE(frames, 47);
}

TEST_F(PadajPotionPad, ItMovesAlongTheCurveAtThirteenTenthsASecond) {
  PadajPotion* p = Baci({-156, 174, 0}, 3);
  for (int i = 0; i < 18; ++i) engine.Step(1.0 / 60);
  // It sets the curve up and moves in its first frame already.
  EXPECT_NEAR(p->BezierTime, 18 * 1.3f / 60, 1e-4f);
  Vec2 ocekivano = PadajPotion::Tacka({-156, 174}, {p->ControllX, p->ControllY}, {100, -4.2f}, p->BezierTime);
  Vec3 sada = p->transform().localPosition();
  EXPECT_NEAR(sada.x, ocekivano.x, 1e-3f);
  EXPECT_NEAR(sada.y, ocekivano.y, 1e-3f);
  EXPECT_EQ(sada.z, 0);
}

}  // namespace
}  // namespace bamboo::test
