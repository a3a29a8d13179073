/*
 * Checks on 512 x 512 pages that a page counts as finished with at most 20 nearly white pixels
 * left, and that the soft edge rewrites alpha near the border. The counting tests draw pale pixels
 * on a ground whose channels sum to 360, far below the 752 limit.
 */
#include "minigames/creative/coloring/model/PageCompletion.h"

#include <gtest/gtest.h>

namespace bamboo::coloring {
namespace {

// Since 23 is odd, k * 23 % 512 differs for each k below 512, so that many pixels never overlap.
Image PageWithWhite(int whitePixels, Rgba white = {255, 255, 255, 255}) {
  Image page(512, 512, {40, 120, 200, 255});
  for (int k = 0; k < whitePixels; ++k) page.Set(k * 23 % 512, k * 7 % 512, white);
  return page;
}

TEST(PageCompletionTest, TwentyWhitePixelsFinishAPageAndTwentyOneDoNot) {
  EXPECT_TRUE(PageCompletion::CountWhitePixels(PageWithWhite(20)).complete);
  WhiteCount open = PageCompletion::CountWhitePixels(PageWithWhite(21));
  EXPECT_FALSE(open.complete);
  EXPECT_EQ(open.counted, 21);
  EXPECT_FALSE(PageCompletion::CountWhitePixels(Image(512, 512, {255, 255, 255, 255})).complete);
}

TEST(PageCompletionTest, NearlyWhiteMeansMoreThan752Together) {
  EXPECT_FALSE(PageCompletion::CountWhitePixels(PageWithWhite(21, {250, 251, 252, 255})).complete);
  EXPECT_TRUE(PageCompletion::CountWhitePixels(PageWithWhite(21, {250, 251, 251, 255})).complete);
}

TEST(PageCompletionTest, TheFramesPictureFadesOverItsOuter22Pixels) {
  Image page(512, 512, {10, 20, 30, 200});
  PageCompletion::SoftEdge(page);
  // Rows of the picture run from the top; the page's row 100 is picture row 411.
  auto alpha = [&](int i, int j) { return int(page.Get(i, 511 - j).a); };
  EXPECT_EQ(alpha(0, 100), 0);
  // The fade starts from 255, not from the captured 200: half of 255 is 127.5, stored as 128.
  EXPECT_EQ(alpha(11, 100), 128);   // 11 / 22
  EXPECT_EQ(alpha(511, 100), 12);   // 1 / 22
  EXPECT_EQ(alpha(23, 100), 200);   // kept as captured
  EXPECT_EQ(alpha(300, 0), 0);
  EXPECT_EQ(alpha(300, 511), 12);
  EXPECT_EQ(page.Get(11, 411).r, 10);
}

}  // namespace
}  // namespace bamboo::coloring
