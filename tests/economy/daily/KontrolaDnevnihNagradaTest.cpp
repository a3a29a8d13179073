// The daily-gift calendar in the house scene with a clock the test sets: the hours that open a
// day, keep it or start the month over, the first start, a claim that pays once (coins, diamonds,
// food into the kitchen's stock, unlocks on the item days), the end of the month and the round
// after it, the strip states and the chest of each day.
#include <gtest/gtest.h>

#include "core/state/ArrayStore.h"
#include "economy/daily/DugmeZadatak.h"
#include "economy/daily/DnevneNagradeTest.h"
#include "rooms/kitchen/ZalihaHrane.h"

namespace bamboo {
namespace {

using K = KontrolaDnevnihNagrada;
using test::KatalogSnimac;

class KontrolaDnevnihNagradaTest : public test::DnevneNagradeTest {};

TEST_F(KontrolaDnevnihNagradaTest, WholeHoursDecideBetweenNothingANewDayAndAReset) {
  struct Fall {
    int sati, minuta;
    bool pokupljen;  // day 3 claimed before the check
    int dan;         // the current day after it
    bool ekran;      // the screen is asked for
    bool reset;      // claim marks gone, reference time now
  };
  const Fall slucajevi[] = {
      {23, 59, true, 3, false, false},
      {24, 0, true, 4, true, false},
      {30, 0, false, 3, true, false},  // an unclaimed day is offered again
      {48, 59, true, 4, true, false},
      {49, 0, true, -1, false, true},
      {-5, 0, true, 3, false, false},  // the clock set back
  };
  for (const Fall& f : slucajevi) {
    SCOPED_TRACE(testing::Message() << f.sati << ":" << f.minuta << (f.pokupljen ? " claimed" : " open"));
    for (int n = 0; n < 30; ++n) KeyStore::DeleteKey(K::kPokupio + std::to_string(n));
    Konstante::upaliDnevnenagradeEkran = false;
    Sada(kPocetak);
    kalendar->SetujSadasnjeVreme();
    DoDana(3, f.pokupljen);
    Posle(f.sati, f.minuta);
    kalendar->PodesiDnevneNagrade();
    EXPECT_EQ(Dan(), f.dan);
    EXPECT_EQ(Konstante::upaliDnevnenagradeEkran, f.ekran);
    EXPECT_EQ(!Pokupljen(0), f.reset);
    EXPECT_EQ(kalendar->SatiOdPoslednjeNagrade() == 0, f.reset);
    EXPECT_TRUE(KeyStore::HasKey(std::string(K::kPokupio) + "-1"));
  }
}

TEST_F(KontrolaDnevnihNagradaTest, FirstStartMarksTheCalendarAndOpensDayZeroADayLater) {
  for (const char* k : {K::kPrviPut, "PokupioDnevnuNagradu-1", K::kStaroVreme}) KeyStore::DeleteKey(k);
  KeyStore::DeleteKey(K::kKojiDan);
  kalendar->PodesiDnevneNagrade();
  EXPECT_TRUE(KeyStore::HasKey(K::kPrviPut));
  EXPECT_TRUE(KeyStore::HasKey("PokupioDnevnuNagradu-1"));
  EXPECT_EQ(Dan(), -1);
  EXPECT_FALSE(Konstante::upaliDnevnenagradeEkran);
  Posle(30);
  kalendar->PodesiDnevneNagrade();
  EXPECT_EQ(Dan(), 0);
  EXPECT_TRUE(Konstante::upaliDnevnenagradeEkran);
}

TEST_F(KontrolaDnevnihNagradaTest, AClaimPaysItsCardsOnceAndFillsTheFoodStock) {
  DoDana(1, false);  // day 2: 60 coins and two fruits in slot 0
  ArrayStore::WriteIntArray("kolicinaNamirnicaFruits", {1, 0, 0, 0, 0, 0, 0, 0});
  const int koini = Konstante::brojKoina;
  Posle(3);
  kalendar->PokupiNagradu();
  EXPECT_TRUE(Pokupljen(1));
  EXPECT_EQ(Konstante::brojKoina, koini + 60);
  EXPECT_EQ(ZalihaHrane::Ucitaj()[NagradeFinalno::Fruits][0], 3);
  EXPECT_EQ(kalendar->SatiOdPoslednjeNagrade(), 0) << "the claim is the new reference time";
  kalendar->PokupiNagradu();
  EXPECT_EQ(Konstante::brojKoina, koini + 60);
  EXPECT_EQ(ZalihaHrane::Ucitaj()[NagradeFinalno::Fruits][0], 3);
  // Day 3 gives a diamond.
  const int dijamanti = Konstante::brojDijamanata;
  Posle(25);
  kalendar->PodesiDnevneNagrade();
  kalendar->PokupiNagradu();
  EXPECT_EQ(Konstante::brojDijamanata, dijamanti + 1);
}

TEST_F(KontrolaDnevnihNagradaTest, FoodGoesIntoItsKindAndSlotAndABadSlotAddsNothing) {
  NagradeFinalno::Nagrade dan{"Test", {}};
  NagradeFinalno::Karta slatko{"Slatko", NagradeFinalno::Hrana, 0, 0, {}, {NagradeFinalno::Sweets, 3, 2, 4}};
  NagradeFinalno::Karta van{"Van", NagradeFinalno::Hrana, 0, 0, {}, {NagradeFinalno::Drinks, 8, 5, 0}};
  NagradeFinalno::Karta koini{"Koini", NagradeFinalno::Novcic, 25, 0, {}, {}};
  dan.sveKarte = {slatko, van, koini};
  kalendar->spisakNagrada.dani[0] = dan;
  for (const auto& k : ZalihaHrane::kKategorije) KeyStore::DeleteKey(k.kljuc);
  const int pre = Konstante::brojKoina;
  DoDana(0, false);
  kalendar->PokupiNagradu();
  EXPECT_EQ(ArrayStore::ReadIntArray("kolicinaNamirnicaSweets", 0, 8), (std::vector<int>{0, 0, 0, 2, 0, 0, 0, 0}));
  EXPECT_EQ(ZalihaHrane::Ucitaj()[NagradeFinalno::Drinks], std::vector<int>(8, 0));
  EXPECT_EQ(Konstante::brojKoina, pre + 25) << "the cards after a bad one are still paid";
  EXPECT_TRUE(Pokupljen(0));
}

TEST_F(KontrolaDnevnihNagradaTest, ItemDaysUnlockTheirSourceInEveryCatalogue) {
  const std::pair<int, int> izvori[] = {{4, Konstante::Day5},   {9, Konstante::Day10}, {14, Konstante::Day15},
                                        {19, Konstante::Day20}, {24, Konstante::Day25}, {29, Konstante::Day30},
                                        {7, Konstante::Default}, {0, Konstante::Default}};
  for (auto [dan, izvor] : izvori) EXPECT_EQ(K::IzvorZaDan(dan), izvor) << "day " << dan;
  DoDana(29, false);
  kalendar->PokupiNagradu();
  for (KatalogSnimac* k : katalozi) {
    EXPECT_EQ(k->otkljucano, (std::vector<int>{Konstante::Day30, Konstante::Day30}));  // two item cards
    EXPECT_EQ(k->sacuvano, 1);
  }
  // An item card on another day pays nothing.
  for (KatalogSnimac* k : katalozi) k->otkljucano.clear();
  kalendar->spisakNagrada.dani[7].sveKarte.push_back({"Item", NagradeFinalno::Item, 0, 0, {{0, 0}}, {}});
  kalendar->DodajDnevnuNagradu(7);
  for (KatalogSnimac* k : katalozi) EXPECT_TRUE(k->otkljucano.empty());
}

TEST_F(KontrolaDnevnihNagradaTest, TheMonthEndsAfterTheLastCardsOrStartsAgainWhenTheyWereNeverShown) {
  DoDana(28, true);
  Posle(24);
  kalendar->PodesiDnevneNagrade();
  EXPECT_EQ(Dan(), 29);
  EXPECT_TRUE(Objekat("KovcegFinalni")->activeSelf());
  kalendar->PokupiNagradu();
  // The game closed during the reveal: the next day starts a new month at its first day.
  Posle(24);
  kalendar->PodesiDnevneNagrade();
  EXPECT_EQ(Dan(), 0);
  EXPECT_FALSE(Pokupljen(29));
  EXPECT_FALSE(Pokupljen(0));
  EXPECT_FALSE(KeyStore::HasKey(K::kZavrsio));
}

// Thirty days done, with every card shown: the next day opens day 1 of a new round, which pays
// as the first one did; so does a month finished before, whose mark is still stored, and one
// whose next visit came too late (the calendar resets to wait for day 1).
TEST_F(KontrolaDnevnihNagradaTest, AfterTheLastDayANewRoundOpensAtDayOneAndPays) {
  for (int sati : {25, 60}) {
    SCOPED_TRACE(sati);
    DoDana(29, false);
    kalendar->PokupiNagradu();
    kalendar->PodesiSlajderKadZavrsisSaKartama();
    EXPECT_TRUE(Pokupljen(29));
    Konstante::upaliDnevnenagradeEkran = false;
    Posle(sati);
    kalendar->PodesiDnevneNagrade();
    if (sati > 48) {
      // Too late for the next day: reset, and day 1 opens a day after that.
      EXPECT_EQ(Dan(), -1);
      Posle(25);
      kalendar->PodesiDnevneNagrade();
    }
    EXPECT_EQ(Dan(), 0);
    EXPECT_TRUE(Konstante::upaliDnevnenagradeEkran);
    EXPECT_FALSE(KeyStore::HasKey(K::kZavrsio));
    for (int n = 0; n < 30; ++n) EXPECT_FALSE(Pokupljen(n)) << n;
    const int koini = Konstante::brojKoina;
    kalendar->PokupiNagradu();
    EXPECT_TRUE(Pokupljen(0));
    EXPECT_EQ(Konstante::brojKoina, koini + 50) << "day 1 gives 50 coins";
  }
}

TEST_F(KontrolaDnevnihNagradaTest, ResumeRunsTheCheckButShowsNothing) {
  DoDana(2, true);
  Posle(25);
  kalendar->OnApplicationPause(true);
  EXPECT_EQ(Dan(), 2);
  kalendar->OnApplicationPause(false);
  EXPECT_EQ(Dan(), 3);
  EXPECT_TRUE(Konstante::upaliDnevnenagradeEkran);
  EXPECT_FALSE(Objekat("10.DnevneNagradeEkran")->activeSelf());
}

TEST_F(KontrolaDnevnihNagradaTest, TheStripAndTheChestFollowTheDay) {
  DoDana(2, false);
  kalendar->PodesiSlajder(2, false);
  const auto& dugmad = kalendar->slajder->children();
  ASSERT_EQ(dugmad.size(), 30u);
  std::vector<int> stanja;
  for (GameObject* d : dugmad) stanja.push_back(d->GetComponent<DugmeZadatak>()->Stanje());
  std::vector<int> ocekivano(30, DugmeZadatak::kZakljucan);
  ocekivano[0] = ocekivano[1] = DugmeZadatak::kPokupljen;
  ocekivano[2] = DugmeZadatak::kDanas;
  EXPECT_EQ(stanja, ocekivano);
  kalendar->PodesiSlajder(2, true);
  for (GameObject* d : dugmad) EXPECT_EQ(d->GetComponent<DugmeZadatak>()->Stanje(), DugmeZadatak::kZakljucan);

  const std::pair<int, const char*> kovcezi[] = {{0, "KovcegObican"},  {1, "KovcegObican"},  {4, "KovcegPoseban"},
                                                 {8, "KovcegPoseban"}, {9, "KovcegPoseban"}, {13, "KovcegObican"},
                                                 {27, "KovcegPoseban"}, {28, "KovcegPoseban"}, {29, "KovcegFinalni"}};
  for (auto [dan, ime] : kovcezi) {
    kalendar->PodesiGlavniKovcegZaDan(dan);
    for (const char* k : {"KovcegObican", "KovcegPoseban", "KovcegFinalni"})
      EXPECT_EQ(Objekat(k)->activeSelf(), std::string(k) == ime) << "day " << dan << " " << k;
  }
}

TEST_F(KontrolaDnevnihNagradaTest, ItemCardsAreRevealedOnceWhileOtherCardsAlwaysCount) {
  EXPECT_EQ(kalendar->MaxBrojKarata(4), 3);
  EXPECT_EQ(kalendar->MaxBrojKarata(29), 5);
  EXPECT_EQ(kalendar->MaxBrojKarata(30), 0);
  DoDana(29, true);
  KeyStore::SetInt(K::kKojiDan, 4);
  kalendar->PodesiSlajderKadZavrsisSaKartama();
  EXPECT_TRUE(KeyStore::HasKey("Dan5Item"));
  EXPECT_EQ(kalendar->MaxBrojKarata(4), 2);
  const ElementiDnevihZadataka e = kalendar->VratiElementeDnevnihZadataka(28, 1);
  EXPECT_EQ(e.tipKarte, NagradeFinalno::Dijmanat);
  EXPECT_EQ(e.dobitak, 8);
  EXPECT_EQ(kalendar->VratiElementeDnevnihZadataka(27, 2).ikonicaHrana, 5);
  EXPECT_EQ(kalendar->VratiElementeDnevnihZadataka(24, 2).ikonicaItema, 4);
}

}  // namespace
}  // namespace bamboo
