/*
 * Scans a page's RGBA bytes for leftover white and fades a page's border in place.
 */
#include "minigames/creative/coloring/model/PageCompletion.h"

#include <algorithm>
#include <cmath>

namespace bamboo::coloring {

WhiteCount PageCompletion::CountWhitePixels(const Image& picture) {
  WhiteCount result;
  const auto& p = picture.pixels();
  for (size_t k = 0; k + 3 < p.size(); k += 4) {
    // The counter rises only for white pixels; the 21st returns with complete still false.
    if (int(p[k]) + p[k + 1] + p[k + 2] > 752 && ++result.counted > kMaxWhitePixels) return result;
  }
  result.complete = true;
  return result;
}

void PageCompletion::SoftEdge(Image& picture) {
  const int w = picture.width(), h = picture.height();
  constexpr int kEdge = 22;
  for (int j = 0; j < h; ++j) {
    for (int i = 0; i < w; ++i) {
      // Distances count from the bottom-left corner, as the page's pixels do.
      int row = h - 1 - j;
      // The nearest edge decides, so corners fade along both sides.
      int d = std::min({i, w - i, j, h - j});
      if (d > kEdge) continue;
      Rgba c = picture.Get(i, row);
      // d = 11 gives 127.5, rounded to 128; d = 22 gives 255.
      c.a = uint8_t(std::lround(255.0f * float(d) / kEdge));
      picture.Set(i, row, c);
    }
  }
}

}  // namespace bamboo::coloring
