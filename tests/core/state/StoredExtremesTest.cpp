// The house started over a store whose numbers came from outside (a slot, the cloud, a hand-made
// record, an old version): every number the game reads is at an extreme of the int, -1, a text in
// place of a number, or missing. The house plays its start, takes a picture, adds sticker bags,
// points and coins, and opens the daily gift; afterwards every value is in its own range. Under
// the sanitizers no arithmetic on them overflows.
#include <gtest/gtest.h>

#include <climits>
#include <limits>
#include <string>

#include "core/KucaTest.h"
#include "core/state/CoinsKontroler.h"
#include "core/state/KeyStore.h"
#include "core/state/Konstante.h"
#include "economy/daily/KontrolaDnevnihNagrada.h"
#include "pet/level/LevelKontroler.h"
#include "pet/needs/KontrolaEnergija.h"
#include "pet/photo/ScreenShotKontroler.h"

namespace bamboo {
namespace {

// Every key the game reads as a whole number.
const char* const kCeliBrojevi[] = {
    "brojKoina",          "brojDijamanata",   "TrenutniLevel",           "TrenutniPoeni",
    "velicinaModela",     "prethodnoSmanjenaNaLevel", "EnergijaSobaIgra", "EnergijaKuhinja",
    "EnergijaKupatilo",   "trenutnaVrednostCistoce",  "trenutnaVrednostCistoceZuba", "NeotvoreniStikeri",
    "brojka",             "characterActive2", "characterActive3",        "kojiDanUsao",
    "Sesija",             "brojSacuvanihProgresa",    "FunnyRandomAnim", "ZadnjaNuzda",
    "NotificationOn",     "MuzikaOn",         "dnevnaActive0",           "characterActive0",
};

enum class Vrsta { Najmanji, Najveci, MinusJedan, Tekst, Nema };
struct Krajnost {
  const char* ime;
  Vrsta vrsta;
};
void PrintTo(const Krajnost& k, std::ostream* os) { *os << k.ime; }

class StoredExtremes : public test::CoreTest, public ::testing::WithParamInterface<Krajnost> {
 protected:
  void Upisi(const char* kljuc) {
    switch (GetParam().vrsta) {
      case Vrsta::Najmanji: KeyStore::SetInt(kljuc, INT_MIN); break;
      case Vrsta::Najveci: KeyStore::SetInt(kljuc, INT_MAX); break;
      case Vrsta::MinusJedan: KeyStore::SetInt(kljuc, -1); break;
      case Vrsta::Tekst: KeyStore::SetString(kljuc, "mnogo"); break;
      case Vrsta::Nema: KeyStore::DeleteKey(kljuc); break;
    }
  }
  void UpisiFloat(const char* kljuc) {
    switch (GetParam().vrsta) {
      case Vrsta::Najmanji: KeyStore::SetFloat(kljuc, -std::numeric_limits<float>::max()); break;
      case Vrsta::Najveci: KeyStore::SetFloat(kljuc, std::numeric_limits<float>::infinity()); break;
      case Vrsta::MinusJedan: KeyStore::SetFloat(kljuc, -1); break;
      case Vrsta::Tekst: KeyStore::SetFloat(kljuc, std::numeric_limits<float>::quiet_NaN()); break;
      case Vrsta::Nema: KeyStore::DeleteKey(kljuc); break;
    }
  }
};

TEST_P(StoredExtremes, EveryValueIsInItsRangeAfterTheHouseStartsAndPlays) {
  for (const char* k : kCeliBrojevi) Upisi(k);
  UpisiFloat("EnergijaSpavacaSoba");
  UpisiFloat("ukupnoVremeUApplikaciji");
  engine.SetService<Resources>(std::make_unique<FileResources>(BAMBOO_RESOURCE_DIR));
  MedjuScenaLoader::ResetLaunchState();
  ASSERT_TRUE(engine.scenes().LoadBuildTable());
  ASSERT_TRUE(engine.scenes().LoadSceneNow(2)) << engine.scenes().lastError();
  for (int i = 0; i < 120; ++i) engine.Step(1.0 / 60);

  auto* energija = engine.FindObjectOfType<KontrolaEnergija>(true);
  ASSERT_NE(energija, nullptr);
  for (int m : {energija->energijaDnevnaSoba, energija->energijaKuhinjaSoba, energija->energijaKupatiloSoba,
                energija->trenutnaVrednostCistoce, energija->trenutnaVrednostCistoceZuba}) {
    EXPECT_GE(m, 0);
    EXPECT_LE(m, 100);
  }
  EXPECT_GE(energija->energijaSpavacaSoba, 0.0f);
  EXPECT_LE(energija->energijaSpavacaSoba, 100.0f);

  // Play that adds to the stored numbers.
  auto* novcanik = engine.FindObjectOfType<CoinsKontroler>(true);
  ASSERT_NE(novcanik, nullptr);
  novcanik->PovecajBrojKoina(500);
  novcanik->PovecajBrojDijamanata(5);
  if (auto* level = engine.FindObjectOfType<LevelKontroler>(true)) level->PovecajPoene(50);
  auto* hub = engine.Find(KontrolaProtokaKrozEkrane::kObjectName)->GetComponent<KontrolaProtokaKrozEkrane>();
  hub->DodajKesicuStikera();
  hub->DodajKesicuStikera(5);
  if (auto* foto = engine.FindObjectOfType<ScreenShotKontroler>(true)) {
    foto->Slikaj();
    for (int i = 0; i < 30; ++i) engine.Step(1.0 / 60);
  }
  if (auto* kalendar = engine.FindObjectOfType<KontrolaDnevnihNagrada>(true)) {
    kalendar->PodesiDnevneNagrade();
    kalendar->PokupiNagradu();
    kalendar->PodesiSlajderKadZavrsisSaKartama();
    EXPECT_GE(kalendar->SacuvanDan(), -1);
    EXPECT_LT(kalendar->SacuvanDan(), kalendar->BrojDana());
  }
  for (int i = 0; i < 60; ++i) engine.Step(1.0 / 60);

  EXPECT_GE(Konstante::brojKoina, 0);
  EXPECT_LE(Konstante::brojKoina, CoinsKontroler::kMaksimum);
  EXPECT_GE(Konstante::brojDijamanata, 0);
  EXPECT_LE(Konstante::brojDijamanata, CoinsKontroler::kMaksimum);
  EXPECT_GE(Konstante::level, 1);
  EXPECT_GE(KeyStore::GetInt("TrenutniPoeni", 0), 0);
  EXPECT_GE(KeyStore::GetInt("NeotvoreniStikeri", 0), 1);
  EXPECT_GE(KeyStore::GetInt("brojka", 1), 1);
  EXPECT_GE(KeyStore::GetInt("brojKoina", 0), 0);
}

INSTANTIATE_TEST_SUITE_P(Values, StoredExtremes,
                         ::testing::Values(Krajnost{"IntMin", Vrsta::Najmanji}, Krajnost{"IntMax", Vrsta::Najveci},
                                           Krajnost{"MinusOne", Vrsta::MinusJedan}, Krajnost{"Text", Vrsta::Tekst},
                                           Krajnost{"Missing", Vrsta::Nema}),
                         [](const auto& info) { return std::string(info.param.ime); });

// A stored balance below 0 is not kept negative by the credits that follow.
TEST(StoredBalance, ANegativeBalanceIsBroughtToZeroBeforeACredit) {
  EXPECT_EQ(CoinsKontroler::Credit(INT_MIN, 100), 100);
  EXPECT_EQ(CoinsKontroler::Credit(-500, 100), 100);
  EXPECT_EQ(CoinsKontroler::Credit(INT_MAX, 100), CoinsKontroler::kMaksimum);
  EXPECT_EQ(CoinsKontroler::Credit(50, INT_MIN), 0);
}

}  // namespace
}  // namespace bamboo
