// The item slider on a strip of seven buttons built in code: its bounds, where a glide comes to
// rest, a press that hardly moves counted as a tap, a drag past the end held and sprung back, and
// who sets the strip's position.
#include "customisation/widgets/Slajder_i_Kliker.h"

#include <string>

#include "../../core/CoreTest.h"

namespace bamboo::test {
namespace {

class SlajderTest : public CoreTest {
 protected:
  // The root stays inactive while the fields are assigned, so showing it later runs with
  // everything in place. The strip starts at x = -3, outside the bounds, which makes any
  // repositioning visible; y and z are non-zero to show they survive it.
  explicit SlajderTest(bool sam = false) {
    GameObject* koren = engine.CreateObject("Slajder");
    koren->SetActive(false);
    GameObject* traka = engine.CreateObject("Traka", koren);
    GameObject* dugmici = engine.CreateObject("Dugmici", traka);
    for (int i = 0; i < 7; ++i) engine.CreateObject("Kategorija" + std::to_string(i), dugmici);
    s = koren->AddComponent<Slajder_i_Kliker>();
    s->objekat_koji_se_pomera = traka;
    s->parent_od_dugmica = dugmici;
    s->strelicaLevoKategorije = engine.CreateObject("StrelicaLevo", koren);
    s->strelicaDesnoKategorije = engine.CreateObject("StrelicaDesno", koren);
    s->setujSamVrednost = sam;
    traka->transform().setLocalPosition({-3, 0.5f, 2});
  }
  // Glides frame by frame until the strip rests (or gives up after a minute of frames).
  void DoKraja() {
    // Calls Klizi directly instead of stepping the engine, so the glide also runs while the root
    // is inactive. The cap turns an endless glide into a failure rather than a hang.
    for (int i = 0; i < 3600 && s->bool_prst_gore; ++i) s->Klizi();
    EXPECT_FALSE(s->bool_prst_gore) << "still gliding";
  }
  // Puts the strip in the state of a glide just begun, without a press or drag: position, speed, a
  // target one speed step ahead, and the last direction, which counts when the speed is 0.
  void Gurni(float x, float brzina, bool desno = true) {
    s->objekat_koji_se_pomera->transform().setLocalPosition({x, 0, 0});
    s->brzina_kretanja = brzina;
    s->krajnja_pozicija_objekta_koji_se_pomera.x = x + brzina;
    s->prosao_kroz_petlju = false;
    s->prethodno_isao_na_desno = desno;
    s->bool_prst_gore = true;
  }
  Slajder_i_Kliker* s = nullptr;
};

TEST_F(SlajderTest, SevenButtonsGiveTheBoundsAndShowingPutsTheStripAtItsPosition) {
  s->gameObject()->SetActive(true);
  EXPECT_FLOAT_EQ(s->levo_kraj, -1.5f);
  EXPECT_FLOAT_EQ(s->desno_kraj, 1.5f);
  const Vec3 p = s->objekat_koji_se_pomera->transform().localPosition();
  EXPECT_FLOAT_EQ(p.x, 1.5f);
  EXPECT_FLOAT_EQ(p.y, 0.5f) << "y and z are kept";
  EXPECT_FLOAT_EQ(p.z, 2);
}

TEST_F(SlajderTest, AGlideRestsOnAStep) {
  // Called by hand because the root is never shown in this test; it sets the bounds the glide
  // relies on.
  s->Setuj_Vrednosti(7);
  struct Slucaj {
    float x, brzina;
    bool desno;
    float odmor;
  };
  // Rest places lie one unit apart, from -1.5 to 1.5. The direction picks the step, not the
  // distance: 1.4 at -0.05 goes down to 0.5 although 1.5 is nearer. At speed 0 the flag decides,
  // true going down to -0.5 and false up to 0.5. A speed of 6 stops at the 1.5 bound, and a start
  // at -1.9 comes back to -1.5.
  for (const Slucaj& c : {Slucaj{0.4f, -0.1f, true, -0.5f}, Slucaj{0.4f, 0.1f, true, 0.5f},
                          Slucaj{0.4f, 0, false, 0.5f}, Slucaj{0.4f, 0, true, -0.5f},
                          Slucaj{-0.2f, 1.0f, true, 1.5f}, Slucaj{-0.2f, -1.0f, true, -1.5f},
                          Slucaj{0.0f, 6.0f, true, 1.5f}, Slucaj{1.4f, -0.05f, true, 0.5f},
                          Slucaj{-1.9f, 0.1f, false, -1.5f}}) {
    Gurni(c.x, c.brzina, c.desno);
    DoKraja();
    EXPECT_NEAR(s->x(), c.odmor, 1e-4) << "from " << c.x << " at " << c.brzina;
  }
}

TEST_F(SlajderTest, APressThatHardlyMovesIsATap) {
  s->Setuj_Vrednosti(7);
  s->PritisakNaTraku({0, 0, 0});
  s->Prevuci({0.15f, 0.1f, 0});
  s->Prevuci({-0.15f, 0, 0});
  // Small movements to both sides keep the press a possible click.
  EXPECT_TRUE(s->potencijalni_klik);
  s->Otpusti(1.0f / 60, "Kategorija3");
  DoKraja();
  // The strip rests at 1.5, its starting place, so the tap has not shifted it by a step.
  EXPECT_FLOAT_EQ(s->x(), 1.5f);
}

TEST_F(SlajderTest, ADragFarPastTheLeftEndIsHeldAndSpringsBack) {
  s->Setuj_Vrednosti(7);
  s->PritisakNaTraku({0, 0, 0});
  for (int i = 0; i < 200; ++i) s->Prevuci({-10, 0, 0});
  EXPECT_FALSE(s->potencijalni_klik);
  // The drag may overshoot by 0.1, here to -1.5 - 0.1 = -1.6; the release then lets the glide
  // bring it back to the bound.
  EXPECT_NEAR(s->x(), -1.6f, 1e-4) << "held at the bound - 0.1";
  s->Otpusti(1.0f / 60, "");
  DoKraja();
  EXPECT_NEAR(s->x(), -1.5f, 1e-4);
}

TEST_F(SlajderTest, ArrowsMoveOneStepWhenReleasedOnThemselves) {
  s->Setuj_Vrednosti(7);
  // The right arrow lowers x by one step, from 1.5 to 0.5, since the strip moves left to reveal
  // what lies to its right.
  s->PritisakNaStrelicu(s->strelicaDesnoKategorije);
  s->Otpusti(1.0f / 60, "StrelicaDesno");
  DoKraja();
  EXPECT_NEAR(s->x(), 0.5f, 1e-4);
  s->PritisakNaStrelicu(s->strelicaLevoKategorije);
  // Pressed on the left arrow but released on the right one: neither acts, otherwise x would
  // become 1.5 or -0.5.
  s->Otpusti(1.0f / 60, "StrelicaDesno");
  DoKraja();
  EXPECT_NEAR(s->x(), 0.5f, 1e-4) << "released elsewhere: no step";
}

class SlajderSamTest : public SlajderTest {
 protected:
  SlajderSamTest() : SlajderTest(true) {}
};

// With setujSamVrednost on, showing the slider leaves the strip at -3, even though that is outside
// the bounds; it moves when Zadnja_pozicija is sent.
TEST_F(SlajderSamTest, TheOwnerSetsThePosition) {
  s->gameObject()->SetActive(true);
  EXPECT_FLOAT_EQ(s->x(), -3) << "showing does not move it";
  s->gameObject()->SendMessage("Zadnja_pozicija", -1.5f);
  EXPECT_FLOAT_EQ(s->x(), -1.5f);
  // The bounds are still worked out in this mode; only the positioning is left to the owner.
  EXPECT_FLOAT_EQ(s->levo_kraj, -1.5f);
}

}  // namespace
}  // namespace bamboo::test
