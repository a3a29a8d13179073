#include "minigames/creative/coloring/model/FloodFill.h"

#include <algorithm>

namespace bamboo::coloring {

int FloodFill::AddPixelsAreaToList(PagePixels& picture, const PagePixels& lineArt, int x0, int y0, Color c,
                                   PaintMode mode) {
  const int w = picture.width, h = picture.height;
  if (w <= 0 || h <= 0 || lineArt.width != w || lineArt.height != h) return 0;
  // A seed off the page (a ray that hit nothing) would otherwise index outside the arrays.
  if (x0 < 0 || y0 < 0 || y0 >= h) return 0;
  const bool seeThrough = mode == PaintMode::Pattern || mode == PaintMode::Brush;
  // One byte per pixel: free, painted by this fill, or a line that stops it.
  enum : uint8_t { kFree = 0, kVisited = 1, kLine = 2 };
  const size_t n = size_t(w) * size_t(h);
  std::vector<uint8_t> state(n);
  for (size_t k = 0; k < n; ++k) state[k] = Mean(lineArt.pixels[k]) <= kStopMean ? kLine : kFree;
  // A plain array read first in, first out.
  std::vector<int32_t> queue;
  queue.reserve(1024);
  queue.push_back(FillPoint::Pack(x0, y0));
  int painted = 0;

  // One scan along row y from x in steps of dir. The rows above and below get one queued point
  // per run of free pixels beside the scan (the point's own scans cover the run); a line pixel
  // is never queued, as its left scan would start on the far side of a diagonal line.
  auto scan = [&](int x, int y, int dir) {
    bool upOpen = false, downOpen = false;
    for (int i = x; i >= 0 && i < w; i += dir) {
      size_t k = size_t(y) * size_t(w) + size_t(i);
      if (state[k] != kFree) return;
      const Color& o = lineArt.pixels[k];
      picture.pixels[k] = seeThrough ? Color{o.r, o.g, o.b, 1 - Mean(o)} : o * c;
      state[k] = kVisited;
      ++painted;
      bool up = y + 1 < h && state[k + size_t(w)] == kFree;
      if (up && !upOpen) queue.push_back(FillPoint::Pack(i, y + 1));
      upOpen = up;
      bool down = y >= 1 && state[k - size_t(w)] == kFree;
      if (down && !downOpen) queue.push_back(FillPoint::Pack(i, y - 1));
      downOpen = down;
    }
  };

  for (size_t head = 0; head < queue.size(); ++head) {
    FillPoint p = FillPoint::Unpack(queue[head]);
    scan(p.x, p.y, 1);
    // The left scan starts beside the point even when the right one stopped at once (a tap on a
    // line fills the area to its left).
    scan(std::min<int>(p.x, w) - 1, p.y, -1);
  }
  return painted;
}

Color FloodFill::FillColorFor(PaintMode mode, Rgba fillColor, Rgba blackColor) {
  if (mode == PaintMode::Brush || mode == PaintMode::WaterColor)
    return {blackColor.r / 255.0f, blackColor.g / 255.0f, blackColor.b / 255.0f, 0};
  return {fillColor.r / 255.0f, fillColor.g / 255.0f, fillColor.b / 255.0f, fillColor.a / 255.0f};
}

}  // namespace bamboo::coloring
