// The house entry: for each stored state and clock, which room opens and which start screen (at
// most one) shows over it, which flags wait for a later entry, and what is paid.
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

#include "../KucaTest.h"
#include "core/flow/KontrolaProtokaKrozEkrane.h"
#include "core/flow/UlazUKucu.h"
#include "core/state/KeyStore.h"
#include "core/state/Konstante.h"
#include "engine/kernel/DateTime.h"
#include "engine/render/Text.h"
#include "minigames/puzzle/tapthecolor/PodesiNaPocetkuTapTheColor.h"

namespace bamboo::test {
namespace {

// Loads the real house scene from a prepared store and global state, runs one frame and checks
// what the entry opened, paid and cleared. Udji does this for nearly all the tests: it tears down
// the last house, resets the store and Konstante, lets the test's lambda change them, loads the
// scene, attaches the recorders to the hub and steps once. The order matters, because the lambda
// must run before the load and the recorders must be in place before the step. The first-entry
// test repeats the steps by hand, since Udji stores the mark of an earlier entry.
class NivoSnimac : public Component {
  BAMBOO_COMPONENT(NivoSnimac)
 public:
  int poeni = 0;
  static void RegisterMethods(auto& t) { t.Add("PovecajPoene", &NivoSnimac::PovecajPoene); }
  void PovecajPoene(int n) { poeni += n; }
};

// A daily-reward check that fails.
class PokvarenaNagrada : public Component {
  BAMBOO_COMPONENT(PokvarenaNagrada)
 public:
  static void RegisterMethods(auto& t) { t.Add("PodesiDnevneNagrade", &PokvarenaNagrada::PodesiDnevneNagrade); }
  // Throws during the entry, so the last test can see that the error is logged and the later steps
  // still run.
  void PodesiDnevneNagrade() { throw std::runtime_error("calendar"); }
};

constexpr const char* kDnevna = "0DnevnaSoba3d";
constexpr const char* kSpavaca = "3SobaSpavaca3d";
constexpr const char* kMiniIgre = "4MiniGamesScreenController";
constexpr const char* kNagrade = "10.DnevneNagradeEkran";
constexpr const char* kMikrofon = "21.MikrofonEkranGlavnaScena";
constexpr const char* kPoklon = "4.RewardDijalog";
constexpr const char* kVolume = "11.VolumeDijalog";
// Pocetni looks only at these names, so a new start screen has to be added here or the tests will
// not notice it.
const char* const kPocetni[] = {kMiniIgre, kNagrade, kMikrofon, kPoklon, kVolume};

class UlazUKucuTest : public KucaTest {
 protected:
  // The house loaded again in a fresh launch whose store and global state `stanje` prepared; the
  // player left `dana` days before the clock.
  void Udji(double dana, const std::function<void()>& stanje = {}) {
    engine.DestroySceneObjects();  // the last house stores what it holds as it goes
    // Has to follow the teardown, or values stored by the old house would survive into the new
    // launch.
    KeyStore::DeleteAll();
    Konstante::ResetToDefaults();
    // A fixed clock keeps the day counts exact and independent of when the tests run.
    engine.time().SetNow(*DateTime::ParseIso("2024-05-10T15:00:00"));
    // Marks the first entry as already done.
    KeyStore::SetString("PrvuiPutPodesiVreme", "sss");
    KeyStore::SetInt("brojKoina", 1000);
    // Days become seconds: 7 gives 604800 back from the clock, while 6 days 23 hours gives 601200,
    // one hour short of the gift.
    KeyStore::SetString("StaroVremeIzlaz", engine.time().Now().AddSeconds(-dana * 86400).ToBinaryString());
    // Runs after the defaults, so a test can override any of them, and before the load, so the
    // scene starts with its values.
    if (stanje) stanje();
    ASSERT_TRUE(engine.scenes().LoadSceneNow(2)) << engine.scenes().lastError();
    // Looked up again on each call, because the previous hub was destroyed with its scene.
    hub = engine.Find(KontrolaProtokaKrozEkrane::kObjectName)->GetComponent<KontrolaProtokaKrozEkrane>();
    nivo = engine.CreateObject("LevelKontroler")->AddComponent<NivoSnimac>();
    hub->lvlKontroler = nivo->gameObject();
    if (pokvarena) hub->kontrolaDnagrada = engine.CreateObject("Nagrade")->AddComponent<PokvarenaNagrada>()->gameObject();
    // Drops the messages of the load, so log checks after Udji cover only the entry frame.
    log.Clear();
    engine.Step(1.0 / 60);
  }
  // The one start screen shown, or "" when none is.
  std::string Pocetni() const {
    // Joins the names if several show. A gift and a volume dialog together would give
    // "4.RewardDijalog + 11.VolumeDijalog", which equals no expected value, so the comparison also
    // proves that at most one is up.
    std::string shown;
    for (const char* e : kPocetni)
      if (Vidi(e)) shown += shown.empty() ? e : std::string(" + ") + e;
    return shown;
  }
  // The default of -1 tells a missing key from a balance of zero.
  int Koini() const { return KeyStore::GetInt("brojKoina", -1); }

  NivoSnimac* nivo = nullptr;
  // Read by Udji while it wires the hub, so it must be set before that call.
  bool pokvarena = false;
};

TEST_F(UlazUKucuTest, TheStartScreensInTheirOrder) {
  // Rows that raise several things at once fix the priorities. Daily rewards with 10 days away
  // show only the rewards and add no coins, so the gift is not paid unseen. Being asleep holds
  // back both, and returning from a mini-game wins over being asleep. The rows for 6 days 23 hours
  // and exactly 7 days fix the gift's limit as inclusive.
  struct Slucaj {
    const char* ime;
    double dana;
    std::function<void()> stanje;
    const char* soba;  // null: a full-screen screen covers the rooms
    const char* ekran;
    int koini;  // coins added
  } slucajevi[] = {
      {"nothing raised", 0, {}, kDnevna, "", 0},
      {"6 days 23 hours away", 6 + 23.0 / 24, {}, kDnevna, "", 0},
      {"exactly 7 days away", 7, {}, kDnevna, kPoklon, 200},
      {"microphone notice", 0, [] { Konstante::upaliMikrofonGlavnaScena = true; }, kDnevna, kMikrofon, 0},
      {"daily rewards and the microphone notice",
       0, [] { Konstante::upaliDnevnenagradeEkran = Konstante::upaliMikrofonGlavnaScena = true; }, nullptr, kNagrade, 0},
      {"daily rewards and 10 days away", 10, [] { Konstante::upaliDnevnenagradeEkran = true; }, nullptr, kNagrade, 0},
      {"a level-up holds back the notice and the rewards",
       0, [] { Konstante::levelUpAktivan = Konstante::upaliDnevnenagradeEkran = Konstante::upaliMikrofonGlavnaScena = true; },
       kDnevna, "", 0},
      {"back to the coloring pages' shop", 9, [] { Konstante::upaliShopIzBojanke = true; }, kDnevna, "", 0},
      {"back to the album's shop", 9, [] { Konstante::upaliShopIzStikera = true; }, kDnevna, "", 0},
      {"volume", 0, [] { Konstante::upaliVolumeEkran = true; }, kDnevna, kVolume, 0},
      {"volume shown before", 0, [] { Konstante::upaliVolumeEkran = true; KeyStore::SetString("PrikazaoVolumeDijalog", "ssss"); },
       kDnevna, "", 0},
      {"gift before volume", 8, [] { Konstante::upaliVolumeEkran = true; }, kDnevna, kPoklon, 200},
      {"left asleep", 9, [] { KeyStore::SetString("OstavljenDaSpava", "da"); Konstante::upaliDnevnenagradeEkran = true; },
       kSpavaca, "", 0},
      {"back from a mini-game, asleep", 9, [] { Konstante::izMiniIgrica = true; KeyStore::SetString("OstavljenDaSpava", "da"); },
       nullptr, kMiniIgre, 0},
      {"the finished tutorial",
       8, [] { Konstante::omoguciLevelUpPosleTutorijala = Konstante::upaliDnevnenagradeEkran =
                   Konstante::upaliMikrofonGlavnaScena = Konstante::upaliVolumeEkran = true; },
       kDnevna, kPoklon, 200},
  };
  for (const Slucaj& s : slucajevi) {
    SCOPED_TRACE(s.ime);
    Udji(s.dana, s.stanje);
    if (s.soba) {
      EXPECT_TRUE(Vidi(s.soba));
    }
    EXPECT_EQ(Pocetni(), s.ekran);
    // Udji starts each row with 1000 coins, so a gift row must end at 1200 and the others at
    // exactly 1000.
    EXPECT_EQ(Koini(), 1000 + s.koini);
  }
}

TEST_F(UlazUKucuTest, AFlagThatLostWaitsAndAShownOneIsCleared) {
  // The rewards win and use up their flag, while the notice keeps its own for a later entry.
  Udji(0, [] { Konstante::upaliDnevnenagradeEkran = Konstante::upaliMikrofonGlavnaScena = true; });
  EXPECT_FALSE(Konstante::upaliDnevnenagradeEkran);
  EXPECT_TRUE(Konstante::upaliMikrofonGlavnaScena);

  Udji(9, [] { KeyStore::SetString("OstavljenDaSpava", "da"); Konstante::upaliDnevnenagradeEkran = true; });
  // Room 3 is the bedroom, opened because the pet was left asleep; the rewards did not show, so
  // their flag stays up.
  EXPECT_EQ(Konstante::kojaSoba, 3);
  EXPECT_TRUE(Konstante::upaliDnevnenagradeEkran);

  // The volume flag is cleared whenever its branch is reached, and the dialog shows once ever.
  Udji(0, [] { Konstante::upaliVolumeEkran = true; });
  EXPECT_FALSE(Konstante::upaliVolumeEkran);
  EXPECT_TRUE(KeyStore::HasKey("PrikazaoVolumeDijalog"));
}

TEST_F(UlazUKucuTest, TheGiftShowsItsAmountAndTheTutorialBonusPaysPoints) {
  Udji(7);
  EXPECT_EQ(engine.Find("RewardText")->GetComponent<TextMesh>()->text, "+200");
  // The gift is paid in coins only; points come from the tutorial bonus below.
  EXPECT_EQ(nivo->poeni, 0);

  // Zero days away keeps the gift out, and imaUpdate is raised to show that this path leaves it
  // untouched.
  Udji(0, [] { Konstante::omoguciLevelUpPosleTutorijala = true; Konstante::imaUpdate = true; });
  EXPECT_EQ(nivo->poeni, 150);
  EXPECT_TRUE(Konstante::levelUpAktivan);
  EXPECT_FALSE(Konstante::omoguciLevelUpPosleTutorijala);
  EXPECT_TRUE(Konstante::imaUpdate);  // no update preparation after the tutorial
  EXPECT_TRUE(log.Contains("Konstante.omoguciLevelUpPosleTutorijala=true"));
}

TEST_F(UlazUKucuTest, AnUpdateStopsTheSoundsAndShowsNothing) {
  Udji(0, [] { Konstante::imaUpdate = true; });
  EXPECT_FALSE(Konstante::imaUpdate);
  EXPECT_EQ(Pocetni(), "");
  EXPECT_TRUE(Vidi(kDnevna));
  // At least one call is required, so further stops during the entry do not fail the test.
  EXPECT_GE(zvuk.Broj("ZaustaviSveZvuke"), 1);
}

TEST_F(UlazUKucuTest, TheFirstEntryStampsTheClockAndEveryEntryResetsThePerVisitState) {
  engine.DestroySceneObjects();
  KeyStore::DeleteAll();
  Konstante::ResetToDefaults();
  engine.time().SetNow(*DateTime::ParseIso("2024-05-10T15:00:00"));
  // These values are spoiled after ResetToDefaults, which could otherwise undo them, so the checks
  // below show that the entry itself resets them.
  PodesiNaPocetkuTapTheColor::prikazaoTut = true;
  Konstante::prethodnaSoba = 3;
  Konstante::RasteSad = true;
  ASSERT_TRUE(engine.scenes().LoadSceneNow(2));
  engine.Step(1.0 / 60);
  EXPECT_EQ(KeyStore::GetString("PrvuiPutPodesiVreme"), "sss");
  auto stamp = DateTime::ParseBinaryString(KeyStore::GetString("StaroVremeDnevniZadatak"));
  ASSERT_TRUE(stamp);
  // The step may move the clock on after the stamp is taken, so a second of difference is allowed.
  EXPECT_LE(engine.time().Now() - *stamp, TimeSpan::FromSeconds(1));
  EXPECT_EQ(Pocetni(), "");
  EXPECT_FALSE(PodesiNaPocetkuTapTheColor::prikazaoTut);
  EXPECT_FALSE(Konstante::RasteSad);
  EXPECT_EQ(Konstante::prethodnaSoba, 0);
  EXPECT_FALSE(Konstante::jednomPrikaziLazniLoader);  // the fake loader's turn of this launch is used
}

TEST_F(UlazUKucuTest, AFailingDailyRewardCheckIsLoggedAndTheEntryGoesOn) {
  pokvarena = true;
  // Seven days away makes the gift due, which gives the entry something visible to do after the
  // failed check.
  Udji(7);
  EXPECT_TRUE(log.Contains("Greska 1"));
  EXPECT_EQ(Pocetni(), kPoklon);
}

}  // namespace
}  // namespace bamboo::test
