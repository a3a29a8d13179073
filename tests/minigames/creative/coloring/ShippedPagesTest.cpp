// The line-art pages the game ships: every one keeps a fill inside the shape it starts in.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "BambooPaths.h"
#include "minigames/creative/coloring/model/FloodFill.h"
#include "platform/PngImageCodec.h"

namespace bamboo::coloring {
namespace {

PagePixels ShippedLineArt(int n) {
  std::ifstream in(std::string(BAMBOO_BUILD_RESOURCE_DIR) + "/ResourcesColoring/SmallImages/" + std::to_string(n) +
                       ".png",
                   std::ios::binary);
  std::stringstream bytes;
  bytes << in.rdbuf();
  auto image = PngImageCodec().DecodePng(bytes.str());
  if (!image) return {};
  PagePixels page = PagePixels::FromImage(*image);
  DeriveLineArt(page);
  return page;
}

TEST(ShippedPagesTest, AFillInsideAShapeNeverReachesThePaperAroundIt) {
  // A point inside a closed shape of each page, in picture pixels from the top-left: the panda's
  // forehead, the house's wall, the rocket's nose, the cat's forehead, the fish's tail end of the
  // body, the flower's centre, the car's bonnet, a band of the rainbow, a wing, the turtle's shell.
  const std::pair<int, int> inside[10] = {{256, 190}, {160, 400}, {256, 140}, {256, 130}, {330, 262},
                                          {256, 160}, {90, 290},  {256, 177}, {110, 200}, {256, 190}};
  for (int n = 0; n < 10; ++n) {
    PagePixels art = ShippedLineArt(n);
    ASSERT_EQ(art.width, 512) << n;
    ASSERT_EQ(art.height, 512) << n;
    PagePixels picture = art;
    int x = inside[n].first, y = 511 - inside[n].second;
    int painted = FloodFill::AddPixelsAreaToList(picture, art, x, y, {1, 0, 0, 1}, PaintMode::Bucket);
    EXPECT_GT(painted, 500) << "page " << n;
    EXPECT_LT(painted, 512 * 512 / 4) << "page " << n;
    for (auto [cx, cy] : {std::pair{2, 2}, std::pair{509, 509}, std::pair{2, 509}, std::pair{509, 2}})
      EXPECT_EQ(picture.At(cx, cy), art.At(cx, cy)) << "page " << n << " leaked to " << cx << "," << cy;
  }
}

}  // namespace
}  // namespace bamboo::coloring
