#include <gtest/gtest.h>

#include "engine/kernel/Engine.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Interface.h"

namespace bamboo {
namespace {

// A 300 x 200 panel in the middle of an overlay canvas, with five cells of 80 x 40.
class GridLayoutTest : public ::testing::Test {
 protected:
  Engine engine;
  GridLayoutGroup* grid = nullptr;
  std::vector<GameObject*> cells;
  void SetUp() override {
    GameObject* canvas = engine.CreateObject("Platno");
    canvas->AddComponent<Canvas>();
    GameObject* panel = engine.CreateObject("Grupa");
    panel->SetParent(canvas);
    panel->AddComponent<RectTransform>()->sizeDelta = {300, 200};
    grid = panel->AddComponent<GridLayoutGroup>();
    grid->cellSize = {80, 40};
    grid->spacing = {10, 5};
    for (int i = 0; i < 5; ++i) {
      GameObject* c = engine.CreateObject("Nivo");
      c->SetParent(panel);
      cells.push_back(c);
    }
    cells[1]->AddComponent<RectTransform>()->pivot = {0, 1};  // its own pivot is kept
  }
  Vec2 At(int i) { return cells[static_cast<size_t>(i)]->GetComponent<RectTransform>()->anchoredPosition(); }
};

TEST_F(GridLayoutTest, PlacesActiveChildrenRowByRowFromTheTopLeft) {
  grid->constraint = GridConstraint::FixedColumnCount;
  grid->constraintCount = 3;
  cells[2]->SetActive(false);  // left out: the others close up
  grid->SetLayout();
  EXPECT_EQ(grid->columns(), 3);
  EXPECT_EQ(grid->rows(), 2);
  EXPECT_EQ(grid->gridSize().x, 260);
  EXPECT_EQ(grid->gridSize().y, 85);
  // Centres (pivot 0.5) from the panel's top-left corner, y down being negative.
  const struct {
    int cell;
    float x, y;
  } cases[] = {{0, 40, -20}, {1, 90, 0}, {3, 220, -20}, {4, 40, -65}};
  for (const auto& c : cases) {
    EXPECT_FLOAT_EQ(At(c.cell).x, c.x) << c.cell;
    EXPECT_FLOAT_EQ(At(c.cell).y, c.y) << c.cell;
  }
  auto* rt = cells[4]->GetComponent<RectTransform>();
  EXPECT_EQ(rt->sizeDelta.x, 80);
  EXPECT_EQ(rt->anchorMin.y, 1);
  EXPECT_EQ(rt->anchorMax.x, 0);
}

TEST_F(GridLayoutTest, FlexibleFitsTheWidthRowsFixTheColumnsAndAlignmentCentres) {
  grid->constraint = GridConstraint::Flexible;  // (300 + 10) / 90: three columns
  EXPECT_EQ(grid->columns(), 3);
  grid->constraint = GridConstraint::FixedRowCount;
  grid->constraintCount = 2;
  EXPECT_EQ(grid->columns(), 3);
  grid->constraintCount = 5;
  EXPECT_EQ(grid->columns(), 1);
  grid->constraintCount = 0;  // counts as 1
  EXPECT_EQ(grid->columns(), 5);

  grid->constraint = GridConstraint::FixedColumnCount;
  grid->constraintCount = 2;
  grid->childAlignment = TextAnchor::MiddleCenter;
  engine.Step(1.0 / 60);  // laid out at the end of the frame
  // A 170 x 130 grid in the middle of 300 x 200: its top-left corner at (65, 35).
  EXPECT_FLOAT_EQ(At(0).x, 105);
  EXPECT_FLOAT_EQ(At(0).y, -55);
  EXPECT_FLOAT_EQ(At(4).y, -145);
}

}  // namespace
}  // namespace bamboo
