// The four rooms' decoration catalogues in the real house: found by the level-up rewards, unlocked
// by a bought chest, and reached by the rooms' calls by name.
#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "core/KucaTest.h"
#include "core/state/ArrayStore.h"
#include "customisation/catalogue/DecorDnevna.h"
#include "customisation/catalogue/DecorKuhinja.h"
#include "customisation/catalogue/DecorKupatilo.h"
#include "customisation/catalogue/DecorSpavaca.h"
#include "pet/level/ItemsControllScript.h"

namespace bamboo {
namespace {

// Runs against the assembled house rather than a hand-built catalogue, so the checks depend on the
// rooms' real data. One test goes from the reward script through the key store back to the
// catalogues; the other reads the catalogues and the script's level lists directly.
class DecorKuce : public test::KucaTest {
 protected:
  // K supplies both the object name and the component type, so one helper serves all four rooms.
  template <class K>
  K* Katalog() { return engine.Find(K::kObjectName)->template GetComponent<K>(); }
};

TEST_F(DecorKuce, ChestFromTheShopOwnsItsStylesInEveryRoom) {
  auto* items = engine.Find(ItemsControllScript::kObjectName)->GetComponent<ItemsControllScript>();
  items->UnlockBoughtItems(Konstante::Chest1);
  // Each key must stay paired with its own room; the bathroom's says Bathroom although its class
  // is DecorKupatilo.
  const std::pair<const char*, DecorKatalog*> sobe[] = {{"boughtDnevna0", Katalog<DecorDnevna>()},
                                                       {"boughtSpavaca0", Katalog<DecorSpavaca>()},
                                                       {"boughtKuhinja0", Katalog<DecorKuhinja>()},
                                                       {"boughtBathroom0", Katalog<DecorKupatilo>()}};
  for (const auto& [kljuc, k] : sobe) {
    const auto niz = ArrayStore::ReadBoolArray(kljuc, false, 0);
    // The sizes must match before the loop, which runs to niz.size(): an empty array would
    // otherwise pass with nothing compared, and a longer one would index past the styles.
    ASSERT_EQ(niz.size(), k->catArray[0].elements.size()) << kljuc;
    // Checks both directions: a Chest1 style must read true, and a style from any other source,
    // such as Chest2, must read false.
    for (size_t i = 0; i < niz.size(); ++i) EXPECT_EQ(niz[i], k->catArray[0].elements[i].tipOtklj == Konstante::Chest1) << kljuc << " " << i;
  }
}

TEST_F(DecorKuce, EveryStyleHasANameAndOneDefaultAndLevelsFillTheList) {
  // The casts give the braced list a single element type; four different pointer types would not
  // deduce.
  for (DecorKatalog* k : {static_cast<DecorKatalog*>(Katalog<DecorDnevna>()), static_cast<DecorKatalog*>(Katalog<DecorSpavaca>()),
                          static_cast<DecorKatalog*>(Katalog<DecorKuhinja>()), static_cast<DecorKatalog*>(Katalog<DecorKupatilo>())}) {
    ASSERT_FALSE(k->catArray.empty());
    EXPECT_EQ(k->catArray[0].categoryType, Category::Upgrade);
    EXPECT_GE(k->catArray[0].elements.size(), 8u);
    EXPECT_EQ(k->getActiveElementIndex(0), 0);
    for (size_t i = 0; i < k->catArray[0].elements.size(); ++i) EXPECT_FALSE(k->GetElementName(0, int(i)).empty()) << i;
  }
  // Pins index 3 to this text, so inserting a style before it breaks the check.
  EXPECT_EQ(Katalog<DecorDnevna>()->GetElementName(0, 3), "Ocean Waves");
  auto* items = engine.Find(ItemsControllScript::kObjectName)->GetComponent<ItemsControllScript>();
  bool nasao = false;
  // One living-room entry is enough, since the level's list may hold other kinds too.
  for (const LevelElement& e : items->CheckAllElementsOnLevel(3)) nasao |= e.typeOfElement == TypeOfDressElement::elementiDnevna;
  EXPECT_TRUE(nasao) << "level 3 brings a living-room style";
  // The kitchen's and the bathroom's styles of a level are listed with their rooms' kinds.
  std::vector<TypeOfDressElement> vrste;
  for (const LevelElement& e : items->CheckAllElementsOnLevel(2)) vrste.push_back(e.typeOfElement);
  EXPECT_NE(std::find(vrste.begin(), vrste.end(), TypeOfDressElement::elementiKuhinja), vrste.end());
  EXPECT_NE(std::find(vrste.begin(), vrste.end(), TypeOfDressElement::elementiKupatilo), vrste.end());
}

}  // namespace
}  // namespace bamboo
