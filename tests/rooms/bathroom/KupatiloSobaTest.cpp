// The bathroom in the real house scene: which pointing hand shows for which needs and when it is
// checked, where a hand stands for the decoration style shown, the toilet sign with and without the
// need, the taps on the pet (its limbs mirrored) and on the tub and the sink, and the finger held on
// an empty spot. The pet's reactions are recorded beside the real controller.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/KucaTest.h"
#include "core/state/Konstante.h"
#include "engine/anim/Animator.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "pet/needs/KontrolaEnergija.h"
#include "rooms/bar/SobaBar.h"
#include "rooms/bathroom/KupatiloSoba.h"

namespace bamboo {
namespace {

constexpr double kFrame = 1.0 / 60;

// Records the pet's reactions the bathroom asks for: "Ime" or "Ime(arg)".
class ReakcijeLjubimca : public Component {
  BAMBOO_COMPONENT(ReakcijeLjubimca)
 public:
  std::vector<std::string> pozivi;
#define BAMBOO_REAKCIJE(X) \
  X(SamoUdaracUGlavu) X(KlikNaStomak) X(LevoUvo) X(DesnoUvo) X(LevaRuka) X(DesnaRuka) X(LevaNoga) X(DesnaNoga)
#define BAMBOO_METODA(ime) \
  void ime() { pozivi.push_back(#ime); }
  BAMBOO_REAKCIJE(BAMBOO_METODA)
#undef BAMBOO_METODA
  void PustiAnimZaPracenjePrstom(int n) { pozivi.push_back("PustiAnimZaPracenjePrstom(" + std::to_string(n) + ")"); }
  void PratiPrstVod(float) { pozivi.push_back("PratiPrstVod"); }
  void PustiIdle(std::string r) { pozivi.push_back("PustiIdle(" + r + ")"); }
  static void RegisterMethods(auto& t) {
#define BAMBOO_DODAJ(ime) t.Add(#ime, &ReakcijeLjubimca::ime);
    BAMBOO_REAKCIJE(BAMBOO_DODAJ)
#undef BAMBOO_DODAJ
    t.Add("PustiAnimZaPracenjePrstom", &ReakcijeLjubimca::PustiAnimZaPracenjePrstom);
    t.Add("PratiPrstVod", &ReakcijeLjubimca::PratiPrstVod);
    t.Add("PustiIdle", &ReakcijeLjubimca::PustiIdle);
  }
#undef BAMBOO_REAKCIJE
  bool Ima(const std::string& p) const { return std::find(pozivi.begin(), pozivi.end(), p) != pozivi.end(); }
};

class KupatiloSobaTest : public test::KucaTest {
 protected:
  KupatiloSobaTest() : test::KucaTest(2) {
    pet = Objekat("AnimationKontroler")->AddComponent<ReakcijeLjubimca>();
    energija = Objekat("KontrolaEnergija")->GetComponent<KontrolaEnergija>();
    soba = Objekat("2Kupatilo2d")->GetComponent<KupatiloSoba>();
    bar = Objekat("2Kupatilo2d")->GetComponent<SobaBar>();
    // No meter falls while the tests run.
    energija->KrecePranje();
  }
  void Sekunde(double s) {
    for (int i = 0; i < int(s * 60 + 0.5); ++i) engine.Step(kFrame);
  }
  void Udji() {
    Pozovi("UpaliSobuKupatilo");
    Sekunde(0.1);
  }
  // The screen point of a scene position as the room's camera shows it.
  Vec2 Ekran(Vec3 svet) const {
    const Vec3 p = Objekat("Main Camera")->GetComponent<Camera>()->WorldToScreenPoint(svet);
    return {p.x, p.y};
  }
  Vec2 Ekran(const char* ime) const { return Ekran(Objekat(ime)->transform().position()); }
  bool Trepce() const { return Objekat("WC_Znak")->GetComponent<Animator>()->GetBool("TrepkajZnak"); }

  ReakcijeLjubimca* pet = nullptr;
  KontrolaEnergija* energija = nullptr;
  KupatiloSoba* soba = nullptr;
  SobaBar* bar = nullptr;
};

TEST_F(KupatiloSobaTest, TheHandShowsTheFirstNeedInItsOrder) {
  Udji();
  struct Slucaj {
    bool wc, zubi, prljav;
    bool rukaWC, rukaLavabo, rukaKada;
  };
  const Slucaj slucajevi[] = {
      {true, true, true, true, false, false},     // the toilet comes before everything
      {false, true, true, false, true, false},    // then dirty teeth
      {false, false, true, false, false, true},   // then a dirty pet
      {false, false, false, false, false, false},  // nothing needed: no hand
  };
  for (const Slucaj& s : slucajevi) {
    SCOPED_TRACE(testing::Message() << s.wc << s.zubi << s.prljav);
    Konstante::pishkiMuSe = s.wc;
    Konstante::prljaviZubi = s.zubi;
    Konstante::prljavJe = s.prljav;
    soba->UgasiRuke();
    soba->PodesiTutorijalWC();
    Sekunde(0.05);
    EXPECT_EQ(Vidi("RukaNaWC"), s.rukaWC);
    EXPECT_EQ(Vidi("RukaNaLavabo"), s.rukaLavabo);
    EXPECT_EQ(Vidi("RukaNaKadu"), s.rukaKada);
    EXPECT_EQ(Trepce(), s.wc);
    // A highlight is on exactly while its hand shows.
    EXPECT_EQ(Vidi("Lavabo0Sjaj"), s.rukaLavabo);
    EXPECT_EQ(Vidi("Kada0Sjaj"), s.rukaKada);
  }
}

TEST_F(KupatiloSobaTest, TheHandsAreCheckedOnEntryAndAgainAfterOneAndTwoSeconds) {
  energija->energijaKupatiloSoba = 50;
  Udji();
  EXPECT_FALSE(Vidi("RukaNaWC"));
  // The need arrives after the room shows: the check at 1 s finds it.
  Konstante::pishkiMuSe = true;
  Sekunde(1.0);
  EXPECT_TRUE(Vidi("RukaNaWC"));
  // Gone before 2 s: the check at 2 s hides the hand again, and nothing looks later.
  Konstante::pishkiMuSe = false;
  Konstante::prljavJe = true;
  Sekunde(1.0);
  EXPECT_FALSE(Vidi("RukaNaWC"));
  EXPECT_TRUE(Vidi("RukaNaKadu"));
  Konstante::prljavJe = false;
  Sekunde(3);
  EXPECT_TRUE(Vidi("RukaNaKadu"));
  // Leaving hides the hands and their highlights.
  Pozovi("UpaliSobuDnevnu");
  Sekunde(0.1);
  EXPECT_FALSE(Objekat("RukaNaKadu")->activeSelf());
  EXPECT_FALSE(Objekat("Kada0Sjaj")->activeSelf());
}

TEST_F(KupatiloSobaTest, AHandStandsWhereTheShownStyleWantsIt) {
  Udji();
  Konstante::prljavJe = true;
  Objekat("Kada0")->SetActive(false);
  Objekat("Kada1")->SetActive(true);
  soba->PodesiTutorijalWC();
  Sekunde(0.05);
  const Vec3 p = Objekat("RukaNaKadu")->transform().localPosition();
  EXPECT_FLOAT_EQ(p.x, 3.0f);
  EXPECT_FLOAT_EQ(p.y, -3.15f);
  EXPECT_TRUE(Vidi("Kada1Sjaj"));
}

TEST_F(KupatiloSobaTest, TheToiletSignOpensTheToiletOnlyWhenItIsNeeded) {
  struct Slucaj {
    bool potreba, uvek;
    bool otvara;
  };
  const Slucaj slucajevi[] = {{false, false, false}, {true, false, true}, {false, true, true}};
  for (const Slucaj& s : slucajevi) {
    SCOPED_TRACE(testing::Message() << s.potreba << s.uvek);
    energija->energijaKupatiloSoba = s.potreba ? 5 : 50;
    Udji();
    soba->uvekNekaPisa = s.uvek;
    Obrisi();
    Objekat("Muve")->SetActive(true);
    soba->KlikNa3DObjekat("WC_Znak");
    Sekunde(0.1);
    EXPECT_EQ(Vidi("8SobaGdePisa3d"), s.otvara);
    EXPECT_EQ(Vidi("2Kupatilo3d"), !s.otvara);
    EXPECT_EQ(zvuk.Broj("PustiZvukInterface(2)"), s.otvara ? 0 : 1);
    EXPECT_EQ(Objekat("Muve")->activeSelf(), !s.otvara);
    Pozovi("UpaliSobuDnevnu");
    Sekunde(0.1);
  }
}

TEST_F(KupatiloSobaTest, TapsOnThePetAndTheRoom) {
  struct Slucaj {
    const char* ime;
    const char* reakcija;  // of the pet, or the room that opens
  };
  const Slucaj slucajevi[] = {
      {"GlavaKol", "SamoUdaracUGlavu"}, {"StomakKol", "KlikNaStomak"}, {"LevoUvoKol", "LevoUvo"},
      {"DesnoUvoKol", "DesnoUvo"},
      // The pet faces the child: its right arm and leg are on the child's left.
      {"DesnaRukaKol", "LevaRuka"}, {"LevaRukaKol", "DesnaRuka"}, {"DesnaNogaKol", "LevaNoga"},
      {"LevaNogaKol", "DesnaNoga"},
      // The tub and the sink open their rooms even for a clean pet with clean teeth.
      {"Kade", "9Kupanje3d"}, {"Lavaboi_Ogledala", "12PranjeZuba3d"}};
  for (const Slucaj& s : slucajevi) {
    SCOPED_TRACE(s.ime);
    Udji();
    pet->pozivi.clear();
    soba->KlikNa3DObjekat(s.ime);
    Sekunde(0.1);
    if (std::string(s.reakcija).find("3d") != std::string::npos)
      EXPECT_TRUE(Vidi(s.reakcija));
    else
      EXPECT_EQ(pet->pozivi, std::vector<std::string>{s.reakcija});
    // While a blocking animation runs, taps on the room do nothing.
    Udji();
    pet->pozivi.clear();
    Konstante::zabranaKlika = true;
    soba->KlikNa3DObjekat(s.ime);
    Sekunde(0.1);
    Konstante::zabranaKlika = false;
    EXPECT_TRUE(pet->pozivi.empty());
    EXPECT_TRUE(Vidi("2Kupatilo3d"));
  }
}

TEST_F(KupatiloSobaTest, TheFingerOnThePet) {
  struct Slucaj {
    const char* opis;
    const char *pritisak, *otpustanje;  // colliders; "" for the empty spot
    std::string reakcija;
  };
  const Slucaj slucajevi[] = {
      {"a head gesture counts wherever it ends", "GlavaKol", "", "SamoUdaracUGlavu"},
      {"so does a belly gesture", "StomakKol", "DesnaRukaKol", "KlikNaStomak"},
      {"an arm counts when the finger lifts on it", "DesnaRukaKol", "DesnaRukaKol", "LevaRuka"},
      {"an arm left for elsewhere is nothing", "DesnaRukaKol", "LevaNogaKol", ""},
  };
  for (const Slucaj& s : slucajevi) {
    SCOPED_TRACE(s.opis);
    Udji();
    // The reaction before is over.
    Konstante::zabranaKlika = false;
    pet->pozivi.clear();
    auto tacka = [&](const char* ime) { return *ime ? Ekran(ime) : Ekran(Vec3{0.6f, 1.9f, 10}); };
    Pritisni(tacka(s.pritisak));
    // The pet is not one of the bar's buttons (whose click would stop the pet's sounds).
    EXPECT_EQ(bar->rez2dKamera, "");
    EXPECT_EQ(soba->rez3dKamera, s.pritisak);
    Pusti(tacka(s.otpustanje));
    EXPECT_EQ(pet->pozivi, s.reakcija.empty() ? std::vector<std::string>{} : std::vector<std::string>{s.reakcija});
  }
}

TEST_F(KupatiloSobaTest, AFingerHeldOnAnEmptySpotTurnsTheHead) {
  Udji();
  const Vec2 prazno = Ekran(Vec3{0.6f, 1.9f, 10});
  struct Slucaj {
    double drzanje;
    bool poza;  // the follow pose and the return to idle after it
  };
  for (const Slucaj& s : {Slucaj{0.5, true}, Slucaj{0.2, false}}) {
    SCOPED_TRACE(s.drzanje);
    pet->pozivi.clear();
    Pritisni(prazno);
    Pomeri({prazno.x + 40, prazno.y});
    Sekunde(s.drzanje);
    EXPECT_TRUE(pet->Ima("PratiPrstVod"));
    EXPECT_EQ(pet->Ima("PustiAnimZaPracenjePrstom(200)"), s.poza);
    Pusti({prazno.x + 40, prazno.y});
    Sekunde(0.1);
    EXPECT_EQ(pet->Ima("PustiIdle(PratioGlavom)"), s.poza);
    // The head stops following once the finger is up.
    pet->pozivi.clear();
    Sekunde(0.5);
    EXPECT_FALSE(pet->Ima("PratiPrstVod"));
    EXPECT_FALSE(pet->Ima("PustiAnimZaPracenjePrstom(200)"));
  }
}

}  // namespace
}  // namespace bamboo
