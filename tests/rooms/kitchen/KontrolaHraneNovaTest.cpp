// The plate carousel on four plates built in code, with an item object for every stock slot.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../../core/CoreTest.h"
#include "core/state/ArrayStore.h"
#include "core/state/KeyStore.h"
#include "engine/render/Text.h"
#include "rooms/kitchen/KontrolaHraneNova.h"
#include "rooms/kitchen/ProveraHranaNaTanjiru.h"
#include "rooms/kitchen/ZalihaHrane.h"

namespace bamboo {
namespace {

using Zaliha = std::vector<std::pair<int, std::vector<int>>>;  // category, its array

// Runs the plate carousel against real stored arrays: the constructor wires it up under a hidden
// root, Upali stores a stock and shows the root, and the tests then turn the plates or report
// eaten food by item name. Three plates are in view and a fourth is out of view. Foods are
// compared by id, category times 100 plus slot, so 503 is category 5, slot 3. Showing reads the
// stock from the store and hiding writes it back, so a test that changes stored arrays must do so
// while the root is hidden.
class KontrolaHraneNovaTest : public test::CoreTest {
 protected:
  KontrolaHraneNovaTest() {
    GameObject* koren = engine.CreateObject("Tanjiri");
    // The root stays inactive until Upali, so the carousel is not shown before its lists are
    // filled and the stock is stored.
    koren->SetActive(false);
    k = koren->AddComponent<KontrolaHraneNova>();
    // The order must follow the category numbers, 0 for drinks to 6 for potions, because the loop
    // below picks the list by category index.
    std::vector<GameObject*>* nizovi[] = {&k->hranaDrinks, &k->hranaFast,    &k->hranaFruits, &k->hranaMeals,
                                          &k->hranaSweet,  &k->hranaVeggies, &k->hranaPotions};
    for (int kat = 0; kat < ZalihaHrane::kBrojKategorija; ++kat)
      for (int s = 0; s < ZalihaHrane::kKategorije[kat].duzina; ++s) {
        // The object's name is what PojeoHranu is later given, and items are added in slot order
        // so that the list index equals the slot.
        GameObject* o = engine.CreateObject(ZalihaHrane::ImeStavke(kat, s), koren);
        o->SetActive(false);
        nizovi[kat]->push_back(o);
      }
    for (int t = 0; t < 4; ++t) {
      GameObject* h = engine.CreateObject("Holder" + std::to_string(t), koren);
      h->transform().setLocalPosition({float(t) * 2, 0, 0});
      k->TanjiriHolderiHrane.push_back(h);
      k->brojHraneNaTanjiru.push_back(engine.CreateObject("Broj" + std::to_string(t), koren)->AddComponent<TextMesh>());
      auto* p = engine.CreateObject("Provera" + std::to_string(t), koren)->AddComponent<ProveraHranaNaTanjiru>();
      p->tanjir = h;
      p->prazno = engine.CreateObject("Prazno" + std::to_string(t), koren);
      k->tanjiriSvi.push_back(p);
    }
    for (const char* s : {"StrelicaLevoDugme", "StrelicaDesnoDugme"}) k->strelice.push_back(engine.CreateObject(s, koren));
  }
  void Upali(const Zaliha& z, bool prviPut = false) {
    // With this flag set the first-start gift is not granted, and the plates hold just the stock
    // the test asked for.
    if (!prviPut) KeyStore::SetString(ZalihaHrane::kPrviPut, "aaaa");
    // The arrays must be stored before the root is shown. An array may be shorter than its
    // category; the slots it leaves out count as 0.
    for (const auto& [kat, niz] : z) ArrayStore::WriteIntArray(ZalihaHrane::kKategorije[kat].kljuc, niz);
    k->gameObject()->SetActive(true);
  }
  // The food ids on the left, middle and right plate (-1 for none).
  std::vector<int> UVidu() const {
    // Places are counted from the left in the view, whichever physical plate stands there after
    // turning.
    std::vector<int> out;
    for (int p = 0; p < 3; ++p) out.push_back(k->Na(p) ? k->Na(p)->idHrane : -1);
    return out;
  }
  std::vector<int> Lista() const {
    std::vector<int> out;
    for (const auto& h : k->listaDostupneHrane) out.push_back(h.idHrane);
    return out;
  }
  // What each physical plate holds and says.
  std::vector<std::string> Tanjiri() const {
    // Plates are listed by their fixed index, not by place, so the entries shift against UVidu
    // when the carousel turns. An empty plate with count 0 reads "-:0".
    std::vector<std::string> out;
    for (int t = 0; t < 4; ++t) {
      const auto& deca = k->TanjiriHolderiHrane[t]->children();
      out.push_back((deca.empty() ? std::string("-") : deca.front()->name()) + ":" + k->brojHraneNaTanjiru[t]->text);
    }
    return out;
  }
  bool Strelice() const { return k->strelice[0]->activeSelf() && k->strelice[1]->activeSelf(); }

  KontrolaHraneNova* k = nullptr;
};

TEST_F(KontrolaHraneNovaTest, FirstStartGrantsOneDrinkFastFoodAndFruitWithoutArrows) {
  Upali({}, true);
  EXPECT_EQ(KeyStore::GetString(ZalihaHrane::kPrviPut), "aaaa");
  EXPECT_EQ(UVidu(), (std::vector<int>{0, 100, 200}));
  EXPECT_EQ(Tanjiri(), (std::vector<std::string>{"HranaDrinks0:1", "HranaFast0:1", "HranaFruits0:1", "-:0"}));
  EXPECT_FALSE(Strelice());
  // The gift is already in the store while the plates are still shown, without waiting for a hide.
  EXPECT_EQ(ArrayStore::ReadIntArray("kolicinaNamirnicaFastFood", 0, 8), (std::vector<int>{1, 0, 0, 0, 0, 0, 0, 0}));
  // Not a second time.
  k->gameObject()->SetActive(false);
  // This write has to follow the hide, which stores the carousel's own counts and would otherwise
  // overwrite the zeros.
  ArrayStore::WriteIntArray("kolicinaNamirnicaDrinks", std::vector<int>(8, 0));
  k->gameObject()->SetActive(true);
  // The drinks are now 0 and are not granted again, so fast food and fruit move up and the right
  // place is empty.
  EXPECT_EQ(UVidu(), (std::vector<int>{100, 200, -1}));
}

TEST_F(KontrolaHraneNovaTest, RingOrderAndArrows) {
  struct Slucaj {
    const char* opis;
    Zaliha zaliha;
    std::vector<int> lista;
    bool strelice;
  };
  // Slots with count 0 are skipped: {2, 0, 1} in category 0 gives ids 0 and 2. Foods follow in
  // category order, except that the first potion opens the ring and the second closes it. Three
  // foods fit in view without arrows; a fourth brings them.
  const Slucaj slucajevi[] = {
      {"three foods", {{0, {2, 0, 1}}, {5, {0, 0, 0, 4}}}, {0, 2, 503}, false},
      {"four foods", {{0, {2, 0, 1}}, {3, {1}}, {5, {0, 0, 0, 4}}}, {0, 2, 300, 503}, true},
      {"potions first, the second last", {{2, {1}}, {6, {0, 3, 1}}}, {601, 200, 602}, false},
  };
  for (const Slucaj& s : slucajevi) {
    SCOPED_TRACE(s.opis);
    k->gameObject()->SetActive(false);
    // The keys are cleared after the hide, because hiding writes the old counts back, and a key
    // left over would add the previous case's foods.
    for (const auto& kat : ZalihaHrane::kKategorije) KeyStore::DeleteKey(kat.kljuc);
    Upali(s.zaliha);
    EXPECT_EQ(Lista(), s.lista);
    EXPECT_EQ(Strelice(), s.strelice);
    EXPECT_EQ(k->Na(0)->idHrane, s.lista[0]);
  }
}

TEST_F(KontrolaHraneNovaTest, FourTurnsBringThePlatesBack) {
  // The ring is 0, 1, 200, 401, one food for each physical plate.
  Upali({{0, {1, 1}}, {2, {3}}, {4, {0, 2}}});
  const auto pocetak = Tanjiri();
  for (bool levo : {true, false}) {
    SCOPED_TRACE(levo ? "left" : "right");
    levo ? k->StrelicaLevo() : k->StrelicaDesno();
    // The state wraps modulo 4: left from 0 gives 3, right gives 1. Left moves the view on to 1,
    // 200, 401; right brings the ring's last food, 401, in at the left.
    EXPECT_EQ(k->stanjeTanjira, levo ? 3 : 1);
    EXPECT_EQ(UVidu(), levo ? (std::vector<int>{1, 200, 401}) : (std::vector<int>{401, 0, 1}));
    for (int i = 0; i < 3; ++i) levo ? k->StrelicaLevo() : k->StrelicaDesno();
    EXPECT_EQ(k->stanjeTanjira, 0);
    EXPECT_EQ(UVidu(), (std::vector<int>{0, 1, 200}));
    const auto kraj = Tanjiri();
    // Only the three plates in view are compared; what the fourth holds or says is left open.
    EXPECT_EQ(std::vector(kraj.begin(), kraj.begin() + 3), std::vector(pocetak.begin(), pocetak.begin() + 3));
  }
}

TEST_F(KontrolaHraneNovaTest, EatingCountsDownAndTheLastUnitRefillsFromTheRing) {
  struct Slucaj {
    const char* opis;
    Zaliha zaliha;
    const char* pojeo;
    std::vector<int> uVidu, lista;
    bool strelice;
  };
  // Five foods in the ring: 0, 1, 200, 401, 503 (left, middle, right are the first three).
  const Zaliha pet = {{0, {1, 1}}, {2, {1}}, {4, {0, 1}}, {5, {0, 0, 0, 2}}};
  // An emptied left plate takes the food before it in the ring, which wraps round to 503. Middle
  // and right take the one after the right plate, 401, and in the middle case 401 also moves in
  // the list to the emptied position, so list and plates keep the same order. With three foods
  // there is no replacement, and the food stays in the list with count 0.
  const Slucaj slucajevi[] = {
      {"left", pet, "HranaDrinks0", {503, 1, 200}, {1, 200, 401, 503}, true},
      {"middle", pet, "HranaDrinks1", {0, 401, 200}, {0, 401, 200, 503}, true},
      {"right", pet, "HranaFruits0", {0, 1, 401}, {0, 1, 401, 503}, true},
      {"not the last unit", pet, "HranaVeggies3", {0, 1, 200}, {0, 1, 200, 401, 503}, true},
      {"four foods: the arrows go", {{0, {1, 1}}, {2, {1}}, {3, {1}}}, "HranaFruits0", {0, 1, 300}, {0, 1, 300}, false},
      {"three foods: the plate stays empty", {{0, {1, 1}}, {2, {1}}}, "HranaDrinks1", {0, 1, 200}, {0, 1, 200}, false},
  };
  for (const Slucaj& s : slucajevi) {
    SCOPED_TRACE(s.opis);
    k->gameObject()->SetActive(false);
    for (const auto& kat : ZalihaHrane::kKategorije) KeyStore::DeleteKey(kat.kljuc);
    Upali(s.zaliha);
    const auto stavka = ZalihaHrane::Procitaj(s.pojeo);
    // Read before eating, because the count in memory drops during the call and not at the next
    // hide.
    const int pre = k->zaliha[stavka->kategorija][stavka->slot];
    engine.Find(s.pojeo)->SetActive(false);  // the kitchen hides what the pet ate
    k->PojeoHranu(s.pojeo);
    EXPECT_EQ(k->zaliha[stavka->kategorija][stavka->slot], pre - 1);
    EXPECT_EQ(UVidu(), s.uVidu);
    EXPECT_EQ(Lista(), s.lista);
    EXPECT_EQ(Strelice(), s.strelice);
  }
  // Three foods: the emptied middle plate reads "0" and shows its empty marker.
  EXPECT_EQ(k->brojHraneNaTanjiru[k->Tanjir(1)]->text, "0");
  // The step lets the plate checks run before their markers are read.
  engine.Step(0.1);
  EXPECT_TRUE(k->tanjiriSvi[k->Tanjir(1)]->prazno->activeSelf());
  EXPECT_FALSE(k->tanjiriSvi[k->Tanjir(0)]->prazno->activeSelf());
}

TEST_F(KontrolaHraneNovaTest, RemainingUnitsShowAgainWithTheNewCount) {
  Upali({{0, {3}}, {1, {1}}});
  engine.Find("HranaDrinks0")->SetActive(false);
  k->PojeoHranu("HranaDrinks0");
  EXPECT_TRUE(engine.Find("HranaDrinks0"));
  // 3 in stock less 1 eaten reads 2, and the same item is still under its holder.
  EXPECT_EQ(Tanjiri()[0], "HranaDrinks0:2");
}

TEST_F(KontrolaHraneNovaTest, TheStockIsWrittenBackOnHideAndNeverBelowZero) {
  Upali({{0, {1, 0, 5}}, {6, {0, 2, 0}}});
  k->PojeoHranu("HranaDrinks0");
  k->PojeoHranu("HranaDrinks0");  // already gone: stays at 0
  k->PojeoHranu("HranaDrinks9");  // no such slot
  k->PojeoHranu("Tanjir");        // no category word
  k->gameObject()->SetActive(false);
  // Read after the hide, which writes the stock. The three stored drinks come back as the full
  // eight slots, and the potions, which nobody ate, are unchanged.
  EXPECT_EQ(ArrayStore::ReadIntArray("kolicinaNamirnicaDrinks", 0, 8), (std::vector<int>{0, 0, 5, 0, 0, 0, 0, 0}));
  EXPECT_EQ(ArrayStore::ReadIntArray("kolicinaNamirnicaPotions", 0, 3), (std::vector<int>{0, 2, 0}));
}

TEST_F(KontrolaHraneNovaTest, APauseOrQuitInTheKitchenStoresWhatWasEatenButHiddenPlatesStoreNothing) {
  Upali({{0, {2, 0, 0}}});
  k->PojeoHranu("HranaDrinks0");
  // Pausing while the plates are shown stores 2 - 1 = 1 without a hide.
  engine.SetApplicationPaused(true);
  EXPECT_EQ(ArrayStore::ReadIntArray("kolicinaNamirnicaDrinks", 0, 8)[0], 1);
  engine.SetApplicationPaused(false);
  // Hidden, the plates' counts are older than what the fridge stored since.
  k->gameObject()->SetActive(false);
  // Stands in for the fridge adding food; the carousel still holds the older count of 1.
  ArrayStore::WriteIntArray("kolicinaNamirnicaDrinks", {4, 0, 0, 0, 0, 0, 0, 0});
  // If a hidden carousel wrote on pause, the 4 would fall back to 1.
  engine.SetApplicationPaused(true);
  EXPECT_EQ(ArrayStore::ReadIntArray("kolicinaNamirnicaDrinks", 0, 8)[0], 4);
  engine.SetApplicationPaused(false);
  // Showing reads the store again, so eating starts from 4 and quitting while shown stores 3.
  k->gameObject()->SetActive(true);
  k->PojeoHranu("HranaDrinks0");
  engine.Quit();
  EXPECT_EQ(ArrayStore::ReadIntArray("kolicinaNamirnicaDrinks", 0, 8)[0], 3);
}

TEST_F(KontrolaHraneNovaTest, ArraysRoundTripThroughTheKeyStoreByteForByte) {
  Upali({});
  k->gameObject()->SetActive(false);  // writes every key once, in our encoding
  // Each category takes as many of these eight values as it has slots; a category longer than
  // eight would copy past the end. Zeros, 255 and 65536 are included so that empty slots and
  // values wider than one byte must survive too.
  const std::vector<int> niz{7, 0, 1, 255, 65536, 0, 3, 2};
  for (const auto& kat : ZalihaHrane::kKategorije)
    ArrayStore::WriteIntArray(kat.kljuc, std::vector<int>(niz.begin(), niz.begin() + kat.duzina));
  std::vector<std::string> pre;
  for (const auto& kat : ZalihaHrane::kKategorije) pre.push_back(KeyStore::GetString(kat.kljuc));
  // Showing decodes the arrays and hiding encodes them again. No food is eaten in between and
  // Upali has set the gift flag, so the strings must match exactly.
  k->gameObject()->SetActive(true);
  k->gameObject()->SetActive(false);
  for (int i = 0; i < ZalihaHrane::kBrojKategorija; ++i)
    EXPECT_EQ(KeyStore::GetString(ZalihaHrane::kKategorije[i].kljuc), pre[i]) << ZalihaHrane::kKategorije[i].kljuc;
}

TEST(ZalihaHrane, ItemNames) {
  struct Slucaj {
    const char* ime;
    int kategorija, slot;  // -1: not a food
  };
  // A name counts when a category word is followed by a slot number inside that category. Potions
  // end at slot 2, so HranaPotions3 is refused, as are a missing number, trailing letters, a minus
  // sign and an unknown word.
  const Slucaj slucajevi[] = {{"HranaDrinks7", 0, 7},  {"HranaFast0", 1, 0},     {"HranaFruits3", 2, 3},
                              {"HranaMeals2", 3, 2},   {"HranaSweet5", 4, 5},    {"HranaVeggies6", 5, 6},
                              {"HranaPotions2", 6, 2}, {"HranaPotions3", -1, 0}, {"HranaDrinks", -1, 0},
                              {"HranaDrinks1x", -1, 0}, {"HranaDrinks-1", -1, 0}, {"Tanjir1", -1, 0}};
  for (const Slucaj& s : slucajevi) {
    SCOPED_TRACE(s.ime);
    const auto st = ZalihaHrane::Procitaj(s.ime);
    // A category of -1 in the table expects no result, and the slot beside it is then not
    // compared.
    ASSERT_EQ(st.has_value(), s.kategorija >= 0);
    if (st) {
      EXPECT_EQ(std::pair(st->kategorija, st->slot), std::pair(s.kategorija, s.slot));
    }
  }
}

}  // namespace
}  // namespace bamboo
