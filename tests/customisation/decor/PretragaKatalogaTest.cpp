// Paging a category: the steps skip what the player has no reason to see yet, show one teaser
// after a seen element, wrap around, and the bedroom also reaches elements of other sources.
#include <gtest/gtest.h>

#include <vector>

#include "customisation/catalogue/DecorKatalog.h"
#include "customisation/decor/PretragaKataloga.h"

namespace bamboo {
namespace {

// One row describes one element and is filled by position: {0, true, 7} is level 0, owned, source
// 7. Reordering the fields would silently change the tables below.
struct Opis {
  int lvl;
  bool bought = false;
  int izvor = 0;
};

// One category of styles; `prikazan` is current (and applied when `primenjen`).
std::vector<Category> Katalog(const std::vector<Opis>& opisi, int prikazan = 0) {
  std::vector<Category> k(1);
  k[0].categoryName = "Room";
  for (const Opis& o : opisi) {
    Element e;
    e.unlockAtLvl = o.lvl;
    e.bought = o.bought;
    e.tipOtklj = o.izvor;
    k[0].elements.push_back(e);
  }
  // A negative `prikazan` leaves the category with no current or active element; any other value
  // must be a valid index of `opisi`, since it isn't checked.
  if (prikazan >= 0) k[0].elements[prikazan].current = k[0].elements[prikazan].active = true;
  return k;
}

// Shows like the room does: current moves, and a reached unowned element becomes seen.
PretragaKataloga::Prikazi Pokazi(std::vector<Category>& k, int level, std::vector<int>& put) {
  // `k` and `put` are held by reference and must outlive the callback; `level` is copied.
  return [&k, level, &put](int cat, int e) {
    for (Element& d : k[size_t(cat)].elements) d.current = false;
    Element& el = k[size_t(cat)].elements[e];
    el.current = true;
    // The seen mark is what lets a following teaser appear, so a teaser above the player's level
    // must not receive it.
    if (level >= el.unlockAtLvl && !el.bought) el.seen = true;
    put.push_back(e);
  };
}

TEST(PretragaKatalogaTest, ForwardStepsShowOneTeaserAfterTheSeenElementThenWrap) {
  std::vector<Category> k = Katalog({{1}, {1}, {3}, {8}, {12}});
  PretragaKataloga p(k, false);
  std::vector<int> put;
  for (int i = 0; i < 5; ++i) {
    // Teasers depend on the seen marks, which the previous step may have changed, so they are set
    // again before each step. At level 3 the third step reaches element 3 (level 8) only because
    // element 2 has just been seen; element 3 stays unseen, so element 4 gets no teaser and the
    // fourth step wraps to 0.
    DecorKatalog::PostaviTeasere(k);
    p.ViewNextElement(0, 3, Pokazi(k, 3, put));
  }
  EXPECT_EQ(put, (std::vector<int>{1, 2, 3, 0, 1}));
  EXPECT_FALSE(k[0].elements[3].seen);
  EXPECT_FALSE(k[0].elements[4].showNext);
}

TEST(PretragaKatalogaTest, StepsFromTheEdges) {
  struct Case {
    const char* name;
    std::vector<Opis> opisi;
    // Index of the current element at the start, -1 for none.
    int od;
    bool nazad;
    bool spavaca;
    int ocekivano;
  };
  const std::vector<Case> cases = {
      {"right from the last wraps to 0", {{1}, {1}, {1}}, 2, false, false, 0},
      {"left from 0 to a reached last", {{1}, {1}, {2}}, 0, true, false, 2},
      {"left from 0 searches down past an unreachable last", {{1}, {2}, {9}}, 0, true, false, 1},
      {"an owned chest prize is reached", {{1}, {0, true, 7}, {1}}, 0, false, false, 1},
      {"an unowned chest prize is skipped in the living room", {{1}, {0, false, 7}, {1}}, 0, false, false, 2},
      {"the bedroom shows an unowned chest prize in the last search", {{1}, {0, false, 7}, {9}}, 0, false, true, 1},
      {"the bedroom skips a video prize", {{1}, {0, false, 18}, {9}}, 0, false, true, 0},
      {"no current element: forward starts at 0", {{1}, {1}}, -1, false, false, 0},
  };
  for (const Case& c : cases) {
    std::vector<Category> k = Katalog(c.opisi, c.od);
    PretragaKataloga p(k, c.spavaca);
    std::vector<int> put;
    if (c.nazad) p.ViewPrevElement(0, 3, Pokazi(k, 3, put));
    else p.ViewNextElement(0, 3, Pokazi(k, 3, put));
    // Even a step that ends where it began, as in the video row, calls back exactly once. The
    // assert also protects the read of put[0].
    ASSERT_EQ(put.size(), 1u) << c.name;
    EXPECT_EQ(put[0], c.ocekivano) << c.name;
  }
}

TEST(PretragaKatalogaTest, NewElementsFirstAndCounts) {
  std::vector<Category> k = Katalog({{1}, {2}, {3}, {9}});
  PretragaKataloga p(k, false);
  std::vector<int> put;
  // Element 0, at level 1 and already current, isn't new although nothing marked it seen; element
  // 3 still needs level 9.
  for (size_t i = 0; i < k[0].elements.size(); ++i) EXPECT_EQ(DecorKatalog::JeNovo(k[0].elements[i], 3), i == 1 || i == 2) << i;
  EXPECT_TRUE(p.ViewNextUnseenElement(0, 3, Pokazi(k, 3, put)));
  EXPECT_TRUE(p.ViewNextUnseenElement(0, 3, Pokazi(k, 3, put)));
  // Nothing new is left: the current element stays.
  EXPECT_FALSE(p.ViewNextUnseenElement(0, 3, Pokazi(k, 3, put)));
  EXPECT_EQ(put, (std::vector<int>{1, 2}));
  EXPECT_EQ(p.getCurrentElementIndex(0), 2);
  // Being seen doesn't lower this count: elements 1 and 2 are seen by now, and levels 1, 2 and 3
  // still give 3.
  EXPECT_EQ(p.BrojAktvnihElemenata(0, 3), 3);
  std::vector<Category> visoki = Katalog({{5}, {6}}, -1);
  EXPECT_EQ(PretragaKataloga(visoki, true).BrojAktvnihElemenata(0, 3), 0);
  EXPECT_EQ(PretragaKataloga(visoki, true).getCurrentElementIndex(0), DecorKatalog::kNema);
}

}  // namespace
}  // namespace bamboo
