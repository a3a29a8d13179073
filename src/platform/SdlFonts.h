#pragma once
// Fonts by family name: fontconfig finds the file, SDL2_ttf reads it. A family that is not
// installed falls back to the closest face fontconfig offers (DejaVu Sans on a stock system).
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "engine/render/Graphics.h"
#include "platform/TextShaper.h"

typedef struct _TTF_Font TTF_Font;

namespace bamboo {

class Engine;

class SdlFonts : public FontLibrary {
 public:
  SdlFonts();
  ~SdlFonts() override;
  SdlFonts(const SdlFonts&) = delete;
  SdlFonts& operator=(const SdlFonts&) = delete;

  FontMetrics Metrics(std::string_view family, int pixelSize) override;
  bool Advance(std::string_view family, int pixelSize, char32_t ch, float& advance) override;
  const ShapedRun* Shape(std::string_view family, int pixelSize, std::u32string_view run) override;
  // Shapes runs and draws their glyphs by index, over the same font files.
  TextShaper& Shaper() { return *shaper_; }

  // The open font of that family and pixel size; null when no font file can be opened.
  TTF_Font* Font(std::string_view family, int pixelSize);
  // For a list of families ("Noto Sans,Noto Sans Arabic"): the font of the first family that has a
  // glyph for the character, else the first family's font. A single family is Font().
  TTF_Font* FontFor(std::string_view families, int pixelSize, char32_t ch);
  // The file fontconfig chose for a family (empty when none).
  std::string FileFor(std::string_view family);

 private:
  std::map<std::string, std::string, std::less<>> files_;
  std::map<std::pair<std::string, int>, TTF_Font*> fonts_;
  bool ttfReady_ = false;
  std::unique_ptr<TextShaper> shaper_;
};

// Installs an SdlFonts as the engine's font library and returns it.
SdlFonts* InstallFonts(Engine& engine);

}  // namespace bamboo
