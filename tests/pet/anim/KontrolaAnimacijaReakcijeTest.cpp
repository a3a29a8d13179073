// The care reactions: which record each plays, which sounds it queues and when, and the timed
// sequences of sleep, the toilet, the funny potion, the bat, the candles and the fortune cookie.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "core/state/KeyStore.h"
#include "core/state/Konstante.h"
#include "economy/MisijeGlavnaKontrola.h"
#include "engine/kernel/Random.h"
#include "engine/render/Renderer.h"
#include "pet/anim/KontrolaAnimacijaFixture.h"

namespace bamboo {
namespace {

using K = KontrolaAnimacija;

class Reakcije : public test::KontrolaAnimacijaTest {
 protected:
  void SetUp() override {
    KontrolaAnimacijaTest::SetUp();
    // As in the house's table, the reactions here do not return to idle on their own, so a
    // reaction's sounds are not cut by an idle decision of the short fixture states.
    for (auto& r : k->niz_animacija) r.vraca_se_u_idle = false;
  }

  struct Zvuk {
    double t;
    int n;
  };
  // Steps `s` seconds and returns every table sound played, with the time since the start.
  std::vector<Zvuk> Snimi(double s) {
    std::vector<Zvuk> out;
    const double pocetak = engine.time().time();
    for (int i = 0; i < int(s * 60 + 0.5); ++i) {
      engine.Step(kFrame);
      for (int n : Zvuci()) out.push_back({engine.time().time() - pocetak, n});
    }
    return out;
  }
  bool Aktivan(const char* ime) const { return Objekat(ime)->activeSelf(); }
  int Puta(int zapis) const { return Broj("Pustam animaciju  " + std::to_string(zapis)); }
};

// One sound of a reaction: any of `moguci`, `posle` seconds after the call.
struct Ocekivan {
  double posle;
  std::vector<int> moguci;
};

TEST_F(Reakcije, EachReactionPlaysItsRecordAndItsSoundsOnTime) {
  struct Case {
    const char* ime;
    std::function<void(K&)> op;
    int zapis;  // -1: none
    std::vector<Ocekivan> zvuci;
  } cases[] = {
      {"KadNeZeliNestoDaRadi", [](K& a) { a.KadNeZeliNestoDaRadi(); }, 44, {{0.1, {92, 93, 94}}}},
      {"JedeKrace", [](K& a) { a.JedeKrace(); }, 14, {{0.2, {42, 148}}, {0.2, {42, 148}}, {1.2, {43, 44, 45, 46}}}},
      {"Piski1", [](K& a) { a.Piski1(); }, 17, {{0.6, {50}}, {2.3, {161}}, {3, {155}}, {5.5, {154}}, {7.3, {162}}}},
      {"KadSeIspiski", [](K& a) { a.KadSeIspiski(); }, 19, {{0.2, {153}}}},
      {"TrljaSapunom", [](K& a) { a.TrljaSapunom(); }, 20, {}},
      {"TusiraSe", [](K& a) { a.TusiraSe(); }, 21, {}},
      {"KadSeOkupa", [](K& a) { a.KadSeOkupa(); }, 22, {{0.25, {55, 56, 57}}, {0.4, {159}}}},
      {"PrekinuoTusiranjeIliSapunjanje", [](K& a) { a.PrekinuoTusiranjeIliSapunjanje(); }, 0, {}},
      {"PripremaSpavanja", [](K& a) { a.PripremaSpavanja(); }, 25, {{0.2, {59, 60}}}},
      {"NaspavaoSe", [](K& a) { a.NaspavaoSe(); }, 28, {{0.1, {65, 66, 67}}}},
      {"NijeSeNaspavao", [](K& a) { a.NijeSeNaspavao(); }, 29, {{0.1, {65, 66, 67}}}},
      {"PustiIdleDressUp", [](K& a) { a.PustiIdleDressUp(); }, 46, {}},
      {"PromenioOutFit", [](K& a) { a.PromenioOutFit(); }, 51, {{0.1, {158}}}},
      {"PromenioManikir", [](K& a) { a.PromenioManikir(); }, 58, {{0.2, {102}}}},
      {"PosleLevelUpAnim", [](K& a) { a.PosleLevelUpAnim(); }, 54, {{0.1, {110}}, {0.6, {160}}}},
      {"LevelUpAnimacija", [](K& a) { a.LevelUpAnimacija(); }, -1, {{0.1, {122, 123, 124}}, {1.6, {140}}}},
      {"SamoDuvaSvecice", [](K& a) { a.SamoDuvaSvecice(); }, 54, {{0.1, {110}}, {0.6, {160}}}},
      {"PopioPotionBubble", [](K& a) { a.PopioPotionBubble(); }, 59,
       {{0.1, {169}}, {2.2, {118, 119, 120}}, {3.5, {163}}}},
      {"PopioPotionTruth", [](K& a) { a.PopioPotionTruth(); }, 60, {}},
      {"PopioFunnyPotion", [](K& a) { a.PopioFunnyPotion(); }, 61, {{0.2, {118, 119}}}},
      {"DovovadAzaredAnim", [](K& a) { a.DovovadAzaredAnim(); }, 52, {}},
      {"PustiAnimSlusanje", [](K& a) { a.PustiAnimSlusanje(); }, 56, {}},
      {"PustiAnimPricanje", [](K& a) { a.PustiAnimPricanje(); }, 57, {}},
      {"PoceoPranjeZuba", [](K& a) { a.PoceoPranjeZuba(); }, 72, {}},
      {"OpraoZube", [](K& a) { a.OpraoZube(); }, 73, {{0.1, {143, 144, 145}}}},
      {"BrknuoUDesnoOko", [](K& a) { a.BrknuoUDesnoOko(); }, 75, {{0.1, {147}}}},
      {"BrknuoULevoOko", [](K& a) { a.BrknuoULevoOko(); }, 76, {{0.1, {147}}}},
      {"PipanjeUsta", [](K& a) { a.PipanjeUsta(); }, 71, {}},
      {"Namigne", [](K& a) { a.Namigne(); }, 74, {}},
      {"FarbanjeLoop", [](K& a) { a.FarbanjeLoop(); }, 61, {}},
      {"SisanjeLoop", [](K& a) { a.SisanjeLoop(); }, 62, {}},
      {"SapunSalonLoop", [](K& a) { a.SapunSalonLoop(); }, 63, {}},
      {"IspiranjeSalonLoop", [](K& a) { a.IspiranjeSalonLoop(); }, 64, {}},
      {"SusenjeFenomLoop", [](K& a) { a.SusenjeFenomLoop(); }, 65, {}},
  };
  for (const Case& c : cases) {
    SetUp();
    k->brojIdleGladan = 2;
    k->zadnjaPustenaAnim = -1;
    // A return to idle pending from an earlier record must not fire after the reaction.
    k->niz_animacija[0].vraca_se_u_idle = true;
    k->VratiUIdlePoPotrebi(0.05f);
    k->niz_animacija[0].vraca_se_u_idle = false;
    k->duzina_animacije = 1;  // the clip length last reported, which the meal's follow-up waits
    c.op(*k);
    auto zvuci = Snimi(2 * kFrame);
    EXPECT_EQ(k->zadnjaPustenaAnim, c.zapis) << c.ime;
    for (Zvuk z : Snimi(8)) zvuci.push_back({z.t + 2 * kFrame, z.n});
    EXPECT_EQ(k->brojIdleGladan, 0) << c.ime << ": the idle counters are zeroed";
    EXPECT_EQ(Broj("PustiIdle zove idle iz: cekaj"), 0) << c.ime << ": the return wait is stopped";
    ASSERT_EQ(zvuci.size(), c.zvuci.size()) << c.ime << " (first: " << (zvuci.empty() ? -1 : zvuci[0].n) << ")";
    for (size_t i = 0; i < zvuci.size(); ++i) {
      EXPECT_NEAR(zvuci[i].t, c.zvuci[i].posle, 1.5 * kFrame) << c.ime << " sound " << i;
      const auto& m = c.zvuci[i].moguci;
      EXPECT_NE(std::find(m.begin(), m.end(), zvuci[i].n), m.end()) << c.ime << " played " << zvuci[i].n;
    }
  }
}

TEST_F(Reakcije, DrawsSplitTheSoundsAsTheirShares) {
  // The draws of the game's random source, foreseen by a copy seeded alike.
  GameRandom(engine).Seed(7);
  Random kopija(7);
  int koliko[3] = {};
  for (int i = 0; i < 200; ++i) {
    k->PromenioDekorSobe();
    const int d = kopija.Range(0, 100);
    const int ocekivan = d < 25 ? 102 : d < 75 ? 103 : 99;
    auto z = Snimi(0.25);
    ASSERT_EQ(z.size(), 1u);
    EXPECT_EQ(z[0].n, ocekivan) << "draw " << d;
    EXPECT_EQ(k->zadnjaPustenaAnim, 50);
    ++koliko[ocekivan == 102 ? 0 : ocekivan == 103 ? 1 : 2];
  }
  EXPECT_GT(koliko[0], 0);
  EXPECT_GT(koliko[2], 0);
  EXPECT_GT(koliko[1], koliko[0]);

  // Styling: a draw of 50 or more turns (47, then 168 after 1 s), below admires (48, 170 after 2 s).
  for (int i = 0; i < 20; ++i) {
    log.Clear();
    k->MenjaStajling();
    const bool okret = kopija.Range(0, 100) >= 50;
    EXPECT_EQ(Broj("pusta 48"), okret ? 0 : 1);
    auto z = Snimi(2.2);
    EXPECT_EQ(k->zadnjaPustenaAnim, okret ? 47 : 48);
    ASSERT_EQ(z.size(), 2u);
    EXPECT_EQ(z[0].n, 169);
    EXPECT_EQ(z[1].n, okret ? 168 : 170);
    EXPECT_NEAR(z[1].t, okret ? 1 : 2, 1.5 * kFrame);
  }
}

TEST_F(Reakcije, TheSleepCycleLoopsEveryTenSecondsWithFiveSecondStretches) {
  k->PripremaSpavanja();
  struct Korak {
    double t;
    int zapis;
  } koraci[] = {{2.8, 25}, {2.95, 26}, {12.8, 26}, {12.95, 53}, {17.8, 53}, {17.95, 26}, {27.8, 26}, {27.95, 53},
                {32.95, 26}};
  double sada = 0;
  for (const Korak& s : koraci) {
    Sekunde(s.t - sada);
    sada = s.t;
    EXPECT_EQ(k->zadnjaPustenaAnim, s.zapis) << "at " << s.t << " s";
  }
  EXPECT_EQ(Broj("PustiLoop--------------------------- 64"), 3) << "the snore starts with each loop";
  EXPECT_EQ(Broj("PustiLoop--------------------------- 197"), 3);
  EXPECT_EQ(Broj("NastaviDaSpavas1"), 2);
  EXPECT_EQ(Broj("NastaviDaSpavas2"), 2);
}

TEST_F(Reakcije, EveryWakePathEndsTheSleepCycle) {
  struct Case {
    const char* ime;
    std::function<void(K&)> budi;
    double posle;  // seconds after falling asleep
    int zapis;
  } cases[] = {
      {"rested, in the stretch", [](K& a) { a.NaspavaoSe(); }, 15, 28},
      {"tired, in the stretch", [](K& a) { a.NijeSeNaspavao(); }, 15, 29},
      {"rested, in the loop", [](K& a) { a.NaspavaoSe(); }, 6, 28},
      {"tired, while falling asleep", [](K& a) { a.NijeSeNaspavao(); }, 1, 29},
      {"sleep skipped", [](K& a) { a.StopirajKoritinuKodPrekidaSpavanja(); }, 15, 53},
  };
  for (const Case& c : cases) {
    SetUp();
    k->PripremaSpavanja();
    Sekunde(c.posle);
    log.Clear();
    c.budi(*k);
    Sekunde(30);
    EXPECT_EQ(k->zadnjaPustenaAnim, c.zapis) << c.ime;
    EXPECT_EQ(Puta(26) + Puta(53), 0) << c.ime << ": the sleep loop came back";
    EXPECT_FALSE(k->IsInvoking("SpavanjeExtended")) << c.ime;
  }

  // An interrupted sleep goes back to the loop 2.66 s later, and the loop keeps its timer.
  SetUp();
  k->PripremaSpavanja();
  Sekunde(4);
  k->PrekidSpavanja();
  EXPECT_EQ(k->zadnjaPustenaAnim, 27);
  EXPECT_FALSE(k->IsInvoking("SpavanjeExtended"));
  Sekunde(2.6);
  EXPECT_EQ(k->zadnjaPustenaAnim, 27);
  Sekunde(0.1);
  EXPECT_EQ(k->zadnjaPustenaAnim, 26);
  EXPECT_TRUE(k->IsInvoking("SpavanjeExtended"));
}

TEST_F(Reakcije, FunnyPotionsCycleThroughTheirRecordsAcrossARestart) {
  struct Case {
    int zapis;
    bool pinjata, slepiMis;
    bool restart;  // the app is launched again before this potion
  } cases[] = {{62, true, false, false}, {63, false, false, false}, {64, false, true, true},
               {65, false, false, false}, {62, true, false, true}};
  for (const Case& c : cases) {
    if (c.restart) {
      SetUp();
    }
    log.Clear();
    k->PopioFunnyPotion();
    EXPECT_EQ(k->zadnjaPustenaAnim, 61);
    Sekunde(6.25);
    EXPECT_EQ(k->zadnjaPustenaAnim, 61) << c.zapis;
    Sekunde(0.1);
    if (c.slepiMis) {
      EXPECT_EQ(k->zadnjaPustenaAnim, 61) << "the bat comes first";
      EXPECT_FALSE(Aktivan("Model"));
      Sekunde(5);
    } else if (c.pinjata) {
      // The piñata is record 62's effect in the house; here it is shown by hand.
      Objekat("Pinjata")->SetActive(true);
      Sekunde(6.3);
      EXPECT_FALSE(Aktivan("Prasak"));
      Sekunde(0.15);
      EXPECT_TRUE(Aktivan("Prasak")) << "the piñata bursts 6.4 s after record 62";
      EXPECT_FALSE(Objekat("Pinjata")->GetComponent<Renderer>()->enabled());
      Objekat("Pinjata")->SetActive(false);
    }
    EXPECT_EQ(Puta(c.zapis), 1) << c.zapis;
    EXPECT_EQ(k->zadnjaPustenaAnim, c.zapis);
  }
  EXPECT_EQ(KeyStore::GetInt(K::kFunnyRandomAnim), 63);
}

TEST_F(Reakcije, AFunnyRecordOutsideTheCycleStartsItAgain) {
  for (int stored : {0, 61, 66, 1000}) {
    KeyStore::SetInt(K::kFunnyRandomAnim, stored);
    k->PopioFunnyPotion();
    Sekunde(6.4);
    EXPECT_EQ(k->zadnjaPustenaAnim, 62) << stored;
    EXPECT_EQ(KeyStore::GetInt(K::kFunnyRandomAnim), 63) << stored;
  }
}

TEST_F(Reakcije, TheBatSequence) {
  KeyStore::SetInt(K::kFunnyRandomAnim, 64);
  k->PopioFunnyPotion();
  Sekunde(6.3);
  struct Korak {
    double t;  // after the sequence began
    bool model, efekat, mis;
  } koraci[] = {{0.05, false, true, false}, {0.65, false, true, true}, {1.45, false, false, true},
                {4.25, false, true, false}, {4.75, true, true, false}, {5.7, true, false, false}};
  double sada = 0;
  for (const Korak& s : koraci) {
    Sekunde(s.t - sada);
    sada = s.t;
    EXPECT_EQ(Aktivan("Model"), s.model) << s.t;
    EXPECT_EQ(Aktivan("EfekatMis"), s.efekat) << s.t;
    EXPECT_EQ(Aktivan("SlepiMis"), s.mis) << s.t;
    if (s.t < 4.7) {
      EXPECT_TRUE(Konstante::zabranaKlika) << s.t;
    }
  }
  EXPECT_EQ(k->zadnjaPustenaAnim, 64);
  EXPECT_FALSE(Konstante::zabranaKlika) << "record 64 frees taps";
  EXPECT_EQ(KeyStore::GetInt(K::kFunnyRandomAnim), 65);
}

// Each wait of a routine ends on the first frame past it, so the later steps of a sequence are
// checked a few frames either side.
TEST_F(Reakcije, TheNewspaperToiletPlaysItsRecordThriceAndEndsItsEffects) {
  k->Piski2();
  EXPECT_EQ(Puta(18), 1);
  Sekunde(2.05);
  EXPECT_EQ(Puta(18), 2);
  Sekunde(3.95);
  EXPECT_EQ(Puta(18), 3) << "at 5.8866668 s";
  Sekunde(1.8);
  EXPECT_TRUE(Aktivan("Novine"));
  Sekunde(0.2);
  EXPECT_FALSE(Aktivan("Novine")) << "off at 7.8866668 s";

  // The third sequence: 67 at 5.1 s, 66 3.3 s later, and record 18's effects off 5.1 s after that.
  Objekat("Novine")->SetActive(true);
  k->Piski3();
  Zvuci();
  struct Korak {
    double t;
    int zapis;
    int zvukOd, zvukDo;  // the sound played since the last step: one of these, or none (0)
  } koraci[] = {{5.05, 18, 0, 0}, {5.3, 67, 135, 138}, {8.35, 67, 0, 0}, {8.7, 66, 132, 134}};
  double sada = 0;
  for (const Korak& s : koraci) {
    Sekunde(s.t - sada);
    sada = s.t;
    EXPECT_EQ(k->trenutnaAnimacija, s.zapis) << s.t;
    auto z = Zvuci();
    ASSERT_EQ(z.size(), s.zvukOd ? 1u : 0u) << s.t;
    if (s.zvukOd) {
      EXPECT_TRUE(z[0] >= s.zvukOd && z[0] <= s.zvukDo) << z[0];
    }
  }
  Sekunde(13.35 - sada);
  EXPECT_TRUE(Aktivan("Novine"));
  Sekunde(0.3);
  EXPECT_FALSE(Aktivan("Novine"));
}

TEST_F(Reakcije, TimedFollowUps) {
  // After the meal: record 16 and one of 43 to 46, once the eating clip's length has passed.
  k->duzina_animacije = 1.5f;
  k->JedeKrace();
  Sekunde(1.45);
  EXPECT_EQ(k->zadnjaPustenaAnim, 14);
  Zvuci();
  auto z = Snimi(0.3);
  EXPECT_EQ(k->zadnjaPustenaAnim, 16);
  ASSERT_EQ(z.size(), 1u);
  EXPECT_TRUE(z[0].n >= 43 && z[0].n <= 46) << z[0].n;

  // Candles: flames on from 7.34 s, out one by one from 9.34 s; the gift at 11.15 s.
  k->DuvaSveciceIRaste();
  struct Korak {
    double t;
    bool p1, p2, p3;
  } koraci[] = {{7.3, false, false, false}, {7.4, true, true, true}, {9.3, true, true, true},
                {9.38, false, true, true}, {9.47, false, false, true}, {9.6, false, false, false}};
  double sada = 0;
  for (const Korak& s : koraci) {
    Sekunde(s.t - sada);
    sada = s.t;
    EXPECT_EQ(Aktivan("Plamen1"), s.p1) << s.t;
    EXPECT_EQ(Aktivan("Plamen2"), s.p2) << s.t;
    EXPECT_EQ(Aktivan("Plamen3"), s.p3) << s.t;
  }
  Sekunde(11.1 - sada);
  EXPECT_EQ(k->zadnjaPustenaAnim, 54);
  Sekunde(0.1);
  EXPECT_EQ(k->zadnjaPustenaAnim, 55);

  // The fortune cookie: its pieces 0.1 s after record 52, then after the reported clip length the share
  // screen opens and the pieces go.
  k->DovovadAzaredAnim();
  Sekunde(0.05);
  EXPECT_FALSE(Aktivan("Kolacic"));
  Sekunde(0.1);
  EXPECT_TRUE(Aktivan("Kolacic"));
  EXPECT_TRUE(Aktivan("Papiric"));
  EXPECT_FLOAT_EQ(k->duzina_animacije, 1.0f) << "record 52's state has reported its length";
  Sekunde(0.9);
  EXPECT_EQ(hub->shareKolacica, 0);
  Sekunde(0.1);
  EXPECT_EQ(hub->shareKolacica, 1);
  EXPECT_FALSE(Aktivan("Kolacic"));
}

TEST_F(Reakcije, TheLevelUpBlocksListeningUntilTheNextIdleDecision) {
  k->LevelUpAnimacija();
  Sekunde(2);
  EXPECT_EQ(k->zadnjaPustenaAnim, -1) << "no record";
  EXPECT_TRUE(k->blokirajSlusanje);
  k->PustiIdle("cekaj");
  EXPECT_FALSE(k->blokirajSlusanje);
}

TEST_F(Reakcije, TalkingBackReportsItsTwoMissionsWhileTheyExist) {
  k->PustiAnimPricanje();
  EXPECT_EQ(Broj("IspunjenZadatak"), 0);
  MisijeGlavnaKontrola misije;
  MisijeGlavnaKontrola::kontrolaMisija = &misije;
  k->PustiAnimPricanje();
  EXPECT_EQ(Broj("IspunjenZadatak 9 1 0"), 1);
  EXPECT_EQ(Broj("IspunjenZadatak 21 1 0"), 1);
}

TEST_F(Reakcije, TheBrushMovesTheMouthByHalfAUnit) {
  for (float v : {-0.5f, 0.0f, 0.25f}) {
    k->PodesiPomeranjeUstaVodoravno(v);
    EXPECT_FLOAT_EQ(ljubimac->GetFloat("PozicijaCetkice"), v + 0.5f);
  }
}

}  // namespace
}  // namespace bamboo
