/*
 * Converts between the 8-bit, top-down picture and the float, bottom-up page, and turns a page
 * into line art. Both conversions flip the rows by the same formula, so a picture taken through
 * FromImage and back through ToImage keeps its orientation and its bytes.
 */
#include "minigames/creative/coloring/model/PagePixels.h"

#include <algorithm>
#include <cmath>

namespace bamboo::coloring {

PagePixels::PagePixels(int w, int h, Color fill)
    : width(std::max(w, 0)), height(std::max(h, 0)), pixels(size_t(width) * size_t(height), fill) {}

PagePixels PagePixels::FromImage(const Image& image) {
  PagePixels page(image.width(), image.height());
  const auto& bytes = image.pixels();
  for (int y = 0; y < page.height; ++y) {
    // Image rows run from the top; the page's from the bottom.
    size_t row = size_t(page.height - 1 - y) * size_t(page.width) * 4;
    for (int x = 0; x < page.width; ++x) {
      const uint8_t* p = &bytes[row + size_t(x) * 4];
      page.At(x, y) = {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
    }
  }
  return page;
}

namespace {
// Clamping first keeps a colour outside 0..1 from wrapping in the cast.
uint8_t Byte(float v) { return uint8_t(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }
}  // namespace

Image PagePixels::ToImage() const {
  Image image(width, height);
  auto& bytes = image.pixels();
  for (int y = 0; y < height; ++y) {
    size_t row = size_t(height - 1 - y) * size_t(width) * 4;
    for (int x = 0; x < width; ++x) {
      const Color& c = At(x, y);
      uint8_t* p = &bytes[row + size_t(x) * 4];
      p[0] = Byte(c.r);
      p[1] = Byte(c.g);
      p[2] = Byte(c.b);
      p[3] = Byte(c.a);
    }
  }
  return image;
}

// Works in place: grey 217 has a mean of 0.851 and stays, grey 216 has 0.847 and turns black.
// Alpha is not tested, only overwritten.
void DeriveLineArt(PagePixels& page) {
  for (Color& c : page.pixels)
    if (Mean(c) <= 0.85f) c = {0, 0, 0, 1};
}

}  // namespace bamboo::coloring
