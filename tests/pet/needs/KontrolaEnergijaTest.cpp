// The need meters: their stored defaults, the time away, the tick, the operations and their points,
// the dirt pictures and what is stored on pause.
#include <gtest/gtest.h>

#include "PotrebeTest.h"
#include "core/state/DeveloperKeys.h"
#include "core/state/KeyStore.h"
#include "core/state/Konstante.h"
#include "engine/input/Input.h"
#include "engine/render/Renderer.h"
#include "pet/needs/KontrolaEnergija.h"

namespace bamboo::test {
namespace {

// Checks the need meters from outside: a test prepares the stored keys, the exit time and the
// global flags, calls Napravi(), then compares the public fields, the store and what the recorders
// received. Loading and the time away happen while Napravi() switches the object on, so their
// input has to be in place before that call. Upisi() fills the store and Procitaj() copies the
// fields back, both through the same six-value record. Later steps use direct calls, engine frames
// or single ticks with Otkucaj().
struct Metri {
  int fun, food, toilet;
  float sleep;
  int clean, teeth;
};

// The braces fill the record by position, so this order has to match the declaration of Metri. The
// result is a copy and does not follow later changes of the meters.
Metri Procitaj(const KontrolaEnergija& k) {
  return {k.energijaDnevnaSoba, k.energijaKuhinjaSoba, k.energijaKupatiloSoba,
          k.energijaSpavacaSoba, k.trenutnaVrednostCistoce, k.trenutnaVrednostCistoceZuba};
}

// Writes to the store only, so it has to run before Napravi() makes the meters load. Sleep is the
// one float among the six and goes through SetFloat.
void Upisi(const Metri& m) {
  KeyStore::SetInt("EnergijaSobaIgra", m.fun);
  KeyStore::SetInt("EnergijaKuhinja", m.food);
  KeyStore::SetInt("EnergijaKupatilo", m.toilet);
  KeyStore::SetFloat("EnergijaSpavacaSoba", m.sleep);
  KeyStore::SetInt("trenutnaVrednostCistoce", m.clean);
  KeyStore::SetInt("trenutnaVrednostCistoceZuba", m.teeth);
}

bool NekaPotreba() {
  return Konstante::smorenJe || Konstante::gladanJe || Konstante::pishkiMuSe || Konstante::umoranJe ||
         Konstante::prljavJe || Konstante::prljaviZubi;
}

using KontrolaEnergijaTest = PotrebeTest;

TEST_F(KontrolaEnergijaTest, AFirstStartHoldsTheDefaultsAndStoresThemUnderTheirKeysOnPause) {
  KontrolaEnergija* k = Napravi();
  Metri m = Procitaj(*k);
  EXPECT_EQ(m.fun, 50);
  EXPECT_EQ(m.food, 85);
  EXPECT_EQ(m.toilet, 30);
  EXPECT_EQ(m.sleep, 50);
  EXPECT_EQ(m.clean, 35);
  EXPECT_EQ(m.teeth, 35);
  EXPECT_FALSE(NekaPotreba());
  // Taking the front entry checks the order as well: the level has to be loaded before it receives
  // any points.
  EXPECT_EQ(nivo->pozivi.front(), "UcitajNaAwakeIzEnergijaKontrolera");
  // The bars show the values at once: fun, food, toilet + cleanliness + teeth, sleep.
  EXPECT_EQ(dugmici[0]->progres, 50);
  // The third button is the bathroom's, and its bar sums three meters: 30 + 35 + 35 = 100.
  EXPECT_EQ(dugmici[2]->progres, 100);

  engine.Step(1.0 / 60);  // the first frame arms the pause handling
  // Counted after the first frame, so that only a save made by the pause can raise it.
  int flushes = store.saves;
  engine.SetApplicationPaused(true);
  // The fallback of -1 is no valid meter value, so a key that was not written fails the check.
  EXPECT_EQ(KeyStore::GetInt("EnergijaSobaIgra", -1), 50);
  EXPECT_EQ(KeyStore::GetInt("EnergijaKuhinja", -1), 85);
  EXPECT_EQ(KeyStore::GetInt("EnergijaKupatilo", -1), 30);
  EXPECT_EQ(KeyStore::GetFloat("EnergijaSpavacaSoba", -1), 50);
  EXPECT_EQ(KeyStore::GetInt("trenutnaVrednostCistoce", -1), 35);
  EXPECT_EQ(KeyStore::GetInt("trenutnaVrednostCistoceZuba", -1), 35);
  EXPECT_EQ(KeyStore::GetString("OstavljenDaSpava"), "ne");
  EXPECT_EQ(DateTime::ParseBinaryString(KeyStore::GetString("StaroVremeIzlaz")), Now());
  EXPECT_GT(store.saves, flushes);
}

TEST_F(KontrolaEnergijaTest, TimeAwayAwakeAndAsleep) {
  // The rows fit one point of fun, food and toilet per 20 s away, cleanliness per 40 s and teeth
  // per 7200 s. Sleep falls a point per 300 s awake and rises one per 9 s asleep. For 540 s
  // asleep: fun 50 - 27 = 23, cleanliness 35 - 13 = 22 (13.5 cut down), sleep 40 + 60 = 100, and
  // the 60 points of sleep are also the points earned.
  struct Slucaj {
    const char* ime;
    Metri pre;
    const char* ostavljen;
    // A negative value puts the stored exit after the present moment, as when the device clock was
    // set back.
    double sekundi;
    Metri posle;
    int poeni;
  } slucajevi[] = {
      {"three hours awake", {100, 100, 100, 50, 35, 35}, "ne", 3 * 3600, {0, 0, 0, 14, 0, 34}, 0},
      {"an hour awake, more left", {100, 100, 100, 50, 100, 35}, "ne", 3600, {0, 0, 0, 38, 10, 35}, 0},
      {"nine minutes asleep", {50, 85, 30, 40, 35, 35}, "da", 540, {23, 58, 3, 100, 22, 35}, 60},
      {"asleep, the points of a whole day are capped", {50, 85, 30, 0, 35, 35}, "da", 86400, {0, 0, 0, 100, 0, 23}, 101},
      {"the clock set back is no time away", {50, 85, 30, 40, 35, 35}, "ne", -7200, {50, 85, 30, 40, 35, 35}, 0},
  };
  for (const Slucaj& s : slucajevi) {
    SCOPED_TRACE(s.ime);
    // Every row writes all six meters, the sleep mark and the exit time again, so nothing the
    // previous meters stored reaches the next case.
    Upisi(s.pre);
    KeyStore::SetString("OstavljenDaSpava", s.ostavljen);
    IzasaoPre(s.sekundi);
    nivo->poeni = 0;
    KontrolaEnergija* k = Napravi();
    Metri m = Procitaj(*k);
    EXPECT_EQ(m.fun, s.posle.fun);
    EXPECT_EQ(m.food, s.posle.food);
    EXPECT_EQ(m.toilet, s.posle.toilet);
    EXPECT_FLOAT_EQ(m.sleep, s.posle.sleep);
    EXPECT_EQ(m.clean, s.posle.clean);
    EXPECT_EQ(m.teeth, s.posle.teeth);
    EXPECT_EQ(nivo->poeni, s.poeni);
    // The bedroom is hidden here, so the pet stays asleep even in the rows that reach 100. The
    // last row is awake right after a sleeping one, so the flag must not carry over.
    EXPECT_EQ(Konstante::spavaAvatar, std::string(s.ostavljen) == "da");
    // The old meters go, and a frame passes, before the next row builds new ones under the same
    // object name.
    engine.Destroy(k->gameObject());
    engine.Step(1.0 / 60);
  }
}

TEST_F(KontrolaEnergijaTest, APetLeftAsleepInTheShownBedroomWakesAtAHundredWithTwentyMorePoints) {
  // Has to happen before Napravi(): the hidden bedroom of the previous test leaves the pet asleep
  // at 100, the shown one wakes it.
  spavaca->gameObject()->SetActive(true);
  Upisi({50, 85, 30, 40, 35, 35});
  KeyStore::SetString("OstavljenDaSpava", "da");
  IzasaoPre(540);
  KontrolaEnergija* k = Napravi();
  EXPECT_EQ(k->energijaSpavacaSoba, 100);
  // 540 s at 9 s a point lift sleep from 40 to 100, which earns 60, and the waking adds 20.
  EXPECT_EQ(nivo->poeni, 80);
  EXPECT_GE(spavaca->Broj("ProbudiAvataraKadJeEnergijaPuna"), 1);
  // The mark changes during the load itself, without waiting for a pause.
  EXPECT_EQ(KeyStore::GetString("OstavljenDaSpava"), "ne");
}

// One stay outside the house. In the cases below a mini-game gives a point of fun and takes one of
// food per 10 s, and takes one of sleep per 20 s; coloring gives fun per 6 s and takes food and
// sleep per 12 s.
struct Zasluga {
  bool miniIgra;
  double sekundi;
  int zabava, hrana, san;  // the changes
};

// GoogleTest finds this overload by the argument's namespace and uses it to describe a failing
// parameter, instead of dumping its bytes.
void PrintTo(const Zasluga& z, std::ostream* os) { *os << (z.miniIgra ? "mini-game " : "coloring ") << z.sekundi << " s"; }

class ZaslugaTest : public PotrebeTest, public ::testing::WithParamInterface<Zasluga> {};

// Each case in a fresh launch, at game time 0, so that the halves are exact.
TEST_P(ZaslugaTest, TimeInAMiniGameOrOnTheColoringPagesIsCreditedRoundingHalvesToEven) {
  const Zasluga& s = GetParam();
  Upisi({50, 85, 30, 50, 35, 35});
  IzasaoPre(600);  // the fun decay of the time away is not applied on such an entry
  if (s.miniIgra) {
    Konstante::odigraoMiniIgricu = true;
    // The game time is 0, so a start at -95 reads as 95 s elapsed.
    Konstante::vremePaljenjaMiniIgrice = static_cast<float>(-s.sekundi);
  } else {
    Konstante::igraoBojankice = true;
    Konstante::vremePaljenjaBojankice = static_cast<float>(-s.sekundi);
  }
  KontrolaEnergija* k = Napravi();
  EXPECT_EQ(k->energijaDnevnaSoba, 50 + s.zabava);
  // The 600 s away still cost food 30 points (one per 20 s) and sleep 2 (one per 300 s). For the
  // 95 s mini-game that leaves food 85 - 10 - 30 = 45 and sleep 50 - 5 - 2 = 43.
  EXPECT_EQ(k->energijaKuhinjaSoba, 85 + s.hrana - 30);
  EXPECT_FLOAT_EQ(k->energijaSpavacaSoba, 50 + s.san - 2);
  EXPECT_EQ(nivo->poeni, s.zabava);
  // Both marks have to be cleared, or the next load would credit the same stay again.
  EXPECT_FALSE(Konstante::odigraoMiniIgricu || Konstante::igraoBojankice);
}

INSTANTIATE_TEST_SUITE_P(Zasluge, ZaslugaTest,
                         ::testing::Values(Zasluga{true, 95, 10, -10, -5},   // [9.5] = 10, [4.75] = 5
                                           Zasluga{true, 85, 8, -8, -4},     // [8.5] = 8, [4.25] = 4
                                           Zasluga{true, 105, 10, -10, -5},  // [10.5] = 10, [5.25] = 5
                                           Zasluga{true, 115, 12, -12, -6},  // [11.5] = 12, [5.75] = 6
                                           Zasluga{false, 75, 12, -6, -6},   // [12.5] = 12, [6.25] = 6
                                           Zasluga{false, 45, 8, -4, -4}),   // [7.5] = 8, [3.75] = 4
                         [](const auto& info) {
                           // Test names may hold only letters, digits and underscores and must be
                           // unique, so the seconds are cut to an integer; two cases of one kind
                           // must not share it.
                           return std::string(info.param.miniIgra ? "MiniGame" : "Coloring") +
                                  std::to_string(static_cast<int>(info.param.sekundi)) + "s";
                         });

TEST_F(KontrolaEnergijaTest, PlacingEveryStickerGivesAHundredFunOnce) {
  Konstante::namestioDragulje = true;
  KontrolaEnergija* k = Napravi();
  EXPECT_EQ(k->energijaDnevnaSoba, 100);
  // The points are the full 100, although the meter itself rose only from 50 to 100.
  EXPECT_EQ(nivo->poeni, 100);
  EXPECT_FALSE(Konstante::namestioDragulje);
}

TEST_F(KontrolaEnergijaTest, OperationsAndTheirPoints) {
  KontrolaEnergija* k = Napravi();
  // All rows share one set of meters, so each prepares the value it depends on, and the shower row
  // also ends its shower in the action. Points follow the amount asked for, not the rise of the
  // meter: food 98 + 7 stops at 100 but earns 7, and fun + 150 earns the cap of 101.
  struct Slucaj {
    const char* ime;
    std::function<void()> priprema, radnja;
    std::function<int()> vrednost;
    int ocekivano, poeni;
  } slucajevi[] = {
      {"wash at 24", [&] { k->trenutnaVrednostCistoce = 24; }, [&] { k->Opran(); },
       [&] { return k->trenutnaVrednostCistoce; }, 25, 25},
      {"wash at 25", [&] { k->trenutnaVrednostCistoce = 25; }, [&] { k->Opran(); },
       [&] { return k->trenutnaVrednostCistoce; }, 25, 0},
      {"wash a clean pet", [&] { k->trenutnaVrednostCistoce = 35; }, [&] { k->Opran(); },
       [&] { return k->trenutnaVrednostCistoce; }, 35, 0},
      {"teeth at 21", [&] { k->trenutnaVrednostCistoceZuba = 21; }, [&] { k->OpraniZubi(); },
       [&] { return k->trenutnaVrednostCistoceZuba; }, 25, 25},
      {"teeth at 22", [&] { k->trenutnaVrednostCistoceZuba = 22; }, [&] { k->OpraniZubi(); },
       [&] { return k->trenutnaVrednostCistoceZuba; }, 25, 0},
      {"clean teeth", [&] { k->trenutnaVrednostCistoceZuba = 30; }, [&] { k->OpraniZubi(); },
       [&] { return k->trenutnaVrednostCistoceZuba; }, 30, 0},
      {"small need at 3", [&] { k->energijaKupatiloSoba = 3; }, [&] { k->Pishkio(true); },
       [&] { return k->energijaKupatiloSoba; }, 43, 0},
      {"big need at 3", [&] { k->energijaKupatiloSoba = 3; }, [&] { k->Pishkio(false); },
       [&] { return k->energijaKupatiloSoba; }, 45, 0},
      {"hungry potion", [&] { k->energijaKuhinjaSoba = 60; }, [&] { k->PopioPotionHungry(); },
       [&] { return k->energijaKuhinjaSoba; }, 0, 20},
      {"sleep potion when rested", [&] { k->energijaSpavacaSoba = 100; }, [&] { k->PopioPotionEnergijaSpavanje(); },
       [&] { return static_cast<int>(k->energijaSpavacaSoba); }, 100, 0},
      {"sleep potion", [&] { k->energijaSpavacaSoba = 30; }, [&] { k->PopioPotionEnergijaSpavanje(); },
       [&] { return static_cast<int>(k->energijaSpavacaSoba); }, 100, 20},
      {"fun above the top", [&] { k->energijaDnevnaSoba = 90; }, [&] { k->DodajEnergijuDnevna(150); },
       [&] { return k->energijaDnevnaSoba; }, 100, 101},
      {"fun taken away", [&] { k->energijaDnevnaSoba = 3; }, [&] { k->DodajEnergijuDnevna(-5); },
       [&] { return k->energijaDnevnaSoba; }, 0, 0},
      {"food", [&] { k->energijaKuhinjaSoba = 98; }, [&] { k->DodajEnergijuKuhinja(7); },
       [&] { return k->energijaKuhinjaSoba; }, 100, 7},
      {"fun + 1 adds three", [&] { k->energijaDnevnaSoba = 98; }, [&] { k->PovecajDnevnuZa1(); },
       [&] { return k->energijaDnevnaSoba; }, 100, 0},
      {"bath tick during a shower", [&] { k->energijaKupatiloSoba = 20; k->KrecePranje(); },
       [&] { k->SmanjiKupatiloZa1(); k->StaoPranje(); }, [&] { return k->energijaKupatiloSoba; }, 20, 0},
      {"teeth below zero", [&] { k->trenutnaVrednostCistoceZuba = 2; }, [&] { k->SmanjiEnergijuCistoceZuba(5); },
       [&] { return k->trenutnaVrednostCistoceZuba; }, 0, 0},
  };
  for (const Slucaj& s : slucajevi) {
    SCOPED_TRACE(s.ime);
    s.priprema();
    // Cleared after the preparation, so that only the action's points are compared.
    nivo->poeni = 0;
    s.radnja();
    EXPECT_EQ(s.vrednost(), s.ocekivano);
    EXPECT_EQ(nivo->poeni, s.poeni);
  }
  k->PodesiVrednostCistoceZuba(7);
  // This setter stores its value at once, with no pause or exit in between.
  EXPECT_EQ(KeyStore::GetInt("trenutnaVrednostCistoceZuba", -1), 7);
  EXPECT_TRUE(Konstante::prljaviZubi);
}

TEST_F(KontrolaEnergijaTest, TheFlagsFollowTheirMeters) {
  KontrolaEnergija* k = Napravi();
  // Each reduction in this test lands its meter on 9, where the flag is up. One point of food then
  // makes 10, and the flag is down again, so the limit lies between the two.
  k->SmanjiEnergijuKuhinja(76);  // 85 -> 9
  EXPECT_TRUE(Konstante::gladanJe);
  k->DodajEnergijuKuhinja(1);
  EXPECT_FALSE(Konstante::gladanJe);
  k->SmanjiEnergijuDnevna(41);
  EXPECT_TRUE(Konstante::smorenJe);
  k->SmanjiEnergijuKupatilo(21);
  EXPECT_TRUE(Konstante::pishkiMuSe);
  k->SmanjiEnergijuSpavanje(41);
  EXPECT_TRUE(Konstante::umoranJe);
  k->SmanjiEnergijuCistoce(26);
  EXPECT_TRUE(Konstante::prljavJe);
}

TEST_F(KontrolaEnergijaTest, TheTickLowersEachMeterOncePerItsPeriodAndPettingEarnsPointsInstead) {
  KontrolaEnergija* k = Napravi();
  // 1230 frames: half a second past the 20 s period, so frame rounding cannot miss the drop, and
  // well short of a second one.
  for (int i = 0; i < 20 * 60 + 30; ++i) engine.Step(1.0 / 60);  // 20.5 s of the running game
  Metri m = Procitaj(*k);
  EXPECT_EQ(m.fun, 49);
  EXPECT_EQ(m.food, 84);
  EXPECT_EQ(m.toilet, 29);
  EXPECT_EQ(m.clean, 34);
  EXPECT_EQ(m.sleep, 49);

  // Petting for 60 s: 3 points every 20 s while fun is 99 or less, fun itself stays.
  for (auto [zabava, poeni] : {std::pair{100, 0}, std::pair{99, 9}}) {
    k->energijaDnevnaSoba = zabava;
    // The frames above left the counter part of the way through a period; from 0, the 60 ticks
    // hold exactly three periods, hence 3 * 3 = 9 points.
    k->brojacSekundiDnevna = 0;
    nivo->poeni = 0;
    Konstante::mazisAvatara = true;
    // Calling the tick directly passes 60 s without running frames, so the engine adds no ticks of
    // its own.
    for (int s = 0; s < 60; ++s) k->Otkucaj();
    EXPECT_EQ(nivo->poeni, poeni) << zabava;
    EXPECT_EQ(k->energijaDnevnaSoba, zabava);
  }
  Konstante::mazisAvatara = false;

  // The food bar eases a tenth of the way each frame towards a new value.
  float bar = dugmici[1]->progres;
  // Takes away the whole current value, so the bar's target becomes 0 and one frame should leave
  // nine tenths of it.
  k->SmanjiEnergijuKuhinja(k->energijaKuhinjaSoba);
  engine.Step(1.0 / 60);
  EXPECT_NEAR(dugmici[1]->progres, bar * 0.9f, 1e-3);
  for (int i = 0; i < 200; ++i) engine.Step(1.0 / 60);
  EXPECT_NEAR(dugmici[1]->progres, 0, 0.02);

  // Asleep, sleep rises a point every 9 s.
  Konstante::spavaAvatar = true;
  k->energijaSpavacaSoba = 50;
  k->brojacSekundiSpavaca = 0;
  // 18 ticks from a cleared counter are two periods of 9: 50 becomes 52.
  for (int s = 0; s < 18; ++s) k->Otkucaj();
  EXPECT_EQ(k->energijaSpavacaSoba, 52);
}

TEST_F(KontrolaEnergijaTest, ADirtyPetIsTintedAndHasFliesAndPlaqueFollowsTheTeeth) {
  GameObject* prljavstina = engine.CreateObject("Prljavstina");
  auto* mrlja = engine.CreateObject("Mrlja", prljavstina)->AddComponent<SpriteRenderer>();
  mrlja->color = Color{0.5f, 0.3f, 0.1f, 0};
  auto* plak = engine.CreateObject("Plak")->AddComponent<SpriteRenderer>();
  GameObject* muve = engine.CreateObject("Muve");
  KontrolaEnergija* k = Napravi();
  // The field takes the parent object, while the alpha is read from the sprite on its child, so
  // the tint has to reach the children.
  k->strokaMat = prljavstina;
  k->strokaZubi = plak->gameObject();
  k->muve = muve;
  k->pomocnaBoja = Color{1, 1, 0, 1};

  // The dirt is gone by 7 but the flies stay until 10, so the two pictures have separate limits.
  struct Slucaj {
    int cistoca;
    float alfa;
    bool muve;
  } slucajevi[] = {{0, 0.4f, true}, {2, 0.2f, true}, {7, 0.0f, true}, {10, 0.0f, false}, {35, 0.0f, false}};
  for (const Slucaj& s : slucajevi) {
    SCOPED_TRACE(s.cistoca);
    k->trenutnaVrednostCistoce = s.cistoca;
    k->ProveriEnergijuCistoce();
    EXPECT_NEAR(mrlja->color.a, s.alfa, 1e-5);
    EXPECT_FLOAT_EQ(mrlja->color.r, 0.5f);  // the colour is kept
    EXPECT_EQ(muve->activeSelf(), s.muve);
  }
  // A shower fades the dirt frame by frame and leaves it alone in the checks.
  engine.Step(1.0 / 60);  // the scene has started
  // The last row left the pet clean; going back to 0 brings the alpha to 0.4, so that the shower
  // has something to fade.
  k->trenutnaVrednostCistoce = 0;
  k->ProveriEnergijuCistoce();
  k->KrecePranje();
  for (int i = 0; i < 30; ++i) engine.Step(1.0 / 60);
  // Half a second of shower has to take off more than two fifths of the alpha, yet not all of it:
  // a gradual fade, not a switch.
  EXPECT_LT(mrlja->color.a, 0.4f * 0.6f);
  EXPECT_GT(mrlja->color.a, 0.0f);

  k->PodesiVrednostCistoceZuba(7);
  EXPECT_NEAR(plak->color.a, 0.8f, 1e-5);
  EXPECT_EQ(plak->color.g, 1);
}

TEST_F(KontrolaEnergijaTest, TheMeterKeysWorkOnlyForDevelopers) {
  KontrolaEnergija* k = Napravi();
  // Press and release each get their own frame, so a second press of the same key counts as a new
  // one.
  auto tipka = [&](const char* t) {
    Input::Of(engine).QueueKeyDown(t);
    engine.Step(1.0 / 60);
    Input::Of(engine).QueueKeyUp(t);
    engine.Step(1.0 / 60);
  };
  tipka("a");
  EXPECT_EQ(k->energijaDnevnaSoba, 50);
  DeveloperKeys::enabled = true;
  tipka("a");
  tipka("s");
  tipka("f");
  // The switch is global, so it is put back before the checks.
  DeveloperKeys::enabled = false;
  // Each accepted key adds 5. Fun is 55 and not 60, so the press made before the switch was on has
  // not been kept.
  EXPECT_EQ(k->energijaDnevnaSoba, 55);
  EXPECT_EQ(k->energijaKuhinjaSoba, 90);
  EXPECT_EQ(k->energijaSpavacaSoba, 55);
}

TEST_F(KontrolaEnergijaTest, LeavingTheHouseStoresTheMetersAndTheSafeExitClosesTheGame) {
  KontrolaEnergija* k = Napravi();
  k->energijaKuhinjaSoba = 12;
  // Switching the object off is enough to store the meters; no pause is involved.
  k->gameObject()->SetActive(false);
  EXPECT_EQ(KeyStore::GetInt("EnergijaKuhinja", -1), 12);
  k->gameObject()->SetActive(true);
  Konstante::spavaAvatar = true;
  k->IzlaziIzIgreSigurno();
  EXPECT_EQ(KeyStore::GetString("OstavljenDaSpava"), "da");
  // This flag is static and outlives the meters; the constructor of PotrebeTest resets it for the
  // next test.
  EXPECT_TRUE(KontrolaEnergija::ubioIgru);
  EXPECT_TRUE(engine.quitRequested());
}

}  // namespace
}  // namespace bamboo::test
