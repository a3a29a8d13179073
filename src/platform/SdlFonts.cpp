/*
 * Finds a font file for a family name through fontconfig, opens it with SDL_ttf and answers
 * metrics and advances from the open font. FileFor keeps the file found for a name, and Font keeps
 * open fonts by family and size; both store failures too, so a failed lookup is not repeated while
 * its entry lasts. FontFor picks a family out of a comma-separated list by the character wanted,
 * and shaping goes to a TextShaper that asks FileFor for its files.
 */
#include "platform/SdlFonts.h"

#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <memory>

#include "engine/kernel/Engine.h"
#include "engine/kernel/Log.h"

namespace bamboo {

namespace {
// Sizes come and go as texts are scaled; past this many open fonts the cache starts again.
constexpr size_t kMaxOpenFonts = 96;
}  // namespace

SdlFonts::SdlFonts() {
  ttfReady_ = TTF_Init() == 0;
  if (!ttfReady_) Log::Error(std::string("fonts: cannot start SDL_ttf: ") + TTF_GetError());
  shaper_ = std::make_unique<TextShaper>([this](std::string_view family) { return FileFor(family); });
}

SdlFonts::~SdlFonts() {
  for (auto& [key, font] : fonts_)
    if (font) TTF_CloseFont(font);
  if (ttfReady_) TTF_Quit();
}

std::string SdlFonts::FileFor(std::string_view family) {
  if (auto it = files_.find(family); it != files_.end()) return it->second;
  std::string file;
  if (FcInit()) {
    FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(std::string(family).c_str()));
    if (pattern) {
      FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
      FcDefaultSubstitute(pattern);
      FcResult result = FcResultNoMatch;
      if (FcPattern* match = FcFontMatch(nullptr, pattern, &result)) {
        FcChar8* path = nullptr;
        // The path string belongs to match, so it is copied into file before match is destroyed.
        if (FcPatternGetString(match, FC_FILE, 0, &path) == FcResultMatch && path)
          file = reinterpret_cast<const char*>(path);
        FcPatternDestroy(match);
      }
      FcPatternDestroy(pattern);
    }
  }
  if (file.empty()) Log::Error("fonts: no font file for '" + std::string(family) + "'");
  files_.emplace(std::string(family), file);
  return file;
}

TTF_Font* SdlFonts::Font(std::string_view family, int pixelSize) {
  if (!ttfReady_ || pixelSize <= 0) return nullptr;
  auto key = std::make_pair(std::string(family), pixelSize);
  if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
  if (fonts_.size() >= kMaxOpenFonts) {
    for (auto& [k, f] : fonts_)
      if (f) TTF_CloseFont(f);
    fonts_.clear();
  }
  TTF_Font* font = nullptr;
  std::string file = FileFor(family);
  if (!file.empty()) font = TTF_OpenFont(file.c_str(), pixelSize);
  if (!font && !file.empty()) Log::Error("fonts: cannot open " + file + ": " + TTF_GetError());
  fonts_.emplace(key, font);
  return font;
}

TTF_Font* SdlFonts::FontFor(std::string_view families, int pixelSize, char32_t ch) {
  if (families.find(',') == std::string_view::npos) return Font(families, pixelSize);
  TTF_Font* first = nullptr;
  for (size_t start = 0; start <= families.size();) {
    // With no further comma the piece runs to the end of the list. For "A, B" the first comma is
    // at 1 and start becomes 2; the second search is cut to 4, start becomes 5 and the loop ends.
    size_t comma = std::min(families.find(',', start), families.size());
    std::string_view family = families.substr(start, comma - start);
    while (!family.empty() && family.front() == ' ') family.remove_prefix(1);
    while (!family.empty() && family.back() == ' ') family.remove_suffix(1);
    start = comma + 1;
    if (family.empty()) continue;
    TTF_Font* f = Font(family, pixelSize);
    // The fallback is the first family that opened, so one without a usable font is passed over.
    if (!first) first = f;
    if (f && TTF_GlyphIsProvided32(f, ch)) return f;
  }
  return first;
}

FontMetrics SdlFonts::Metrics(std::string_view family, int pixelSize) {
  // A list of families takes its line metrics from its first family.
  TTF_Font* f = FontFor(family, pixelSize, U' ');
  // Without a font the line is estimated from the size: 20 pixels give 16 above the baseline, 4
  // below and a line of 23.4.
  if (!f) return {0.8f * pixelSize, 0.2f * pixelSize, 1.17f * pixelSize};
  // SDL_ttf reports the descent as a negative number; it is handed on as a positive distance.
  return {static_cast<float>(TTF_FontAscent(f)), static_cast<float>(-TTF_FontDescent(f)),
          static_cast<float>(TTF_FontLineSkip(f))};
}

bool SdlFonts::Advance(std::string_view family, int pixelSize, char32_t ch, float& advance) {
  TTF_Font* f = FontFor(family, pixelSize, ch);
  // FontFor may fall back to a font that lacks the glyph, so this is asked again; advance is left
  // untouched on failure.
  if (!f || !TTF_GlyphIsProvided32(f, ch)) return false;
  int minx, maxx, miny, maxy, adv;
  if (TTF_GlyphMetrics32(f, ch, &minx, &maxx, &miny, &maxy, &adv) != 0) return false;
  advance = static_cast<float>(adv);
  return true;
}

const ShapedRun* SdlFonts::Shape(std::string_view family, int pixelSize, std::u32string_view run) {
  return shaper_->Shape(family, pixelSize, run);
}

SdlFonts* InstallFonts(Engine& engine) {
  auto fonts = std::make_unique<SdlFonts>();
  SdlFonts* raw = fonts.get();
  engine.SetService<FontLibrary>(std::move(fonts));
  return raw;
}

}  // namespace bamboo
