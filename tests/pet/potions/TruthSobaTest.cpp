// The fortune teller's room: the intro of the first visit ever, which fortune the ball shows, the
// room deaf to taps while the ball's sequence runs, and the fortune texts shipped for every
// language.
#include <gtest/gtest.h>

#include "../../core/CoreTest.h"
#include "core/state/KeyStore.h"
#include "core/text/Jezici.h"
#include "core/text/TekstoviFajla.h"
#include "core/text/xmlParserKojiVracaTekst.h"
#include "engine/anim/Animator.h"
#include "engine/kernel/Engine.h"
#include "engine/kernel/Log.h"
#include "engine/kernel/Random.h"
#include "engine/render/Text.h"
#include "pet/potions/TruthSoba.h"
#include "platform/FileResources.h"

namespace bamboo::test {
namespace {

// Builds the room switched off and wires by hand the objects it works on, so a test decides when
// it is first shown. Game time moves only through Korak.
class TruthSobaTest : public CoreTest {
 protected:
  TruthSobaTest() {
    engine.SetService<Resources>(std::make_unique<FileResources>(BAMBOO_RESOURCE_DIR));
    // A fixed seed gives the same draws in every run, so the check for more than three different
    // fortunes cannot pass or fail by luck.
    GameRandom(engine).Seed(11);
    GameObject* o = engine.CreateObject("13FortuneSoba2d");
    o->SetActive(false);
    soba = o->AddComponent<TruthSoba>();
    soba->tekstovi = o->AddComponent<xmlParserKojiVracaTekst>();
    soba->introDijalog = engine.CreateObject("IntroTruth", o);
    soba->introDijalog->SetActive(false);
    soba->porukaDijalog = engine.CreateObject("PorukaTruth", o);
    soba->porukaDijalog->SetActive(false);
    soba->truthText = engine.CreateObject("TruthText", soba->porukaDijalog)->AddComponent<TextMesh>();
    // The effect has no parent, so hiding the room does not hide it along with the rest; the room
    // has to switch it off itself.
    soba->duhEfekat = engine.CreateObject("DuhEfekat");
    soba->duhEfekat->SetActive(false);
  }
  // Turns seconds into whole frames at 60 a second: 4.1 s is 246 steps. Adding 0.5 before the cast
  // keeps a product just under a whole number from losing a frame.
  void Korak(double sekundi) {
    for (int i = 0, n = static_cast<int>(sekundi * 60 + 0.5); i < n; ++i) engine.Step(1.0 / 60);
  }
  void Prikazi() {
    soba->gameObject()->SetActive(true);
    Korak(0.1);
  }
  void Sakrij() { soba->gameObject()->SetActive(false); }
  std::string Fortuna(int n) { return soba->tekstovi->VratiMiTekstFortuneTeller(n); }

  TruthSoba* soba = nullptr;
};

// The key is expected before OK is tapped: showing the intro is what uses it up, not closing it.
TEST_F(TruthSobaTest, TheIntroShowsOnTheFirstVisitEverAndNeverAgain) {
  Prikazi();
  EXPECT_TRUE(soba->introDijalog->activeSelf());
  EXPECT_TRUE(KeyStore::HasKey("prikazaoDijalogTruth"));
  soba->KlikNa2DObjekat("OKDugmeIntro");
  EXPECT_FALSE(soba->introDijalog->activeSelf());
  for (int posete = 0; posete < 3; ++posete) {
    Sakrij();
    Prikazi();
    EXPECT_FALSE(soba->introDijalog->activeSelf()) << "visit " << posete + 2;
  }
}

// Two visits, because the second must again start with a fortune chosen on entry and with its
// sequence not yet done.
TEST_F(TruthSobaTest, TheFirstBallTapShowsTheFortuneChosenOnEntryAndLaterTapsPickAgain) {
  // With the key already stored the intro stays closed and the ball can be tapped at once.
  KeyStore::SetString("prikazaoDijalogTruth", "aaa");
  for (int posete = 0; posete < 2; ++posete) {
    Prikazi();
    int naUlazu = soba->brojTeksta();
    ASSERT_GE(naUlazu, 0);
    ASSERT_LE(naUlazu, 50);
    EXPECT_EQ(soba->truthText->text, Fortuna(naUlazu));
    EXPECT_TRUE(soba->nijeOdradioSekvencu);
    soba->KlikNa3DObjekat("MagicBallColl");
    EXPECT_FALSE(soba->mozeKlik);
    Korak(4.1);
    EXPECT_TRUE(soba->duhEfekat->activeSelf());
    EXPECT_TRUE(soba->porukaDijalog->activeSelf());
    EXPECT_EQ(soba->brojTeksta(), naUlazu) << "the first sequence shows the text chosen on entry";
    EXPECT_FALSE(soba->nijeOdradioSekvencu);
    // 4.1 s and 1.3 s make 5.4 s since the tap, just past the 5.33 s at which taps count again.
    Korak(1.3);
    EXPECT_TRUE(soba->mozeKlik) << "the room listens again 5.33 s after the tap";
    // Later taps pick anew, uniformly from 0 to 50, so over many taps more than one text shows.
    std::set<int> vidjeni;
    for (int tap = 0; tap < 12; ++tap) {
      soba->KlikNa3DObjekat("MagicBallColl");
      // Each tap waits out the whole sequence; a shorter wait would leave the next tap on a deaf
      // room.
      Korak(5.4);
      EXPECT_EQ(soba->truthText->text, Fortuna(soba->brojTeksta()));
      vidjeni.insert(soba->brojTeksta());
    }
    EXPECT_GT(vidjeni.size(), 3u);
    for (int n : vidjeni) EXPECT_TRUE(n >= 0 && n <= 50) << n;
    Sakrij();
    EXPECT_FALSE(soba->porukaDijalog->activeSelf()) << "hiding the room puts the card away";
    EXPECT_FALSE(soba->duhEfekat->activeSelf());
  }
}

// The room is hidden one second after the tap, long before the sequence would set mozeKlik again.
// Showing it has to restore the flag, or the room would stay deaf.
TEST_F(TruthSobaTest, ARoomHiddenDuringTheBallsSequenceTakesTapsWhenShownAgain) {
  KeyStore::SetString("prikazaoDijalogTruth", "aaa");
  Prikazi();
  soba->KlikNa3DObjekat("MagicBallColl");
  Korak(1);
  Sakrij();  // the level-up screen, say, covered the room mid-sequence
  Prikazi();
  EXPECT_TRUE(soba->mozeKlik);
  EXPECT_TRUE(soba->nijeOdradioSekvencu);
}

// Both ends of each range: 0 to 32 gives 115, 33 to 65 gives 116 and 66 to 99 gives 117.
TEST_F(TruthSobaTest, TheBallsSoundFollowsItsDraw) {
  struct Slucaj {
    int r, zvuk;
  } slucajevi[] = {{0, 115}, {32, 115}, {33, 116}, {65, 116}, {66, 117}, {99, 117}};
  for (const Slucaj& k : slucajevi) EXPECT_EQ(TruthSoba::ZvukLopte(k.r), k.zvuk) << k.r;
}

TEST_F(TruthSobaTest, EveryLanguageHasTheFortunesAndTheIntroTranslated) {
  const auto* english = lokalizacija::Ucitaj(engine, lokalizacija::kFortuneTeller, "Engleski");
  ASSERT_NE(english, nullptr);
  // kPrviTekstIntroa is an index, so adding 2 counts the text there and the one after it. The
  // count must match exactly: a surplus text fails as a lacking one does.
  const int broj = TruthSoba::kPrviTekstIntroa + 2;
  for (std::string_view jezik : kJezici) {
    // A new capture for each language, so that a line logged while its file is read is reported
    // under that language.
    LogCapture log;
    ASSERT_TRUE(lokalizacija::Postoji(engine, lokalizacija::kFortuneTeller, jezik)) << jezik;
    const auto* fajl = lokalizacija::Ucitaj(engine, lokalizacija::kFortuneTeller, jezik);
    ASSERT_NE(fajl, nullptr);
    EXPECT_EQ(static_cast<int>(fajl->broj()), broj) << jezik;
    for (int n = 0; n < broj; ++n) {
      EXPECT_FALSE(fajl->Tekst(n).empty()) << jezik << " text " << n;
      if (jezik != "Engleski") {
        EXPECT_NE(fajl->Tekst(n), english->Tekst(n)) << jezik << " text " << n << " is still in English";
      }
    }
    for (const auto& line : log.Lines()) ADD_FAILURE() << jezik << ": " << line;
  }
}

}  // namespace
}  // namespace bamboo::test
