// The wheel of fortune in the house: the field under the pointer for any angle, the draws of the
// fields, the spin with its 5 s brake, the payout at rest, and the buttons of each state.
#include "economy/wheel/tocakSrece.h"

#include "../EkonomijaKuca.h"
#include "core/state/DeveloperKeys.h"
#include "core/state/Konstante.h"
#include "economy/wheel/LampiceTocka.h"
#include "economy/wheel/PodesavanjePoljaNaTocku.h"
#include "economy/wheel/wheeloffortune.h"
#include "engine/kernel/Random.h"
#include "engine/render/Text.h"

namespace bamboo::test {
namespace {

// Each field covers 45 degrees and owns its lower edge, so 44.9 is still field 0 and 45 is already
// field 1.
TEST(TocakPolje, AngleNamesTheFieldUnderThePointer) {
  struct Slucaj {
    float ugao;
    int polje;
  };
  // Negative angles and extra turns are folded into one turn first: -45 is 315, the very start of
  // field 7, -45.5 is 314.5 in field 6, and -3525 plus ten turns is 75 in field 1.
  for (Slucaj s : {Slucaj{0, 0}, Slucaj{44.9f, 0}, Slucaj{45, 1}, Slucaj{359.9f, 7}, Slucaj{360, 0},
                   Slucaj{405, 1}, Slucaj{-0.5f, 7}, Slucaj{-45, 7}, Slucaj{-45.5f, 6}, Slucaj{-3525, 1}}) {
    EXPECT_EQ(tocakSrece::PoljeZaUgao(s.ugao), s.polje) << s.ugao;
  }
}

class TocakTest : public EkonomijaKuca {
 protected:
  // Opens the screen, runs one frame and only then looks the components up. That frame already
  // counts towards the wheel's 0.1 s wait. A failed ASSERT here leaves only this helper, not the
  // test that called it.
  void Otvori() {
    hub->UpaliWheelOfFortuneEkran();
    engine.Step(1.0 / 60);
    tocak = Na<tocakSrece>("13.TocakSreceEkran");
    pogon = Na<wheeloffortune>("TocakPivot");
    ASSERT_TRUE(tocak && pogon);
  }
  // Runs until the wheel is at rest (at most 20 s).
  void DoMirovanja() {
    // Both flags are needed: during the first 0.1 s the wheel is driven (vrtiTocak) but not yet
    // turning (okreciTocak), and after braking it turns without being driven.
    for (int i = 0; i < 20 * 60 && (pogon->okreciTocak || pogon->vrtiTocak); ++i) engine.Step(1.0 / 60);
    ASSERT_FALSE(pogon->okreciTocak);
  }
  PodesavanjePoljaNaTocku* Dobitno() { return tocak->Polje(tocak->redniBrojDobitneNagrade); }

  // Plain pointers to components of the open screen. Otvori sets them again, so a test that
  // reopens the screen must go through it.
  tocakSrece* tocak = nullptr;
  wheeloffortune* pogon = nullptr;
};

TEST_F(TocakTest, FieldsAreDrawnWithinTheirRangesWhateverTheSeed) {
  Otvori();
  for (uint64_t seed = 1; seed <= 200; ++seed) {
    // Seeding before each draw ties a failure to the seed printed in its message, so it can be
    // repeated.
    GameRandom(engine).Seed(seed);
    tocak->PodesiPolja();
    for (int i = 0; i < tocakSrece::kBrojPolja; ++i) {
      PodesavanjePoljaNaTocku* f = tocak->Polje(i);
      ASSERT_TRUE(f);
      const int n = f->VratiKolicinuNagrade();
      // The kind depends on the position alone: fields 2, 5 and 7 hold diamonds, the rest coins.
      // Only the amounts are random.
      const bool dijamanti = i == 2 || i == 5 || i == 7;
      ASSERT_EQ(f->VratiTipNagrade(), dijamanti ? PodesavanjePoljaNaTocku::Dijamanti : PodesavanjePoljaNaTocku::Koini);
      if (dijamanti) {
        ASSERT_TRUE(n >= 1 && n <= 9) << "seed " << seed << " field " << i << ": " << n;
      } else {
        ASSERT_TRUE(n >= 100 && n <= 199) << "seed " << seed << " field " << i << ": " << n;
      }
      // The field shows the look of its kind with "+" and the amount.
      GameObject* o = f->gameObject();
      // The order of the children matters here: child 0 is the coin look and child 1 the diamond
      // look, and just one of them may be on.
      EXPECT_EQ(o->children()[0]->activeSelf(), !dijamanti);
      EXPECT_EQ(o->children()[1]->activeSelf(), dijamanti);
      EXPECT_EQ((dijamanti ? f->nagradeDijamanti : f->nagradeKoini)->text, "+" + std::to_string(n));
    }
  }
}

TEST_F(TocakTest, AWheelLeftAloneBrakesAtFiveSecondsAndPaysAtRest) {
  Otvori();
  EXPECT_EQ(tocak->stanjeDugmica(), 0);
  EXPECT_TRUE(Vidi("StopDugme"));
  // With the frame run by Otvori this is about 0.07 s after opening, still inside the wait. The
  // later steps add up to about 0.17 s, 4.87 s and 5.07 s, one on each side of the limits.
  Sekundi(0.05);
  EXPECT_FALSE(pogon->okreciTocak) << "the first 0.1 s the wheel waits";
  Sekundi(0.1);
  EXPECT_TRUE(pogon->okreciTocak);
  Sekundi(4.7);
  EXPECT_TRUE(pogon->vrtiTocak) << "still driven just before 5 s";
  EXPECT_FLOAT_EQ(pogon->brzinaAnimacije, 10) << "the wheel turns at its top speed";
  Sekundi(0.2);
  EXPECT_FALSE(pogon->vrtiTocak) << "braked at 5 s";
  EXPECT_TRUE(pogon->okreciTocak);
  EXPECT_EQ(tocak->stanjeDugmica(), 1);

  // Taken while the wheel still turns, because the prize is added on coming to rest. Read later,
  // the balances would already contain it.
  const int koini = Konstante::brojKoina, dijamanti = Konstante::brojDijamanata;
  DoMirovanja();
  EXPECT_EQ(tocak->stanjeDugmica(), 2);
  EXPECT_TRUE(Vidi("CollectDugme"));
  EXPECT_TRUE(Vidi("TocakNagrade"));
  // The field under the pointer is the one paid, and it is paid at once, before Collect.
  const float z = Objekat("TocakPivot")->transform().localEulerAngles().z;
  EXPECT_EQ(tocak->redniBrojDobitneNagrade, tocakSrece::PoljeZaUgao(z));
  PodesavanjePoljaNaTocku* f = Dobitno();
  ASSERT_TRUE(f);
  const bool koin = f->VratiTipNagrade() == PodesavanjePoljaNaTocku::Koini;
  // Just one balance may grow: a coin field of 150 adds 150 coins and 0 diamonds.
  EXPECT_EQ(Konstante::brojKoina, koini + (koin ? f->VratiKolicinuNagrade() : 0));
  EXPECT_EQ(Konstante::brojDijamanata, dijamanti + (koin ? 0 : f->VratiKolicinuNagrade()));
  EXPECT_TRUE(Vidi(koin ? "NagradaKoini" : "NagradaDijamanti"));
  EXPECT_FALSE(Vidi(koin ? "NagradaDijamanti" : "NagradaKoini"));
  // The prize panel shows the bare number, without the "+" that the field itself carries.
  EXPECT_EQ(Na<TextMesh>(koin ? "NagradaKoiniIznos" : "NagradaDijamantiIznos")->text,
            std::to_string(f->VratiKolicinuNagrade()));
  EXPECT_EQ(Na<LampiceTocka>("LampiceGore")->clip(), "LampiceKadTrebaKolektuje");
  EXPECT_EQ(Na<LampiceTocka>("LampiceDole")->clip(), "LampiceKadTrebaKolektuje2");
}

TEST_F(TocakTest, StopBrakesCloseWaitsWhileBrakedAndCollectPaysNothingMore) {
  Otvori();
  // One second is past the 0.1 s wait and well before the brake at 5 s, so only the button can
  // have stopped the drive.
  Sekundi(1);
  Tapni("StopDugme");
  EXPECT_FALSE(pogon->vrtiTocak);
  EXPECT_TRUE(pogon->kliknuoStop);
  ASSERT_TRUE(pogon->okreciTocak);
  // Braked but turning: the top X does nothing.
  Tapni("CloseDugmeGore");
  EXPECT_TRUE(Vidi("13.TocakSreceEkran"));

  DoMirovanja();
  // Here the snapshot is taken after the payout, so anything that collecting added on top would
  // show.
  const int koini = Konstante::brojKoina, dijamanti = Konstante::brojDijamanata;
  log.Clear();
  Tapni("CollectDugme");
  EXPECT_TRUE(tocak->mozeDaIzadje);
  EXPECT_EQ(tocak->stanjeDugmica(), 4) << "no video ready: only leaving";
  // Collects a second time by a direct call, and the balances must still match the snapshot.
  tocak->SakupiNagradu();
  EXPECT_EQ(zvuk.Broj("PustiZvuk(182)"), 2);
  EXPECT_EQ(Konstante::brojKoina, koini);
  EXPECT_EQ(Konstante::brojDijamanata, dijamanti);

  Tapni("CloseDugme4");
  EXPECT_FALSE(Vidi("13.TocakSreceEkran"));
}

TEST_F(TocakTest, CloseBrakesADrivenWheelAndLeavesAStillOne) {
  Otvori();
  // Before the first 0.1 s the wheel is still: leaving is allowed and pays nothing.
  const int koini = Konstante::brojKoina, dijamanti = Konstante::brojDijamanata;
  Input& in = Input::Of(engine);
  // The tap is queued by hand to spend just two frames. With the one from Otvori that makes 3/60 =
  // 0.05 s, so the wheel has not started yet.
  auto p = TapPoint(engine, "CloseDugmeGore");
  ASSERT_TRUE(p);
  in.QueuePointerMove(*p);
  in.QueuePointerDown(*p);
  in.QueuePointerUp(*p);
  engine.Step(1.0 / 60);
  engine.Step(1.0 / 60);
  EXPECT_FALSE(Vidi("13.TocakSreceEkran"));
  // Waits past the 5 s brake, so that a spin living on after the screen closed could still be
  // noticed.
  Sekundi(6);
  EXPECT_EQ(Konstante::brojKoina, koini);
  EXPECT_EQ(Konstante::brojDijamanata, dijamanti);

  Otvori();
  Sekundi(1);
  Tapni("CloseDugmeGore");
  EXPECT_FALSE(pogon->vrtiTocak) << "a driven wheel brakes";
  EXPECT_TRUE(pogon->kliknuoStop);
  EXPECT_TRUE(Vidi("13.TocakSreceEkran"));
  DoMirovanja();
  Tapni("CloseDugmeGore");
  EXPECT_TRUE(tocak->mozeDaIzadje) << "leaving collects first";
  EXPECT_FALSE(Vidi("13.TocakSreceEkran"));
}

TEST_F(TocakTest, AFinishedVideoSpinsAgainAndSpinAgainAsksForOne) {
  Otvori();
  Sekundi(1);
  Tapni("StopDugme");
  DoMirovanja();
  Tapni("CollectDugme");
  // A video became ready after the check: spin again asks the bridge for one.
  tocak->ProverioVideoReklame(true);
  Konstante::imaVideoReklame = true;
  // Forgets earlier bridge calls, so the count below covers this tap alone.
  most->pozivi.clear();
  Tapni("WatchDugme");
  EXPECT_EQ(most->Broj("PustiVideoReklame(tocakSrece)"), 1);

  // The bridge hands the finished video to the open wheel.
  tocak->OdgledaoJeVideo();
  engine.Step(1.0 / 60);
  EXPECT_EQ(tocak->stanjeDugmica(), 0);
  EXPECT_FALSE(tocak->mozeDaIzadje);
  EXPECT_FALSE(Vidi("TocakNagrade"));
  // The drive is set at once, but the turning starts only after the usual 0.1 s wait, hence the
  // extra 0.2 s below.
  EXPECT_TRUE(pogon->vrtiTocak);
  Sekundi(0.2);
  EXPECT_TRUE(pogon->okreciTocak);
}

TEST_F(TocakTest, SpaceDrawsNewFieldsOnlyForDevelopers) {
  Otvori();
  auto Polja = [&] {
    std::vector<int> v;
    for (int i = 0; i < tocakSrece::kBrojPolja; ++i) v.push_back(tocak->Polje(i)->VratiKolicinuNagrade());
    return v;
  };
  const auto pre = Polja();
  Taster("space");
  EXPECT_EQ(Polja(), pre);
  DeveloperKeys::enabled = true;
  Taster("space");
  // The switch is global, so it goes back before the checks and cannot leak into other tests.
  DeveloperKeys::enabled = false;
  // The lists differ as soon as one amount does; single fields may draw the same number again.
  EXPECT_NE(Polja(), pre);
  EXPECT_TRUE(pogon->vrtiTocak) << "the wheel is not touched";
}

}  // namespace
}  // namespace bamboo::test
