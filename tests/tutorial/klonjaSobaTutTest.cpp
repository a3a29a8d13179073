// The tutorial toilet: a visit that plays by itself (peeing at once, relief 6.9 s later, back to
// the bathroom tired 3.3 s after that), and a door the child may swing on its hinge meanwhile,
// half a degree per pixel, between 271 and 359 degrees; it stays where it is let go until the
// toilet is shown again, which shuts it (270).
#include <gtest/gtest.h>

#include "TutorijalTest.h"
#include "core/state/Konstante.h"

namespace bamboo {
namespace {

class WCTutTest : public test::TutorijalTest {
 protected:
  void NaWCIzKuhinje() {
    Pokreni();
    Pomazi();
    Nahrani();
    Konstante::pishkiMuSe = true;
    NaWC();
  }
  float Vrata() const { return Vidljiv("VrataPivot")->transform().localEulerAngles().y; }
};

TEST_F(WCTutTest, TheVisitPlaysByItselfAndGoesBackToTheBathroom) {
  NaWCIzKuhinje();
  EXPECT_TRUE(Vidi("8SobaGdePisa3d"));
  EXPECT_FALSE(Vidi("Senka")) << "no shadow on the toilet";
  EXPECT_EQ(animacije->trenutnaAnimacijaIndex, 11);
  EXPECT_FALSE(Konstante::pishkiMuSe);
  Sekunde(6.85);
  EXPECT_EQ(animacije->trenutnaAnimacijaIndex, 11);
  Sekunde(0.1);
  EXPECT_EQ(animacije->trenutnaAnimacijaIndex, 12) << "relief";
  Sekunde(3.2);
  EXPECT_TRUE(Vidi("8SobaGdePisa3d"));
  Sekunde(0.1);
  EXPECT_FALSE(Vidi("8SobaGdePisa3d"));
  EXPECT_TRUE(Vidi("2Kupatilo3d"));
  EXPECT_TRUE(Vidi("Senka"));
  EXPECT_EQ(KontrolaProtokaKrozEkraneTut::stepTutorial, 7);
  EXPECT_EQ(animacije->kojiIdle, "UmoranPanda");
  EXPECT_FALSE(Vidi("HintWC")) << "the toilet's pointers are done";
  // The sign does not send the pet back a second time.
  Tapni("WC_Znak");
  EXPECT_TRUE(Vidi("2Kupatilo3d"));
}

TEST_F(WCTutTest, TheDoorSwingsWithTheFingerWithinItsRange) {
  NaWCIzKuhinje();
  EXPECT_EQ(Vrata(), 270) << "shut when the toilet shows";
  const Vec2 p = Ekran("Vrata1");
  Pritisni(p);
  struct Korak {
    float dx;  // screen pixels from the press point
    float ugao;
  };
  for (const Korak& k : {Korak{-100, 320}, Korak{-250, 359}, Korak{-10, 275}, Korak{20, 271}}) {
    Pomeri({p.x + k.dx, p.y});
    EXPECT_FLOAT_EQ(Vrata(), k.ugao) << k.dx;
  }
  Pomeri({p.x - 60, p.y});
  Pusti({p.x - 60, p.y});
  Pomeri({p.x - 200, p.y});
  EXPECT_FLOAT_EQ(Vrata(), 300) << "let go, it stays";
  flow->UpaliSobuKupatilo();
  flow->UpaliSobuGdePisa();
  EXPECT_EQ(Vrata(), 270);
}

}  // namespace
}  // namespace bamboo
