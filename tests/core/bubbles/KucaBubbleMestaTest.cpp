// The bubbles of the real house scenes: each of the four main rooms places them where its own
// layout leaves room over the pet, not all at one spot, and never over a button or the level bar.
#include <gtest/gtest.h>

#include <set>
#include <tuple>

#include "core/KucaTest.h"
#include "core/state/KeyStore.h"
#include "support/ScreenAreas.h"

namespace bamboo::test {
namespace {

class KucaBubbleMesta : public KucaTest, public ::testing::WithParamInterface<int> {
 protected:
  KucaBubbleMesta() : KucaTest(GetParam()) {}
};

TEST_P(KucaBubbleMesta, EveryRoomHasItsOwnPlaceForEveryBubble) {
  for (const char* ime : {"DnevnaBubble", "KuhinjaBubble", "KupatiloAvatar", "SpavanjeBubble"}) {
    SCOPED_TRACE(ime);
    GameObject* bubble = Objekat(ime);
    ASSERT_NE(bubble, nullptr);
    std::set<std::tuple<float, float>> mesta;
    for (int soba = 0; soba < 4; ++soba) {
      Konstante::kojaSoba = soba;
      bubble->SetActive(false);
      bubble->SetActive(true);
      Vec3 p = bubble->transform().localPosition();
      mesta.insert({p.x, p.y});
      EXPECT_GT(p.y, 2.0f) << "above the pet's head, room " << soba;
    }
    EXPECT_EQ(mesta.size(), 4u);
    bubble->SetActive(false);
  }
}

// Each need bubble in each main room at each model size of the house: its cloud leaves every shown
// button (the level bar's tap area among them) uncovered.
TEST_P(KucaBubbleMesta, NoBubbleCoversAButtonOrTheLevelBar) {
  const char* sobe[] = {"UpaliSobuDnevnu", "UpaliSobuKuhinju", "UpaliSobuKupatilo", "UpaliSobuSpavacu"};
  const std::vector<int> velicine = GetParam() == 18 ? std::vector<int>{4, 5} : std::vector<int>{1, 2, 3};
  for (int soba = 0; soba < 4; ++soba) {
    Pozovi(sobe[soba]);
    for (int i = 0; i < 12; ++i) engine.Step(1.0 / 60);
    const std::vector<ScreenArea> dugmad = ShownButtons(engine, 5, 540);
    ASSERT_FALSE(dugmad.empty());
    for (int velicina : velicine) {
      KeyStore::SetInt("velicinaModela", velicina);
      for (const char* ime : {"DnevnaBubble", "KuhinjaBubble", "KupatiloAvatar", "SpavanjeBubble", "SpavacaBubble4"}) {
        SCOPED_TRACE(testing::Message() << ime << " room " << soba << " size " << velicina);
        GameObject* bubble = Objekat(ime);
        ASSERT_NE(bubble, nullptr);
        bubble->SetActive(false);
        bubble->SetActive(true);
        // The cloud: the bubble's largest shape.
        ScreenArea oblak;
        for (GameObject* deo : bubble->children()) {
          ScreenArea a = SpriteArea(engine, *deo);
          if (a.half.x * a.half.y > oblak.half.x * oblak.half.y) oblak = a;
        }
        ASSERT_GT(oblak.half.x, 0);
        for (const ScreenArea& d : dugmad)
          EXPECT_FALSE(oblak.Overlaps(d)) << d.name << " at " << d.centre.x << "," << d.centre.y;
        bubble->SetActive(false);
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Kuce, KucaBubbleMesta, ::testing::Values(2, 18),
                         [](const ::testing::TestParamInfo<int>& info) { return "scena" + std::to_string(info.param); });

}  // namespace
}  // namespace bamboo::test
