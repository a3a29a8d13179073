// What the child sees while drawing a chain: the squares a chain's striped fruits will clear, the
// preview spreading through the striped fruits it reaches, and every tint gone when the finger
// lifts; the line from fruit to fruit.
#include <gtest/gtest.h>

#include "engine/kernel/Engine.h"
#include "engine/render/LineRenderer.h"
#include "minigames/arcade/match3/Match3Board.h"
#include "minigames/arcade/match3/model/HighlightManager.h"
#include "minigames/arcade/match3/scene/LineConnect.h"

namespace bamboo::match3::test {
namespace {

constexpr const char* kLevel = "MODE 0\nSIZE 5/5\nLIMIT 0/20\nCOLOR LIMIT 6\nSTARS 100000/200000/300000\nGETSTARS 1\n";

class PreviewTest : public Match3Board {
 protected:
  void SetUp() override {
    Match3Board::SetUp();
    HighlightManager::StopAndClearAll(lm);
    Play(kLevel);
    Paint({"00123", "12345", "23451", "34512", "45123"});
  }
  void Stripe(int col, int row, ItemsTypes t) {
    At(col, row)->CurrentType = t;
    At(col, row)->stripes = t;
  }
  // The tinted squares as rows of '#' and '.'.
  std::vector<std::string> Lit() {
    std::vector<std::string> rows(5, std::string(5, '.'));
    for (Square* s : lm.GetSquares())
      if (s->hightlighted) rows[size_t(s->row)][size_t(s->col)] = '#';
    return rows;
  }
};

TEST_F(PreviewTest, OneStripeLightsItsLineFromTheLastFruitAndASecondLightsBoth) {
  Stripe(0, 0, ItemsTypes::HORIZONTAL_STRIPPED);
  Chain({{0, 0}, {1, 0}}, false);
  // The row of the chain's last square.
  EXPECT_EQ(Lit(), (std::vector<std::string>{"#####", ".....", ".....", ".....", "....."}));
  // A vertical striped fruit joins: the row and the column of the new last square.
  Paint({"..0..", ".....", ".....", ".....", "....."});
  Stripe(2, 0, ItemsTypes::VERTICAL_STRIPPED);
  Chain({{2, 0}}, false);
  EXPECT_EQ(Lit(), (std::vector<std::string>{"#####", "..#..", "..#..", "..#..", "..#.."}));
  // Stepping back: one stripe in the chain again, the row of (1, 0); the fruit left behind stands
  // in that row, so its own column is previewed as a crossed one.
  Chain({{1, 0}}, false);
  EXPECT_EQ(HighlightManager::extraItems.size(), 1u);
  EXPECT_EQ(HighlightManager::crossedExtraItems.size(), 1u);
  EXPECT_EQ(Lit(), (std::vector<std::string>{"#####", "..#..", "..#..", "..#..", "..#.."}));
  lm.TouchReleased();
  Step();
  EXPECT_EQ(Lit(), (std::vector<std::string>(5, ".....")));
}

TEST_F(PreviewTest, StripedFruitsInALitLineSpreadThePreviewOnceEach) {
  Stripe(0, 0, ItemsTypes::HORIZONTAL_STRIPPED);
  Stripe(3, 0, ItemsTypes::VERTICAL_STRIPPED);    // in the lit row: its column
  Stripe(3, 4, ItemsTypes::HORIZONTAL_STRIPPED);  // in that column: its row
  Stripe(0, 4, ItemsTypes::VERTICAL_STRIPPED);    // in that row: column 0, which reaches the chain's own
  Chain({{0, 0}, {1, 0}}, false);
  EXPECT_EQ(Lit(), (std::vector<std::string>{"#####", "#..#.", "#..#.", "#..#.", "#####"}));
  EXPECT_EQ(HighlightManager::crossedExtraItems.size(), 3u) << "the chain's own striped fruit is not extended";
  lm.TouchReleased();  // a chain of two: cancelled, and the tints go as well
  Step();
  EXPECT_EQ(Lit(), (std::vector<std::string>(5, ".....")));
  EXPECT_TRUE(HighlightManager::crossedExtraItems.empty());
}

TEST(LineConnectTest, AChainOfNFruitsShowsNMinusOneSegments) {
  Engine engine;
  GameObject* o = engine.CreateObject("ChainLine");
  GameObject* seg = engine.CreateObject("Segment");
  seg->SetParent(o);
  seg->AddComponent<LineRenderer>()->SetPositions({{0, 0, -1}, {0, 0, -1}});
  auto* line = o->AddComponent<LineConnect>();
  auto draw = [&](int n) {
    line->SetVertexCount(n);
    for (int k = 0; k < n; ++k) line->AddPoint({float(k), float(k % 2), -1}, k);
  };
  for (int n = 1; n <= 5; ++n) draw(n);  // one fruit a frame
  EXPECT_EQ(line->VisibleSegments(), 4);
  EXPECT_EQ(line->lines[4]->positions, (std::vector<Vec3>{{3, 1, -1}, {4, 0, -1}}));
  draw(4);  // a step back hides the fifth segment at once
  EXPECT_EQ(line->VisibleSegments(), 3);
  EXPECT_FALSE(line->lines[4]->enabled());
  draw(1);
  EXPECT_EQ(line->VisibleSegments(), 0);
  EXPECT_EQ(line->lines.size(), 5u) << "the segments stay for later chains";
}

}  // namespace
}  // namespace bamboo::match3::test
