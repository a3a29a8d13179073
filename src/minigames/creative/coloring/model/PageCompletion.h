#pragma once
// When a coloring page counts as finished, and the soft-edged copy of a page for the living
// room's picture frame.
#include "engine/render/Image.h"

namespace bamboo::coloring {

struct WhiteCount {
  bool complete = false;
  int counted = 0;  // near-white pixels seen; stops one past the limit
};

class PageCompletion {
 public:
  // At most this many (nearly) white pixels may remain on a finished page.
  static constexpr int kMaxWhitePixels = 20;

  // A pixel is white when red + green + blue is above 752 (of 765). The count gives up at the
  // first pixel past the limit, so an unfinished page is decided early.
  static WhiteCount CountWhitePixels(const Image& picture);

  // Fades the outer 22 pixels to transparent: alpha d / 22 where d is the distance to the nearest
  // edge (d = min(i, size - i, j, size - j)); pixels further in keep everything.
  static void SoftEdge(Image& picture);
};

}  // namespace bamboo::coloring
