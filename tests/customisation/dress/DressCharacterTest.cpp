// The wardrobe's rules on a small catalogue: the select button's state tests, the coin surcharge
// and the unlock-now price, applying with the costume rule and its keys, the look summary, the
// stored arrays and the worn look, new elements with the badge and the slider, unlocks by source,
// paging, level lists and calls by message.
#include "customisation/dress/DressCharacter.h"

#include <gtest/gtest.h>

#include "GarderobaTest.h"
#include "core/state/ArrayStore.h"
#include "customisation/widgets/Slajder_i_Kliker.h"
#include "engine/kernel/Log.h"
#include "engine/services/RecordingHost.h"
#include "pet/level/TekstNaObjektu.h"

namespace bamboo::test {
namespace {

using K = Konstante;

// gtest builds a new fixture for each test, so each one starts from a wardrobe loaded as scene 2.
// Tests write straight into the live catalogue through E(category, element). The categories are 0
// eyes, 1 fur, 2 costumes, 3 outfits, 4 glasses, 5 hats and hair, 6 face paint; element 0 of the
// costumes means no costume.
class DressCharacterTest : public GarderobaTest {
 protected:
  void SetUp() override { Ucitaj(); }
};

TEST_F(DressCharacterTest, StateTestsOfTheElementOnView) {
  struct Slucaj {
    const char* sta;
    int izvor, nivoElementa, cena;
    bool premium, kupljen;
    // One digit per state test, in the order of the calls in the loop below. "0100000000" is
    // Locked alone, and the video row "0010000001" is Select together with WatchVideo. A row of
    // zeros means that none of the ten tests claims the element, as for an unowned one with the
    // premium flag; the Premium digit answers for chest sources instead.
    int nivo;
    // Selected, Locked, Select, DailyBonus, Stones, InstallGame, Premium, Buyable, BuyableDiamonds, WatchVideo
    const char* ocekivano;
  };
  const Slucaj slucajevi[] = {
      {"free at its level", K::Default, 3, 0, false, false, 3, "0010000000"},
      {"coins at its level", K::Default, 3, 200, false, false, 4, "0000000100"},
      {"coins before its level", K::Default, 5, 200, false, false, 2, "0100000000"},
      {"owned before its level", K::Default, 5, 200, false, true, 2, "0010000000"},
      {"never by level, not owned", K::Default, 0, 0, false, false, 9, "0000000000"},
      {"never by level, owned", K::Default, 0, 0, false, true, 9, "0010000000"},
      {"premium, not owned, level reached", K::Default, 2, 0, true, false, 5, "0000000000"},
      {"premium before its level", K::Default, 6, 0, true, false, 2, "0000000000"},
      {"chest", K::Chest2, 0, 0, false, false, 4, "0000001000"},
      {"chest, owned", K::Chest2, 0, 0, false, true, 4, "0010000000"},
      {"calendar day", K::Day15, 0, 0, false, false, 4, "0001000000"},
      {"sticker page", K::StickerCollection3, 0, 0, false, false, 4, "0000100000"},
      {"partner app", K::InstallGame2, 0, 0, false, false, 4, "0000010000"},
      {"video", K::WatchVideo, 2, 0, false, false, 4, "0010000001"},
      {"diamonds at its level", K::Diamonds, 2, 30, false, false, 4, "0000000010"},
      {"diamonds before its level", K::Diamonds, 6, 30, false, false, 4, "0100000000"},
      {"negative price before its level", K::Default, 6, -1, false, false, 4, "0000000000"},
  };
  for (const Slucaj& s : slucajevi) {
    SCOPED_TRACE(s.sta);
    Konstante::level = s.nivo;
    DressCharacter::Element& e = E(3, 1);
    // The same element serves all rows, so every field a row controls is written again; otherwise
    // a price or an ownership would leak into the next row. The element is never marked worn,
    // which keeps the first digit 0 throughout.
    e.tipOtklj = s.izvor, e.unlockAtLvl = s.nivoElementa, e.price = s.cena, e.premium = s.premium, e.bought = s.kupljen;
    Pokazi(3, 1);
    std::string stanje;
    // The order of this list is the order of the digits in `ocekivano`; a test added or moved here
    // changes every row.
    for (bool b : {d->IsCurrentElementSelected(), d->IsCurrentElementLocked(), d->IsCurrentElementSelect(),
                   d->IsCurrentElementForDialyBonus(), d->IsCurrentElementForStones(), d->IsCurrentElementForInstallGame(),
                   d->IsCurrentElementPremium(), d->IsCurrentElementBuyable(), d->IsCurrentElementBuyableDiamonds(),
                   d->IsCurrentElementWatchVideo()})
      stanje += b ? '1' : '0';
    EXPECT_EQ(stanje, s.ocekivano);
  }
  // The premium caption asks which chest gives the element on view.
  for (auto [izvor, kovceg] : {std::pair{K::Chest1, 1}, {K::Chest2, 2}, {K::Chest3, 3}, {K::Day5, 3}}) {
    // Element 1 of the outfits is still on view from the last row, so changing its source is
    // enough. A source that isn't a chest, such as Day5, answers 3 as well.
    E(3, 1).tipOtklj = izvor;
    EXPECT_EQ(static_cast<TipKovcega*>(d)->VratiTipKovcega(), kovceg) << izvor;
  }
}

TEST_F(DressCharacterTest, AWornCostumeUnselectsTheWornOutfitGlassesAndHat) {
  // The costume leaves the active marks of outfit, glasses and hat alone. Only the selected answer
  // changes for them, which is why going back to costume 0 makes the glasses selected again
  // without wearing them anew.
  d->SetActiveProp(2, 1);
  for (int c : {3, 4, 5}) {
    Pokazi(c, d->getActiveElementIndex(c));
    EXPECT_FALSE(d->IsCurrentElementSelected()) << "category " << c;
  }
  Pokazi(0, d->getActiveElementIndex(0));
  EXPECT_TRUE(d->IsCurrentElementSelected());
  d->SetActiveProp(2, 0);
  Pokazi(4, d->getActiveElementIndex(4));
  EXPECT_TRUE(d->IsCurrentElementSelected());
}

TEST_F(DressCharacterTest, CoinPriceWithTheLevelSurchargeAndTheUnlockNowPrice) {
  struct Slucaj {
    // `koini` is the price plus 500 for each missing level, capped at 5000 only while levels are
    // missing: 100 at level 3 for a level 1 player gives 100 + 2 * 500 = 1100. `dijamanti` starts
    // from the full price, divided by 80 for coins and unchanged for diamonds, adds 6 per missing
    // level, drops to a multiple of 10 and adds 10: 4000 with three levels missing gives 50 + 18 =
    // 68, then 60 + 10 = 70.
    int izvor, cena, nivoElementa, nivo, koini, dijamanti;
  };
  const Slucaj slucajevi[] = {
      {K::Default, 4000, 5, 2, 5000, 70},    // capped while early
      {K::Default, 100, 3, 1, 1100, 20},
      {K::Default, 6000, 5, 4, 5000, 90},    // above the cap: capped while early ...
      {K::Default, 6000, 5, 5, 6000, 80},    // ... its full price at its level
      {K::Default, 400, 4, 2, 1400, 20},     // (5 + 12) / 10 * 10 + 10
      {K::Diamonds, 40, 5, 2, 1540, 60},     // (40 + 18) / 10 * 10 + 10
      {K::Diamonds, 5, 3, 3, 5, 10},
      {K::Default, 79, 3, 3, 79, 10},        // base 0
      {K::Diamonds, 35, 4, 3, 535, 50},
      {K::Default, 1000, 7, 2, 3500, 50},    // (12 + 30) / 10 * 10 + 10
      {K::Default, 800, 2, 2, 800, 20},      // a sum of exactly 10
  };
  for (const Slucaj& s : slucajevi) {
    SCOPED_TRACE(testing::Message() << s.cena << " at level " << s.nivoElementa << ", player " << s.nivo);
    Konstante::level = s.nivo;
    DressCharacter::Element& e = E(5, 2);
    e.tipOtklj = s.izvor, e.price = s.cena, e.unlockAtLvl = s.nivoElementa;
    Pokazi(5, 2);
    EXPECT_EQ(d->getCurrentElementPrice(), s.koini);
    EXPECT_EQ(d->getCurrentElementPriceDiamonds(), s.dijamanti);
  }
}

TEST_F(DressCharacterTest, ApplyingStoresTheWornLookAndACostumeExcludesOutfitGlassesAndHat) {
  // A costume over an outfit, glasses and hat: they go back to element 0.
  for (auto [c, e] : {std::pair{3, 2}, {4, 1}, {5, 2}}) {
    // Wearing takes two calls in this order: SetElement moves the marks, then
    // SetActiveDataForCategory stores the category's worn element and applies the costume rule.
    d->SetElement(c, e);
    d->SetActiveDataForCategory(c);
  }
  // A colour other than the default is set so that the missing colour key checked below comes from
  // the costume rule and not from an unset colour.
  E(2, 1).currentColorIndex = 4;
  d->SetElement(2, 1);
  d->SetActiveDataForCategory(2);
  for (auto [kljuc, vrednost] : {std::pair{"characterActive2", 1}, {"characterActive3", 0}, {"characterActive4", 0},
                                 {"characterActive5", 0}})
    EXPECT_EQ(KeyStore::GetInt(kljuc, -1), vrednost) << kljuc;
  for (int c : {3, 4, 5}) EXPECT_EQ(d->getActiveElementIndex(c), 0) << c;
  EXPECT_FALSE(KeyStore::HasKey("colorActiveCharacterC2E1")) << "a costume stores no colour";

  // Any outfit, glasses or hat takes the costume off.
  E(4, 2).currentColorIndex = 3;
  d->SetElement(4, 2);
  d->SetActiveDataForCategory(4);
  // The default of -1 tells a stored 0 from a missing key: taking the costume off has to write
  // element 0, or the next load would bring the costume back.
  EXPECT_EQ(KeyStore::GetInt("characterActive2", -1), 0);
  EXPECT_EQ(KeyStore::GetInt("characterActive4", -1), 2);
  // The colour key carries both category and element, so each element keeps a colour of its own.
  EXPECT_EQ(KeyStore::GetInt("colorActiveCharacterC4E2", -1), 3);
  EXPECT_EQ(d->getActiveElementIndex(2), 0);
  EXPECT_EQ(d->getCurrentElementIndex(4), 2);
}

TEST_F(DressCharacterTest, TheLookSummaryListsTheStoredWornIndicesAndTheLevel) {
  Konstante::level = 12;
  const int nosi[] = {2, 1, 0, 2, 0, 1, 0};
  for (int c = 0; c < 7; ++c) KeyStore::SetInt("characterActive" + std::to_string(c), nosi[c]);
  // Seven worn indices in category order, joined by '#', with the player's level last.
  EXPECT_EQ(d->LookSummary(), "2#1#0#2#0#1#0#12");

  LogCapture log;
  // Each category has three elements, so 9 is outside and becomes 0 with a log line. Category 1
  // has no key at all and falls back to the element marked worn, here 2.
  KeyStore::SetInt("characterActive5", 9);
  KeyStore::DeleteKey("characterActive1");
  d->SetActiveProp(1, 2);
  EXPECT_EQ(d->LookSummary(), "2#2#0#2#0#0#0#12") << "out of range: element 0; nothing stored: the worn element";
  EXPECT_TRUE(log.Contains("characterActive5 holds 9"));
}

TEST_F(DressCharacterTest, StoredArraysAreReadByElementIndex) {
  E(3, 2).bought = true;  // owned by the catalogue data
  // One entry for three elements: the missing entries count as false. Stored ownership only adds
  // to what the catalogue data owns, so element 2 stays owned.
  ArrayStore::WriteBoolArray("boughtCharacter3", {true});
  ArrayStore::WriteBoolArray("boughtCharacter5", {false, true, true, true, true});
  ArrayStore::WriteBoolArray("characterSeen4", {false, true});
  // Seen marks work the other way from ownership: the stored false replaces this true.
  E(4, 0).seen = true;
  d->GetBoughtElements();
  d->GetNotSeenObj();
  EXPECT_TRUE(E(3, 0).bought);
  EXPECT_FALSE(E(3, 1).bought) << "past the end of a short array: not owned";
  EXPECT_TRUE(E(3, 2).bought) << "a false entry leaves what the data owns";
  EXPECT_TRUE(E(5, 2).bought) << "a longer array is read as far as the category goes";
  EXPECT_FALSE(E(4, 0).seen);
  EXPECT_TRUE(E(4, 1).seen);

  // Ending writes both kinds of arrays back from the elements and saves the store. The seen array
  // therefore gets a third entry although it was stored with two.
  d->SetOnEnd();
  EXPECT_EQ(ArrayStore::ReadBoolArray("boughtCharacter5", false, 3), (std::vector<bool>{false, true, true}));
  EXPECT_EQ(ArrayStore::ReadBoolArray("characterSeen4", false, 3), (std::vector<bool>{false, true, false}));
  EXPECT_GE(store.saves, 1);
}

TEST_F(DressCharacterTest, LoadingWearsTheStoredLookAndFallsBackToElementZero) {
  struct Slucaj {
    const char* sta;
    std::vector<std::pair<int, int>> kljucevi;  // category, stored index
    int nosi[7];
    bool kostim;
  };
  const Slucaj slucajevi[] = {
      {"nothing stored: the data's marks", {}, {0, 0, 0, 0, 0, 0, 0}, false},
      {"a costume", {{2, 2}, {0, 1}}, {1, 0, 2, 0, 0, 0, 0}, true},
      {"outside the categories", {{0, 9}, {3, -4}, {6, 1000}}, {0, 0, 0, 0, 0, 0, 0}, false},
  };
  for (const Slucaj& s : slucajevi) {
    SCOPED_TRACE(s.sta);
    for (int c = 0; c < 7; ++c) {
      KeyStore::DeleteKey("characterActive" + std::to_string(c));
      // All rows share one component, and loading moves its marks, so keys and marks are both
      // reset before the row's own keys are written.
      d->SetActiveProp(c, 0);
    }
    for (auto [c, i] : s.kljucevi) KeyStore::SetInt("characterActive" + std::to_string(c), i);
    d->GetActiveData();
    for (int c = 0; c < 7; ++c) EXPECT_EQ(d->getActiveElementIndex(c), s.nosi[c]) << "category " << c;
    // The costume row leaves this flag true, so the row after it also proves that loading clears
    // it.
    EXPECT_EQ(d->costumeSelected, s.kostim);
    EXPECT_EQ(d->getCurrentCategoryIndex(), 0) << "the eyes are on view last";
  }
}

TEST_F(DressCharacterTest, EyesWithNothingWornReportNoneAndLoadViewingElementZero) {
  // With no active mark, eyes and costumes report kNema while outfits report element 0. Callers
  // that index with the result have to handle kNema for the first group.
  for (int c : {0, 1, 2, 3}) E(c, 0).active = false;
  EXPECT_EQ(d->getActiveElementIndex(0), DressCharacter::kNema);
  EXPECT_EQ(d->getActiveElementIndex(2), DressCharacter::kNema);
  EXPECT_EQ(d->getActiveElementIndex(3), 0);
  d->GetActiveData();
  // Loading still needs something on view, so the eyes show element 0, but the worn mark isn't set
  // by that.
  EXPECT_EQ(d->getCurrentElementIndex(0), 0);
  EXPECT_EQ(d->getActiveElementIndex(0), DressCharacter::kNema) << "viewed, not worn";
  EXPECT_FALSE(d->costumeSelected);
}

TEST_F(DressCharacterTest, NewElementsCountOnTheBadgeAndMoveTheSlider) {
  auto* slajder = engine.CreateObject("Slajder")->AddComponent<Slajder_i_Kliker>();
  // The badge call passes its position to this slider, so it must be attached before the rows run.
  // The position is 1.5 unless the only new elements are outfits or hats, which give -1.5; new
  // face paint alone keeps 1.5.
  d->slajder = slajder;
  struct Slucaj {
    const char* sta;
    int kategorija, nivoElementa;
    bool kupljen, vidjen;
    int novih;
    float pozicija;
  };
  const Slucaj slucajevi[] = {
      {"level 1 never counts", 0, 1, false, false, 0, 1.5f},
      {"reached, not seen", 0, 3, false, false, 1, 1.5f},
      {"reached and seen", 0, 3, false, true, 0, 1.5f},
      {"not reached", 0, 6, false, false, 0, 1.5f},
      {"never by level, not owned", 1, 0, false, false, 0, 1.5f},
      {"never by level, owned", 1, 0, true, false, 1, 1.5f},
      {"only an outfit: the slider's far end", 3, 2, false, false, 1, -1.5f},
      {"only a hat", 5, 3, false, false, 1, -1.5f},
      {"only face paint", 6, 3, false, false, 1, 1.5f},
  };
  Konstante::level = 4;
  for (const Slucaj& s : slucajevi) {
    SCOPED_TRACE(s.sta);
    // Level 1 never counts as new, so this silences the whole catalogue and leaves the row's
    // element as the only one that can count.
    for (auto& c : d->catArray)
      for (auto& e : c.elements) e.unlockAtLvl = 1, e.seen = false, e.bought = false;
    DressCharacter::Element& e = E(s.kategorija, 2);
    e.unlockAtLvl = s.nivoElementa, e.bought = s.kupljen, e.seen = s.vidjen;
    d->SetNewElementsBadgeMainInterface();
    EXPECT_EQ(d->CountNewElements(), s.novih);
    EXPECT_EQ(d->MainDressUpBadge->activeSelf(), s.novih != 0);
    // The text is written at zero too; the badge object is merely switched off then.
    EXPECT_EQ(TekstNaObjektu::Procitaj(d->newElementsCountBadge), std::to_string(s.novih));
    EXPECT_FLOAT_EQ(slajder->zadnja_zabelezena_pozicija, s.pozicija);
  }
}

TEST_F(DressCharacterTest, ViewingMarksSeenOnlyWhatTheDefaultOrDiamondsOrOwnershipMakeAvailable) {
  Konstante::level = 5;
  struct Slucaj {
    int izvor, nivoElementa;
    bool kupljen, vidjen;
  };
  for (Slucaj s : {Slucaj{K::Default, 3, false, true}, {K::Diamonds, 3, false, true}, {K::WatchVideo, 3, false, false},
                   {K::WatchVideo, 3, true, true}, {K::Default, 7, false, false}, {K::Chest1, 0, false, false}}) {
    SCOPED_TRACE(testing::Message() << "source " << s.izvor << " level " << s.nivoElementa);
    DressCharacter::Element& e = E(4, 2);
    // `boolNew` starts true in each row because viewing clears it even when the element isn't
    // available, whereas `seen` needs ownership, or a reached level with the default or diamonds
    // source. A video element at level 3 stays unseen for a level 5 player until it is owned.
    e.tipOtklj = s.izvor, e.unlockAtLvl = s.nivoElementa, e.bought = s.kupljen, e.seen = false, e.boolNew = true;
    d->ViewElement(4, 2);
    EXPECT_EQ(e.seen, s.vidjen);
    EXPECT_FALSE(e.boolNew);
    EXPECT_EQ(d->getCurrentElementIndex(4), 2);
    EXPECT_EQ(d->getCurrentCategoryIndex(), 4);
  }
}

TEST_F(DressCharacterTest, PagingWrapsAndFindsNewElements) {
  d->ViewElement(3, 2);
  d->ViewNextElement(3);
  EXPECT_EQ(d->getCurrentElementIndex(3), 0);
  d->ViewPrevElement(3);
  EXPECT_EQ(d->getCurrentElementIndex(3), 2);
  // With no current element there is nothing to step back from, so paging starts at element 0
  // instead of wrapping to the last one.
  for (auto& e : d->catArray[0].elements) e.current = false;
  d->ViewPrevElement(0);
  EXPECT_EQ(d->getCurrentElementIndex(0), 0) << "nothing on view: element 0";

  Konstante::level = 3;
  E(5, 2).unlockAtLvl = 2;
  d->ViewNextUnseenElement(5);
  EXPECT_EQ(d->getCurrentElementIndex(5), 2);
  // The first call marked element 2 seen, so nothing new is left and the call acts as a plain next
  // step, wrapping from 2 to 0.
  d->ViewNextUnseenElement(5);
  EXPECT_EQ(d->getCurrentElementIndex(5), 0) << "none new any more: the next one";

  // getNewElements and ViewNextNewElement go by `boolNew`, not by level and `seen`; viewing the
  // element clears the flag and empties the list.
  E(1, 1).boolNew = true;
  EXPECT_EQ(d->getNewElements(1), std::vector<int>{1});
  d->ViewNextNewElement(1);
  EXPECT_EQ(d->getCurrentElementIndex(1), 1);
  EXPECT_TRUE(d->getNewElements(1).empty());
}

TEST_F(DressCharacterTest, UnlockingASourceOwnsItsElementsAndRewritesTheArrays) {
  E(2, 2).tipOtklj = K::Chest3;
  E(5, 1).tipOtklj = K::Chest3;
  E(5, 2).tipOtklj = K::Day20;
  // An unlock goes by source across all categories: the costume and the hat from Chest3 are owned
  // together, while the Day20 hat isn't touched.
  d->SetItemsUnlocked(K::Chest3);
  EXPECT_TRUE(E(2, 2).bought && E(5, 1).bought);
  EXPECT_FALSE(E(5, 2).bought);
  EXPECT_EQ(ArrayStore::ReadBoolArray("boughtCharacter5", false, 3), (std::vector<bool>{false, true, false}));

  // The keys are removed first so that finding them again proves that an unlock rewrites the
  // arrays of all seven categories, not just those with a matching element.
  for (int c = 0; c < 7; ++c) KeyStore::DeleteKey("boughtCharacter" + std::to_string(c));
  d->SetItemsUnlocked(K::InstallGame1);
  for (int c = 0; c < 7; ++c) EXPECT_TRUE(KeyStore::HasKey("boughtCharacter" + std::to_string(c))) << c;
}

TEST_F(DressCharacterTest, AnInstalledPartnerAppUnlocksItsLooksWhenTheBridgeIsThere) {
  auto* host = static_cast<RecordingHost*>(engine.SetService<Host>(std::make_unique<RecordingHost>()));
  // The package list is counted from 0 and the sources from 1: entry 1 belongs to InstallGame2, so
  // InstallGame1 stays locked.
  host->installedPackages = {Konstante::paketiEksternihIgara[1]};
  E(4, 1).tipOtklj = K::InstallGame1;
  E(4, 2).tipOtklj = K::InstallGame2;
  // A pause value of false means the app has come back to the front, which is when the installed
  // apps are checked. The check without the bridge object runs first, because ownership once given
  // would hide its absence.
  d->OnApplicationPause(false);
  EXPECT_FALSE(E(4, 2).bought) << "no bridge object: no unlocks";
  engine.CreateObject("Komunikacija");
  d->OnApplicationPause(false);
  EXPECT_FALSE(E(4, 1).bought);
  EXPECT_TRUE(E(4, 2).bought);
}

TEST_F(DressCharacterTest, AModelThatOnlyShowsALookTouchesNoKeysAndNoLists) {
  // With WorkOnEnable off the component only displays: unlocking and ending write no arrays, and
  // the level list and the count stay empty even though the element's level 4 is reached at level
  // 5.
  d->WorkOnEnable = false;
  E(3, 1).tipOtklj = K::Chest1;
  E(3, 1).unlockAtLvl = 4;
  d->SetItemsUnlocked(K::Chest1);
  d->SetOnEnd();
  EXPECT_FALSE(KeyStore::HasKey("boughtCharacter3"));
  EXPECT_TRUE(d->ReturnElementsOnLevel(4).empty());
  Konstante::level = 5;
  EXPECT_EQ(d->CountNewElements(), 0);
}

TEST_F(DressCharacterTest, LevelListsNameTheCategoryKinds) {
  E(0, 1).unlockAtLvl = 6, E(0, 1).localizationIndex = 30;
  E(4, 2).unlockAtLvl = 6, E(4, 2).localizationIndex = 31, E(4, 2).localizationSize = 0.8f;
  E(6, 1).unlockAtLvl = 6;
  // The list holds the elements whose level is exactly 6, in category order. Face paint is
  // reported as KapeKose, the same kind as hats.
  const auto lista = d->ReturnElementsOnLevel(6);
  ASSERT_EQ(lista.size(), 3u);
  EXPECT_EQ(lista[0].typeOfElement, TypeOfDressElement::Oci);
  EXPECT_EQ(lista[0].nameOfElementIndex, 30);
  EXPECT_EQ(lista[1].typeOfElement, TypeOfDressElement::Naocare);
  EXPECT_FLOAT_EQ(lista[1].sizeOfName, 0.8f);
  EXPECT_EQ(lista[2].typeOfElement, TypeOfDressElement::KapeKose);
  const TypeOfDressElement vrste[] = {TypeOfDressElement::Oci,     TypeOfDressElement::Krzna,    TypeOfDressElement::Kostimi,
                                      TypeOfDressElement::Outfits, TypeOfDressElement::Naocare,  TypeOfDressElement::KapeKose,
                                      TypeOfDressElement::KapeKose};
  for (int c = 0; c < 7; ++c) EXPECT_EQ(DressCharacter::ReturnGlobalType(c), vrste[c]) << c;
}

TEST_F(DressCharacterTest, OperationsOfSeveralNumbersAnswerMessages) {
  LogCapture log;
  // A message carries a single argument, so several numbers travel as one comma-separated string:
  // "6,1,5" is category, element, colour.
  d->SendMessage("SetElement", std::string("3,2"));
  EXPECT_EQ(d->getActiveElementIndex(3), 2);
  EXPECT_EQ(d->getCurrentElementIndex(3), 2);
  d->SendMessage("ColorElement", std::string("6,1,5"));
  EXPECT_EQ(KeyStore::GetInt("colorActiveCharacterC6E1", -1), 5) << "one write per colour part of Object1";
  d->SendMessage("ViewElement", std::string("3"));
  d->SendMessage("ViewElement", std::string("3,x"));
  // One message has too few numbers and the other has one that isn't a number; each logs once and
  // leaves the element on view unchanged.
  EXPECT_EQ(log.Count("ViewElement wants \"category,element\""), 2u);
  EXPECT_EQ(d->getCurrentElementIndex(3), 2);
}

}  // namespace
}  // namespace bamboo::test
