// The offer dialogs' frame set from one height: where its four parts go, and that a height changed
// in the scene is applied only when the frame is told to follow it.
#include "economy/dialogs/PodesiVelicinuDijaloga.h"

#include <gtest/gtest.h>

#include "engine/kernel/Engine.h"

namespace bamboo::test {
namespace {

// A frame object with four child parts, wired by hand as a scene would do it. No frame is run
// here, so each test decides when the component first updates.
class Okvir : public ::testing::Test {
 protected:
  Okvir() {
    GameObject* o = engine.CreateObject("Okvir");
    // Goes through the addresses of the members, so each new child lands in its own pointer
    // although all four share one name.
    for (GameObject** d : {&gore, &dole, &crveno, &okvir}) *d = engine.CreateObject("Deo", o);
    v = o->AddComponent<PodesiVelicinuDijaloga>();
    v->gore = gore, v->dole = dole, v->sredinaCrveno = crveno, v->sredinaOkvir = okvir;
  }
  Engine engine;
  GameObject *gore = nullptr, *dole = nullptr, *crveno = nullptr, *okvir = nullptr;
  PodesiVelicinuDijaloga* v = nullptr;
};

TEST_F(Okvir, HeightSetsTheFourParts) {
  struct Slucaj {
    float h, goreY, doleY, crveno, okvir;
  };
  // The values follow from the height h: top at h - 0.489, bottom at 0.524 - h, red middle scaled
  // by 2h and border by 1 + 1.34h. For h = 2.5 that gives 2.011, -1.976, 5 and 4.35.
  for (Slucaj s : {Slucaj{0.61f, 0.121f, -0.086f, 1.22f, 1.8174f}, Slucaj{0, -0.489f, 0.524f, 0, 1},
                   Slucaj{2.5f, 2.011f, -1.976f, 5, 4.35f}}) {
    v->PodesiVisinu(s.h);
    EXPECT_NEAR(gore->transform().localPosition().y, s.goreY, 1e-5) << s.h;
    EXPECT_NEAR(dole->transform().localPosition().y, s.doleY, 1e-5) << s.h;
    EXPECT_NEAR(crveno->transform().localScale().y, s.crveno, 1e-5) << s.h;
    EXPECT_NEAR(okvir->transform().localScale().y, s.okvir, 1e-5) << s.h;
    // Only y may change; the x position and the x scale keep their starting values.
    EXPECT_EQ(gore->transform().localPosition().x, 0);
    EXPECT_EQ(okvir->transform().localScale().x, 1);
  }
}

TEST_F(Okvir, SceneHeightFollowedOnlyWithPomeraj) {
  v->visinaDijaloga = 0.61f;
  engine.Step(1.0 / 60);
  EXPECT_EQ(gore->transform().localPosition().y, 0) << "without pomeraj the scene's height waits";
  // The height is noted even though no part has moved.
  EXPECT_EQ(v->prethodnaVisina, 0.61f);

  v->pomeraj = true;
  // With pomeraj on, one frame applies the new height: 1 - 0.489 = 0.511 for the top and 1 + 1.34
  // = 2.34 for the border.
  v->visinaDijaloga = 1;
  engine.Step(1.0 / 60);
  EXPECT_NEAR(gore->transform().localPosition().y, 0.511f, 1e-5);
  EXPECT_NEAR(okvir->transform().localScale().y, 2.34f, 1e-5);
}

}  // namespace
}  // namespace bamboo::test
