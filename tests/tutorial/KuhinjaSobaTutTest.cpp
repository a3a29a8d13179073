// The tutorial kitchen: a food held opens the pet's mouth; let go nearer than 0.85 units to the
// mouth it is eaten (0.84 is, 0.85 is not), otherwise it goes back to its plate and the pet looks
// hungry again. The tutorial's pet never refuses food.
#include <gtest/gtest.h>

#include "TutorijalTest.h"
#include "engine/anim/Animator.h"
#include "tutorial/KuhinjaSobaTut.h"

namespace bamboo {
namespace {

class KuhinjaTutTest : public test::TutorijalTest {
 protected:
  void UKuhinju() {
    Pokreni();
    Pomazi();
    Tapni("KuhinjaSobaDugme");
    kuhinja = Vidljiv("1KuhinjaTut2d")->GetComponent<KuhinjaSobaTut>();
    hrana = Vidljiv("HranaBurger");
    pocetak = hrana->transform().position();
  }
  int Animacija() const { return Vidljiv("MainModelParrent")->GetComponent<Animator>()->GetInteger("BrojAnimacije"); }

  KuhinjaSobaTut* kuhinja = nullptr;
  GameObject* hrana = nullptr;
  Vec3 pocetak;
};

TEST_F(KuhinjaTutTest, AFoodLetGoBelow085FromTheMouthIsEatenAndFromThereOnItGoesBack) {
  struct Slucaj {
    float razdaljina;
    bool pojedeno;
  };
  for (const Slucaj& s : {Slucaj{0.84f, true}, Slucaj{0.85f, false}}) {
    SCOPED_TRACE(s.razdaljina);
    UKuhinju();
    kuhinja->hranaJedna = hrana;
    kuhinja->pocetnaPozHrana = pocetak;
    hrana->transform().setPosition(Usta());
    kuhinja->razdaljinaOdUsta = s.razdaljina;
    kuhinja->ZavrshioJeHranu();
    EXPECT_EQ(hrana->activeSelf(), !s.pojedeno);
    if (s.pojedeno) {
      EXPECT_EQ(animacije->trenutnaAnimacijaIndex, 7) << "eating";
    } else {
      EXPECT_EQ(animacije->kojiIdle, "GladanPanda");
      EXPECT_EQ(hrana->transform().position(), pocetak);
    }
    Sekunde(2.6);
    EXPECT_EQ(KontrolaProtokaKrozEkraneTut::stepTutorial, s.pojedeno ? 4 : 3);
  }
}

TEST_F(KuhinjaTutTest, TheDragOpensTheMouthAndMeasuresTheDropFromIt) {
  UKuhinju();
  const Vec2 od = Ekran("HranaBurger");
  Pritisni(od);
  EXPECT_EQ(Animacija(), KuhinjaSobaTut::kUstaOtvorena);
  EXPECT_FALSE(Vidi("BubbleTut2")) << "the hint goes when the food is picked up";
  // Let go well away from the mouth: back to the plate.
  const Vec3 usta = Usta();
  Pomeri(Ekran({usta.x + 2, usta.y - 1, 0}, 5));
  Pusti(Ekran({usta.x + 2, usta.y - 1, 0}, 5));
  EXPECT_NEAR(kuhinja->razdaljinaOdUsta, 2.236f, 0.01f);
  EXPECT_TRUE(hrana->activeSelf());
  EXPECT_EQ(hrana->transform().position(), pocetak);
  // At the mouth: eaten.
  Prevuci("HranaBurger", usta);
  EXPECT_LT(kuhinja->razdaljinaOdUsta, 0.05f);
  EXPECT_FALSE(hrana->activeSelf());
}

}  // namespace
}  // namespace bamboo
