// The kitchen's and the bathroom's decoration catalogues on a small catalogue of their own: the
// surcharge, what counts as new, the exchange purchase (which takes the price and no more, in every
// room), stored state that no longer fits the catalogue, their own keys and notices, and a purchase
// that reaches the store together with its payment.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "KatalogTest.h"
#include "core/state/ArrayStore.h"
#include "core/state/CoinsKontroler.h"
#include "customisation/catalogue/DecorDnevna.h"
#include "customisation/catalogue/DecorKuhinja.h"
#include "customisation/catalogue/DecorKupatilo.h"
#include "engine/kernel/GameObject.h"

namespace bamboo::test {
namespace {

using Kuhinja = Katalog<DecorKuhinja>;
using Kupatilo = Katalog<DecorKupatilo>;

// Runs the same check on a kitchen and on a bathroom catalogue.
template <class K>
class ObeSobe : public Katalog<K> {};
using Sobe = ::testing::Types<DecorKuhinja, DecorKupatilo>;
TYPED_TEST_SUITE(ObeSobe, Sobe);

TYPED_TEST(ObeSobe, AboveThePetsLevelAStyleCosts500MorePerLevelAtMost5000InAll) {
  struct Slucaj {
    int cena, nivoStila, nivo, ocekivano;
  };
  for (Slucaj s : {Slucaj{4800, 5, 3, 5000}, Slucaj{6000, 4, 3, 5000}, Slucaj{6000, 4, 4, 6000}, Slucaj{300, 4, 2, 1300},
                   Slucaj{300, 4, 9, 300}}) {
    Element& e = this->E(0, 7);
    e.price = s.cena, e.unlockAtLvl = s.nivoStila;
    this->Pokazi(0, 7);
    Konstante::level = s.nivo;
    EXPECT_EQ(this->k->getCurrentElementPrice(), s.ocekivano) << s.cena << " " << s.nivoStila << " " << s.nivo;
  }
}

TYPED_TEST(ObeSobe, OnlyAStyleOpeningAtLevel2OrLaterCountsAsNew) {
  auto& stilovi = this->k->catArray[0].elements;
  stilovi = {El(0, 100), El(1, 100), El(2, 100), El(2, 0)};
  Konstante::level = 2;
  EXPECT_EQ(this->k->getUnseenElements(0), (std::vector<int>{2, 3}));
  stilovi[2].seen = true;
  EXPECT_EQ(this->k->getUnseenElements(0), (std::vector<int>{3}));
  Konstante::level = 1;
  EXPECT_TRUE(this->k->getUnseenElements(0).empty());
}

TYPED_TEST(ObeSobe, DeliveryEndsOnlyPastItsTimeAndAsksForThisRoomsNotice) {
  Konstante::level = 5, Konstante::brojKoina = 1000;
  this->Pokazi(0, 3);
  ASSERT_EQ(this->k->KupiZaKoine(), DecorKatalog::Dugme::Timer);
  const bool kuhinja = std::is_same_v<TypeParam, DecorKuhinja>;
  EXPECT_TRUE(KeyStore::HasKey(kuhinja ? "TimeOfPurchaseKuhinja3" : "TimeOfPurchaseKupatilo3"));
  this->E(0, 3).seen = true;
  this->k->SetNewElementsBadgeMainInterface();
  EXPECT_TRUE(KeyStore::HasKey(kuhinja ? "upgrade1part3" : "upgrade2part3"));
  this->Sat("2026-03-02T11:00:00");  // exactly the hour: still on its way
  this->k->SetNewElementsBadgeMainInterface();
  EXPECT_FALSE(this->E(0, 3).bought);
  this->Sat("2026-03-02T11:00:01");
  this->k->SetNewElementsBadgeMainInterface();
  EXPECT_TRUE(this->E(0, 3).bought);
}

TYPED_TEST(ObeSobe, StoredStateThatNoLongerFitsReadsAsNothingOwnedAndTheDefaultStyle) {
  const bool kuhinja = std::is_same_v<TypeParam, DecorKuhinja>;
  ArrayStore::WriteBoolArray(kuhinja ? "boughtKuhinja0" : "boughtBathroom0", {true, false, true});
  ArrayStore::WriteBoolArray(kuhinja ? "tempboughtKuhinja0" : "tempboughtKupatilo0", {});
  ArrayStore::WriteBoolArray(kuhinja ? "KuhinjaSeen20" : "BathroomSeen20", {true, true, true, true, true, true, true, true, true, true});
  KeyStore::SetString(kuhinja ? "KuhinjaSeen0" : "BathroomSeen0", "not an array");
  KeyStore::SetInt(kuhinja ? "kuhinjaActive0" : "bathActive0", 42);
  this->k->gameObject()->SetActive(true);
  for (int i = 0; i < 8; ++i) {
    EXPECT_EQ(this->E(0, i).bought, i == 0 || i == 2) << i;
    EXPECT_FALSE(this->E(0, i).temp_bought || this->E(0, i).seen) << i;
    EXPECT_TRUE(this->E(0, i).seen2) << i;
  }
  this->k->GetActiveData();
  EXPECT_EQ(this->k->getActiveElementIndex(0), 0);
}

TEST_F(Kuhinja, AChosenTableclothColourIsReadBackPerStyle) {
  KeyStore::SetInt("colorActiveKuhinjaC0E2", 7);
  E(0, 2).currentColorIndex = E(0, 2).defaultColorIndex = 2;
  E(0, 3).currentColorIndex = 3;
  k->gameObject()->SetActive(true);
  EXPECT_EQ(E(0, 2).currentColorIndex, 7);
  EXPECT_EQ(E(0, 2).defaultColorIndex, 2);
  EXPECT_EQ(E(0, 3).currentColorIndex, 3) << "nothing chosen: the style's own";
}

// The exchange dialog's purchase in every room, the living room's included: the coins up to the
// price and diamonds for what they leave missing, never more than the dialog showed.
template <class K>
class Razmena : public Katalog<K> {};
using SveSobe = ::testing::Types<DecorDnevna, DecorKuhinja>;
TYPED_TEST_SUITE(Razmena, SveSobe);

TYPED_TEST(Razmena, BuyItemTakesThePriceWithTheBalancesItStillFinds) {
  struct Slucaj {
    const char* ime;
    int koina, dijamanata;  // when the dialog is offered (koina -1: no dialog at all)
    int koinaSada, dijamanataSada;  // when its buy button is tapped
    bool kupljeno;
    int ostaloKoina, ostaloDijamanata;
  };
  const Slucaj slucajevi[] = {
      {"no dialog, plenty of coins", -1, 0, 900000, 10, true, 899880, 10},
      {"offered and paid", 100, 5, 100, 5, true, 0, 4},
      {"coins earned meanwhile", 100, 5, 500, 5, true, 380, 5},
      {"coins spent meanwhile", 100, 5, 50, 5, false, 50, 5},
      {"diamonds spent meanwhile", 100, 5, 100, 0, false, 100, 0},
  };
  for (const Slucaj& s : slucajevi) {
    SCOPED_TRACE(s.ime);
    Konstante::level = 5;
    for (Element& e : this->k->catArray[0].elements) e.temp_bought = e.bought = false;
    this->E(0, 3).price = 120;
    this->Pokazi(0, 3);
    Konstante::brojKoinaKojiFaleDoCene = Konstante::brojDijamantaZaTrade = 0;
    if (s.koina >= 0) {
      Konstante::brojKoina = s.koina, Konstante::brojDijamanata = s.dijamanata;
      ASSERT_EQ(this->k->KupiZaKoine(), DecorKatalog::Dugme::Isto);
      ASSERT_EQ(Konstante::brojDijamantaZaTrade, 1);
    }
    this->tok->pozivi.clear();
    Konstante::brojKoina = s.koinaSada, Konstante::brojDijamanata = s.dijamanataSada;
    EXPECT_EQ(this->k->BuyItem(), s.kupljeno ? DecorKatalog::Dugme::Timer : DecorKatalog::Dugme::Isto);
    EXPECT_EQ(Konstante::brojKoina, s.ostaloKoina);
    EXPECT_EQ(Konstante::brojDijamanata, s.ostaloDijamanata);
    EXPECT_EQ(this->E(0, 3).temp_bought, s.kupljeno);
    EXPECT_EQ(this->tok->pozivi, s.kupljeno ? std::vector<std::string>{} : std::vector<std::string>{"10"});
  }
}

// A store that remembers, at each flush, what it held: what a process killed right after it would
// find at the next start.
class PamtiPriFlushu : public CountingStore {
 public:
  void Save() override {
    ++saves;
    std::map<std::string, std::string> stanje;
    for (const std::string& k : Keys()) stanje[k] = KindOf(k) == ValueKind::Int ? std::to_string(GetInt(k)) : GetString(k);
    flushevi.push_back(std::move(stanje));
  }
  std::vector<std::map<std::string, std::string>> flushevi;
};

template <class K>
class JedanUpis : public Katalog<K> {
 protected:
  JedanUpis() {
    // The catalogue's purchases pay through the house's wallet, which flushes.
    this->engine.CreateObject(CoinsKontroler::kObjectName)->template AddComponent<CoinsKontroler>();
    disk = static_cast<PamtiPriFlushu*>(this->engine.template SetService<KeyValueStore>(std::make_unique<PamtiPriFlushu>()));
  }
  // The flag of style i in the array stored under `kljuc` at the last flush.
  bool Zapisano(const std::string& kljuc, size_t i) {
    if (disk->flushevi.empty() || !disk->flushevi.back().count(kljuc)) return false;
    KeyStore::SetString("proba", disk->flushevi.back()[kljuc]);
    const std::vector<bool> niz = ArrayStore::ReadBoolArray("proba", false, 0);
    return i < niz.size() && niz[i];
  }
  PamtiPriFlushu* disk = nullptr;
};
TYPED_TEST_SUITE(JedanUpis, Sobe);

TYPED_TEST(JedanUpis, APurchaseIsFlushedTogetherWithItsPayment) {
  const bool kuhinja = std::is_same_v<TypeParam, DecorKuhinja>;
  const std::string bought = kuhinja ? "boughtKuhinja0" : "boughtBathroom0";
  const std::string temp = kuhinja ? "tempboughtKuhinja0" : "tempboughtKupatilo0";
  Konstante::level = 5, Konstante::brojKoina = 1000, Konstante::brojDijamanata = 10;
  this->Pokazi(0, 3);
  ASSERT_EQ(this->k->KupiZaKoine(), DecorKatalog::Dugme::Timer);
  ASSERT_FALSE(this->disk->flushevi.empty());
  EXPECT_EQ(this->disk->flushevi.back()["brojKoina"], "500");
  EXPECT_TRUE(this->Zapisano(temp, 3)) << "the delivery is in the flush that took the coins";
  EXPECT_TRUE(this->disk->flushevi.back().count(kuhinja ? "TimeOfPurchaseKuhinja3" : "TimeOfPurchaseKupatilo3"));

  ASSERT_EQ(this->k->ZavrsiZaDijamante(), DecorKatalog::Dugme::Selected);
  EXPECT_EQ(this->disk->flushevi.back()["brojDijamanata"], "6");
  EXPECT_TRUE(this->Zapisano(bought, 3)) << "the style is owned in the flush that took the diamonds";
}

}  // namespace
}  // namespace bamboo::test
