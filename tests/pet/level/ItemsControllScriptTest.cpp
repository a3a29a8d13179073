// What a level-up pays into the wallet and the sticker bags, the reward slots it fills from the
// catalogues, the doubled reward, the chest unlocks and the new-items badge.
#include "pet/level/ItemsControllScript.h"

#include <gtest/gtest.h>

#include <memory>

#include "../../core/CoreTest.h"
#include "core/state/KeyStore.h"
#include "core/state/Konstante.h"
#include "engine/kernel/Component.h"
#include "engine/kernel/Engine.h"
#include "engine/kernel/Log.h"
#include "engine/render/Text.h"
#include "pet/level/KatalogNivoa.h"
#include "pet/levelup/RewardDijalogDoubleReward.h"
#include "platform/FileResources.h"
#include "BambooPaths.h"

namespace bamboo::test {
namespace {

// Runs the level-up reward logic against two doubles: a wallet component that adds up the messages
// it receives, and a catalogue component whose items the test supplies. A test sets the level,
// triggers the drop, and compares the wallet's sums or the contents of the reward slots. The
// wallet is reached only by message name, the catalogues through their base class. The sums keep
// growing until Nula is called, so a test that goes through several levels resets them before each
// one.
class Novcanik : public Component {
  BAMBOO_COMPONENT(Novcanik)
 public:
  int koini = 0, dijamanti = 0, kesice = 0, dupliDijalog = 0;
  // The strings are the message names the reward code sends, and the methods behind them are free
  // to have other names. A string that no longer matches leaves its counter at 0.
  static void RegisterMethods(auto& t) {
    t.Add("PovecajBrojKoina", &Novcanik::Koini);
    t.Add("PovecajBrojDijamanata", &Novcanik::Dijamanti);
    t.Add("DodajKesicuStikera", &Novcanik::Kesica);
    t.Add("UpaliRewardDoubledDijalog", &Novcanik::Dupli);
  }
  void Koini(int n) { koini += n; }
  void Dijamanti(int n) { dijamanti += n; }
  void Kesica() { ++kesice; }
  void Dupli() { ++dupliDijalog; }
  void Nula() { koini = dijamanti = kesice = dupliDijalog = 0; }
};

// A catalogue with its row, items and count of new elements set by the test. It also keeps the
// unlock calls it gets, in order, so that a test can compare the whole sequence.
class Katalog : public KatalogNivoa {
  BAMBOO_COMPONENT(Katalog)
 public:
  Red red = Dnevna;
  std::vector<LevelElement> stavke;
  std::vector<int> otkljucano;
  int novih = 0;
  Red RedKataloga() const override { return red; }
  // Keeps the order of stavke, which the slot test relies on when it expects food 0 before food 6.
  std::vector<LevelElement> ReturnElementsOnLevel(int level) const override {
    std::vector<LevelElement> out;
    for (const LevelElement& e : stavke)
      if (e.level == level) out.push_back(e);
    return out;
  }
  void SetItemsUnlocked(int kind) override { otkljucano.push_back(kind); }
  int CountNewElements() const override { return novih; }
};

class ItemsControllScriptTest : public CoreTest {
 protected:
  ItemsControllScriptTest() {
    // The path is joined from two adjacent string literals, so BAMBOO_TEST_DIR has to be a literal
    // itself. The item and interface texts expected below are read from this folder.
    engine.SetService<Resources>(std::make_unique<FileResources>(BAMBOO_TEST_DIR "/pet/fixtures/tekstovi"));
    // Both targets are the same object, so the one wallet hears coins, diamonds, bags and the
    // dialog message alike. The member initialisers have already run here, so k and novcanik
    // exist.
    k->coinsKontroler = k->kontrolaProtoka = novcanik->gameObject();
  }

  // All catalogues share one object name, so only the row tells them apart.
  Katalog* Napravi(KatalogNivoa::Red red, std::vector<LevelElement> stavke = {}) {
    auto* c = engine.CreateObject("Katalog")->AddComponent<Katalog>();
    c->red = red;
    c->stavke = std::move(stavke);
    return c;
  }
  // The level-up window's slots: `n` slot objects with an icon holder and a text each, and one
  // drawing per icon number, named by its number.
  void Slotovi(int n) {
    // The three lists grow together, and index i means the same slot in dugmici, slike and
    // tekstovi.
    for (int i = 0; i < n; ++i) {
      GameObject* slot = engine.CreateObject("Slot" + std::to_string(i));
      k->dugmici.push_back(slot);
      k->slike.push_back(engine.CreateObject("Ikona", slot));
      GameObject* t = engine.CreateObject("Tekst", slot);
      t->AddComponent<TextMesh>();
      k->tekstovi.push_back(t);
    }
    for (int i = 0; i < 14; ++i) k->ikonice.push_back(engine.CreateObject("Ikonica" + std::to_string(i)));
  }
  // Gives a name only when the slot holds exactly one icon. Otherwise it gives the count, so an
  // empty slot or a leftover icon fails the comparison with a readable message.
  std::string IkonaSlota(size_t i) const {
    const auto& deca = k->slike[i]->children();
    return deca.size() == 1 ? deca[0]->name() : "(" + std::to_string(deca.size()) + " icons)";
  }

  Novcanik* novcanik = engine.CreateObject("CoinsControler")->AddComponent<Novcanik>();
  ItemsControllScript* k = engine.CreateObject(ItemsControllScript::kObjectName)->AddComponent<ItemsControllScript>();
};

using T = TypeOfDressElement;

// Up to level 29 the coins in the table fit 40 + 10 * level: level 4 gives 80, level 29 gives 330.
// Level 30 pays 350, and level 100 the same. Diamonds are 2 at levels 1 and 5 but more at those
// ending in 4 or 9: 10, then 15 from level 14 and 20 from level 24.
TEST_F(ItemsControllScriptTest, EachLevelPaysItsCoinsDiamondsAndOneStickerBag) {
  struct Slucaj {
    int level, koini, dijamanti;
  };
  for (Slucaj s : {Slucaj{1, 50, 2}, {4, 80, 10}, {5, 90, 2}, {9, 130, 10}, {14, 180, 15}, {19, 230, 15},
                   {24, 280, 20}, {29, 330, 20}, {30, 350, 20}, {100, 350, 20}}) {
    SCOPED_TRACE("level " + std::to_string(s.level));
    novcanik->Nula();
    Konstante::level = s.level;
    k->SetNewLevelUpDrop();
    EXPECT_EQ(novcanik->koini, s.koini);
    EXPECT_EQ(novcanik->dijamanti, s.dijamanti);
    EXPECT_EQ(novcanik->kesice, 1);
  }
}

// Five items belong to level 7; the food of level 8 must not appear. The catalogues are created as
// foods, looks, stones, living room, so an order taken from creation would show at once.
TEST_F(ItemsControllScriptTest, SlotsShowTheLevelsItemsInCatalogueOrderWithTheirIconsAndNames) {
  // Made out of their list order: the list still runs living room, looks, stones, foods.
  Napravi(KatalogNivoa::Hrana, {{7, T::Hrana, 0, 1}, {7, T::Hrana, 6, 1}, {8, T::Hrana, 1, 1}});
  Napravi(KatalogNivoa::Izgled, {{7, T::KapeKose, 1, 1}});
  Napravi(KatalogNivoa::KamenjeIBojanke, {{7, T::GameStones, 113, 1}});
  Napravi(KatalogNivoa::Dnevna, {{7, T::elementiDnevna, 3, 1}});
  struct Ocekivano {
    const char* ikona;
    const char* tekst;
  };
  const Ocekivano ocekivano[] = {
      {"Ikonica6", "Sofa"},
      {"Ikonica5", "Big fluffy \nrainbow hat"},   // broken after the last space of its first 18
      {"Ikonica10", "Game stone"},               // the game stones' interface text, not item 113
      {"Ikonica13", "Carrot"},                   // food 0: interface text 188
      {"Ikonica13", "Bowl of fruit \nsalad"},    // food 6 keeps its item text
  };
  // One slot more than there are items, so that the switching off of an unused slot is covered
  // too.
  Slotovi(6);
  Konstante::level = 7;
  k->SetNewLevelUpDrop();
  for (size_t i = 0; i < 5; ++i) {
    SCOPED_TRACE("slot " + std::to_string(i));
    EXPECT_TRUE(k->dugmici[i]->activeSelf());
    EXPECT_EQ(IkonaSlota(i), ocekivano[i].ikona);
    EXPECT_EQ(k->tekstovi[i]->GetComponent<TextMesh>()->text, ocekivano[i].tekst);
  }
  EXPECT_FALSE(k->dugmici[5]->activeSelf());

  // A window with fewer slots shows the first items; filling again replaces the icons.
  k->dugmici.resize(2);
  k->SetNewLevelUpDrop();
  EXPECT_EQ(IkonaSlota(0), "Ikonica6");
  EXPECT_EQ(IkonaSlota(1), "Ikonica5");
}

// A text is left alone below the limit, 18 letters or 11 in Japanese; from there on it breaks
// after the last space inside the limit, and that space stays. "Hat of gold" has 11 letters, so in
// Japanese it becomes "Hat of " and "gold", while the 9 letters of "Hat of go" stay whole. In the
// alphabet row the only space is the 27th character, out of reach, so nothing is broken.
TEST_F(ItemsControllScriptTest, LongNamesBreakOnceAtTheLastSpaceWithinTheLimit) {
  struct Slucaj {
    const char* jezik;
    std::string tekst, ocekivano;
  };
  for (const Slucaj& s : {
           Slucaj{"Engleski", "Seventeen letters", "Seventeen letters"},          // 17: never broken
           Slucaj{"Engleski", "Eighteen letters!!", "Eighteen \nletters!!"},      // 18: broken
           Slucaj{"Engleski", "Abcdefghijklmnopqrstuvwxyz ok", "Abcdefghijklmnopqrstuvwxyz ok"},  // no space in reach
           Slucaj{"Engleski", "Šešir od zlatne boje", "Šešir od zlatne \nboje"},  // counted in letters, not bytes
           Slucaj{"Japanski", "Hat of gold", "Hat of \ngold"},                   // 11 in Japanese
           Slucaj{"Japanski", "Hat of go", "Hat of go"},
       }) {
    SCOPED_TRACE(s.tekst);
    EXPECT_EQ(ItemsControllScript::SrediTekst(s.tekst, s.jezik), s.ocekivano);
  }
}

// The doubling is a second payment on top of the first: level 4 pays 80 coins and 10 diamonds in
// the drop, then the same again, which makes 160 and 20 in the wallet. The dialog's static fields
// hold those totals, not the added half.
TEST_F(ItemsControllScriptTest, TheDoubledRewardPaysTheLevelAgainAndShowsTwiceItsAmounts) {
  struct Slucaj {
    int level, koini, dijamanti;
  };
  for (Slucaj s : {Slucaj{4, 80, 10}, {5, 90, 2}, {31, 350, 20}}) {
    SCOPED_TRACE("level " + std::to_string(s.level));
    novcanik->Nula();
    Konstante::level = s.level;
    // The ordinary drop comes first, as in play; without it the wallet would hold only one payment
    // when the sums are compared.
    k->SetNewLevelUpDrop();
    k->gameObject()->SendMessage("DoubleReward");
    EXPECT_EQ(novcanik->koini, 2 * s.koini);
    EXPECT_EQ(novcanik->dijamanti, 2 * s.dijamanti);
    EXPECT_EQ(novcanik->kesice, 1);  // the bag is not doubled
    EXPECT_EQ(RewardDijalogDoubleReward::coins, 2 * s.koini);
    EXPECT_EQ(RewardDijalogDoubleReward::diamonds, 2 * s.dijamanti);
    EXPECT_EQ(novcanik->dupliDijalog, 1);
  }
}

// Chest 2 has no key and must be absent from both unlock lists, while 1 and 3 come in ascending
// order. The badge adds the new items of the room and the look catalogue to the unopened stickers:
// 3 + 4 + 2 = 9. Counting the stones as well would give 59.
TEST_F(ItemsControllScriptTest, BoughtChestsUnlockRoomAndLookItemsAndTheBadgeCountsWhatIsUnseen) {
  KeyStore::SetInt("kovceg1kupljen", 1);
  KeyStore::SetInt("kovceg3kupljen", 1);
  KeyStore::SetInt("NeotvoreniStikeri", 2);
  Katalog* soba = Napravi(KatalogNivoa::Spavaca);
  Katalog* izgled = Napravi(KatalogNivoa::Izgled);
  Katalog* kamenje = Napravi(KatalogNivoa::KamenjeIBojanke);
  soba->novih = 3;
  izgled->novih = 4;
  kamenje->novih = 50;  // not a catalogue with a badge
  // The unlocking happens within this frame, so the keys and catalogues have to be in place before
  // it.
  engine.Step(1.0 / 60);
  EXPECT_EQ(soba->otkljucano, (std::vector<int>{Konstante::Chest1, Konstante::Chest3}));
  EXPECT_EQ(izgled->otkljucano, (std::vector<int>{Konstante::Chest1, Konstante::Chest3}));
  EXPECT_TRUE(kamenje->otkljucano.empty());

  // The capture starts before the pause because the badge number is read from the line logged
  // while the application is being paused.
  LogCapture log;
  engine.SetApplicationPaused(true);
  EXPECT_TRUE(log.Contains("PodesiBadgeNewStuff 9"));
}

}  // namespace
}  // namespace bamboo::test
