// The rooms' decoration catalogues on a small catalogue of their own: new elements and the badge,
// unlocks by source, level lists, the saved flags, the night variant, the state tests of the shown
// element, the bedroom's surcharge, coin deliveries with their notice, the diamond skip and the
// exchange for missing coins.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "customisation/catalogue/DecorDnevna.h"
#include "customisation/catalogue/DecorSpavaca.h"
#include "KatalogTest.h"
#include "core/state/ArrayStore.h"
#include "engine/kernel/GameObject.h"

namespace bamboo::test {
namespace {

using Dnevna = Katalog<DecorDnevna>;
using Spavaca = Katalog<DecorSpavaca>;

// Raising the level is the one change between the two badge calls, so the count is worked out
// afresh from level and flags each time and the badge object is switched to match.
TEST_F(Dnevna, FreshBadgeShowsZeroHiddenAndCountsWhatALevelBrings) {
  k->SetNewElementsBadgeMainInterface();
  EXPECT_FALSE(k->MainDressUpBadge->activeSelf());
  EXPECT_EQ(k->CountNewElements(), 0);
  Konstante::level = 3;
  k->SetNewElementsBadgeMainInterface();
  EXPECT_TRUE(k->MainDressUpBadge->activeSelf());
  EXPECT_EQ(k->GetCategoryIndecesAndElementsNumberForUnseenElements(), (std::vector<int>{2, 1}));
}

// An element is new in one of two ways: its level above 1 has been reached and it was neither
// shown, bought nor ordered; or its delivery has ended and seen2 is not yet set. temp_bought stays
// set after a delivery, which is how a delivered element differs from one owned through a chest.
TEST(DecorNovo, TheTwoCasesOfANewElement) {
  struct Slucaj {
    int unlock, level;
    bool seen, seen2, bought, temp, novo;
  };
  const Slucaj slucajevi[] = {
      {2, 2, false, false, false, false, true},   // just available, never shown
      {1, 5, false, false, false, false, false},  // available from the start: never new
      {3, 2, false, false, false, false, false},  // above the pet's level
      {2, 2, true, false, false, false, false},   // shown already
      {2, 2, false, false, false, true, false},   // delivery running
      {2, 2, true, false, true, true, true},      // delivered, not shown since
      {2, 2, true, true, true, true, false},      // delivered and shown
      {2, 2, false, false, true, false, false},   // owned from a chest or a day
      {0, 9, false, false, false, false, false},  // not reachable by level
  };
  for (const Slucaj& s : slucajevi) {
    Element e = El(s.unlock, 100);
    e.seen = s.seen, e.seen2 = s.seen2, e.bought = s.bought, e.temp_bought = s.temp;
    EXPECT_EQ(DecorKatalog::JeNovo(e, s.level), s.novo)
        << s.unlock << " " << s.level << " " << s.seen << s.seen2 << s.bought << s.temp;
  }
}

TEST_F(Dnevna, ChestUnlockOwnsItsSourceInEveryCategoryOnceAndStoresIt) {
  // Bought beforehand from another source, to show that the unlock adds to the owned elements and
  // does not overwrite them.
  E(0, 1).bought = true;
  // The second round repeats the unlock on elements already owned; flags and stored arrays must
  // come out the same.
  for (int i = 0; i < 2; ++i) {
    k->SetItemsUnlocked(Konstante::Chest2);
    EXPECT_TRUE(E(0, 5).bought && E(1, 1).bought);
    EXPECT_FALSE(E(0, 4).bought) << "chest 1 stays locked";
    EXPECT_TRUE(E(0, 1).bought) << "owned stays owned";
    // The whole category is stored, one flag per element: index 1 was owned before, index 5 came
    // from the chest, and index 4 belongs to the other chest.
    EXPECT_EQ(ArrayStore::ReadBoolArray("boughtDnevna0", false, 0),
              (std::vector<bool>{false, true, false, false, false, true, false, false}));
    EXPECT_EQ(ArrayStore::ReadBoolArray("boughtDnevna1", false, 0), (std::vector<bool>{false, true}));
  }
}

TEST_F(Spavaca, LevelListsNameTheBedroomsKind) {
  const auto treci = k->ReturnElementsOnLevel(2);
  ASSERT_EQ(treci.size(), 2u);
  EXPECT_EQ(treci[0].typeOfElement, TypeOfDressElement::elementiSpavaca);
  EXPECT_EQ(treci[0].nameOfElementIndex, 20);
  EXPECT_EQ(treci[1].nameOfElementIndex, 20);
  // Empty at 30, so the list holds the elements of exactly the asked level, not those up to it.
  EXPECT_TRUE(k->ReturnElementsOnLevel(30).empty());
  EXPECT_EQ(k->ReturnElementsOnLevel(0).size(), 3u) << "the elements not reachable by level";
}

TEST_F(Dnevna, StoredFlagsAreReadByIndexWhateverTheStoredLength) {
  // Three flags for eight elements: indexes 0 to 2 are taken from the store and the remaining
  // elements stay unowned.
  ArrayStore::WriteBoolArray("boughtDnevna0", {false, true, true});  // shorter than the category
  ArrayStore::WriteBoolArray("boughtDnevna1", {true, true, true, true});  // longer
  ArrayStore::WriteBoolArray("DnevnaSeen0", {true});
  // Activation loads the stored flags, so they have to be written before this line.
  k->gameObject()->SetActive(true);
  EXPECT_TRUE(E(0, 1).bought && E(0, 2).bought && E(1, 0).bought && E(1, 1).bought);
  EXPECT_FALSE(E(0, 3).bought || E(0, 7).bought);
  EXPECT_TRUE(E(0, 0).seen);
  EXPECT_FALSE(E(0, 1).seen);
  k->SetOnEnd();
  // Saving writes one flag per element of the category, so the four stored flags shrink to two.
  EXPECT_EQ(ArrayStore::ReadBoolArray("boughtDnevna1", false, 0), (std::vector<bool>{true, true}));
  EXPECT_EQ(ArrayStore::ReadBoolArray("DnevnaSeen20", false, 0).size(), 8u);
}

TEST_F(Dnevna, NightVariantFrom20To5StaysUntilTheSceneReloads) {
  GameObject* ograda = engine.CreateObject("NocnaOgrada");
  k->nocnaOgrada = ograda;
  struct Slucaj {
    const char* sat;
    bool noc;
  };
  for (Slucaj s : {Slucaj{"2026-03-02T19:59:00", false}, Slucaj{"2026-03-02T20:00:00", true},
                   Slucaj{"2026-03-02T04:59:00", true}, Slucaj{"2026-03-02T05:00:00", false}}) {
    // Each round puts the day style back by hand, because a change made at night is not undone by
    // a later call in the daytime.
    E(0, 1).ZidTextureName = "1";
    // The night variant places its fence at index 2, so a list with one object has to grow to
    // three first.
    E(0, 1).Objects = {nullptr};  // fewer objects than the night needs
    Sat(s.sat);
    k->ChechDayNight();
    EXPECT_EQ(E(0, 1).ZidTextureName, s.noc ? "4" : "1") << s.sat;
    if (s.noc) {
      // Stops the test before index 2 is read from a list that is too short.
      ASSERT_EQ(E(0, 1).Objects.size(), 3u) << s.sat;
      EXPECT_EQ(E(0, 1).Objects[2], ograda);
    }
  }
  Sat("2026-03-02T21:00:00");
  k->ChechDayNight();
  // Noon would give the day style on a fresh catalogue; here the name "4" from the night call has
  // to survive.
  Sat("2026-03-02T12:00:00");
  k->ChechDayNight();
  EXPECT_EQ(E(0, 1).ZidTextureName, "4") << "a style changed at night stays changed";
}

TEST_F(Dnevna, TheNineStateTestsOfTheShownElement) {
  // One bit per state test, so a single comparison checks both which tests hold and that the
  // others do not.
  constexpr unsigned Sel = 1, Lock = 2, Select = 4, Dan = 8, Kamen = 16, Inst = 32, Prem = 64, Buy = 128, Temp = 256;
  struct Slucaj {
    const char* ime;
    Element e;
    int level;
    unsigned stanja;
  };
  // Takes the element by value, lets the lambda set its flags and returns the copy, which keeps
  // each row a single expression.
  auto s = [](Element e, auto f) { f(e); return e; };
  // Ownership outranks the other states: a delivered element has temp_bought and bought set and
  // counts as selectable, not as under delivery. A running delivery in turn hides the buy state.
  // Day elements keep their day bit beside the lock, select or buy bit. A zero means that no test
  // holds, as for a negative price below the level.
  const Slucaj slucajevi[] = {
      {"applied default", s(El(1, 0), [](Element& e) { e.active = true; }), 1, Sel | Select},
      {"free at its level", El(2, 0), 2, Select},
      {"below its level", El(5, 100), 2, Lock},
      {"negative price below its level", El(5, -1), 2, 0},
      {"for coins", El(2, 100), 3, Buy},
      {"delivery running", s(El(2, 100), [](Element& e) { e.temp_bought = true, e.diamonds = 3; }), 3, Temp},
      {"delivered", s(El(2, 100), [](Element& e) { e.temp_bought = e.bought = true; }), 3, Select},
      {"day element below its level", El(5, 0, Konstante::Day10), 4, Lock | Dan},
      {"free day element at its level", El(5, 0, Konstante::Day10), 5, Select | Dan},
      {"paid day element at its level", El(5, 10, Konstante::Day10), 5, Dan | Buy},
      {"day element by day only", El(0, 0, Konstante::Day10), 9, Dan},
      {"chest element", El(0, 0, Konstante::Chest1), 3, Prem},
      {"owned chest element", s(El(0, 0, Konstante::Chest1), [](Element& e) { e.bought = true; }), 3, Select},
      {"stones", El(0, 0, Konstante::ColecctStones), 3, Kamen},
      {"partner app", El(0, 0, Konstante::InstallGame2), 3, Inst},
      {"premium at its level, owned", s(El(2, 0), [](Element& e) { e.premium = e.bought = true; }), 3, 0},
      {"premium by level 0, owned", s(El(0, 0), [](Element& e) { e.premium = e.bought = true; }), 3, Select},
  };
  for (const Slucaj& c : slucajevi) {
    // Each case overwrites the same slot and is then shown, because the tests take no argument and
    // look at the current element.
    E(0, 0) = c.e;
    Pokazi(0, 0);
    Konstante::level = c.level;
    const unsigned stanja = (k->IsCurrentElementSelected() ? Sel : 0) | (k->IsCurrentElementLocked() ? Lock : 0) |
                            (k->IsCurrentElementSelect() ? Select : 0) | (k->IsCurrentElementForDialyBonus() ? Dan : 0) |
                            (k->IsCurrentElementForStones() ? Kamen : 0) |
                            (k->IsCurrentElementForInstallGame() ? Inst : 0) | (k->IsCurrentElementPremium() ? Prem : 0) |
                            (k->IsCurrentElementBuyable() ? Buy : 0) | (k->IsCurrentElementTempBought() ? Temp : 0);
    EXPECT_EQ(stanja, c.stanja) << c.ime;
  }
}

// With three levels missing, 1000 becomes 2500. The cap applies just where the surcharge does:
// 6000 for a level 3 element is 5000 at level 2 but stays 6000 at level 3. A pet above the
// element's level gets no discount.
TEST(DecorSpavacaCena, SurchargeBelowTheElementsLevelCappedAt5000) {
  struct Slucaj {
    int cena, nivoElementa, nivo, ocekivano;
  };
  for (Slucaj s : {Slucaj{1000, 7, 4, 2500}, Slucaj{4000, 7, 1, 5000}, Slucaj{1000, 7, 7, 1000},
                   Slucaj{1000, 7, 9, 1000}, Slucaj{6000, 3, 2, 5000}, Slucaj{6000, 3, 3, 6000}})
    EXPECT_EQ(DecorSpavaca::CenaSaDoplatom(s.cena, s.nivoElementa, s.nivo), s.ocekivano)
        << s.cena << " " << s.nivoElementa << " " << s.nivo;
}

TEST_F(Spavaca, ShownPriceCarriesTheSurchargeTheLivingRoomHasNone) {
  Pokazi(0, 7);
  Konstante::level = 4;
  EXPECT_EQ(k->getCurrentElementPrice(), 2500);
  // The same catalogue and level in the living room's class give the bare price, so the surcharge
  // belongs to the bedroom's class and not to the shared one.
  DecorDnevna dnevna;
  dnevna.catArray = k->catArray;
  EXPECT_EQ(dnevna.getCurrentElementPrice(), 1000);
}

// One diamond stands for 50 coins, rounded to the nearest whole number, with halves going to the
// even one and a minimum of one. So 20 coins ask 1; 75 is 1.5 and asks 2; 125 is 2.5 and also asks
// 2; 126 asks 3; 225 is 4.5 and asks 4.
TEST(DecorRazmena, MissingCoinsAskDiamondsHalvesToEven) {
  struct Slucaj {
    int fali, dijamanti;
  };
  for (Slucaj s : {Slucaj{1, 1}, Slucaj{20, 1}, Slucaj{50, 1}, Slucaj{51, 1}, Slucaj{75, 2}, Slucaj{100, 2},
                   Slucaj{125, 2}, Slucaj{126, 3}, Slucaj{175, 4}, Slucaj{225, 4}})
    EXPECT_EQ(DecorKatalog::DijamantiZaKoine(s.fali), s.dijamanti) << s.fali;
}

TEST_F(Dnevna, ExchangeOfferThenBuyItemStartsTheDelivery) {
  Konstante::level = 5;
  E(0, 3).price = 120;
  Pokazi(0, 3);
  Konstante::brojKoina = 100, Konstante::brojDijamanata = 5;
  // The price is 120 and 100 coins are there, so the call opens the exchange dialog and takes
  // nothing yet. It leaves the missing 20 coins and their price of 1 diamond in Konstante, where
  // BuyItem picks them up.
  EXPECT_EQ(k->KupiZaKoine(), DecorKatalog::Dugme::Isto);
  EXPECT_EQ(tok->pozivi, (std::vector<std::string>{"30"}));
  EXPECT_EQ(Konstante::brojKoinaKojiFaleDoCene, 20);
  EXPECT_EQ(Konstante::brojDijamantaZaTrade, 1);
  // Pays the 100 coins and 1 diamond together. The element is then under delivery, not owned:
  // temp_bought is set, bought is not, and the start time is stored under a key ending in the
  // element's index.
  EXPECT_EQ(k->BuyItem(), DecorKatalog::Dugme::Timer);
  EXPECT_EQ(Konstante::brojKoina, 0);
  EXPECT_EQ(Konstante::brojDijamanata, 4);
  EXPECT_TRUE(E(0, 3).temp_bought);
  EXPECT_FALSE(E(0, 3).bought);
  EXPECT_TRUE(KeyStore::HasKey("TimeOfPurchaseDnevna3"));
  EXPECT_TRUE(k->IsCurrentElementTempBought());
}

TEST_F(Dnevna, BuyItemWithoutTheExchangeTakesOnlyThePrice) {
  Konstante::level = 5;
  E(0, 3).price = 1000;
  Pokazi(0, 3);
  Konstante::brojKoina = 900'000, Konstante::brojDijamanata = 7;
  // BuyItem takes the exchange from these two shared fields, so amounts left from an earlier offer
  // would change what is paid. At zero it takes just the price: 900,000 less 1000.
  Konstante::brojKoinaKojiFaleDoCene = 0, Konstante::brojDijamantaZaTrade = 0;
  EXPECT_EQ(k->BuyItem(), DecorKatalog::Dugme::Timer);
  EXPECT_EQ(Konstante::brojKoina, 899'000);
  EXPECT_EQ(Konstante::brojDijamanata, 7);
}

TEST_F(Dnevna, ExchangeNeedsMoreDiamondsThanAskedAndBuyItemChecksAgain) {
  Konstante::level = 5;
  E(0, 3).price = 200;
  Pokazi(0, 3);
  // 100 coins are missing, which asks 2 diamonds. Having exactly 2 is refused with dialog "10"; 3
  // opens the exchange. The comparison is strict, unlike the diamond skip further down.
  for (int dijamanti : {2, 3}) {
    tok->pozivi.clear();
    Konstante::brojKoina = 100, Konstante::brojDijamanata = dijamanti;
    k->KupiZaKoine();
    EXPECT_EQ(tok->pozivi, (std::vector<std::string>{dijamanti == 2 ? "10" : "30"}));
  }
  Konstante::brojDijamanata = 1;  // spent elsewhere while the dialog was up
  // The offer is not a reservation: BuyItem compares the diamonds again when it runs, and on
  // refusal leaves the coins and the element untouched.
  EXPECT_EQ(k->BuyItem(), DecorKatalog::Dugme::Isto);
  EXPECT_EQ(Konstante::brojKoina, 100);
  EXPECT_FALSE(E(0, 3).temp_bought);
}

TEST_F(Dnevna, DeliveryOfAnHourOwnedAfterTheHourWithItsNotice) {
  Konstante::level = 5, Konstante::brojKoina = 1000;
  Pokazi(0, 3);
  EXPECT_EQ(k->KupiZaKoine(), DecorKatalog::Dugme::Timer);
  EXPECT_EQ(Konstante::brojKoina, 500);
  // With seen set, the element can become new again just through its delivery, which is what the
  // end of the test looks for.
  E(0, 3).seen = true;  // the screen showed it
  EXPECT_FLOAT_EQ(k->GetRemainingTime(), 3600);
  EXPECT_FLOAT_EQ(k->GetFullTime(), 3600);
  // Refreshing the badge does more than count: with a delivery running, it also leaves the notice
  // scheduled.
  k->SetNewElementsBadgeMainInterface();
  EXPECT_TRUE(KeyStore::HasKey("upgrade0part3")) << "notice scheduled";
  EXPECT_FALSE(E(0, 3).bought);
  // One second before the hour is up the delivery still counts as running.
  Sat("2026-03-02T10:59:59");
  EXPECT_FALSE(k->GetRemainingTime2(3));
  Sat("2026-03-02T11:00:01");
  EXPECT_EQ(k->GetRemainingTime(), -1);
  k->SetNewElementsBadgeMainInterface();
  EXPECT_TRUE(E(0, 3).bought);
  // New for the second time: bought and temp_bought are set, and seen2 is not.
  EXPECT_TRUE(DecorKatalog::JeNovo(E(0, 3), Konstante::level));
  // The same -1 is returned for a finished delivery and for one that was never started, so the
  // value alone does not tell the two apart.
  EXPECT_EQ(k->GetRemainingTime3(2), -1) << "no start stored";
}

TEST_F(Dnevna, AppliedStyleRestoredAnOutOfRangeNumberFallsBackToTheDefault) {
  struct Slucaj {
    int stored, active;  // -1: nothing stored
  };
  for (Slucaj s : {Slucaj{-1, 0}, Slucaj{3, 3}, Slucaj{99, 0}, Slucaj{-5, 0}}) {
    // A number stored in the previous round would otherwise be read in the round that stores
    // nothing.
    KeyStore::DeleteKey("dnevnaActive0");
    if (s.stored != -1) KeyStore::SetInt("dnevnaActive0", s.stored);
    // Starts each round from element 0, so the style restored in the round before cannot pass for
    // this round's result.
    k->SetActiveProp(0, 0);
    k->GetActiveData();
    EXPECT_EQ(k->getActiveElementIndex(0), s.active) << s.stored;
  }
}

// The element's index is the same kind of number in both rooms, so the room's name in the key is
// what keeps a delivery of element 2 here apart from element 2 in the living room.
TEST_F(Spavaca, BedroomDeliveriesHaveTheirOwnKeys) {
  Konstante::level = 5, Konstante::brojKoina = 1000;
  Pokazi(0, 2);
  k->KupiZaKoine();
  EXPECT_TRUE(KeyStore::HasKey("TimeOfPurchaseSpavaca2"));
  EXPECT_FALSE(KeyStore::HasKey("TimeOfPurchaseDnevna2"));
}

TEST_F(Dnevna, DiamondSkipNeedsTheAskedDiamondsExactlyIsEnough) {
  Konstante::level = 5, Konstante::brojKoina = 1000;
  Pokazi(0, 3);
  k->KupiZaKoine();
  Konstante::brojDijamanata = 3;
  // With the whole hour left the skip costs 4 diamonds. With 3 the call opens the shop, and
  // neither the diamonds nor the delivery change hands.
  EXPECT_EQ(k->ZavrsiZaDijamante(), DecorKatalog::Dugme::Isto);
  EXPECT_EQ(tok->pozivi, (std::vector<std::string>{"shop"}));
  EXPECT_FALSE(E(0, 3).bought);
  Konstante::brojDijamanata = 4;
  EXPECT_EQ(k->ZavrsiZaDijamante(), DecorKatalog::Dugme::Selected);
  EXPECT_EQ(Konstante::brojDijamanata, 0);
  // The skip does not stop at ownership: it applies the element too, which takes the active flag
  // away from element 0, and it raises the shared flag that the room's decoration has changed.
  EXPECT_TRUE(E(0, 3).bought && E(0, 3).active);
  EXPECT_FALSE(E(0, 0).active);
  EXPECT_TRUE(Konstante::promenioDecorSobe);
}

TEST_F(Spavaca, BuyingOutrightOwnsAndAppliesInTheBedroom) {
  Konstante::level = 4, Konstante::brojKoina = 2000;
  Pokazi(0, 7);  // 1000 coins, level 7: 2500 at level 4
  // The price checked is the one with the surcharge, so 2000 coins are too few although the
  // element's own price is 1000.
  EXPECT_EQ(k->KupiItemSkuplje(), DecorKatalog::Dugme::Isto);
  EXPECT_EQ(tok->pozivi, (std::vector<std::string>{"10"}));
  Konstante::brojKoina = 2500;
  // Exactly 2500 is enough. There is no delivery on this path: the element is owned and applied in
  // the same call, and "ugasi" is the last call recorded.
  EXPECT_EQ(k->KupiItemSkuplje(), DecorKatalog::Dugme::Selected);
  EXPECT_EQ(Konstante::brojKoina, 0);
  EXPECT_TRUE(E(0, 7).bought && E(0, 7).active);
  EXPECT_EQ(tok->pozivi.back(), "ugasi");
}

}  // namespace
}  // namespace bamboo::test
