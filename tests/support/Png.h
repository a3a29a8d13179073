#pragma once
// Reading back a PNG the game wrote (screenshots).
#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

#include "engine/render/Image.h"
#include "platform/PngImageCodec.h"

namespace bamboo::test {

inline std::optional<Image> ReadPng(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return PngImageCodec().DecodePng(bytes.str());
}

// The colour of one pixel as 0xRRGGBB; 0xFFFFFFFF when the file cannot be read.
inline uint32_t PixelRgb(const std::string& path, int x, int y) {
  auto image = ReadPng(path);
  if (!image) return 0xFFFFFFFFu;
  Rgba c = image->Get(x, y);
  return uint32_t{c.r} << 16 | uint32_t{c.g} << 8 | c.b;
}

// A rectangle of a screenshot in pixels; the right and bottom ends are outside it.
struct PixelRect {
  int x0, y0, x1, y1;
};

// How many pixels of `r` have the colour `rgb` (0xRRGGBB), each channel within `tolerance`; -1
// when the file cannot be read. A screenshot test counts the colour of what it claims is shown.
inline int CountRgb(const std::string& path, PixelRect r, uint32_t rgb, int tolerance = 6) {
  auto image = ReadPng(path);
  if (!image) return -1;
  auto near = [&](int a, uint32_t b) { return std::abs(a - int(b & 0xFF)) <= tolerance; };
  int n = 0;
  for (int y = std::max(0, r.y0); y < std::min(image->height(), r.y1); ++y)
    for (int x = std::max(0, r.x0); x < std::min(image->width(), r.x1); ++x) {
      const Rgba c = image->Get(x, y);
      n += near(c.r, rgb >> 16) && near(c.g, rgb >> 8) && near(c.b, rgb);
    }
  return n;
}

}  // namespace bamboo::test
