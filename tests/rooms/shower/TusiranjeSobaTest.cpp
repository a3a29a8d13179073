// The shower in the real house scenes, driven with the finger as a child would: the sponge rubbed
// over the pet leaves foam, the shower's drops pop it, and a dirty pet pays for both. The pet's
// controller and the bridge are recorders beside the real ones.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "core/KucaTest.h"
#include "core/state/Konstante.h"
#include "engine/input/Input.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "pet/needs/KontrolaEnergija.h"
#include "rooms/shower/TusiranjeSoba.h"

namespace bamboo {
namespace {

constexpr double kFrame = 1.0 / 60;

// A test name from a case's description: its words run together.
std::string ImeSlucaja(const char* opis) {
  std::string ime;
  bool veliko = true;
  for (const char* c = opis; *c; ++c) {
    if (std::isalnum(static_cast<unsigned char>(*c))) {
      ime += veliko ? char(std::toupper(static_cast<unsigned char>(*c))) : *c;
      veliko = false;
    } else {
      veliko = true;
    }
  }
  return ime;
}

bool Blizu(Vec3 a, Vec3 b) { return std::abs(a.x - b.x) < 1e-3f && std::abs(a.y - b.y) < 1e-3f && std::abs(a.z - b.z) < 1e-3f; }

// What the shower asked of the pet and of the bridge that the house's recorders do not note.
class Svedok : public Component {
  BAMBOO_COMPONENT(Svedok)
 public:
  std::vector<std::string> pozivi;
  static void RegisterMethods(auto& t) {
    t.Add("KlikNaGlavu", &Svedok::KlikNaGlavu);
    t.Add("KadSeOkupa", &Svedok::KadSeOkupa);
    t.Add("PrekinuoTusiranjeIliSapunjanje", &Svedok::PrekinuoTusiranjeIliSapunjanje);
    t.Add("Reklame", &Svedok::Reklame);
    t.Add("PustiAnimZaPracenjePrstom", &Svedok::PustiAnimZaPracenjePrstom);
    t.Add("PratiPrstVod", &Svedok::PratiPrstVod);
  }
  void KlikNaGlavu() { pozivi.push_back("KlikNaGlavu"); }
  void KadSeOkupa() { pozivi.push_back("KadSeOkupa"); }
  void PrekinuoTusiranjeIliSapunjanje() { pozivi.push_back("PrekinuoTusiranjeIliSapunjanje"); }
  void Reklame(std::string mesto) { pozivi.push_back("Reklame(" + mesto + ")"); }
  void PustiAnimZaPracenjePrstom(int n) { pozivi.push_back("PustiAnimZaPracenjePrstom(" + std::to_string(n) + ")"); }
  void PratiPrstVod(float v) { vod = v; }
  float vod = 0;
  bool Ima(const std::string& p) const { return std::find(pozivi.begin(), pozivi.end(), p) != pozivi.end(); }
};

class UTusu : public test::KucaTest {
 protected:
  explicit UTusu(int scena, int cistoca) : test::KucaTest(scena) {
    kamera = Objekat("Main Camera")->GetComponent<Camera>();
    energija = Objekat("KontrolaEnergija")->GetComponent<KontrolaEnergija>();
    svedok = Objekat("AnimationKontroler")->AddComponent<Svedok>();
    most->gameObject()->AddComponent<Svedok>();
    energija->trenutnaVrednostCistoce = cistoca;
    hub->UpaliKupanjeSobu();
    engine.Step(kFrame);
    soba = Objekat("9Kupanje2d")->GetComponent<TusiranjeSoba>();
  }
  Svedok* Most() const { return most->gameObject()->GetComponent<Svedok>(); }
  Vec2 Ekran(Vec3 svet) const {
    const Vec3 p = kamera->WorldToScreenPoint(svet);
    return {p.x, p.y};
  }
  Vec2 Ekran(const char* objekat) const { return Ekran(Objekat(objekat)->transform().position()); }
  // Rubs the pet's belly with the sponge, to and fro, until `pena` blobs are on it; the sponge
  // stays held. Returns the coins the rubbing earned while it was held.
  int Sapunaj(int pena) {
    const int pre = Konstante::brojKoina;
    Pritisni(Ekran("Sapunce"));
    for (int i = 0; soba->BrojPena() < pena && i < 20000; ++i)
      Pomeri(Ekran(Vec3{i % 2 ? -0.8f : 0.8f, -2.5f + 0.02f * float(i % 50), 0}));
    return Konstante::brojKoina - pre;
  }
  void PustiSapun() { Pusti(Ekran(Vec3{0.8f, -2.5f, 0})); }
  // Sweeps the shower over the pet for at most `sekundi` seconds or until the foam is gone; the
  // shower stays held. Returns the coins earned meanwhile.
  int Tusiraj(double sekundi) {
    const int pre = Konstante::brojKoina;
    Pritisni(Ekran("TUSSS"));
    for (int i = 0; i < int(sekundi * 60) && soba->BrojPena() > 0; ++i) {
      const float x = -2.2f + 4.4f * float((i / 2) % 60) / 59;
      Pomeri(Ekran(Vec3{x, 1.2f, 0}));
    }
    engine.Step(kFrame);  // the last popped blob is gone at the end of its frame
    return Konstante::brojKoina - pre;
  }
  void PustiTus() { Pusti(Ekran(Vec3{0, 1.2f, 0})); }

  Camera* kamera = nullptr;
  KontrolaEnergija* energija = nullptr;
  Svedok* svedok = nullptr;
  TusiranjeSoba* soba = nullptr;
};

class MalaKuca : public UTusu {
 protected:
  MalaKuca() : UTusu(2, 5) {}
};

// The soaping coins: more than 20 blobs (at least 36 in the big house), once a visit, only for a
// pet that came in dirty; paid while the sponge is still held.
struct SlucajSapuna {
  const char* opis;
  int scena, cistoca, pena, novcici;
};
void PrintTo(const SlucajSapuna& s, std::ostream* os) { *os << s.opis; }
class Sapunjanje : public UTusu, public ::testing::WithParamInterface<SlucajSapuna> {
 protected:
  Sapunjanje() : UTusu(GetParam().scena, GetParam().cistoca) {}
};

TEST_P(Sapunjanje, PaysForEnoughFoamOnADirtyPet) {
  const SlucajSapuna& s = GetParam();
  SCOPED_TRACE(s.opis);
  EXPECT_EQ(Sapunaj(s.pena), s.novcici);
  EXPECT_EQ(soba->BrojPena(), s.pena);
  EXPECT_EQ(soba->dodajNovciceZaSapun, s.novcici > 0);
  PustiSapun();
  EXPECT_TRUE(soba->nasapunjan);
}

const SlucajSapuna kSapunjanje[] = {
    {"dirty, 20 blobs", 2, 5, 20, 0},   {"dirty, 21st blob", 2, 5, 21, 10}, {"dirty, 30 blobs", 2, 5, 30, 10},
    {"big house, 35", 18, 5, 35, 0},    {"big house, 36th", 18, 5, 36, 10}, {"clean, 30 blobs", 2, 10, 30, 0},
};
INSTANTIATE_TEST_SUITE_P(Tus, Sapunjanje, ::testing::ValuesIn(kSapunjanje),
                         [](const auto& info) { return ImeSlucaja(info.param.opis); });

TEST_F(MalaKuca, ASpongeHeldStillOrOffThePetMakesNoFoam) {
  struct Slucaj {
    const char* opis;
    Vec3 a, b;  // the finger goes from a to b and back
  };
  const Slucaj slucajevi[] = {
      {"held still on the belly", {0, -2.5f, 0}, {0, -2.5f, 0}},
      {"rubbed beside the pet", {-3.6f, -2.5f, 0}, {-3.0f, -3.0f, 0}},
      {"rubbed above the head", {-0.8f, 2.6f, 0}, {0.8f, 3.2f, 0}},
  };
  for (const Slucaj& s : slucajevi) {
    SCOPED_TRACE(s.opis);
    Pritisni(Ekran("Sapunce"));
    for (int i = 0; i < 120; ++i) Pomeri(Ekran(i % 2 ? s.a : s.b));
    EXPECT_EQ(soba->BrojPena(), 0);
    Pusti(Ekran(s.a));
    EXPECT_FALSE(soba->nasapunjan);
    EXPECT_TRUE(Blizu(Objekat("Sapunce")->transform().position(), soba->pocetnaPozicijaSapuna));
  }
}

// The rinse: the drops pop every blob; a dirty pet pays 10 coins while the shower is still held,
// and letting go with no foam left washes it (cleanliness 25, or what it was when higher). A clean
// pet is washed for nothing.
struct SlucajIspiranja {
  const char* opis;
  int cistoca, novcici, posle;  // posle: cleanliness after the wash, never below where it was
};
void PrintTo(const SlucajIspiranja& s, std::ostream* os) { *os << s.opis; }
class Ispiranje : public UTusu, public ::testing::WithParamInterface<SlucajIspiranja> {
 protected:
  Ispiranje() : UTusu(2, GetParam().cistoca) {}
};

TEST_P(Ispiranje, RinsingTheFoamOffWashesThePet) {
  const SlucajIspiranja& s = GetParam();
  SCOPED_TRACE(s.opis);
  Sapunaj(8);
  PustiSapun();
  ASSERT_TRUE(soba->nasapunjan);
  EXPECT_EQ(Tusiraj(30), s.novcici);
  EXPECT_EQ(soba->BrojPena(), 0);
  EXPECT_TRUE(Objekat("VodaTus")->activeInHierarchy());
  EXPECT_GT(Objekat("VodaTus")->GetComponent<ParticleSystem>()->collisionCount(), 0);
  PustiTus();
  EXPECT_TRUE(soba->washed);
  EXPECT_FALSE(soba->nasapunjan);
  EXPECT_EQ(energija->trenutnaVrednostCistoce, s.posle);
  EXPECT_TRUE(svedok->Ima("KadSeOkupa"));
  EXPECT_FALSE(Objekat("VodaTus")->activeInHierarchy());
  EXPECT_TRUE(Blizu(Objekat("TUSSS")->transform().position(), soba->pocetnaPozicijaTusa));
}

INSTANTIATE_TEST_SUITE_P(Tus, Ispiranje,
                         ::testing::Values(SlucajIspiranja{"dirty", 5, 10, 25}, SlucajIspiranja{"clean", 40, 0, 40},
                                           SlucajIspiranja{"clean at the top", 35, 0, 35}),
                         [](const auto& info) { return ImeSlucaja(info.param.opis); });

TEST_F(MalaKuca, LettingTheShowerGoWithFoamLeftIsAnInterruptedWash) {
  Sapunaj(6);
  PustiSapun();
  Pritisni(Ekran("TUSSS"));
  Pomeri(Ekran(Vec3{3.3f, 5.6f, 0}));  // the water falls beside the pet
  PustiTus();
  EXPECT_EQ(soba->BrojPena(), 6);
  EXPECT_TRUE(svedok->Ima("PrekinuoTusiranjeIliSapunjanje"));
  EXPECT_FALSE(soba->washed);
  EXPECT_TRUE(soba->nasapunjan);
  // The blobs left can be rinsed later in the same visit.
  EXPECT_EQ(Tusiraj(30), 10);
  PustiTus();
  EXPECT_TRUE(soba->washed);
}

TEST_F(MalaKuca, TheHeadAnswersATapOnlyWithoutFoam) {
  const Vec2 glava = Ekran("GlavaKol");
  Pritisni(glava);
  Pusti(glava);
  EXPECT_TRUE(svedok->Ima("KlikNaGlavu"));
  svedok->pozivi.clear();
  Sapunaj(3);
  PustiSapun();
  Pritisni(glava);
  Pusti(glava);
  EXPECT_FALSE(svedok->Ima("KlikNaGlavu"));
}

TEST_F(MalaKuca, HintsPointAtTheSpongeThenAtTheShowerUntilWashed) {
  auto sekunde = [&](double s) {
    for (int i = 0; i < int(s * 60 + 0.5); ++i) engine.Step(kFrame);
  };
  sekunde(4.8);
  EXPECT_FALSE(Vidi("HandSapun"));
  sekunde(0.4);
  EXPECT_TRUE(Vidi("HandSapun"));
  EXPECT_FALSE(Vidi("HandTus"));
  sekunde(7);
  EXPECT_FALSE(Vidi("HandSapun"));
  Sapunaj(4);
  EXPECT_FALSE(Vidi("HandSapun"));
  PustiSapun();
  sekunde(5.2);
  EXPECT_TRUE(Vidi("HandTus"));
  EXPECT_FALSE(Vidi("HandSapun"));
  Tusiraj(30);
  PustiTus();
  ASSERT_TRUE(soba->washed);
  sekunde(20);
  EXPECT_FALSE(Vidi("HandSapun") || Vidi("HandTus"));
}

// A finger held on the wall turns the pet's head after it, in the pose of its strongest need;
// once the pet is soaped the wall is only wall.
TEST_F(MalaKuca, AFingerHeldOnTheWallIsFollowedByTheHead) {
  struct Slucaj {
    const char* opis;
    bool gladan, smoren;
    const char* poza;
  };
  const Vec2 zid = Ekran(Vec3{-3.6f, -1.0f, 0});
  for (const Slucaj& s : {Slucaj{"content", false, false, "PustiAnimZaPracenjePrstom(200)"},
                          Slucaj{"bored", false, true, "PustiAnimZaPracenjePrstom(300)"},
                          Slucaj{"hungry and bored", true, true, "PustiAnimZaPracenjePrstom(500)"}}) {
    SCOPED_TRACE(s.opis);
    Konstante::gladanJe = s.gladan;
    Konstante::smorenJe = s.smoren;
    svedok->pozivi.clear();
    Pritisni(zid);
    for (int i = 0; i < 15; ++i) Pomeri(zid);
    EXPECT_FALSE(svedok->Ima(s.poza));  // not before 0.3 s
    for (int i = 0; i < 10; ++i) Pomeri(zid);
    EXPECT_TRUE(svedok->Ima(s.poza));
    EXPECT_LT(svedok->vod, 0);  // the finger is left of the mouth
    Pusti(zid);
    EXPECT_FALSE(soba->pratiGlavom);
  }
  Sapunaj(2);
  PustiSapun();
  svedok->pozivi.clear();
  Pritisni(zid);
  for (int i = 0; i < 30; ++i) Pomeri(zid);
  EXPECT_FALSE(soba->drziPristisnuto);
  EXPECT_FALSE(svedok->Ima("PustiAnimZaPracenjePrstom(500)"));
  Pusti(zid);
}

// The X and the Back key both leave for the bathroom, asking for the advert on the way; the foam
// goes down the drain and the cap comes off. Back over an advert only closes the advert.
TEST_F(MalaKuca, LeavingAsksForTheAdvertAndGoesBackToTheBathroom) {
  Konstante::Chartboost = true;
  Input::Of(engine).QueueKeyDown("escape");
  engine.Step(kFrame);
  Input::Of(engine).QueueKeyUp("escape");
  engine.Step(kFrame);
  EXPECT_EQ(most->Broj("SkloniChartboost"), 1);
  EXPECT_EQ(Konstante::kojaSoba, 9);
  Konstante::Chartboost = false;
  for (const char* kako : {"the X", "Back"}) {
    SCOPED_TRACE(kako);
    Most()->pozivi.clear();
    hub->UpaliKupanjeSobu();
    engine.Step(kFrame);
    Sapunaj(5);
    PustiSapun();
    EXPECT_TRUE(Vidi("Kapa"));
    if (std::string(kako) == "Back") {
      Input::Of(engine).QueueKeyDown("escape");
      engine.Step(kFrame);
      Input::Of(engine).QueueKeyUp("escape");
    } else {
      const Vec2 x = Ekran(Objekat("CloseDuggme")->transform().position());
      Pritisni(x);
      Pusti(x);
    }
    engine.Step(kFrame);
    EXPECT_TRUE(Most()->Ima("Reklame(exit_shower)"));
    EXPECT_EQ(Konstante::kojaSoba, 2);
    EXPECT_FALSE(Vidi("9Kupanje2d"));
    EXPECT_FALSE(Vidi("Kapa"));
    EXPECT_EQ(Objekat("DrzacPene")->children().size(), 0u);
  }
}

}  // namespace
}  // namespace bamboo
