#include "minigames/creative/coloring/model/PageView.h"

#include <gtest/gtest.h>

namespace bamboo::coloring {
namespace {

TEST(PageViewTest, PinchingStopsAtTheClosestViewAndAtTheWholePage) {
  // Fingers spreading to ten times their start distance, then closing to a tenth of it.
  float smoothed = 5;
  for (int frame = 0; frame < 120; ++frame) smoothed = PageView::PinchTowards(smoothed, 100, 5, 1000, 1 / 60.0f);
  EXPECT_NEAR(smoothed, 0.5f, 1e-3);
  EXPECT_EQ(PageView::ClampZoom(smoothed), 1);
  for (int frame = 0; frame < 120; ++frame) smoothed = PageView::PinchTowards(smoothed, 100, 1, 10, 1 / 60.0f);
  EXPECT_EQ(PageView::ClampZoom(smoothed), 5);
  EXPECT_EQ(PageView::PinchTowards(3, 100, 3, 0, 1 / 60.0f), 3);
}

TEST(PageViewTest, PanningIsBoundedByTheZoomAndOffAtTheWholePage) {
  EXPECT_FALSE(PageView::Pan({0, 0, 0}, {-3, 2, 0}, {0, 0, 0}, 5));
  auto far = PageView::Pan({0, 0, 0}, {-9, 9, 0}, {0, 0, 0}, 3);
  ASSERT_TRUE(far);
  EXPECT_NEAR(far->x, 1.959452f, 1e-5);
  EXPECT_NEAR(far->y, -2.000002f, 1e-5);
  // Within the bounds: the start offset minus the finger's movement.
  auto near = PageView::Pan({1, 1, 0}, {1.5f, 0.5f, 0}, {0.2f, -0.1f, 0}, 3);
  ASSERT_TRUE(near);
  EXPECT_NEAR(near->x, -0.7f, 1e-6);
  EXPECT_NEAR(near->y, 0.6f, 1e-6);
}

TEST(PageViewTest, APressOfATapTimeOrLongerIsNoTap) {
  EXPECT_TRUE(PageView::IsTap(0.149f, false));
  EXPECT_FALSE(PageView::IsTap(0.15f, false));
  EXPECT_TRUE(PageView::IsTap(0.099f, true));
  EXPECT_FALSE(PageView::IsTap(0.1f, true));
}

}  // namespace
}  // namespace bamboo::coloring
