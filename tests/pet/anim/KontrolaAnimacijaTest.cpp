/*
 * Drives the pet's animation controller frame by frame on the fixture scene and checks playback,
 * the idle machine and touch. A test sets need flags or table records, calls the controller, steps
 * the engine, then reads the result from the animator's integer, the last played record, active
 * objects, the hub's bubbles or log lines. Log checks count from the last clear, so where the log
 * is cleared decides what a check covers. The need flags and the mission pointer are statics that
 * outlive a scene reload, so cases that reuse them set them again.
 */
#include "pet/anim/KontrolaAnimacija.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "core/state/Konstante.h"
#include "economy/MisijeGlavnaKontrola.h"
#include "engine/anim/Animator.h"
#include "engine/kernel/Log.h"
#include "pet/anim/KontrolaAnimacijaFixture.h"
#include "pet/potions/PotionsDijalog.h"

namespace bamboo {

namespace {

using test::KontrolaAnimacijaTest;

// The reset number follows a priority: tired, then toilet, then bored, then none. The "tired" row
// sets all three flags and still expects 1001.
TEST_F(KontrolaAnimacijaTest, ReplayingTheCurrentRecordWritesTheResetOfTheNeedFirst) {
  struct Case {
    const char* ime;
    bool umoran, piski, smoren;
    int reset;
  } cases[] = {{"no need", false, false, false, 1000},
               {"tired", true, true, true, 1001},
               {"toilet", false, true, true, 1002},
               {"bored", false, false, true, 1003}};
  EXPECT_EQ(k->ZadnjaPustenaAnimacija(), -1) << "nothing applied yet";
  for (const Case& c : cases) {
    Konstante::umoranJe = c.umoran, Konstante::pishkiMuSe = c.piski, Konstante::smorenJe = c.smoren;
    k->PustiAnimacijuBre(5);
    // Record 5 has to be applied before the second call, or that call would not count as a replay.
    Koraci(2);
    k->PustiAnimacijuBre(5);
    // Read without stepping: the reset is written inside the call itself, and record 5 follows on
    // a later frame.
    EXPECT_EQ(Parametar(), c.reset) << c.ime;
    Koraci(1);
    EXPECT_TRUE(ljubimac->IsInState("Reset")) << c.ime;
    Koraci(1);
    EXPECT_EQ(Parametar(), 5) << c.ime << ": applied about one frame later";
    EXPECT_EQ(k->trenutnaAnimacija, 5);
  }
  // The bored flag is still set from the last case, so a reset here would read 1003 instead of 5.
  k->niz_animacija[5].istaAnimacijaVisePuta = false;
  k->PustiAnimacijuBre(5);
  EXPECT_EQ(Parametar(), 5) << "a record that may not be replayed is applied again at once";
}

TEST_F(KontrolaAnimacijaTest, ANewRecordCancelsTheEffectsOfTheOldOneExceptAfter18And58) {
  struct Case {
    int zapis;
    const char* efekat;
    bool ostaje;
  } cases[] = {{18, "Novine", true}, {58, "Srca", true}, {31, "Zvezdice", false}};
  for (const Case& c : cases) {
    k->PustiAnimacijuBre(c.zapis);
    // 0.6 s outlasts the longest effect delay in the table, the 0.5 s of record 31.
    Sekunde(0.6);
    ASSERT_TRUE(Objekat(c.efekat)->activeSelf()) << c.zapis;
    k->PustiAnimacijuBre(30);
    Koraci(1);
    EXPECT_EQ(Objekat(c.efekat)->activeSelf(), c.ostaje) << c.zapis;
    // Effects of 18 and 58 stay on after the next record, so they are switched off by hand.
    Objekat(c.efekat)->SetActive(false);
  }
  // The effect delay of 18 is not stopped by the next record: when it ends it shows the effects of
  // the record then current, which has none.
  k->niz_animacija[18].vremeKasnjenjaEfekta = 0.5f;
  k->PustiAnimacijuBre(18);
  // Called in the same frame as 18, so the whole 0.5 s delay is still to run when 30 becomes
  // current.
  k->PustiAnimacijuBre(30);
  Sekunde(0.6);
  // The log still holds the loop above, so its three plays of record 30 must not have written this
  // line.
  EXPECT_EQ(Broj("trenutnaAnimacija: 30"), 1);
  EXPECT_FALSE(Objekat("Novine")->activeSelf());
}

TEST_F(KontrolaAnimacijaTest, AReactionReturnsToIdleOneClipLengthAfterItsStateAndFreesTaps) {
  k->niz_animacija[31].blokirajKlik = true;
  k->PustiAnimacijuBre(31);
  EXPECT_TRUE(Konstante::zabranaKlika);
  Koraci(1);  // the animator enters the 2.5 s state, whose behaviour reports it
  EXPECT_FLOAT_EQ(k->duzina_animacije, 2.5f);
  // 144 frames keep the check just short of the 2.5 s clip; the next 0.2 s carry it past the end.
  Sekunde(2.4);
  EXPECT_EQ(Broj("PustiIdle zove idle iz: cekaj"), 0);
  EXPECT_TRUE(Konstante::zabranaKlika);
  Sekunde(0.2);
  EXPECT_EQ(Broj("PustiIdle zove idle iz: cekaj"), 1);
  EXPECT_FALSE(Konstante::zabranaKlika);

  // A record that does not return cancels the pending wait and starts none.
  k->niz_animacija[40].vraca_se_u_idle = false;
  log.Clear();
  // This first wait is pending when record 40 starts and must be cancelled by it. The second call
  // comes with 40 current and must start nothing. One second is long enough for either to show.
  k->VratiUIdlePoPotrebi(0.5f);
  k->PustiAnimacijuBre(40);
  k->VratiUIdlePoPotrebi(0.5f);
  Sekunde(1);
  EXPECT_EQ(Broj("PustiIdle zove idle iz: cekaj"), 0);
}

TEST_F(KontrolaAnimacijaTest, StoppingTheWaitBlocksListeningForAFifthOfASecondAndCancelsAgainWithAFlag) {
  k->ZaustaviCekanje(0);
  EXPECT_TRUE(k->blokirajSlusanje) << "even with nothing pending";
  // The checks at 0.15 s and 0.25 s bracket the 0.2 s block.
  Sekunde(0.15);
  EXPECT_TRUE(k->blokirajSlusanje);
  Sekunde(0.1);
  EXPECT_FALSE(k->blokirajSlusanje);

  // A return wait begun just after the stop survives flag 0 and is cancelled again by flag 1.
  for (int f : {0, 1}) {
    log.Clear();
    k->ZaustaviCekanje(f);
    // Begun in the same frame as the stop, so the wait exists before the repeated cancel of flag 1
    // arrives. The 0.7 s that follow outlast its 0.5 s.
    k->VratiUIdlePoPotrebi(0.5f);
    Sekunde(0.7);
    EXPECT_EQ(Broj("PustiIdle zove idle iz: cekaj"), f == 0 ? 1 : 0) << f;
    EXPECT_EQ(Broj("Zaustavi Cekanje Kor"), f) << f;
  }
}

TEST_F(KontrolaAnimacijaTest, ARecordSoundIsDroppedWhileTheHouseIsHidden) {
  k->niz_animacija[14].ima_zvuk = true;
  k->niz_animacija[14].broj_zvuka = 150;
  k->niz_animacija[14].kashnjenje_zvuka = 0.3f;
  for (bool skriven : {false, true}) {
    k->PustiAnimacijuBre(14);
    Sekunde(0.1);
    // Hidden 0.1 s into the 0.3 s sound delay: the house's visibility counts when the sound falls
    // due, not when the record starts.
    Objekat("Sve3D")->SetActive(!skriven);
    Sekunde(0.3);
    EXPECT_EQ(Zvuci(), skriven ? std::vector<int>{} : std::vector<int>{150}) << skriven;
    Objekat("Sve3D")->SetActive(true);
    // Leaves record 14, since starting it again while current would be a replay, which writes a
    // reset first.
    k->PustiAnimacijuBre(0);
    Koraci(2);
  }
}

// --- idle machine ---

TEST_F(KontrolaAnimacijaTest, ThePlainCycleShowsAVariantThirdAndAGestureWithABubbleFifth) {
  struct Case {
    const char* ime;
    bool prljav, kupanje;
    std::vector<int> bubbles;
  } cases[] = {{"clean", false, false, {0}}, {"dirty", true, false, {3}}, {"bathing", false, true, {}}};
  for (const Case& c : cases) {
    Konstante::prljavJe = c.prljav;
    Objekat("Kupanje")->SetActive(c.kupanje);
    // The place in the cycle comes from the counters, so each case has to start from zero.
    k->ResetujIdleBrojace();
    hub->bubbles.clear();
    std::vector<int> zapisi;
    for (int i = 0; i < 6; ++i) zapisi.push_back(Odluka());
    if (c.kupanje) {
      // While bathing there is no variant, gesture or bubble, yet the plain counter still advances
      // with each decision.
      EXPECT_EQ(zapisi, (std::vector<int>{0, 0, 0, 0, 0, 0})) << c.ime;
      EXPECT_EQ(k->brojIdleStandardan, 6) << c.ime;
    } else {
      // The third decision may give 1 or 2. It is normalised to 1 so that the whole sequence can
      // be compared at once.
      EXPECT_TRUE(zapisi[2] == 1 || zapisi[2] == 2) << c.ime << ": " << zapisi[2];
      zapisi[2] = 1;
      EXPECT_EQ(zapisi, (std::vector<int>{0, 0, 1, 0, 68, 0})) << c.ime;
    }
    EXPECT_EQ(hub->bubbles, c.bubbles) << c.ime;
  }
}

TEST_F(KontrolaAnimacijaTest, EachNeedRunsItsOwnCycle) {
  auto* gladan = &Konstante::gladanJe;
  struct Case {
    const char* ime;
    bool* potreba;
    int scena;
    const char* soba;  // a room shown during the cycle, or ""
    std::vector<int> zapisi;
    std::vector<int> bubbles;
  } cases[] = {
      {"hungry, small pet", gladan, 2, "", {3, 68, 5, 3, 68, 5}, {4, 4}},
      {"hungry, big pet", gladan, 18, "", {3, 68, 5, 4, 3, 68}, {4, 4}},
      {"hungry, kitchen", gladan, 2, "Kuhinja", {3, 7, 5, 3, 7}, {}},
      {"toilet", &Konstante::pishkiMuSe, 2, "", {10, 68, 10, 11, 10}, {6}},
      {"dirty teeth", &Konstante::prljaviZubi, 2, "", {0, 68, 12, 13, 0}, {2}},
      {"tired", &Konstante::umoranJe, 2, "", {8, 68, 9, 8}, {5}},
      {"tired, bedroom", &Konstante::umoranJe, 2, "Spavaca", {8, 8, 9, 8}, {}},
      {"bored, bathing", &Konstante::smorenJe, 2, "Kupanje", {6, 0, 0, 0}, {}},
      {"teeth room", &Konstante::uPranjeZubaJe, 2, "", {69, 73, 69, 74, 69}, {}},
      {"potions screen", &PotionsDijalog::prikazanEkran, 2, "", {0, 0, 0}, {}},
  };
  for (const Case& c : cases) {
    // Clears the previous row's need, which a scene reload alone would not do. The reload then
    // replaces the controller and the hub, so bubbles and idle counters start afresh.
    Konstante::ResetToDefaults();
    // The build index decides the pet's size: with 18 the hungry cycle gains record 4 after 5,
    // with 2 it goes from 5 straight back to 3.
    Ucitaj(c.scena);
    *c.potreba = true;
    if (*c.soba) Objekat(c.soba)->SetActive(true);
    std::vector<int> zapisi;
    for (size_t i = 0; i < c.zapisi.size(); ++i) {
      // In the kitchen row 3, 7, 5, 3, 7 the plates are checked at the second, third and fifth
      // decisions, expecting 1, 0 and 1.
      const bool posleTanjira = !zapisi.empty() && zapisi.back() == 7;
      zapisi.push_back(Odluka());
      // The plates rattle with record 7 and are still again at the next decision.
      if (zapisi.back() == 7 || posleTanjira) {
        EXPECT_EQ(k->lupanjeTanjiri->GetInteger("BrojAnimacije"), zapisi.back() == 7 ? 1 : 0) << c.ime;
      }
    }
    EXPECT_EQ(zapisi, c.zapisi) << c.ime;
    EXPECT_EQ(hub->bubbles, c.bubbles) << c.ime;
    // Needs, the teeth room and the potions screen must leave the plain cycle's counter alone.
    EXPECT_EQ(k->brojIdleStandardan, 0) << c.ime;
  }
}

TEST_F(KontrolaAnimacijaTest, TheBoredCycleAndTheLevelUp) {
  Konstante::smorenJe = true;
  std::vector<int> zapisi;
  for (int i = 0; i < 6; ++i) zapisi.push_back(Odluka());
  // The cycle is five decisions long, so the sixth starts it again with 6 and leaves its counter
  // at 1, the value expected after the level-up below.
  EXPECT_EQ(zapisi, (std::vector<int>{6, 68, 77, 0, 0, 6}));

  Konstante::levelUpAktivan = true;
  // An ordinary idle decision lifts this block, so finding it still set shows that the level-up
  // takes another path.
  k->blokirajSlusanje = true;
  EXPECT_EQ(Odluka(), 0);
  EXPECT_TRUE(k->blokirajSlusanje) << "the level-up leaves the block as it was";
  EXPECT_EQ(k->brojIdleSmoren, 1) << "and moves no counter";
}

TEST_F(KontrolaAnimacijaTest, ListeningRequests) {
  // The first plain idle skips its request; later plain idles listen every time.
  Odluka();
  EXPECT_FALSE(Slusa());
  Odluka();
  EXPECT_TRUE(Slusa());
  for (const char* tag : {"izslushanje", "everyPlayRecord", "PrekinuoMazenje"}) {
    k->ResetujIdleBrojace();
    Odluka(tag);
    EXPECT_FALSE(Slusa()) << tag;
  }
  // "Zavrsio Sapun" falls back to every third request.
  k->ResetujIdleBrojace();
  std::vector<bool> slusa;
  for (int i = 0; i < 6; ++i) {
    // Holding the plain counter at zero makes each pass a first plain idle, so what advances is
    // the count of requests: the third and sixth listen.
    k->brojIdleStandardan = 0;
    Odluka("Zavrsio Sapun");
    slusa.push_back(Slusa());
  }
  EXPECT_EQ(slusa, (std::vector<bool>{false, false, true, false, false, true}));
  // Blocked while asleep, and for a fifth of a second after the wait was stopped.
  Konstante::spavaAvatar = true;
  Odluka();
  EXPECT_FALSE(Slusa());
  Konstante::spavaAvatar = false;
  k->ZaustaviCekanje(0);
  // Asked in the same frame as the stop, while the 0.2 s block still holds.
  k->UpaliSlusanje("x", true);
  EXPECT_FALSE(Slusa());
}

// --- touch ---

TEST_F(KontrolaAnimacijaTest, EveryThirdHeadTapWithin15SecondsFallsAndBothReactionsAlternate) {
  std::vector<int> zapisi;
  auto tap = [&] {
    k->KlikNaGlavu();
    // Gives the tap's record time to be applied before it is read.
    Koraci(2);
    zapisi.push_back(k->zadnjaPustenaAnim);
  };
  for (int i = 0; i < 7; ++i) {
    tap();
    Sekunde(1);
  }
  // Plain hits alternate 30 and 36 and keep their turn across a fall. The falls are 31 on the
  // third tap and 32 on the seventh.
  EXPECT_EQ(zapisi, (std::vector<int>{30, 36, 31, 30, 36, 30, 32}));
  Sekunde(15);
  EXPECT_EQ(k->brojUdaracaGlava, 0);
  zapisi.clear();
  for (int i = 0; i < 3; ++i) tap();
  // The pause cleared the tap count but neither alternation: the hits go on with 36 after the last
  // 30, and the fall is 31 after 32.
  EXPECT_EQ(zapisi, (std::vector<int>{36, 30, 31}));
}

TEST_F(KontrolaAnimacijaTest, TapsWhileAReactionBlocksOnlyStopListeningAndZeroTheCounters) {
  k->niz_animacija[33].blokirajKlik = true;
  // A belly tap may pick 33 or 34, so both have to block.
  k->niz_animacija[34].blokirajKlik = true;
  k->KlikNaStomak();
  const int stomak = k->zadnjaPustenaAnim;
  EXPECT_TRUE(stomak == 33 || stomak == 34);
  // Listening and a non-zero counter are set by hand so that the blocked taps have something to
  // undo.
  Objekat("Slushanje")->SetActive(true);
  k->brojIdleStandardan = 3;
  k->KlikNaGlavu();
  k->SamoUdaracUGlavu();
  k->KlikNaStomak();
  Koraci(2);
  EXPECT_EQ(k->zadnjaPustenaAnim, stomak);
  // Blocked head taps do not count towards a fall.
  EXPECT_EQ(k->brojUdaracaGlava, 0);
  EXPECT_FALSE(Slusa());
  EXPECT_EQ(k->brojIdleStandardan, 0);
}

TEST_F(KontrolaAnimacijaTest, LimbsPlayTheirRecordsAndSoundsEarsDoNothing) {
  using K = KontrolaAnimacija;
  struct Case {
    std::function<void(K&)> op;
    std::vector<int> zapisi, zvuci;
  } cases[] = {{[](K& a) { a.LevaNoga(); }, {35}, {77}},
               {[](K& a) { a.DesnaNoga(); }, {36}, {78, 79}},
               {[](K& a) { a.LevaRuka(); }, {37, 38}, {80, 81, 82, 83}},
               {[](K& a) { a.DesnaRuka(); }, {37, 38}, {80, 81, 82, 83}},
               {[](K& a) { a.KlikNaStomak(); }, {33, 34}, {95, 96, 97, 98}}};
  auto in = [](const std::vector<int>& v, int x) { return std::find(v.begin(), v.end(), x) != v.end(); };
  for (const auto& c : cases) {
    // Repeated because some limbs choose between several records or sounds; each tap must still
    // give exactly one sound.
    for (int i = 0; i < 4; ++i) {
      c.op(*k);
      Sekunde(0.3);
      EXPECT_TRUE(in(c.zapisi, k->zadnjaPustenaAnim)) << k->zadnjaPustenaAnim;
      auto z = Zvuci();
      ASSERT_EQ(z.size(), 1u);
      EXPECT_TRUE(in(c.zvuci, z[0])) << z[0];
    }
  }
  const int prije = k->zadnjaPustenaAnim;
  k->LevoUvo();
  k->DesnoUvo();
  Sekunde(0.3);
  EXPECT_EQ(k->zadnjaPustenaAnim, prije);
  EXPECT_TRUE(Zvuci().empty());
}

TEST_F(KontrolaAnimacijaTest, PettingReportsItsMissionsByLengthAndCyclesItsLoopSounds) {
  MisijeGlavnaKontrola misije;
  // The static points at a local object, so it must be reset before this test's scope ends.
  MisijeGlavnaKontrola::kontrolaMisija = &misije;
  struct Case {
    double sekunde;
    bool zavrsio;  // released after 5 s (record 43) or broken off
    std::vector<int> misije;
  } cases[] = {{4.9, false, {58, 69}},       {4.95, true, {58, 69}},        {5.05, true, {23, 58, 69}},
               {9.95, true, {23, 58, 69}}, {10.05, true, {6, 23, 58, 69}}};
  // Collects the loop sound of each petting across all cases, as its rotation runs on from one
  // petting to the next.
  std::vector<std::string> petlje;
  for (const Case& c : cases) {
    k->PoceoMazenje();
    EXPECT_EQ(k->zadnjaPustenaAnim, 41);
    for (const auto& l : log.Lines())
      if (l.find("-PustiLoop-") != std::string::npos) petlje.push_back(l.substr(l.rfind(' ') + 1));
    Sekunde(c.sekunde);
    // Drops what was logged while petting, so the missions collected below come from the release
    // alone.
    log.Clear();
    if (c.zavrsio)
      k->ZavrshioMazenjePosle8sek();
    else
      k->PrekinuoMazenje();
    Koraci(1);
    // The number after the prefix is the mission: "IspunjenZadatak 23 1 0" gives 23. Missions 58
    // and 69 come at each length tested, 23 joins between 4.95 and 5.05 s, and 6 between 9.95 and
    // 10.05 s.
    std::vector<int> prijave;
    for (const auto& l : log.Lines())
      if (l.rfind("IspunjenZadatak ", 0) == 0) prijave.push_back(std::stoi(l.substr(16)));
    EXPECT_EQ(prijave, c.misije) << c.sekunde;
    EXPECT_EQ(k->zadnjaPustenaAnim, c.zavrsio ? 43 : 0) << c.sekunde;
    log.Clear();
  }
  // Four sounds in turn, so the fifth petting is back at 84.
  EXPECT_EQ(petlje, (std::vector<std::string>{"84", "85", "86", "87", "84"}));
  // Without a mission catalogue nothing is reported.
  MisijeGlavnaKontrola::kontrolaMisija = nullptr;
  k->PoceoMazenje();
  k->PrekinuoMazenje();
  EXPECT_EQ(Broj("IspunjenZadatak"), 0);
}

TEST_F(KontrolaAnimacijaTest, TheFingerFollowPoseBypassesTheTable) {
  k->PustiAnimacijuBre(30);
  Koraci(1);
  k->PustiAnimZaPracenjePrstom(KontrolaAnimacija::kPratiPrst);
  k->PratiPrstVod(1.5f);
  k->PratiPrstUsp(-0.5f);
  // Written straight to the animator, without a frame in between. The current and last played
  // records stay at 30.
  EXPECT_EQ(Parametar(), 200);
  EXPECT_FLOAT_EQ(ljubimac->GetFloat("PozicijaGlaveVodoravno"), 1.5f);
  EXPECT_FLOAT_EQ(ljubimac->GetFloat("PozicijaGlaveUspravno"), -0.5f);
  EXPECT_EQ(k->trenutnaAnimacija, 30);
  EXPECT_EQ(k->zadnjaPustenaAnim, 30);
}

TEST_F(KontrolaAnimacijaTest, ARecordNumberOutsideTheTableIsLoggedAndIgnored) {
  k->PustiAnimacijuBre(30);
  Koraci(1);
  // The fixture's table holds records 0 to 77, so 120 lies past its end.
  k->PustiAnimacijuBre(120);
  Koraci(2);
  EXPECT_EQ(Broj("no record 120"), 1);
  EXPECT_EQ(Parametar(), 30);
  EXPECT_EQ(k->zadnjaPustenaAnim, 30);
}

}  // namespace
}  // namespace bamboo
