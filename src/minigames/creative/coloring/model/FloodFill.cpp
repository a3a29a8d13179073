#include "minigames/creative/coloring/model/FloodFill.h"

#include <deque>

namespace bamboo::coloring {

int FloodFill::AddPixelsAreaToList(PagePixels& picture, const PagePixels& lineArt, int x0, int y0, Color c,
                                   PaintMode mode) {
  const int w = picture.width, h = picture.height;
  if (w <= 0 || h <= 0 || lineArt.width != w || lineArt.height != h) return 0;
  // A seed off the page (a ray that hit nothing) would otherwise index outside the arrays.
  if (x0 < 0 || y0 < 0 || y0 >= h) return 0;
  const bool seeThrough = mode == PaintMode::Pattern || mode == PaintMode::Brush;
  std::vector<uint8_t> visited(size_t(w) * size_t(h), 0);
  std::deque<int32_t> queue{FillPoint::Pack(x0, y0)};
  int painted = 0;

  // One pixel of a scan: false when the scan stops there.
  auto visit = [&](int i, int y) {
    size_t k = size_t(y) * size_t(w) + size_t(i);
    if (visited[k]) return false;
    const Color& o = lineArt.pixels[k];
    float m = Mean(o);
    if (m <= kStopMean) return false;
    picture.pixels[k] = seeThrough ? Color{o.r, o.g, o.b, 1 - m} : o * c;
    visited[k] = 1;
    ++painted;
    if (y + 1 < h && !visited[k + size_t(w)]) queue.push_back(FillPoint::Pack(i, y + 1));
    if (y >= 1 && !visited[k - size_t(w)]) queue.push_back(FillPoint::Pack(i, y - 1));
    return true;
  };

  while (!queue.empty()) {
    FillPoint p = FillPoint::Unpack(queue.front());
    queue.pop_front();
    for (int i = p.x; i < w; ++i)
      if (!visit(i, p.y)) break;
    // The left scan starts beside the seed even when the right one stopped at once.
    for (int i = std::min<int>(p.x, w) - 1; i >= 0; --i)
      if (!visit(i, p.y)) break;
  }
  return painted;
}

Color FloodFill::FillColorFor(PaintMode mode, Rgba fillColor, Rgba blackColor) {
  if (mode == PaintMode::Brush || mode == PaintMode::WaterColor)
    return {blackColor.r / 255.0f, blackColor.g / 255.0f, blackColor.b / 255.0f, 0};
  return {fillColor.r / 255.0f, fillColor.g / 255.0f, fillColor.b / 255.0f, fillColor.a / 255.0f};
}

}  // namespace bamboo::coloring
