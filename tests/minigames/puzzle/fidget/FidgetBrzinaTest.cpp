// The spinner's speed rules: what a fling adds, the clamp, friction, the speed text and a fling of
// no time.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "minigames/puzzle/fidget/FidgetBrzina.h"

namespace bamboo {
namespace {

using namespace fidget;

TEST(FidgetBrzina, AFlingAddsLessTheFasterTheSpinnerTurnsAndNeverPassesTheLimit) {
  EXPECT_FLOAT_EQ(Baci(0, 10), 500);
  EXPECT_NEAR(Baci(3000, 10) - 3000, 83.33f, 0.01f);
  // Against the turn it adds more: -10 at -3000 is -10 x 50 x (1 + 3000 / 3600), then clamped.
  EXPECT_NEAR(Dodatak(-3000, -10), -916.67f, 0.01f);
  EXPECT_FLOAT_EQ(Baci(-3000, -10), -3600);
  EXPECT_FLOAT_EQ(Baci(3500, 400), 3600);
  EXPECT_FLOAT_EQ(Baci(800, 0), 800);
}

TEST(FidgetBrzina, AFlingOfNoTimeIsFullSpeedInItsDirectionOrNothing) {
  EXPECT_FLOAT_EQ(Baci(0, Jacina(1.5f, 0)), 3600);
  EXPECT_FLOAT_EQ(Baci(1000, Jacina(-0.2f, 0)), -3600);
  EXPECT_FLOAT_EQ(Baci(1000, Jacina(0, 0)), 1000);
  EXPECT_FLOAT_EQ(Baci(1000, std::numeric_limits<float>::quiet_NaN()), 1000);
  EXPECT_FLOAT_EQ(Jacina(3, 0.5f), 6);
  EXPECT_EQ(Tekst(std::numeric_limits<float>::infinity()), "0/min");
}

TEST(FidgetBrzina, FrictionTakesFiveAStepAndStopsTheSpinnerAtTen) {
  EXPECT_FLOAT_EQ(Uspori(12), 7);
  EXPECT_FLOAT_EQ(Uspori(7), 0);
  EXPECT_FLOAT_EQ(Uspori(-12), -7);
  EXPECT_FLOAT_EQ(Uspori(10), 0);
  EXPECT_FLOAT_EQ(Uspori(3600), 3595);
}

TEST(FidgetBrzina, TheSpeedReadsAsATenthPerMinuteRoundedHalvesToEven) {
  struct Slucaj {
    float v;
    const char* tekst;
  } slucajevi[] = {{1234, "123/min"}, {-1234, "123/min"}, {1225, "122/min"}, {1235, "124/min"}, {0, "0/min"}, {3600, "360/min"}};
  for (const Slucaj& c : slucajevi) EXPECT_EQ(Tekst(c.v), c.tekst) << c.v;
  EXPECT_FLOAT_EQ(Visina(1200), 1);
  EXPECT_FLOAT_EQ(Visina(-2400), 2);
}

}  // namespace
}  // namespace bamboo
