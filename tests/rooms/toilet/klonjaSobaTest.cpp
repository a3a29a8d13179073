// The toilet in the real house scene: the two sequences taking turns across visits and runs, the
// door's steps, the toilet meter after each sequence (never lowered), the way back to the bathroom
// after about 11 s, and a visit cut short. The pet's toilet reactions are recorded beside the real
// controller.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/KucaTest.h"
#include "core/state/KeyStore.h"
#include "core/state/Konstante.h"
#include "engine/anim/Animator.h"
#include "pet/needs/KontrolaEnergija.h"
#include "rooms/toilet/klonjaSoba.h"

namespace bamboo {
namespace {

constexpr double kFrame = 1.0 / 60;

class NuzdaLjubimca : public Component {
  BAMBOO_COMPONENT(NuzdaLjubimca)
 public:
  std::vector<std::string> pozivi;
  void Piski1() { pozivi.push_back("Piski1"); }
  void Piski2() { pozivi.push_back("Piski2"); }
  void KadSeIspiski() { pozivi.push_back("KadSeIspiski"); }
  static void RegisterMethods(auto& t) {
    t.Add("Piski1", &NuzdaLjubimca::Piski1);
    t.Add("Piski2", &NuzdaLjubimca::Piski2);
    t.Add("KadSeIspiski", &NuzdaLjubimca::KadSeIspiski);
  }
};

class klonjaSobaTest : public test::KucaTest {
 protected:
  klonjaSobaTest() : test::KucaTest(2) {
    pet = Objekat("AnimationKontroler")->AddComponent<NuzdaLjubimca>();
    energija = Objekat("KontrolaEnergija")->GetComponent<KontrolaEnergija>();
    vrata = Objekat("VrataWC")->GetComponent<Animator>();
    // No meter falls by itself while the tests run.
    energija->KrecePranje();
    Pozovi("UpaliSobuKupatilo");
    Sekunde(0.1);
  }
  void Sekunde(double s) {
    for (int i = 0; i < int(s * 60 + 0.5); ++i) engine.Step(kFrame);
  }
  void NaWC(int meter) {
    energija->energijaKupatiloSoba = meter;
    energija->ProveriEnergijuKupatilo();
    pet->pozivi.clear();
    Pozovi("UpaliSobuGdePisa");
  }
  int Vrata() const { return vrata->GetInteger("BrojAnimacije"); }

  NuzdaLjubimca* pet = nullptr;
  KontrolaEnergija* energija = nullptr;
  Animator* vrata = nullptr;
};

TEST_F(klonjaSobaTest, TheTwoSequencesTakeTurnsAndFillTheMeter) {
  struct Slucaj {
    const char* opis;
    int zadnja;       // "ZadnjaNuzda" before the visit (-1: never stored)
    int meter;        // toilet meter before
    const char* sekvenca;
    int sledeca;      // "ZadnjaNuzda" after
    int meterPosle;
    double trajanje;  // s until the bathroom shows again
  };
  const Slucaj slucajevi[] = {
      {"the first visit ever is A", -1, 5, "Piski1", 1, 47, 11.1},
      {"then B", 1, 5, "Piski2", 0, 45, 10.99},
      {"A at 50 stays", 0, 50, "Piski1", 1, 50, 11.1},
      {"B above 50 is not emptied", 1, 80, "Piski2", 0, 80, 10.99},
      {"A above 50 is not emptied", 0, 64, "Piski1", 1, 64, 11.1},
  };
  for (const Slucaj& s : slucajevi) {
    SCOPED_TRACE(s.opis);
    if (s.zadnja < 0)
      KeyStore::DeleteKey(klonjaSoba::kKljucZadnjaNuzda);
    else
      KeyStore::SetInt(klonjaSoba::kKljucZadnjaNuzda, s.zadnja);
    NaWC(s.meter);
    Sekunde(0.05);
    EXPECT_EQ(Konstante::kojaSoba, 2);  // the toilet sits over the bathroom
    EXPECT_EQ(KeyStore::GetInt(klonjaSoba::kKljucZadnjaNuzda, -1), s.sledeca);
    EXPECT_EQ(pet->pozivi, std::vector<std::string>{s.sekvenca});
    EXPECT_FALSE(Konstante::pishkiMuSe);
    Sekunde(s.trajanje - 0.2);
    EXPECT_TRUE(Vidi("8SobaGdePisa3d"));
    EXPECT_EQ(pet->pozivi.back(), "KadSeIspiski");
    EXPECT_EQ(energija->energijaKupatiloSoba, s.meter);
    Sekunde(0.3);
    EXPECT_FALSE(Vidi("8SobaGdePisa3d"));
    EXPECT_TRUE(Vidi("2Kupatilo3d"));
    EXPECT_EQ(energija->energijaKupatiloSoba, s.meterPosle);
    EXPECT_FALSE(Konstante::pishkiMuSe);
  }
}

TEST_F(klonjaSobaTest, TheDoorShutsAndOpens) {
  NaWC(5);
  struct Korak {
    double do_;  // s since the toilet showed
    int vrata;
  };
  double sada = 0;
  for (const Korak& k : {Korak{1.7, 0}, Korak{1.9, 2}, Korak{7.5, 2}, Korak{7.7, 0}}) {
    Sekunde(k.do_ - sada);
    sada = k.do_;
    EXPECT_EQ(Vrata(), k.vrata) << "at " << k.do_ << " s";
  }
}

TEST_F(klonjaSobaTest, AVisitCutShortFillsNothing) {
  NaWC(5);
  Sekunde(9);
  Pozovi("UpaliSobuDnevnu");
  Sekunde(5);
  EXPECT_EQ(energija->energijaKupatiloSoba, 5);
  EXPECT_FALSE(Konstante::pishkiMuSe);  // cleared on the toilet already
  EXPECT_EQ(Konstante::kojaSoba, 0);
  EXPECT_TRUE(Vidi("0DnevnaSoba3d"));
}

}  // namespace
}  // namespace bamboo
