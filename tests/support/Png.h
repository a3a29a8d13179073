#pragma once
// Reading back a PNG the game wrote (screenshots).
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

}  // namespace bamboo::test
