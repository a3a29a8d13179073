#pragma once
// The pixels of a coloring page as the painting works on them: float colours, row by row from the
// bottom row (index y * width + x), beside conversions to and from the top-down 8-bit Image the
// codec reads and writes.
#include <vector>

#include "engine/kernel/Math.h"
#include "engine/render/Image.h"

namespace bamboo::coloring {

struct PagePixels {
  int width = 0, height = 0;
  std::vector<Color> pixels;  // width * height, bottom row first

  PagePixels() = default;
  PagePixels(int w, int h, Color fill = {1, 1, 1, 1});

  Color& At(int x, int y) { return pixels[size_t(y) * size_t(width) + size_t(x)]; }
  const Color& At(int x, int y) const { return pixels[size_t(y) * size_t(width) + size_t(x)]; }

  static PagePixels FromImage(const Image& image);
  Image ToImage() const;
};

// Mean of red, green and blue: how light a pixel of the line art is.
inline float Mean(const Color& c) { return (c.r + c.g + c.b) / 3.0f; }

// The line art of a page as the fill needs it: every pixel whose mean is at most 0.85 becomes
// opaque black, the others keep their colour, so each pixel is either a line or clearly paper.
void DeriveLineArt(PagePixels& page);

}  // namespace bamboo::coloring
