// Texts set by the fonts' own rules, drawn offscreen and measured by their ink: kerned pairs close
// up, Thai marks stack on their consonant, Arabic stays joined, and every interface text of every
// language has its glyphs and fits where it fitted before.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>

#include "core/text/ArabicShaping.h"
#include "core/text/Jezici.h"
#include "core/text/TekstoviFajla.h"
#include "engine/kernel/Engine.h"
#include "engine/render/Renderer.h"
#include "engine/render/Text.h"
#include "platform/FileResources.h"
#include "platform/SdlFonts.h"
#include "platform/SdlGraphics.h"
#include "BambooPaths.h"

namespace bamboo {
namespace {

struct Ink {
  int left = 1 << 20, top = 1 << 20, right = -1, bottom = -1;
  int pixels = 0;
  int pieces = 0;  // runs of columns with ink, from left to right
  int leftHalf = 0;  // ink pixels left of the box's middle
  int width() const { return right - left + 1; }
};

class TextShaping : public ::testing::Test {
 protected:
  void SetUp() override {
    device = SdlGraphics::Offscreen(540, 960, &fonts, BAMBOO_RESOURCE_DIR);
    ASSERT_NE(device, nullptr);
  }

  // Draws the text on white with its block's top-left corner at (20, 100) and measures the ink.
  Ink Draw(std::string_view text, std::string_view font, int size, bool shape = true) {
    device->Clear({1, 1, 1, 1});
    TextStyle style;
    style.font = std::string(font);
    style.fontSize = size;
    TextLayout layout = LayoutText(&fonts, text, style, shape);
    DrawContext ctx{*device, &fonts, Affine::TRS({0, 0, 0}, {0, 0, 0}, {1, -1, 1})};
    DrawTextLayout(ctx, layout, style, {20, -100}, 1, {0, 0, 0, 1});
    Ink ink;
    for (int y = 0; y < device->height(); ++y)
      for (int x = 0; x < device->width(); ++x)
        if (device->PixelAt(x, y).r < 0.6f) {
          ink.left = std::min(ink.left, x);
          ink.right = std::max(ink.right, x);
          ink.top = std::min(ink.top, y);
          ink.bottom = std::max(ink.bottom, y);
          ++ink.pixels;
        }
    for (int y = ink.top; y <= ink.bottom; ++y)
      for (int x = ink.left; x < (ink.left + ink.right) / 2; ++x)
        if (device->PixelAt(x, y).r < 0.6f) ++ink.leftHalf;
    bool inPiece = false;
    for (int x = 0; x < device->width(); ++x) {
      bool any = false;
      for (int y = 0; y < device->height() && !any; ++y) any = device->PixelAt(x, y).r < 0.6f;
      if (any && !inPiece) ++ink.pieces;
      inPiece = any;
    }
    return ink;
  }

  // Whether a line of the layout, shaped on its own, is wider than the style's wrap width allows.
  bool ALineNoLongerFits(const TextLayout& layout, TextStyle style) {
    std::map<float, std::string> lines;
    for (const PlacedGlyph& g : layout.glyphs) {
      std::string& line = lines[g.baseline];
      char32_t c = g.ch;
      if (c < 0x80) {
        line += static_cast<char>(c);
      } else if (c < 0x800) {
        line += static_cast<char>(0xC0 | (c >> 6));
        line += static_cast<char>(0x80 | (c & 0x3F));
      } else if (c < 0x10000) {
        line += static_cast<char>(0xE0 | (c >> 12));
        line += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        line += static_cast<char>(0x80 | (c & 0x3F));
      } else {
        line += static_cast<char>(0xF0 | (c >> 18));
        line += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        line += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        line += static_cast<char>(0x80 | (c & 0x3F));
      }
    }
    const float width = style.wrapWidth;
    style.wrapWidth = 0;
    for (const auto& [baseline, line] : lines)
      if (LayoutText(&fonts, line, style).width > width + 1) return true;
    return false;
  }

  float Advance(std::string_view font, int size, char32_t ch) {
    float a = 0;
    EXPECT_TRUE(fonts.Advance(font, size, ch, a)) << std::hex << uint32_t(ch);
    return a;
  }

  SdlFonts fonts;
  std::unique_ptr<SdlGraphics> device;
};

TEST_F(TextShaping, KernedPairsAreNarrowerThanTheirAdvances) {
  for (std::string_view font : {"DejaVu Sans", "Quicksand"})
    for (std::u32string_view pair : {U"AV", U"To"}) {
      std::string utf8;
      for (char32_t c : pair) utf8 += static_cast<char>(c);
      SCOPED_TRACE(std::string(font) + " " + utf8);
      TextStyle style;
      style.font = std::string(font);
      style.fontSize = 64;
      const float sum = Advance(font, 64, pair[0]) + Advance(font, 64, pair[1]);
      EXPECT_LT(LayoutText(&fonts, utf8, style).width, sum - 1);
      EXPECT_FLOAT_EQ(LayoutText(&fonts, utf8, style, false).width, sum);
      // On screen too: the pair's ink is narrower than glyph by glyph.
      EXPECT_LT(Draw(utf8, font, 64).width(), Draw(utf8, font, 64, false).width() - 1);
    }
}

TEST_F(TextShaping, ThaiMarksStackOverTheirConsonant) {
  const Ink base = Draw("ท", kThaiFont, 96);
  const Ink vowel = Draw("ที", kThaiFont, 96);
  const Ink both = Draw("ที่", kThaiFont, 96);
  // The vowel and the tone mark sit over the consonant, not after it...
  EXPECT_GE(both.left, base.left - 3);
  EXPECT_LE(both.right, base.right + 3);
  // ...and the tone mark over the vowel, not on top of it.
  EXPECT_LT(both.top, vowel.top - 3);
  EXPECT_LT(vowel.top, base.top);

  // Water: the tone mark and the ring of the vowel above the consonant, the vowel's tail after it.
  const Ink na = Draw("น", kThaiFont, 96);
  Draw("น้ำ", kThaiFont, 96);
  int above = 0;
  for (int y = 0; y < na.top - 2; ++y)
    for (int x = 0; x < device->width(); ++x)
      if (device->PixelAt(x, y).r < 0.6f) {
        ++above;
        EXPECT_TRUE(x >= na.left - 3 && x <= na.right + 3) << "a mark at x " << x << ", y " << y;
      }
  EXPECT_GT(above, 50) << "no marks above the consonant";
}

TEST_F(TextShaping, ArabicWordsStayJoinedAsTheyWere) {
  const struct {
    std::string_view word;
    bool oneStroke;  // every letter joins its neighbours: the word is one piece of ink
  } words[] = {{"لعبة", true}, {"عليكم", true}, {"مرحبا", false}};
  for (const auto& w : words) {
    SCOPED_TRACE(w.word);
    const std::string shown = ShapeArabic(w.word);
    const Ink shaped = Draw(shown, kStandardFont, 64);
    const Ink before = Draw(shown, kStandardFont, 64, false);
    ASSERT_GT(before.pixels, 100);
    if (w.oneStroke) {
      EXPECT_EQ(shaped.pieces, 1);
      EXPECT_EQ(before.pieces, 1);
    }
    // The same letters in the same forms; the font's kerning may close a gap by a few pixels.
    EXPECT_NEAR(shaped.width(), before.width(), 4);
    EXPECT_NEAR(shaped.top, before.top, 2);
    EXPECT_NEAR(shaped.bottom, before.bottom, 2);
    EXPECT_NEAR(shaped.pixels, before.pixels, before.pixels / 20);
    EXPECT_NEAR(shaped.leftHalf, before.leftHalf, before.pixels / 10) << "the letters in another order";
  }
}

// Every text of every kind and language, in the font class of its language: no character is
// missing from its fonts, and at three wrap widths no text that fitted before runs over now (by
// more than the pixel a line may take), nor takes more lines unless one of its lines, set in the
// fonts' own widths (a ligature, a kerned pair), no longer fits.
TEST_F(TextShaping, EveryLanguagesTextsHaveGlyphsAndFitAsBefore) {
  Engine engine;
  engine.SetService<Resources>(std::make_unique<FileResources>(BAMBOO_RESOURCE_DIR));
  for (std::string_view kind : {"Ekonomija", "FortuneTeller", "HolidayNotifications", "Hrana", "Interfejs", "Items",
                                "Kovcezi", "MiniIgrice", "Misije", "Notifikacije", "Ponude", "Tutorijal"})
    for (std::string_view jezik : kJezici) {
      SCOPED_TRACE(std::string(kind) + " " + std::string(jezik));
      const std::string_view font = FontFamilije(FontKlasaZaJezik(jezik));
      const auto* fajl = lokalizacija::Ucitaj(engine, "Lokalizacija/" + std::string(kind) + "/", jezik);
      ASSERT_NE(fajl, nullptr);
      for (int n = 0; n < static_cast<int>(fajl->broj()); ++n) {
        const std::string text = fajl->Prikaz(fajl->Tekst(n));
        std::u32string chars = DecodeUtf8(text);
        for (size_t b = 0; b < chars.size();) {
          size_t e = std::min(chars.find(U'\n', b), chars.size());
          const ShapedRun* run = fonts.Shape(font, 32, std::u32string_view(chars).substr(b, e - b));
          ASSERT_NE(run, nullptr);
          for (const ShapedGlyph& g : run->glyphs)
            EXPECT_NE(g.glyph, 0u) << "text " << n << ": no glyph for U+" << std::hex << uint32_t(chars[b + g.cluster]);
          b = e + 1;
        }
        for (float width : {180.0f, 300.0f, 460.0f}) {
          TextStyle style;
          style.font = std::string(font);
          style.fontSize = 32;
          style.wrapWidth = width;
          const TextLayout before = LayoutText(&fonts, text, style, false);
          const TextLayout now = LayoutText(&fonts, text, style);
          // A ligature or a kerned pair may take a line up to a pixel past the width.
          if (before.width <= width) {
            EXPECT_LE(now.width, width + 1) << "text " << n << " at " << width;
          }
          if (now.lineWidths.size() > before.lineWidths.size()) {
            EXPECT_TRUE(ALineNoLongerFits(before, style)) << "text " << n << " takes more lines at " << width;
          }
        }
      }
    }
}

}  // namespace
}  // namespace bamboo
