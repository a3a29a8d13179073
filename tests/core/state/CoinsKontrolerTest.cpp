/*
 * Checks the wallet: how the coin and diamond balances are loaded, credited, spent and stored, and
 * how the shown numbers roll toward them. The balances live in the globals of Konstante, the store
 * holds their saved copy, and the wallet keeps separate shown numbers that move a step at a time
 * while the engine runs. Credits and plain subtractions flush the store, while checked spends
 * write without a flush. A resume reloads the balances from the store, but only once the wallet
 * has started.
 */
#include <gtest/gtest.h>

#include <climits>

#include "core/CoreTest.h"
#include "core/state/CoinsKontroler.h"
#include "core/state/PodesiVelicinuTekstaCoins.h"
#include "engine/kernel/Log.h"
#include "engine/render/Text.h"

namespace bamboo::test {
namespace {

// A frame of 16.7 ms is longer than the counters' 10 ms interval, so at this rate a rolling
// counter steps in every frame.
constexpr double kFrame = 1.0 / 60.0;

class CoinsKontrolerTest : public CoreTest {
 protected:
  // The wallet's object as a house scene has it; one frame runs its start.
  CoinsKontroler& Wallet() {
    GameObject* o = engine.CreateObject(CoinsKontroler::kObjectName);
    auto* w = o->AddComponent<CoinsKontroler>();
    engine.Step(kFrame);
    return *w;
  }
  // The shown coin numbers of the next frames, until they stop changing.
  std::vector<int> Roll(CoinsKontroler& w, double frame = kFrame) {
    // A frame without a change does not end the roll unless the shown number has reached the
    // balance, because short frames may pass between two steps. The limit of 10000 frames ends the
    // loop if the counter never arrives. Only the coin counter is watched.
    std::vector<int> shown;
    for (int i = 0; i < 10000; ++i) {
      const int before = w.trenutnoPrikazanBrojKoina;
      engine.Step(frame);
      if (w.trenutnoPrikazanBrojKoina != before) shown.push_back(w.trenutnoPrikazanBrojKoina);
      else if (before == Konstante::brojKoina) break;
    }
    return shown;
  }
  // Expected counter values from `from` in runs of equal steps.
  static std::vector<int> Steps(int from, std::initializer_list<std::pair<int, int>> runs) {
    // The value carries over from one run to the next: Steps(1000, {{400, 1}, {10, 2}}) gives
    // 1400, 1410, 1420. The starting value itself is not in the list.
    std::vector<int> out;
    for (auto [step, count] : runs)
      for (int i = 0; i < count; ++i) out.push_back(from += step);
    return out;
  }
};

TEST_F(CoinsKontrolerTest, AFreshStoreGivesTheWalletsDefaults) {
  EXPECT_EQ(Konstante::brojKoina, 100) << "before the wallet starts, the global default";
  EXPECT_EQ(Konstante::brojDijamanata, 100);
  CoinsKontroler& w = Wallet();
  EXPECT_EQ(Konstante::brojKoina, 2500);
  EXPECT_EQ(Konstante::brojDijamanata, 100);
  EXPECT_EQ(w.trenutnoPrikazanBrojKoina, 2500);
  EXPECT_EQ(w.TekstKoina(), "2500");
  EXPECT_EQ(w.TekstDijamanata(), "100");
  // pauza becomes true with the start and lets a later resume reload the amounts; before the start
  // it is false.
  EXPECT_TRUE(w.pauza);
}

TEST_F(CoinsKontrolerTest, StoredAmountsAreShownAtOnce) {
  // A mini-game wrote the coins straight into the store.
  store.SetInt("brojKoina", 9'999'999);
  store.SetInt("brojDijamanata", 10'000);
  CoinsKontroler& w = Wallet();
  EXPECT_EQ(w.trenutnoPrikazanBrojKoina, 9'999'999);
  EXPECT_EQ(w.trenutnoPrikazanBrojDijamanta, 10'000);
  EXPECT_TRUE(Roll(w).empty());
}

TEST_F(CoinsKontrolerTest, CreditsAreCappedStoredAndFlushed) {
  struct Case {
    int start, add, expected;
  };
  // The first case would reach 100'000'003 and is cut to 99'999'999. In the third the plain int
  // sum would overflow, so the limit has to be applied without forming that sum in an int.
  const Case cases[] = {
      {99'999'998, 5, 99'999'999},
      {2500, 200, 2700},
      {99'999'999, INT_MAX, 99'999'999},  // never wraps into a negative balance
      {2500, -500, 2000},                 // no lower bound inside the wallet
  };
  CoinsKontroler& w = Wallet();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.start);
    // Writing the globals directly sets the balance without touching the store, so the stored
    // values checked below can only come from the two credits, each of which flushes once.
    Konstante::brojKoina = c.start;
    Konstante::brojDijamanata = c.start;
    const int saves = store.saves;
    w.PovecajBrojKoina(c.add);
    w.PovecajBrojDijamanata(c.add);
    EXPECT_EQ(Konstante::brojKoina, c.expected);
    EXPECT_EQ(Konstante::brojDijamanata, c.expected);
    EXPECT_EQ(store.GetInt("brojKoina"), c.expected);
    EXPECT_EQ(store.GetInt("brojDijamanata"), c.expected);
    EXPECT_EQ(store.saves, saves + 2);
  }
  EXPECT_TRUE(KeyStore::ProveriKljuc("brojKoina"));
}

TEST_F(CoinsKontrolerTest, SpendingOnlyWhatThereIs) {
  CoinsKontroler& w = Wallet();
  const int saves = store.saves;
  // One coin more than the balance is refused, and the exact balance is accepted two checks later,
  // which pins the comparison at its border.
  EXPECT_FALSE(w.ProveriDaLiImaDovoljnoKoinaIKupi(2501));
  EXPECT_EQ(Konstante::brojKoina, 2500);
  // The key is still missing, which also shows that starting the wallet does not write its default
  // of 2500 back to the store.
  EXPECT_FALSE(store.HasKey("brojKoina")) << "a refused spend writes nothing";
  EXPECT_TRUE(w.ProveriDaLiImaDovoljnoKoinaIKupi(2500));
  EXPECT_EQ(Konstante::brojKoina, 0);
  // The fallback of -1 tells a stored 0 from a missing key.
  EXPECT_EQ(store.GetInt("brojKoina", -1), 0);

  EXPECT_FALSE(w.ProveriDaLiImaDovoljnoDijamanataIKupi(101));
  EXPECT_EQ(Konstante::brojDijamanata, 100);
  EXPECT_TRUE(w.ProveriDaLiImaDovoljnoDijamanataIKupi(6));
  EXPECT_EQ(store.GetInt("brojDijamanata"), 94);

  EXPECT_EQ(store.saves, saves) << "spends are stored without a flush";

  // A plain subtract whose caller's check was wrong stops at 0, and is flushed like a credit.
  w.SmanjiBrojKoina(30);
  // 94 diamonds are left after the spend of 6, so taking 95 would give -1 without the stop at 0.
  w.SmanjiBrojDijamanata(95);
  EXPECT_EQ(Konstante::brojKoina, 0);
  EXPECT_EQ(store.GetInt("brojKoina"), 0);
  EXPECT_EQ(store.GetInt("brojDijamanata"), 0);
  EXPECT_EQ(store.saves, saves + 2);
  Konstante::brojKoina = 500;
  w.SmanjiBrojKoina(200);
  EXPECT_EQ(store.GetInt("brojKoina"), 300);
}

TEST_F(CoinsKontrolerTest, EveryCounterTextShowsTheRollingNumber) {
  store.SetInt("brojKoina", 1000);
  store.SetInt("brojDijamanata", 40);
  GameObject* o = engine.CreateObject(CoinsKontroler::kObjectName);
  auto* w = o->AddComponent<CoinsKontroler>();
  auto* koini = engine.CreateObject("Koini")->AddComponent<TextMesh>();
  auto* koiniUI = engine.CreateObject("KoiniUI")->AddComponent<Text>();
  auto* dijamanti = engine.CreateObject("Dijamanti")->AddComponent<TextMesh>();
  auto* dijamantiUI = engine.CreateObject("DijamantiUI")->AddComponent<Text>();
  // An entry left empty in the scene is skipped with its list's log line.
  w->coinsTexts = {koini, nullptr};
  w->coinsUITexts = {koiniUI};
  w->diamantsTexts = {nullptr, dijamanti};
  w->diamantsUITexts = {dijamantiUI};
  LogCapture log;
  engine.Step(kFrame);
  EXPECT_EQ(koini->text, "1000");
  EXPECT_EQ(koiniUI->text, "1000");
  EXPECT_EQ(dijamanti->text, "40");
  EXPECT_EQ(dijamantiUI->text, "40");
  EXPECT_EQ(log.Count("Nije prevucen neki tekst koini"), 1u);
  EXPECT_EQ(log.Count("Nije prevucen neki tekst dijamnti"), 1u);

  w->PovecajBrojKoina(800);
  // The coins are 800 short and jump by 400 in the next frame, the diamonds are 2 short and move
  // by 1, hence 1400 and 41 below.
  w->PovecajBrojDijamanata(2);
  engine.Step(kFrame);
  EXPECT_EQ(koini->text, "1400");
  EXPECT_EQ(koiniUI->text, "1400");
  EXPECT_EQ(dijamanti->text, "41");
  EXPECT_EQ(dijamantiUI->text, "41");
  // Roll waits for the coins alone. They need 58 more frames and the diamonds one, so both have
  // arrived when it returns.
  Roll(*w);
  EXPECT_EQ(koini->text, "1800");
  EXPECT_EQ(dijamanti->text, "42");

  // A resume jumps every counter to the stored amounts; the diamond meshes log their own line.
  engine.SetApplicationPaused(true);
  store.SetInt("brojKoina", 7);
  // No Step follows: the texts must already be right when the resume call returns.
  engine.SetApplicationPaused(false);
  EXPECT_EQ(koini->text, "7");
  EXPECT_EQ(koiniUI->text, "7");
  EXPECT_EQ(log.Count("Nije prevucen neki tekst dijamanti"), 1u);
}

TEST_F(CoinsKontrolerTest, CountersRollUpFastAndDownSlowly) {
  store.SetInt("brojKoina", 1000);
  CoinsKontroler& w = Wallet();
  w.PovecajBrojKoina(800);
  std::vector<int> up = Roll(w);
  ASSERT_GE(up.size(), 2u);
  EXPECT_EQ(up[0], 1400);
  EXPECT_EQ(up[1], 1410);
  // The step depends on the distance left: 400 at a distance of 800, 10 from 400 down, 5 from 100
  // down, 1 from 10 down. The runs add up to 400 + 300 + 90 + 10 = 800 in 59 frames.
  EXPECT_EQ(up, Steps(1000, {{400, 1}, {10, 30}, {5, 18}, {1, 10}}));

  w.SmanjiBrojKoina(800);
  // Downward the large jump is missing: 50 at a time until 500 are left, then 10, 5 and 1. The
  // same 800 coins take 74 frames.
  EXPECT_EQ(Roll(w), Steps(1800, {{-50, 6}, {-10, 40}, {-5, 18}, {-1, 10}}));
}

TEST_F(CoinsKontrolerTest, ACounterStepsAtMostOncePerHundredthOfASecond) {
  CoinsKontroler& w = Wallet();
  w.PovecajBrojDijamanata(3);
  w.PovecajBrojKoina(3);
  // Frames of 4 ms: a step every third frame, for both currencies.
  std::vector<int> coins, diamonds;
  // Two frames make 8 ms, still under the interval, and the third makes 12 ms. Nine frames thus
  // allow three steps, just enough for the 3 added, and both currencies must arrive in that time.
  for (int i = 0; i < 9; ++i) {
    engine.Step(0.004);
    coins.push_back(w.trenutnoPrikazanBrojKoina);
    diamonds.push_back(w.trenutnoPrikazanBrojDijamanta);
  }
  EXPECT_EQ(coins.back(), 2503);
  EXPECT_EQ(diamonds.back(), 103);
  int changes = 0;
  for (size_t i = 1; i < coins.size(); ++i) changes += coins[i] != coins[i - 1];
  EXPECT_LE(changes, 3);
}

TEST_F(CoinsKontrolerTest, DisablingStoresAndResumingReloads) {
  CoinsKontroler& w = Wallet();
  // The globals are changed behind the wallet's back, so the stored amounts below can only come
  // from the disabling itself.
  Konstante::brojKoina = 4321;
  Konstante::brojDijamanata = 12;
  w.gameObject()->SetActive(false);
  EXPECT_EQ(store.GetInt("brojKoina"), 4321);
  EXPECT_EQ(store.GetInt("brojDijamanata"), 12);
  // The wallet is switched on again so that it can take part in the pause and resume that follow.
  w.gameObject()->SetActive(true);

  // While the game was away, the host or a mini-game changed the stored amounts.
  engine.SetApplicationPaused(true);
  store.SetInt("brojKoina", 777);
  // With its key deleted, the diamond balance falls back to the default of 100 on the resume
  // instead of keeping 12.
  store.DeleteKey("brojDijamanata");
  engine.SetApplicationPaused(false);
  EXPECT_EQ(Konstante::brojKoina, 777);
  EXPECT_EQ(Konstante::brojDijamanata, 100);
  EXPECT_EQ(w.trenutnoPrikazanBrojKoina, 777) << "no rolling after a resume";
  EXPECT_EQ(w.trenutnoPrikazanBrojDijamanta, 100);
}

TEST_F(CoinsKontrolerTest, AResumeBeforeTheStartReloadsNothing) {
  GameObject* o = engine.CreateObject(CoinsKontroler::kObjectName);
  auto* w = o->AddComponent<CoinsKontroler>();
  // Stored after the component was added and before any frame. The balance was already set to the
  // default of 2500 when the component was added, so finding 5 afterwards would mean that the
  // resume had reloaded too early.
  store.SetInt("brojKoina", 5);
  engine.SetApplicationPaused(true);
  engine.SetApplicationPaused(false);
  EXPECT_FALSE(w->pauza);
  EXPECT_EQ(Konstante::brojKoina, 2500);
}

TEST_F(CoinsKontrolerTest, CounterTextShrinksWithItsDigits) {
  struct Case {
    int amount;
    float size;
  };
  // The sizes fit 0.05 less 0.0025 for every digit after the first: four digits give 0.05 - 0.0075
  // = 0.0425, eight give 0.0325. The number of digits counts, not the amount.
  for (const Case& c : {Case{5, 0.05f}, Case{2500, 0.0425f}, Case{12'345'678, 0.0325f}, Case{99'999'999, 0.0325f}})
    EXPECT_FLOAT_EQ(PodesiVelicinuTekstaCoins::VelicinaZa(c.amount), c.size) << c.amount;

  store.SetInt("brojKoina", 123);
  GameObject* o = engine.CreateObject("KoiniTekst");
  // The mesh goes onto the object first, because the size is already expected right after the
  // second component is added, without a frame in between.
  auto* mesh = o->AddComponent<TextMesh>();
  auto* t = o->AddComponent<PodesiVelicinuTekstaCoins>();
  EXPECT_EQ(t->trenutnibrojCoina, 123);
  EXPECT_FLOAT_EQ(mesh->characterSize, 0.045f);
  // After that first reading the component follows the global balance, which changes here while
  // the store still says 123.
  Konstante::brojKoina = 12'345'678;
  engine.Step(kFrame);
  EXPECT_EQ(t->trenutnibrojCoina, 12'345'678);
  EXPECT_FLOAT_EQ(mesh->characterSize, 0.0325f);
}

}  // namespace
}  // namespace bamboo::test
