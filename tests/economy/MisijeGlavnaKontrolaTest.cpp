// The mission catalogue: how reports advance progress, complete a mission once and are ignored
// after collection; the lookup by id; the achievement reports by store; the catalogue's own data.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "../economy/missions/MisijeTest.h"
#include "bridge/GPlaySkripta.h"
#include "core/text/Jezici.h"
#include "core/text/TekstoviFajla.h"

namespace bamboo {
namespace {

using test::MisijeTest;
using M = MisijeGlavnaKontrola;

// Counts log lines, not occurrences: find gives true or false, which adds 1 or 0, so a line
// holding the text twice still counts once.
int Linije(const LogCapture& log, const std::string& deo) {
  int n = 0;
  for (const std::string& l : log.Lines()) n += l.find(deo) != std::string::npos;
  return n;
}

// Each case reports a list of amounts to a single mission. With a target of 20, the amounts 7, 9
// and 11 take progress to 7, then 16, then 20 rather than 27. Zero and negative amounts leave it
// at 0, so a report can't take progress back.
TEST_F(MisijeTest, AReportAdvancesItsMissionUpToTheTargetAndCompletesItOnce) {
  struct Slucaj {
    int cilj;
    std::vector<int> kolicine;
    int napredak;
    bool ispunjena;
  } slucajevi[] = {
      {5, {1, 1}, 2, false},
      {5, {1, 1, 1, 1, 1}, 5, true},
      {20, {7, 9, 11}, 20, true},  // coins won: stops at the target
      {1, {1, 1}, 1, true},
      {3, {0, -2}, 0, false},
  };
  for (const Slucaj& s : slucajevi) {
    // Completion is kept in KeyStore, so without this the "ispunjen" of one case would still be
    // there for the next, and the last case expects an empty string.
    KeyStore::DeleteAll();
    Spisak({s.cilj});
    kontrola->ProveriZavrseneMisije();
    // Drops the calls recorded during the setup, so Broj counts only what this case's reports
    // cause.
    most->pozivi.clear();
    for (int k : s.kolicine) katalog->IspunjenZadatak(100, k, 0);
    EXPECT_EQ(Napredak(0), s.napredak) << s.cilj;
    EXPECT_EQ(M::DaLiJeIspunjenaMisija(0), s.ispunjena) << s.cilj;
    EXPECT_EQ(KeyStore::GetString("zadatak0"), s.ispunjena ? "ispunjen" : "") << s.cilj;
    EXPECT_EQ(most->Broj("LogujFlurryDogadjaj(IspunioMisiju: 0)"), s.ispunjena ? 1 : 0) << s.cilj;
    EXPECT_EQ(Znacka(), s.ispunjena) << s.cilj;
  }
}

// Here the third argument decides what counts. The sub-keys 2, 2, 0, 2, 0 hold two different
// values, so progress is 2 after five reports.
TEST_F(MisijeTest, AMissionOfDifferentTasksCountsEachSubKeyOnce) {
  Spisak({3, 3});
  katalog->spisakZadataka[0].viseRazlicitihZadataka = true;
  for (int podzadatak : {2, 2, 0, 2, 0}) katalog->IspunjenZadatak(100, 1, podzadatak);
  EXPECT_EQ(Napredak(0), 2);
  EXPECT_FALSE(M::DaLiJeIspunjenaMisija(0));
  // Sub-key 1 is the third different one and reaches the target of 3. The amount of 5 does not
  // carry progress past it.
  katalog->IspunjenZadatak(100, 5, 1);
  EXPECT_EQ(Napredak(0), 3);
  EXPECT_TRUE(M::DaLiJeIspunjenaMisija(0));
  // The same sub-keys count again for a mission of the same task several times.
  for (int podzadatak : {2, 2, 2}) katalog->IspunjenZadatak(101, 1, podzadatak);
  EXPECT_EQ(Napredak(1), 3);
}

TEST_F(MisijeTest, ReportsFeedTheFirstRecordOfTheirIdAndNothingElse) {
  Spisak({4, 4, 4});
  // Records 1 and 2 now share id 101, and no record has id 102 any more. The report for 101 must
  // feed record 1 alone.
  katalog->spisakZadataka[2].idZadatka = static_cast<M::imeZadatka>(101);
  log.Clear();
  katalog->IspunjenZadatak(101, 1, 0);
  katalog->IspunjenZadatak(77, 1, 0);  // no record has it: not mission 0
  EXPECT_EQ(Napredak(0), 0);
  EXPECT_EQ(Napredak(1), 1);
  EXPECT_EQ(Napredak(2), 0);
  EXPECT_EQ(Linije(log, "IspunjenZadatak 77 1 0"), 1);
  EXPECT_EQ(Linije(log, "Misija 77 nije u spisku"), 1);
  // The lookup answers 0 both for the first record and for an id it can't find, as with 102 and
  // 77. A caller can't tell the two apart from the index alone, so a report must check the id
  // before it credits mission 0.
  const std::pair<int, int> indeksi[] = {{100, 0}, {101, 1}, {102, 0}, {77, 0}};
  for (auto [id, indeks] : indeksi) EXPECT_EQ(katalog->indeksMisije(id), indeks) << id;
  // A collected mission counts no more.
  Pokupljena(1);
  katalog->IspunjenZadatak(101, 1, 0);
  EXPECT_EQ(Napredak(1), 1);
  // An empty catalogue.
  Spisak({});
  EXPECT_EQ(katalog->UkupanBrojMisija(), 0);
  EXPECT_EQ(katalog->indeksMisije(3), 0);
  // With no records, index 0 points at nothing. The report only has to return without touching a
  // record.
  katalog->IspunjenZadatak(3, 1, 0);
}

// The method called here does not look at whether the mission is already complete: two calls send
// two events. The single event in the first test therefore depends on the path through
// IspunjenZadatak.
TEST_F(MisijeTest, CompletingAgainRewritesTheKeyAndReportsItAgain) {
  Spisak({2});
  most->pozivi.clear();
  katalog->SetujDaJeZadatakIspunjen(0);
  katalog->SetujDaJeZadatakIspunjen(0);
  EXPECT_EQ(KeyStore::GetString("zadatak0"), "ispunjen");
  EXPECT_EQ(most->Broj("LogujFlurryDogadjaj(IspunioMisiju: 0)"), 2);
}

TEST_F(MisijeTest, AchievementsAreReportedExceptOnTheStoresWithoutThem) {
  engine.CreateObject(GPlaySkripta::kObjectName)->AddComponent<GPlaySkripta>();
  struct Slucaj {
    Konstante::TipStora stor;
    int id;
    const char* linija;  // "" : nothing unlocked
  } slucajevi[] = {
      {Konstante::GooglePlay, 18, "Otkljucavam ACH 6"}, {Konstante::iOS, 67, "Otkljucavam ACH 16"},
      {Konstante::Samsung, 18, "Otkljucavam ACH 6"},    {Konstante::Amazon, 18, ""},
      {Konstante::Windows, 67, ""},                     {Konstante::GooglePlay, 58, ""},
  };
  for (const Slucaj& s : slucajevi) {
    // The store is a static that the report reads, so it has to be set before the call. Id 18
    // unlocks on Google Play and Samsung but not on Amazon, while id 58 unlocks nothing even on
    // Google Play.
    Konstante::tipStora = s.stor;
    log.Clear();
    katalog->IspunjenAchivement(s.id, true);
    // The short prefix catches any unlock, and the full line below then pins down which one it
    // was.
    EXPECT_EQ(Linije(log, "Otkljucavam ACH"), *s.linija ? 1 : 0) << s.id << " " << s.stor;
    if (*s.linija) {
      EXPECT_EQ(Linije(log, s.linija), 1) << s.id;
    }
  }
}

TEST_F(MisijeTest, TheCatalogueHasOneRecordForEveryIdWithATargetARewardAndATitle) {
  std::set<int> idovi;
  std::set<std::string> kljucevi;
  for (const M::Zadaci& z : katalog->spisakZadataka) {
    // insert reports false in second when the value is already in the set, so a repeated id or key
    // fails at the record that repeats it.
    EXPECT_TRUE(idovi.insert(z.idZadatka).second) << z.idZadatka;
    EXPECT_TRUE(kljucevi.insert(z.ime_zadatka).second) << z.ime_zadatka;
    EXPECT_GE(z.brojMisijaKojeTrebaIzvrsiti, 1) << z.idZadatka;
    EXPECT_GE(z.kolicinaNagrade, 1) << z.idZadatka;
    // The three flags add up as 0 or 1 each, so a sum of 1 means that exactly one kind is set.
    EXPECT_EQ(z.samoJedanZadatak + z.viseIstihZadataka + z.viseRazlicitihZadataka, 1) << z.idZadatka;
    for (std::string_view jezik : kJezici) {
      ASSERT_TRUE(lokalizacija::Postoji(engine, lokalizacija::kMisije, jezik)) << jezik;
      const TekstoviFajla* f = lokalizacija::Ucitaj(engine, lokalizacija::kMisije, jezik);
      EXPECT_FALSE(f->Tekst(z.xmlBrojZaImeMisije).empty()) << jezik << " " << z.idZadatka;
    }
  }
  // Every id from 0 to kBrojIdova - 1 must be present. The size check after the loop then rules
  // out ids outside that range.
  for (int id = 0; id < M::kBrojIdova; ++id) EXPECT_TRUE(idovi.count(id)) << id;
  EXPECT_EQ(idovi.size(), size_t(M::kBrojIdova));
}

}  // namespace
}  // namespace bamboo

namespace bamboo {
namespace {

TEST_F(MisijeTest, EnteringTheHouseCompletesTheTutorialMissionExceptRightAfterTheTutorial) {
  for (bool posleTutorijala : {false, true}) {
    KeyStore::DeleteAll();
    Konstante::omoguciLevelUpPosleTutorijala = posleTutorijala;
    ASSERT_TRUE(engine.scenes().LoadSceneNow(2));
    engine.Step(1.0 / 60);
    // Loading the scene brings its own controller, so the checks go through this pointer and not
    // through the fixture's catalogue.
    M* m = M::kontrolaMisija;
    ASSERT_TRUE(m);
    // Completion is asked for by position in the list, so the id is turned into an index first.
    const int i = m->indeksMisije(M::Mission0_Go_through_the_tutorial);
    EXPECT_EQ(M::DaLiJeIspunjenaMisija(i), !posleTutorijala) << posleTutorijala;
    EXPECT_EQ(Znacka(), !posleTutorijala) << posleTutorijala;
  }
}

}  // namespace
}  // namespace bamboo
