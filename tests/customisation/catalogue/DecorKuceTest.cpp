// The two decoration catalogues in the real house: found by the level-up rewards, unlocked by a
// bought chest, and reached by the living room's and the bedroom's calls by name.
#include <gtest/gtest.h>

#include "core/KucaTest.h"
#include "core/state/ArrayStore.h"
#include "customisation/catalogue/DecorDnevna.h"
#include "customisation/catalogue/DecorSpavaca.h"
#include "pet/level/ItemsControllScript.h"

namespace bamboo {
namespace {

class DecorKuce : public test::KucaTest {
 protected:
  template <class K>
  K* Katalog() { return engine.Find(K::kObjectName)->template GetComponent<K>(); }
};

TEST_F(DecorKuce, ChestFromTheShopOwnsItsStylesInBothRooms) {
  auto* items = engine.Find(ItemsControllScript::kObjectName)->GetComponent<ItemsControllScript>();
  items->UnlockBoughtItems(Konstante::Chest1);
  const auto dnevna = ArrayStore::ReadBoolArray("boughtDnevna0", false, 0);
  const auto spavaca = ArrayStore::ReadBoolArray("boughtSpavaca0", false, 0);
  ASSERT_EQ(dnevna.size(), Katalog<DecorDnevna>()->catArray[0].elements.size());
  for (size_t i = 0; i < dnevna.size(); ++i)
    EXPECT_EQ(dnevna[i], Katalog<DecorDnevna>()->catArray[0].elements[i].tipOtklj == Konstante::Chest1) << i;
  for (size_t i = 0; i < spavaca.size(); ++i)
    EXPECT_EQ(spavaca[i], Katalog<DecorSpavaca>()->catArray[0].elements[i].tipOtklj == Konstante::Chest1) << i;
}

TEST_F(DecorKuce, EveryStyleHasANameAndOneDefaultAndLevelsFillTheList) {
  for (DecorKatalog* k : {static_cast<DecorKatalog*>(Katalog<DecorDnevna>()), static_cast<DecorKatalog*>(Katalog<DecorSpavaca>())}) {
    ASSERT_FALSE(k->catArray.empty());
    EXPECT_EQ(k->catArray[0].categoryType, Category::Upgrade);
    EXPECT_GE(k->catArray[0].elements.size(), 8u);
    EXPECT_EQ(k->getActiveElementIndex(0), 0);
    for (size_t i = 0; i < k->catArray[0].elements.size(); ++i) EXPECT_FALSE(k->GetElementName(0, int(i)).empty()) << i;
  }
  EXPECT_EQ(Katalog<DecorDnevna>()->GetElementName(0, 3), "Ocean Waves");
  auto* items = engine.Find(ItemsControllScript::kObjectName)->GetComponent<ItemsControllScript>();
  bool nasao = false;
  for (const LevelElement& e : items->CheckAllElementsOnLevel(3)) nasao |= e.typeOfElement == TypeOfDressElement::elementiDnevna;
  EXPECT_TRUE(nasao) << "level 3 brings a living-room style";
}

}  // namespace
}  // namespace bamboo
