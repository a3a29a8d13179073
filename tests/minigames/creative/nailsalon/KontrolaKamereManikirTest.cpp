// The salon paw's poses and the finger's turn of the view on the photo screen.
#include <gtest/gtest.h>

#include "minigames/creative/nailsalon/KontrolaKamereManikir.h"

namespace bamboo {
namespace {


TEST(KameraManikira, PosesSetThePawAndAllowTurning) {
  KontrolaKamereManikir k;
  k.PostaviStanjePoziranje(2);
  EXPECT_EQ(k.stanjeRuka, 2);
  EXPECT_TRUE(k.canRotateCamera);
  EXPECT_EQ(k.aktivni, (std::vector<bool>{false, false, true}));
  k.PostaviStanjePoziranje(7);  // no such pose: the buttons go unlit, the pose stays
  EXPECT_EQ(k.stanjeRuka, 2);
  EXPECT_EQ(k.aktivni, (std::vector<bool>{false, false, false}));
  k.UpalioPoziranje();
  EXPECT_EQ(k.stanjeRuka, 0);
  EXPECT_TRUE(k.aktivni[0]);
}

TEST(KameraManikira, TheFingerTurnsOneAxisAndLeavingThePhotoPutsItBack) {
  KontrolaKamereManikir k;
  k.Pritisak(false, 1.0f);  // before any pose nothing turns
  k.Pomeraj(2.0f);
  EXPECT_EQ(k.drugiPivot.y, 0.0f);

  k.UpalioPoziranje();
  k.drugiPivot = {5, 10, 0};
  k.Pritisak(true, 1.0f);  // a press on a button never turns
  k.Pomeraj(3.0f);
  EXPECT_EQ(k.drugiPivot.y, 10.0f);

  k.Pritisak(false, 1.0f);
  k.Pomeraj(1.5f);
  EXPECT_FLOAT_EQ(k.drugiPivot.y, 25.0f);  // half a unit to the right: 15 degrees
  EXPECT_FLOAT_EQ(k.drugiPivot.x, 5.0f);
  k.Pomeraj(1.0f);  // back at the press point: the recorded angle
  EXPECT_FLOAT_EQ(k.drugiPivot.y, 10.0f);
  k.Pustanje();

  k.prviPivot = {0, 40, 0};
  k.UgasioPoziranje();
  EXPECT_EQ(k.drugiPivot, (Vec3{0, 0, 0}));
  EXPECT_EQ(k.prviPivot, (Vec3{0, 0, 0}));
  EXPECT_FALSE(k.canRotateCamera);
}

}  // namespace
}  // namespace bamboo
