#pragma once
// The fill of a coloring page: one tap colours a whole area up to the black lines of the line art.
// It moves only left, right, up and down, so a one-pixel line stops it even where the line runs
// diagonally and its pixels touch only at their corners.
#include <cstdint>
#include <vector>

#include "minigames/creative/coloring/model/PagePixels.h"

namespace bamboo::coloring {

enum class PaintMode { Bucket, Eraser, Pattern, Brush, WaterColor, Sticker };

// A queued pixel, packed into one 32-bit value so the queue holds plain integers.
struct FillPoint {
  int16_t x = 0, y = 0;
  static int32_t Pack(int x, int y) { return int32_t((uint32_t(y) << 16) | (uint32_t(x) & 0xFFFFu)); }
  static FillPoint Unpack(int32_t v) { return {int16_t(v & 0xFFFF), int16_t(v >> 16)}; }
};

class FloodFill {
 public:
  // A line-art pixel with a mean of this or less stops the fill.
  static constexpr float kStopMean = 0.3f;

  // Fills `picture` from (x0, y0) over the area of `lineArt` (same size) that holds it, painting
  // every pixel of the area by `mode` with colour `c`: bucket, eraser and watercolour give the
  // line art times c; pattern and brush give the line art's colour with alpha 1 - mean, so light
  // paper becomes see-through. The stop test and the new colours read the line art only, so
  // earlier colours never stop a fill. Returns how many pixels were painted.
  static int AddPixelsAreaToList(PagePixels& picture, const PagePixels& lineArt, int x0, int y0, Color c,
                                 PaintMode mode);

  // The colour to fill with in a mode: the current colour for bucket, eraser and pattern; black
  // with alpha 0 for the two stroke tools, whose stroke shows through the opened area.
  static Color FillColorFor(PaintMode mode, Rgba fillColor, Rgba blackColor);
};

}  // namespace bamboo::coloring
