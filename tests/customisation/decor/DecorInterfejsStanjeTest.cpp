// The select button's state: the first of the ten rules that holds for the shown element.
#include <gtest/gtest.h>

#include <vector>

#include "../../core/CoreTest.h"
#include "customisation/catalogue/DecorDnevna.h"
#include "customisation/decor/DecorInterfejs.h"
#include "customisation/widgets/SelectButtonInterface.h"
#include "engine/kernel/GameObject.h"

namespace bamboo {
namespace {

using S = DecorInterfejs::SelectButtonType;

// Gives each test a new catalogue component on a switched-off object; the tests then call the
// screen's static functions on it directly, so no decoration screen is built.
class DecorInterfejsStanjeTest : public test::CoreTest {
 protected:
  DecorInterfejsStanjeTest() {
    GameObject* o = engine.CreateObject("DecorDnevna");
    o->SetActive(false);
    k = o->AddComponent<DecorDnevna>();
  }
  // A catalogue of the one element, shown.
  void Samo(const Element& e, bool prikazan = true) {
    // Replaces whatever the previous table row left, so one fixture can serve a whole loop without
    // flags leaking from case to case.
    k->catArray.assign(1, Category{});
    k->catArray[0].elements = {e};
    // The flag is set on the catalogue's own copy of the element; the caller's stays as it was.
    // Passing false leaves a filled catalogue in which nothing is shown.
    k->catArray[0].elements[0].current = prikazan;
  }
  DecorDnevna* k = nullptr;
};

TEST_F(DecorInterfejsStanjeTest, FirstRuleThatHolds) {
  struct Case {
    const char* name;
    Element e;
    int level;
    S ocekivano;
  };
  // Flags not set here keep the defaults of Element, so a row states only what differs from them.
  auto el = [](int lvl, int price, int izvor = 0) {
    Element e;
    e.unlockAtLvl = lvl;
    e.price = price;
    e.tipOtklj = izvor;
    return e;
  };
  // Takes the element by value, changes that copy and returns it, which lets a row set flags
  // inline.
  auto sa = [](Element e, auto f) {
    f(e);
    return e;
  };
  // Several rows meet more than one rule, and these pin the order. An applied element that unlocks
  // at 9 is Selected even at level 1. Source 2 with unlock level 5 and price 0 is LockedUntil at
  // level 3 but Select at 5; with price 100 it is DialyBonus at 5. With unlock level 0, price 0 no
  // longer makes it selectable.
  const std::vector<Case> cases = {
      {"applied", sa(el(1, 0), [](Element& e) { e.active = true; }), 1, S::Selected},
      {"applied wins over locked", sa(el(9, 100), [](Element& e) { e.active = true; }), 1, S::Selected},
      {"above the level", el(5, 100), 3, S::LockedUntil},
      {"free at its level", el(2, 0), 3, S::Select},
      {"owned", sa(el(2, 300), [](Element& e) { e.bought = true; }), 3, S::Select},
      {"calendar prize below its level is locked", el(5, 0, 2), 3, S::LockedUntil},
      {"calendar prize at its level, free", el(5, 0, 2), 5, S::Select},
      {"calendar prize at its level, priced", el(5, 100, 2), 5, S::DialyBonus},
      {"calendar prize by no level", el(0, 0, 2), 30, S::DialyBonus},
      {"stones prize", el(0, 0, 10), 3, S::GameStones},
      {"partner app prize", el(0, 0, 12), 3, S::InstallGame},
      {"chest prize", el(0, 0, 8), 3, S::Premium},
      {"owned chest prize", sa(el(0, 0, 8), [](Element& e) { e.bought = true; }), 3, S::Select},
      {"premium at its level is never selectable",
       sa(el(2, 0), [](Element& e) { e.premium = e.bought = true; }), 3, S::Nista},
      {"buyable", el(2, 300), 3, S::Buy},
      {"delivery running", sa(el(2, 300), [](Element& e) { e.temp_bought = true, e.diamonds = 4; }), 3, S::Timer},
      {"delivery without a skip price after a restart",
       sa(el(2, 300), [](Element& e) { e.temp_bought = true; }), 3, S::Nista},
      {"negative price above the level", el(5, -1), 3, S::Nista},
      {"sticker prize by no level", el(0, 0, 14), 3, S::Nista},
  };
  for (const Case& c : cases) {
    Samo(c.e);
    // The level is shared static state, not an argument, so it has to be set before the state is
    // asked for.
    Konstante::level = c.level;
    EXPECT_EQ(DecorInterfejs::OdrediStanje(*k), c.ocekivano) << c.name;
  }
}

TEST_F(DecorInterfejsStanjeTest, NothingShownHasNoState) {
  Samo(Element{}, false);
  EXPECT_EQ(DecorInterfejs::OdrediStanje(*k), S::Nista);
}

// Each state of the screen shows the widget's look of the same situation (the widget has more
// looks, so the numbers differ past Buy).
TEST(DecorInterfejsDugmeTest, EachStateShowsItsLook) {
  using W = SelectButtonInterface;
  // The second value is a plain int because Nista maps to -1, which is none of the widget's looks.
  const std::vector<std::pair<S, int>> parovi = {
      {S::Selected, W::Selected}, {S::LockedUntil, W::LockedUntilLevel}, {S::Select, W::Select},
      {S::Premium, W::Premium},   {S::Buy, W::Buy},                      {S::DialyBonus, W::DialyBonus},
      {S::InstallGame, W::InstallGame}, {S::GameStones, W::GameStones}, {S::Timer, W::Timer},
      {S::Nista, -1}};
  for (auto [stanje, izgled] : parovi) EXPECT_EQ(DecorInterfejs::StanjeDugmeta(stanje), izgled) << stanje;
}

// The level is passed in here, so neither the catalogue nor Konstante::level matters.
TEST_F(DecorInterfejsStanjeTest, NewElementRules) {
  struct Case {
    const char* name;
    int lvl;
    bool seen, seen2, bought, temp;
    int level;
    bool nov;
  };
  // A delivered element (bought and temp_bought) is judged by seen2, so it counts as new a second
  // time although seen is already set. Bought without temp_bought is not new, even if never shown.
  const std::vector<Case> cases = {
      {"just reached, never shown", 2, false, false, false, false, 2, true},
      {"level 1 is there from the start", 1, false, false, false, false, 5, false},
      {"above the level", 4, false, false, false, false, 3, false},
      {"shown once", 2, true, false, false, false, 3, false},
      {"delivery ended, not shown since", 2, true, false, true, true, 3, true},
      {"delivery ended and shown", 2, true, true, true, true, 3, false},
      {"delivery running", 2, true, false, false, true, 3, false},
      {"won outright", 2, false, false, true, false, 3, false},
  };
  for (const Case& c : cases) {
    Element e;
    e.unlockAtLvl = c.lvl, e.seen = c.seen, e.seen2 = c.seen2, e.bought = c.bought, e.temp_bought = c.temp;
    EXPECT_EQ(DecorKatalog::JeNovo(e, c.level), c.nov) << c.name;
  }
}

}  // namespace
}  // namespace bamboo
