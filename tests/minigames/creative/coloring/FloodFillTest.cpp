/*
 * Checks the flood fill, the line-art step and the pixel grid of the coloring pages on tiny
 * pictures. Most fixtures are drawn as text: Art turns the rows into a page, FillAt fills a copy
 * from one point, and Painted turns the result back into text to compare. The fill takes two
 * pages, reading the borders from the untouched line art and putting the colour on the picture, so
 * both must have the same size. Text rows run from the top while page rows run from the bottom,
 * and the helpers do the flipping; tests that call the fill directly give y from the bottom.
 */
#include "minigames/creative/coloring/model/FloodFill.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace bamboo::coloring {
namespace {

// A line art drawn as text, top row first: '#' a black line, '.' white paper, 'g' light grey
// shading (mean 0.9).
PagePixels Art(const std::vector<std::string>& rows) {
  // The width comes from the first row, so there must be at least one row and none may be shorter.
  int h = int(rows.size()), w = int(rows[0].size());
  PagePixels page(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      // Page row 0 is the bottom one: with 3 rows, y = 0 reads rows[2].
      char c = rows[size_t(h - 1 - y)][size_t(x)];
      page.At(x, y) = c == '#' ? Color{0, 0, 0, 1} : c == 'g' ? Color{0.9f, 0.9f, 0.9f, 1} : Color{1, 1, 1, 1};
    }
  return page;
}

// Which pixels the fill painted, as text: 'F' painted, '#' line, '.' left alone.
std::vector<std::string> Painted(const PagePixels& before, const PagePixels& after) {
  std::vector<std::string> rows;
  for (int y = after.height - 1; y >= 0; --y) {
    // The change is looked for before the darkness, so a pixel counts as painted whatever it was.
    // Only unchanged pixels are sorted into line and paper, by a mean of up to 0.3.
    std::string row;
    for (int x = 0; x < after.width; ++x)
      row += !(after.At(x, y) == before.At(x, y)) ? 'F' : Mean(before.At(x, y)) <= 0.3f ? '#' : '.';
    rows.push_back(row);
  }
  return rows;
}

// Differs from the white, grey and black of the fixtures, so paper painted with it shows as
// changed.
constexpr Color kRed{1, 0, 0, 1};

// Fills a copy of the line art from (x, y), counting rows from the top as the fixtures are drawn.
std::vector<std::string> FillAt(const std::vector<std::string>& rows, int x, int yFromTop) {
  PagePixels art = Art(rows), picture = art;
  // Turns the row around: row 2 from the top of a 6-row drawing is y = 6 - 1 - 2 = 3.
  FloodFill::AddPixelsAreaToList(picture, art, x, art.height - 1 - yFromTop, kRed, PaintMode::Bucket);
  return Painted(art, picture);
}

TEST(FloodFillTest, FillsAClosedAreaUpToItsBorderAndNoFurther) {
  EXPECT_EQ(FillAt({".......",
                    ".#####.",
                    ".#...#.",
                    ".#...#.",
                    ".#####.",
                    "......."},
                   3, 2),
            (std::vector<std::string>{".......",
                                      ".#####.",
                                      ".#FFF#.",
                                      ".#FFF#.",
                                      ".#####.",
                                      "......."}));
}

// The fill may spread only sideways, up and down. A step from corner to corner would slip between
// two line pixels, here from the third pixel of the top row to the last pixel of the row below.
TEST(FloodFillTest, DiagonalLinesWhosePixelsTouchOnlyAtCornersHoldTheFill) {
  EXPECT_EQ(FillAt({"...#",
                    "..#.",
                    ".#..",
                    "#..."},
                   0, 0),
            (std::vector<std::string>{"FFF#",
                                      "FF#.",
                                      "F#..",
                                      "#..."}));
  // Leaning the other way, the line pixel under a filled row has paper of the other side to its
  // left.
  EXPECT_EQ(FillAt({"#...",
                    ".#..",
                    "..#.",
                    "...#"},
                   3, 0),
            (std::vector<std::string>{"#FFF",
                                      ".#FF",
                                      "..#F",
                                      "...#"}));
}

// The seed is the bottom right corner. The page's edge stops the fill as a line would, and the
// single line pixel is flowed around.
TEST(FloodFillTest, AnAreaTouchingThePageEdgesIsFilledToTheEdges) {
  EXPECT_EQ(FillAt({"....",
                    "..#.",
                    "...."},
                   3, 2),
            (std::vector<std::string>{"FFFF",
                                      "FF#F",
                                      "FFFF"}));
}

// The seed itself is a line pixel, in the middle column. The paper to its right stays untouched
// although it is just as near.
TEST(FloodFillTest, ATapOnALineFillsOnlyTheAreaToItsLeft) {
  EXPECT_EQ(FillAt({"..#..",
                    "..#..",
                    "..#.."},
                   2, 1),
            (std::vector<std::string>{"FF#..",
                                      "FF#..",
                                      "FF#.."}));
}

TEST(FloodFillTest, ASeedOffThePageFillsNothing) {
  PagePixels art = Art({"...", "..."}), picture = art;
  // One seed lies left of the page, one below it and one above it, as y = 2 is the first row past
  // a height of 2. The return value is the number of pixels painted.
  for (auto [x, y] : std::vector<std::pair<int, int>>{{-1, 0}, {0, -1}, {0, 2}})
    EXPECT_EQ(FloodFill::AddPixelsAreaToList(picture, art, x, y, kRed, PaintMode::Bucket), 0);
  EXPECT_EQ(picture.pixels, art.pixels);
}

TEST(FloodFillTest, TheLineArtDecidesSoEarlierColoursNeitherStopNorSurviveAFill) {
  PagePixels art = Art({"g...", "....", "...g"}), picture = art;
  // A dark blue splash in the middle of the area, painted earlier.
  picture.At(1, 1) = picture.At(2, 1) = {0, 0, 0.1f, 1};
  // The splash has a mean of about 0.03 and would count as a line if the picture were asked. All 4
  // x 3 = 12 pixels are painted, the splash included.
  int painted = FloodFill::AddPixelsAreaToList(picture, art, 0, 0, kRed, PaintMode::Bucket);
  EXPECT_EQ(painted, 12);
  EXPECT_EQ(picture.At(2, 1), (Color{1, 0, 0, 1}));
  // Shading in the line art darkens the colour.
  EXPECT_EQ(picture.At(0, 2), (Color{0.9f, 0, 0, 1}));
}

// The line splits the art into two areas, each with a shaded pixel, which are painted in different
// colours and then erased one by one. The shaded pixels must come back grey, not white.
TEST(FloodFillTest, TheEraserGivesBackTheLineArtExactly) {
  PagePixels art = Art({"g.#.", "..#g", "###."}), picture = art;
  FloodFill::AddPixelsAreaToList(picture, art, 0, 2, kRed, PaintMode::Bucket);
  FloodFill::AddPixelsAreaToList(picture, art, 3, 2, {0, 1, 0, 1}, PaintMode::Bucket);
  // Without this check the last comparison would also pass if the fills had painted nothing.
  ASSERT_NE(picture.pixels, art.pixels);
  Color white = FloodFill::FillColorFor(PaintMode::Eraser, {255, 255, 255, 255}, {0, 0, 0, 255});
  FloodFill::AddPixelsAreaToList(picture, art, 0, 2, white, PaintMode::Eraser);
  FloodFill::AddPixelsAreaToList(picture, art, 3, 2, white, PaintMode::Eraser);
  EXPECT_EQ(picture.pixels, art.pixels);
}

// For the pattern and the brush the alpha left is 1 minus the mean of the line art: 0 on white
// paper and 1 - 0.9 = 0.1 on the shading. Water colour opens both fully.
TEST(FloodFillTest, SeeThroughToolsOpenTheAreaByHowLightTheLineArtIs) {
  PagePixels art = Art({"g.", ".."});
  struct Case {
    PaintMode mode;
    float paperAlpha, shadeAlpha;
  };
  for (Case c : {Case{PaintMode::Pattern, 0, 0.1f}, Case{PaintMode::Brush, 0, 0.1f},
                 Case{PaintMode::WaterColor, 0, 0}}) {
    // Each mode starts from a fresh copy, so the alpha left by one cannot reach the next.
    PagePixels picture = art;
    Color colour = FloodFill::FillColorFor(c.mode, {200, 10, 10, 255}, {0, 0, 0, 255});
    FloodFill::AddPixelsAreaToList(picture, art, 1, 0, colour, c.mode);
    EXPECT_NEAR(picture.At(1, 0).a, c.paperAlpha, 1e-6) << int(c.mode);
    EXPECT_NEAR(picture.At(0, 1).a, c.shadeAlpha, 1e-6) << int(c.mode);
  }
}

TEST(FloodFillTest, PointsPackIntoOneValueWithTheirSigns) {
  // The negative points matter most: the sign of one coordinate must not spill into the other when
  // both share a value, as with (-1, 7) and (3, -1).
  for (auto [x, y] : std::vector<std::pair<int, int>>{{0, 0}, {511, 511}, {-1, 7}, {3, -1}}) {
    FillPoint p = FillPoint::Unpack(FillPoint::Pack(x, y));
    EXPECT_EQ(p.x, x);
    EXPECT_EQ(p.y, y);
  }
}

TEST(LineArtTest, PixelsOfMeanUpTo085BecomeOpaqueBlackAndLighterOnesStay) {
  // Pages come from 8-bit pictures: grey 216 (mean 0.847) is a line, grey 217 (0.851) is paper.
  PagePixels page(4, 1);
  const float g216 = 216 / 255.0f, g217 = 217 / 255.0f;
  page.At(0, 0) = {g216, g216, g216, 1};
  page.At(1, 0) = {g217, g217, g217, 1};
  // The mean is 0.4, so this half-transparent pixel becomes a line and must also turn opaque.
  page.At(2, 0) = {0.2f, 0.4f, 0.6f, 0.5f};
  // Its blue of 0.7 is under the limit, but the mean of the three channels decides, so it stays as
  // it is.
  page.At(3, 0) = {1, 1, 0.7f, 1};  // mean 0.9
  DeriveLineArt(page);
  EXPECT_EQ(page.At(0, 0), (Color{0, 0, 0, 1}));
  EXPECT_EQ(page.At(1, 0), (Color{g217, g217, g217, 1}));
  EXPECT_EQ(page.At(2, 0), (Color{0, 0, 0, 1}));
  EXPECT_EQ(page.At(3, 0), (Color{1, 1, 0.7f, 1}));
}

// The picture counts its rows from the top, so in a height of 2 its row 0 becomes page row 1.
// Going back must flip the rows again and give the same 8-bit values.
TEST(PagePixelsTest, RowsCountFromTheBottomOfThePicture) {
  Image image(2, 2, {255, 255, 255, 255});
  image.Set(0, 0, {255, 0, 0, 255});  // top-left of the picture
  PagePixels page = PagePixels::FromImage(image);
  EXPECT_EQ(page.At(0, 1), (Color{1, 0, 0, 1}));
  EXPECT_EQ(page.At(0, 0), (Color{1, 1, 1, 1}));
  EXPECT_EQ(page.ToImage(), image);
}

}  // namespace
}  // namespace bamboo::coloring
