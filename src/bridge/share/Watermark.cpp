/*
 * Stamps a watermark onto the bottom-right corner of a picture, in memory or in a PNG file. The
 * file version reads, decodes, stamps through the in-memory version, encodes and writes, and stops
 * at the first step that fails.
 */
#include "bridge/share/Watermark.h"

#include <algorithm>
#include <cmath>

#include "engine/kernel/Log.h"
#include "engine/services/DataFolder.h"

namespace bamboo {

namespace {
// Rounds to nearest instead of truncating: p 100, s 200 and alpha 0.502 give 150.2, stored as 150.
uint8_t Blend(uint8_t p, uint8_t s, float alpha) {
  float v = static_cast<float>(p) + (static_cast<float>(s) - static_cast<float>(p)) * alpha;
  return static_cast<uint8_t>(std::clamp(std::lround(v), 0L, 255L));
}
}  // namespace

void Watermark::AddWatermark(Image& slika, const Image& watermark) {
  const int W = slika.width(), H = slika.height();
  const int w = watermark.width(), h = watermark.height();
  // Both pictures are stored top row first; the corner is the last h rows of the last w columns.
  for (int y = 0; y < h && y < H; ++y) {
    const int py = H - 1 - y, sy = h - 1 - y;
    // With W 100 and w 30, x runs from 70 and reads stamp column 0 first. With W 20 and w 30 it
    // starts at 0 and reads column 10, so the stamp loses its left side.
    for (int x = std::max(0, W - w); x < W; ++x) {
      const Rgba s = watermark.Get(x - (W - w), sy);
      if (s.a == 0) continue;
      const Rgba p = slika.Get(x, py);
      const float a = static_cast<float>(s.a) / 255.0f;
      slika.Set(x, py, {Blend(p.r, s.r, a), Blend(p.g, s.g, a), Blend(p.b, s.b, a), Blend(p.a, s.a, a)});
    }
  }
}

bool Watermark::AddWatermark(DataFolder& folder, const ImageCodec& codec, const std::string& path,
                             const Image& watermark) {
  std::optional<std::string> bytes = folder.Read(path);
  if (!bytes) {
    Log::Error("watermark: cannot read " + path);
    return false;
  }
  std::string error;
  std::optional<Image> slika = codec.DecodePng(*bytes, &error);
  if (!slika) {
    Log::Error("watermark: " + path + " is not a picture: " + error);
    return false;
  }
  AddWatermark(*slika, watermark);
  std::optional<std::string> png = codec.EncodePng(*slika);
  // The new PNG is complete in memory before the file is touched, so a failed decode or encode
  // leaves the old picture.
  if (!png || !folder.WriteAtomic(path, *png)) {
    Log::Error("watermark: cannot write " + path);
    return false;
  }
  return true;
}

}  // namespace bamboo
