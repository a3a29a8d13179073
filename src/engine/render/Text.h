#pragma once
// Texts: the layout shared by measuring and drawing, 3D-style text meshes placed in the world and
// interface texts placed in a canvas rectangle.
//
// Layout works in the font's pixels at the text's font size: lines break at line feeds and, with a
// wrap width, between words (a word longer than the width stands alone on its line); each line is
// aligned within the widest one. Words are shaped by the font library (kerning, ligatures, marks
// stacked on their base) where it shapes, and measured by their shaped widths.
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Graphics.h"
#include "engine/ui/Interface.h"
#include "engine/render/Renderer.h"

namespace bamboo {

inline constexpr std::string_view kDefaultFontFamily = "DejaVu Sans";

enum class TextAlignment { Left, Center, Right };
bool EnumFromString(std::string_view s, TextAlignment& out);
enum class TextAnchor { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };
bool EnumFromString(std::string_view s, TextAnchor& out);

std::u32string DecodeUtf8(std::string_view text);

struct TextStyle {
  std::string font{kDefaultFontFamily};
  int fontSize = 16;
  float lineSpacing = 1;
  TextAlignment alignment = TextAlignment::Left;
  float wrapWidth = 0;  // font pixels; 0: no wrapping
  bool operator==(const TextStyle&) const = default;
};

struct PlacedGlyph {
  char32_t ch = 0;
  float x = 0;         // pen position from the block's left edge
  float baseline = 0;  // from the block's top edge, down
  float advance = 0;
};

// A glyph of a shaped word where it is drawn.
struct DrawnGlyph {
  uint32_t glyph = 0;
  int face = 0;
  float x = 0;         // the glyph's pen from the block's left edge
  float baseline = 0;  // from the block's top edge, down (a mark's shift up already taken off)
};

struct TextLayout {
  // One a character: where its cluster stands (a ligature's width shared by its characters).
  std::vector<PlacedGlyph> glyphs;  // line feeds and the spaces where lines wrap are left out
  // The shaped glyphs to draw; empty when the font library does not shape (then `glyphs` are drawn).
  std::vector<DrawnGlyph> drawn;
  std::vector<float> lineWidths;
  float width = 0, height = 0;      // the block: widest line; ascent + descent + line steps
  float ascent = 0;
};

// Without a font library, a rough fixed-width estimate is used. `shape` false lays the text out one
// advance a character even where the library shapes (the layout texts had before shaping).
TextLayout LayoutText(FontLibrary* fonts, std::string_view utf8, const TextStyle& style, bool shape = true);
// Draws a laid-out text; `origin` is the block's top-left corner in local units and `unitsPerPixel`
// the size of one font pixel in local units (local y is up).
void DrawTextLayout(DrawContext& ctx, const TextLayout& layout, const TextStyle& style, Vec2 origin,
                    float unitsPerPixel, Color color);
// Where the block's top-left corner goes for an anchor, relative to the anchor point.
Vec2 AnchorOffset(TextAnchor anchor, float width, float height);

// A text in the world. One font pixel is characterSize * 0.1 world units (before the object's
// scale); the anchor places the block relative to the object's position.
class TextMesh : public Renderer {
  BAMBOO_COMPONENT(TextMesh)
 public:
  std::string text;
  std::string font{kDefaultFontFamily};
  int fontSize = 0;  // 0: the default of 16
  float characterSize = 1;
  float lineSpacing = 1;
  TextAnchor anchor = TextAnchor::UpperLeft;
  TextAlignment alignment = TextAlignment::Left;
  Color color{1, 1, 1, 1};
  float wrapWidth = 0;  // in local units; 0: no wrapping

  void Bind(FieldBinder& b) override;
  // "string": the text as it shows.
  void InspectExtra(nlohmann::json& entry) const override;
  void Draw(DrawContext& ctx) override;

  TextStyle Style() const;
  const TextLayout& Layout();
  float unitsPerPixel() const { return characterSize * 0.1f; }
  // The drawn block in local units (x, y of the lower-left corner, width, height).
  Rect bounds();
  // The font's advance of one character in font pixels; false when the font lacks it.
  bool CharacterAdvance(char32_t ch, float& advance) const;

  bool SetAnimatedFloat(std::string_view property, float value) override;
  bool GetAnimatedFloat(std::string_view property, float& value) const override;

 private:
  FontLibrary* Fonts() const;
  TextLayout layout_;
  std::string laidText_;
  TextStyle laidStyle_;
  bool laid_ = false;
};

enum class HorizontalWrapMode { Wrap, Overflow };
bool EnumFromString(std::string_view s, HorizontalWrapMode& out);

// A text in a canvas rectangle; its font pixels are canvas units.
class Text : public Graphic {
  BAMBOO_COMPONENT(Text)
 public:
  std::string text;
  std::string font{kDefaultFontFamily};
  int fontSize = 14;
  float lineSpacing = 1;
  TextAnchor alignment = TextAnchor::UpperLeft;
  HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;

  void Bind(FieldBinder& b) override;
  void InspectExtra(nlohmann::json& entry) const override;
  void DrawIn(DrawContext& ctx, Rect rect) override;
  // The layout for a rectangle this wide (canvas units).
  TextLayout Measure(float rectWidth) const;
};

}  // namespace bamboo
