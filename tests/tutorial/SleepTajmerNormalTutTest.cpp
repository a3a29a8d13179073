// The tutorial's sleep dialog in the real bedroom: the real countdown reads "01:00:00" when it opens
// and "59:59" a second later; a tap beside the diamond button makes it flash for 5 s; the diamond
// button runs the skip, a fast countdown from 5 minutes to nothing in 3 s, after which the pet wakes
// and the dialog closes. The skip costs nothing.
#include <gtest/gtest.h>

#include <string>

#include "TutorijalTest.h"
#include "engine/anim/Animator.h"
#include "engine/render/Text.h"
#include "tutorial/SleepTajmerNormalTut.h"

namespace bamboo {
namespace {

class SpavanjeTutTest : public test::TutorijalTest {
 protected:
  void DoSpavanja() {
    Pokreni();
    Pomazi();
    Nahrani();
    NaWC();
    PosleWC();
    Uspavaj();
  }
  std::string Tekst(const char* ime) const { return Vidljiv(ime)->GetComponent<TextMesh>()->text; }
};

TEST_F(SpavanjeTutTest, TheCountdownTheFlashAndTheSkip) {
  DoSpavanja();
  ASSERT_TRUE(Vidi("5.SleepTajmerDijalogNormal"));
  EXPECT_EQ(Tekst("5.SleepTajmerVreme"), "01:00:00");
  EXPECT_EQ(animacije->trenutnaAnimacijaIndex, 15) << "falling asleep";
  Sekunde(1 + kFrame);
  EXPECT_EQ(Tekst("5.SleepTajmerVreme"), "59:59");
  Sekunde(2);
  EXPECT_EQ(animacije->trenutnaAnimacijaIndex, 17) << "asleep after 2.87 s";

  // Beside the button: it flashes for 5 s.
  Tapni("5.SleepTajmerDijalogNormalKartica");
  EXPECT_TRUE(Vidi("DugmeEfektBljesak"));
  Sekunde(4.8);
  EXPECT_TRUE(Vidi("DugmeEfektBljesak"));
  Sekunde(0.3);
  EXPECT_FALSE(Vidi("DugmeEfektBljesak"));
  EXPECT_EQ(KontrolaProtokaKrozEkraneTut::stepTutorial, 9);

  const std::string koini = KeyStore::GetString("brojKoina"), dijamanti = KeyStore::GetString("brojDijamanata");
  Tapni("DijamantDugme");
  EXPECT_EQ(KontrolaProtokaKrozEkraneTut::stepTutorial, 10);
  EXPECT_EQ(Dogadjaji().back(), "Tutorijal_Step_10_Skip_Sleep");
  EXPECT_EQ(KeyStore::GetString("OstavljenDaSpava"), "ne");
  EXPECT_FALSE(Vidi("5.CeoEkran"));
  EXPECT_TRUE(Vidi("5.SkipEfekat"));
  // Five minutes at 100 s a second, already one frame down.
  EXPECT_EQ(Tekst("5.LaznoVremeText"), "04:59");
  Sekunde(1.5);
  EXPECT_EQ(Tekst("5.LaznoVremeText"), "02:29");
  Sekunde(1.45);
  EXPECT_EQ(Tekst("5.LaznoVremeText"), "00:04");
  EXPECT_EQ(energije->energijaSpavacaSoba, 10) << "the meter stays until the skip ends";
  Sekunde(0.1);
  EXPECT_EQ(energije->energijaSpavacaSoba, 100);
  EXPECT_FALSE(Vidi("5.SleepTajmerDijalogNormal"));
  EXPECT_FALSE(Konstante::dialogActive);
  EXPECT_EQ(animacije->trenutnaAnimacijaIndex, 18) << "waking up";
  EXPECT_TRUE(Vidi("BubbleSvetlo"));
  EXPECT_EQ(KeyStore::GetString("brojKoina"), koini);
  EXPECT_EQ(KeyStore::GetString("brojDijamanata"), dijamanti);
}

TEST(SleepTajmerNormalTut, ACountdownIsRoundedUpAndShowsHoursFromAnHourOn) {
  struct Slucaj {
    float sekunde;
    const char* tekst;
  };
  for (const Slucaj& s : {Slucaj{3600, "01:00:00"}, Slucaj{3599.5f, "01:00:00"}, Slucaj{3599, "59:59"},
                          Slucaj{300, "05:00"}, Slucaj{0.2f, "00:01"}, Slucaj{0, "00:00"}, Slucaj{-0.4f, "00:00"},
                          Slucaj{7322, "02:02:02"}})
    EXPECT_EQ(SleepTajmerNormalTut::Vreme(s.sekunde), s.tekst) << s.sekunde;
}

}  // namespace
}  // namespace bamboo
