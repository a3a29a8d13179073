// Every mission of the shipped catalogue can be completed by the reports the game makes for it:
// each reporter's ids, amount and sub-keys (a room, a potion, a look, a decoration category, from
// the house's own catalogues) are played into the real catalogue until the mission completes. A
// mission counts its sub-keys once only when its name says "different"; a mission that waited for
// sub-keys the game never sends would stay open for good and block the missions screen.
#include <gtest/gtest.h>

#include <iostream>
#include <set>
#include <string>
#include <vector>

#include "customisation/catalogue/DecorDnevna.h"
#include "customisation/catalogue/DecorSpavaca.h"
#include "customisation/dress/DressCharacter.h"
#include "engine/kernel/ComponentRegistry.h"
#include "economy/missions/MisijeTest.h"

namespace bamboo {
namespace {

using test::MisijeTest;

// What a reporter sends as the sub-key of its reports.
enum class Podkljuc { Nula, Soba, Napitak, Izgled, KategorijaDnevne, KategorijaSpavace };

struct Izvestac {
  const char* tip;  // the component that reports
  std::vector<int> misije;
  int kolicina;  // per report: 1 per event, or the coins of a typical win
  Podkljuc podkljuc = Podkljuc::Nula;
};

// The reporters of the whole game, house and mini-games, with what each sends.
const std::vector<Izvestac> kIzvestaci = {
    {"KontrolaProtokaKrozEkrane", {0}, 1},
    {"NoviLevelUp", {3, 13}, 1},
    {"SobaBar", {62}, 1, Podkljuc::Soba},
    {"ScreenShotKontroler", {47, 54}, 1, Podkljuc::Izgled},
    {"KuhinjaSoba", {29}, 1, Podkljuc::Napitak},
    {"KontrolaAnimacija", {6, 23, 58, 69, 9, 21}, 1},
    {"DecorDnevnaInterfejs", {35}, 1, Podkljuc::KategorijaDnevne},
    {"DecorSpavacaInterfejs", {74}, 1, Podkljuc::KategorijaSpavace},
    {"DecorKuhinjaInterfejs", {68}, 1},
    {"DecorKupatiloInterfejs", {79}, 1},
    {"GameManager", {1, 11, 20, 32}, 1},
    {"KrajIgriceDrawLines", {28, 39, 53}, 1},
    {"SelectLevelManualy", {45, 60, 65, 71, 77, 82}, 1},
    {"TapTheColorKontroler", {51, 64, 8, 18}, 1},
    {"TapTheColorKontroler", {27, 41, 57}, 5},
    {"KontrolaWatchOut", {5, 38}, 1},
    {"KontrolaWatchOut", {16, 43, 49}, 2},
    {"KretanjeBanana", {7, 17, 50, 61}, 1},
    {"kontrolaEkrana", {25, 42}, 1},
    {"kontrolaEkrana", {12, 55}, 20},
    {"LevelManager", {30, 59, 70, 19, 56, 15, 44, 48, 4, 37, 75, 26, 34, 63, 67, 78, 81, 10, 22, 73}, 1},
};

// Missions no reporter names: the tic-tac-toe ones (its reports give no ids) and the one that
// is only a title.
const std::set<int> kBezIzvestaca = {2, 14, 24, 31, 33, 36, 40, 46, 52, 66, 72, 76, 80};

class MisijeIzvestajiTest : public MisijeTest {
 protected:
  std::vector<int> Podkljucevi(Podkljuc p) {
    auto kategorije = [](const auto* katalog) {
      std::vector<int> v;
      for (size_t i = 0; katalog && i < katalog->catArray.size(); ++i) v.push_back(int(i));
      return v;
    };
    switch (p) {
      case Podkljuc::Nula: return {0};
      case Podkljuc::Soba: return {0, 1, 2, 3};
      case Podkljuc::Napitak: return {0, 1, 2};
      case Podkljuc::Izgled: {
        // The photo tells looks apart by the worn costume and outfit (costume * 1000 + outfit).
        std::vector<int> v;
        const DressCharacter* d = engine.FindObjectOfType<DressCharacter>(true);
        const int kostimi = d ? int(d->catArray[DressCharacter::Kostimi].elements.size()) : 0;
        const int odela = d ? int(d->catArray[DressCharacter::Outfiti].elements.size()) : 0;
        for (int k = 0; k < kostimi; ++k)
          for (int o = 0; o < odela; ++o) v.push_back(k * 1000 + o);
        return v;
      }
      case Podkljuc::KategorijaDnevne: return kategorije(engine.FindObjectOfType<DecorDnevna>(true));
      case Podkljuc::KategorijaSpavace: return kategorije(engine.FindObjectOfType<DecorSpavaca>(true));
    }
    return {};
  }
};

TEST_F(MisijeIzvestajiTest, EveryMissionCompletesFromTheReportsTheGameMakes) {
  std::set<int> pokrivene;
  std::set<std::string> cekaju;
  for (const Izvestac& r : kIzvestaci) {
    if (!ComponentRegistry::Instance().Has(r.tip)) cekaju.insert(r.tip);
    const std::vector<int> podkljucevi = Podkljucevi(r.podkljuc);
    ASSERT_FALSE(podkljucevi.empty()) << r.tip;
    for (int id : r.misije) {
      pokrivene.insert(id);
      const int i = katalog->indeksMisije(id);
      ASSERT_EQ(int(katalog->spisakZadataka[i].idZadatka), id) << "no record for " << id;
      const M::Zadaci& z = katalog->spisakZadataka[i];
      KeyStore::DeleteKey(z.ime_zadatka);
      KeyStore::DeleteKey(M::KljucIspunjen(i));
      for (int p : podkljucevi) KeyStore::DeleteKey(M::KljucPodzadatka(z, p));
      // Rounds of reports, one per sub-key the game sends, up to far more than any target.
      int izvestaja = 0;
      for (int krug = 0; krug < 1000 && !katalog->DaLiJeIspunjenaMisija(i); ++krug)
        for (int p : podkljucevi) {
          katalog->IspunjenZadatak(id, r.kolicina, p);
          ++izvestaja;
        }
      EXPECT_TRUE(katalog->DaLiJeIspunjenaMisija(i))
          << "mission " << id << " (" << z.ime_zadatka << ") reported by " << r.tip << " stays at "
          << KeyStore::GetInt(z.ime_zadatka, 0) << " of " << z.brojMisijaKojeTrebaIzvrsiti << " after " << izvestaja
          << " reports";
    }
  }
  for (const M::Zadaci& z : katalog->spisakZadataka)
    EXPECT_TRUE(pokrivene.count(z.idZadatka) || kBezIzvestaca.count(z.idZadatka))
        << "mission " << z.idZadatka << " has no reporter in the table";
  // The reporters this build does not hold yet (their missions are checked on the data alone).
  for (const std::string& t : cekaju) std::cout << "reporter not in this build yet: " << t << "\n";
}

// The rule behind it: a mission counts each sub-key once exactly when its name says "different".
TEST_F(MisijeIzvestajiTest, OnlyMissionsNamedDifferentCountTheirSubKeysOnce) {
  const std::set<int> razliciti = {47, 54};
  // "Every room" and "each potion" also ask for different tasks, each told by its sub-key.
  const std::set<int> svaki = {29, 62};
  for (const M::Zadaci& z : katalog->spisakZadataka) {
    const bool treba = razliciti.count(z.idZadatka) || svaki.count(z.idZadatka);
    EXPECT_EQ(z.viseRazlicitihZadataka, treba) << "mission " << z.idZadatka;
  }
}

}  // namespace
}  // namespace bamboo
