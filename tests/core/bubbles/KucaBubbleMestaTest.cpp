// The bubbles of the real house scenes: each of the four main rooms places them where its own
// layout leaves room over the pet, not all at one spot.
#include <gtest/gtest.h>

#include <set>
#include <tuple>

#include "core/KucaTest.h"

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

INSTANTIATE_TEST_SUITE_P(Kuce, KucaBubbleMesta, ::testing::Values(2, 18),
                         [](const ::testing::TestParamInfo<int>& info) { return "scena" + std::to_string(info.param); });

}  // namespace
}  // namespace bamboo::test
