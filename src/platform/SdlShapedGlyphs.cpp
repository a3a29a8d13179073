// The glyphs of shaped runs: drawn by index from the shaper's fonts into the device's glyph pages.
#include <SDL.h>

#include "platform/SdlFonts.h"
#include "platform/SdlGraphics.h"
#include "platform/TextShaper.h"

namespace bamboo {

GlyphImage SdlGraphics::GlyphByIndex(int face, int pixelSize, uint32_t glyph) {
  auto key = std::make_pair("#face " + std::to_string(face), pixelSize);
  auto pagesIt = glyphPages_.find(key);
  if (pagesIt != glyphPages_.end()) {
    if (auto g = pagesIt->second.glyphs.find(glyph); g != pagesIt->second.glyphs.end()) return g->second;
  }
  MakeRoomForGlyph();
  FontPages& fp = glyphPages_[key];
  ++glyphCount_;
  GlyphImage img;
  GlyphBitmap bitmap;
  if (!fonts_ || !fonts_->Shaper().Render(face, pixelSize, glyph, bitmap)) {
    fp.glyphs.emplace(glyph, img);
    return img;
  }
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, bitmap.width, bitmap.height, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!s) {
    fp.glyphs.emplace(glyph, img);
    return img;
  }
  // White, with the glyph's coverage as its alpha: the text's colour tints it when drawn.
  for (int y = 0; y < bitmap.height; ++y) {
    auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + static_cast<ptrdiff_t>(y) * s->pitch);
    for (int x = 0; x < bitmap.width; ++x)
      row[x] = (Uint32(bitmap.coverage[static_cast<size_t>(y) * bitmap.width + x]) << 24) | 0xFFFFFFu;
  }
  img = PackGlyph(fp, s, bitmap.left, bitmap.top);
  SDL_FreeSurface(s);
  fp.glyphs.emplace(glyph, img);
  return img;
}

}  // namespace bamboo
