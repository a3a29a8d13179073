/*
 * Lays out text in font pixels and draws it as textured quads, one per glyph. LayoutText decodes
 * the UTF-8, breaks it into lines and returns the characters with their advances and, when the
 * font library shapes text, the glyphs to draw. DrawTextLayout scales such a layout to local units
 * and fetches glyph pictures from the device. TextMesh keeps its layout until its text or style
 * changes and places it around an anchor, while Text lays out anew for each measure or draw and
 * places the result in a rectangle.
 */
#include "engine/render/Text.h"

#include <algorithm>
#include <cmath>

#include "engine/kernel/ComponentRegistry.h"
#include "engine/kernel/Engine.h"

namespace bamboo {

namespace {
// A line may run past its wrap width by up to a pixel: a shaped word (a ligature, a kerned pair)
// can be a pixel wider than its letters' rounded advances, which would otherwise push to the next
// line a word that fitted before.
constexpr float kWrapSlack = 1.0f;
}  // namespace

BAMBOO_REGISTER_COMPONENT(TextMesh);
BAMBOO_REGISTER_COMPONENT(Text);

bool EnumFromString(std::string_view s, TextAlignment& out) {
  if (s == "Left") out = TextAlignment::Left;
  else if (s == "Center") out = TextAlignment::Center;
  else if (s == "Right") out = TextAlignment::Right;
  else return false;
  return true;
}

bool EnumFromString(std::string_view s, TextAnchor& out) {
  static constexpr std::string_view names[] = {"UpperLeft",  "UpperCenter",  "UpperRight",
                                               "MiddleLeft", "MiddleCenter", "MiddleRight",
                                               "LowerLeft",  "LowerCenter",  "LowerRight"};
  // The index is cast to the enum, so the names must stand in the enumerators' order. The rows of
  // three matter too: AnchorOffset and Text take the column from index % 3 and the row from index
  // / 3.
  for (int i = 0; i < 9; ++i)
    if (s == names[i]) {
      out = static_cast<TextAnchor>(i);
      return true;
    }
  return false;
}

bool EnumFromString(std::string_view s, HorizontalWrapMode& out) {
  if (s == "Wrap") out = HorizontalWrapMode::Wrap;
  else if (s == "Overflow") out = HorizontalWrapMode::Overflow;
  else return false;
  return true;
}

// Malformed input never fails: a bad byte becomes U+FFFD and decoding resumes at the very next
// byte, so the valid characters after it survive.
std::u32string DecodeUtf8(std::string_view s) {
  std::u32string out;
  out.reserve(s.size());
  for (size_t i = 0; i < s.size();) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    // The lead byte's high bits tell how many bytes follow: 0xC3 has 110 on top, so one. A stray
    // continuation byte such as 0x80 fits no pattern and gives -1.
    int extra = c < 0x80 ? 0 : (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : (c >> 3) == 30 ? 3 : -1;
    // A sequence cut off by the end of the string is rejected here, before the loop below would
    // read past it.
    if (extra < 0 || (extra > 0 && i + extra >= s.size())) {
      out.push_back(U'\uFFFD');
      ++i;
      continue;
    }
    // The mask keeps the lead byte's payload bits, 5, 4 or 3 of them. 0xC3 0xA9 gives 3, then 3 *
    // 64 + 0x29 = 0xE9.
    char32_t cp = extra == 0 ? c : c & (0x3F >> extra);
    bool ok = true;
    for (int k = 1; k <= extra; ++k) {
      unsigned char cc = static_cast<unsigned char>(s[i + k]);
      if ((cc & 0xC0) != 0x80) ok = false;
      cp = (cp << 6) | (cc & 0x3F);
    }
    if (!ok) {
      out.push_back(U'\uFFFD');
      ++i;
      continue;
    }
    out.push_back(cp);
    i += extra + 1;
  }
  return out;
}

TextLayout LayoutText(FontLibrary* fonts, std::string_view utf8, const TextStyle& style, bool shape) {
  TextLayout out;
  const int size = std::max(1, style.fontSize);
  // Without a font library, estimated metrics and a fixed advance still give a usable layout: at
  // size 20 each character is 11 pixels wide.
  FontMetrics m = fonts ? fonts->Metrics(style.font, size)
                        : FontMetrics{0.8f * size, 0.2f * size, 1.17f * size};
  auto advance = [&](char32_t ch) {
    float a = 0;
    if (!fonts) return 0.55f * size;
    return fonts->Advance(style.font, size, ch, a) ? a : 0.0f;
  };
  std::u32string text = DecodeUtf8(utf8);
  // With carriage returns gone, "\r\n" counts as one line break.
  std::erase(text, U'\r');
  if (text.empty()) return out;
  // An empty run tells whether the library shapes at all.
  const bool shaping = shape && fonts && fonts->Shape(style.font, size, std::u32string_view()) != nullptr;
  const std::u32string_view all(text);

  const float step = m.lineSkip * style.lineSpacing;
  std::vector<std::vector<PlacedGlyph>> lines(1);
  std::vector<std::vector<DrawnGlyph>> drawnLines(1);  // baselines hold the shift up for now
  std::vector<float> widths(1, 0.0f);
  auto newLine = [&] {
    lines.emplace_back();
    drawnLines.emplace_back();
    widths.push_back(0);
  };
  // The width of text[b, e) (spaces, or a word) as it would be placed.
  auto widthOf = [&](size_t b, size_t e) {
    if (shaping)
      if (const ShapedRun* r = fonts->Shape(style.font, size, all.substr(b, e - b))) return r->width;
    float w = 0;
    for (size_t i = b; i < e; ++i) w += advance(text[i]);
    return w;
  };
  // Places text[b, e) at the end of the current line.
  auto place = [&](size_t b, size_t e) {
    if (b >= e) return;
    const float pen = widths.back();
    const ShapedRun* r = shaping ? fonts->Shape(style.font, size, all.substr(b, e - b)) : nullptr;
    // When the run is not shaped, characters are placed one by one and no drawn glyphs are added
    // for it.
    if (!r) {
      for (size_t i = b; i < e; ++i) {
        float a = advance(text[i]);
        lines.back().push_back({text[i], widths.back(), 0, a});
        widths.back() += a;
      }
      return;
    }
    // Characters share their cluster's advance: a ligature's letters split it, a mark gets its
    // part of the base it sits on.
    size_t g = 0;
    const size_t n = e - b;
    while (g < r->glyphs.size()) {
      // Clusters index into the run, not the whole text, hence the b + first below. A cluster
      // reaches up to the next glyph's cluster: one ligature glyph of advance 15 at cluster 0,
      // followed by cluster 3, gives its three letters 5 each.
      const uint32_t cluster = r->glyphs[g].cluster;
      const float x = r->glyphs[g].x;
      float clusterAdvance = 0;
      size_t h = g;
      for (; h < r->glyphs.size() && r->glyphs[h].cluster == cluster; ++h) clusterAdvance += r->glyphs[h].advance;
      const size_t next = h < r->glyphs.size() ? std::min<size_t>(r->glyphs[h].cluster, n) : n;
      const size_t first = std::min<size_t>(cluster, n);
      const size_t chars = next > first ? next - first : 0;
      for (size_t c = 0; c < chars; ++c) {
        const float each = clusterAdvance / static_cast<float>(chars);
        lines.back().push_back({text[b + first + c], pen + x + each * static_cast<float>(c), 0, each});
      }
      g = h;
    }
    // Glyph 0 is not drawn, though its advance still counts in the positions and in the run's
    // width.
    for (const ShapedGlyph& sg : r->glyphs)
      if (sg.glyph != 0) drawnLines.back().push_back({sg.glyph, sg.face, pen + sg.x, sg.y});
    widths.back() += r->width;
  };

  size_t i = 0;
  while (i < text.size()) {
    // Each line feed opens a line even if nothing follows, so a trailing one adds to the height.
    if (text[i] == U'\n') {
      newLine();
      ++i;
      continue;
    }
    // A run of spaces and the word after it.
    size_t j = i;
    while (j < text.size() && text[j] == U' ') ++j;
    size_t k = j;
    while (k < text.size() && text[k] != U' ' && text[k] != U'\n') ++k;
    bool wrap = false;
    // The first word of a line is never wrapped, so a word wider than the wrap width stays whole
    // and runs over; wrapping it would only leave an empty line. A wrap width of 0 turns wrapping
    // off.
    if (style.wrapWidth > 0 && !lines.back().empty() && k > j) {
      const float spaces = widthOf(i, j), word = widthOf(j, k);
      // With 60 pixels on the line, 5 of spaces and a limit of 100, a word of 36 still fits (101
      // is not above 101), while one of 37 wraps.
      wrap = word > 0 && widths.back() + spaces + word > style.wrapWidth + kWrapSlack;
    }
    if (wrap) newLine();  // the spaces at the break are dropped
    else place(i, j);
    place(j, k);
    // k is past i here, as the character at i is either a space or part of a word, so the loop
    // moves on.
    i = k;
  }

  out.width = *std::max_element(widths.begin(), widths.end());
  out.ascent = m.ascent;
  out.height = m.ascent + m.descent + step * static_cast<float>(lines.size() - 1);
  out.lineWidths = widths;
  for (size_t l = 0; l < lines.size(); ++l) {
    // Lines are aligned within the widest line, not the wrap width: beside a line of 100, one of
    // 60 shifts by 20 when centred and by 40 when set right.
    float shift = style.alignment == TextAlignment::Left     ? 0
                  : style.alignment == TextAlignment::Center ? (out.width - widths[l]) / 2
                                                             : out.width - widths[l];
    const float baseline = m.ascent + step * static_cast<float>(l);
    for (PlacedGlyph g : lines[l]) {
      g.x += shift;
      g.baseline = baseline;
      out.glyphs.push_back(g);
    }
    for (DrawnGlyph d : drawnLines[l]) {
      d.x += shift;
      // Baselines count down from the top, so the upward shift kept until now is subtracted:
      // baseline 40 with a shift of 2 gives 38.
      d.baseline = baseline - d.baseline;
      out.drawn.push_back(d);
    }
  }
  return out;
}

void DrawTextLayout(DrawContext& ctx, const TextLayout& layout, const TextStyle& style, Vec2 origin,
                    float unitsPerPixel, Color color) {
  if ((layout.glyphs.empty() && layout.drawn.empty()) || color.a <= 0) return;
  const float size = static_cast<float>(std::max(1, style.fontSize));
  // Glyph pictures are made at the size the text has on the device, so it stays sharp.
  float devicePixels = size * unitsPerPixel * ctx.PixelScale();
  // Text larger than 512 device pixels is enlarged from a 512 picture. k undoes the choice of
  // picture size: font size 32 drawn from a 64 pixel picture has k 0.5, so the layout does not
  // change with zoom.
  int pictureSize = std::clamp(static_cast<int>(std::lround(devicePixels)), 1, 512);
  float k = size / static_cast<float>(pictureSize);  // font pixels per picture pixel
  auto draw = [&](const GlyphImage& gi, float x, float baseline) {
    // A glyph without a texture is skipped; the others keep their places because positions come
    // from the layout.
    if (gi.texture == 0) return;
    float x0 = x + gi.left * k, x1 = x0 + gi.width * k;
    float top = baseline - gi.top * k, bottom = top + gi.height * k;
    // Layout y runs down and local y up, so the glyph's bottom edge gives the smaller y.
    Vec2 mn{origin.x + x0 * unitsPerPixel, origin.y - bottom * unitsPerPixel};
    Vec2 mx{origin.x + x1 * unitsPerPixel, origin.y - top * unitsPerPixel};
    ctx.Quad(gi.texture, mn, mx, gi.u0, gi.v0, gi.u1, gi.v1, color);
  };
  // Shaped glyphs replace the character list; drawing both would put the text down twice.
  if (!layout.drawn.empty()) {
    for (const DrawnGlyph& d : layout.drawn) draw(ctx.device.GlyphByIndex(d.face, pictureSize, d.glyph), d.x, d.baseline);
    return;
  }
  for (const PlacedGlyph& g : layout.glyphs) draw(ctx.device.Glyph(style.font, pictureSize, g.ch), g.x, g.baseline);
}

// Gives the text's top left corner relative to the anchor point, y up: a 100 x 40 text with
// MiddleCenter starts at (-50, 20).
Vec2 AnchorOffset(TextAnchor anchor, float w, float h) {
  int a = static_cast<int>(anchor);
  int col = a % 3, row = a / 3;
  return {col == 0 ? 0 : col == 1 ? -w / 2 : -w, row == 0 ? 0 : row == 1 ? h / 2 : h};
}

// --- TextMesh ---

void TextMesh::Bind(FieldBinder& b) {
  Renderer::Bind(b);
  b("text", text)("font", font)("fontSize", fontSize)("characterSize", characterSize)("lineSpacing", lineSpacing);
  b("anchor", anchor)("alignment", alignment)("color", color)("wrapWidth", wrapWidth);
}

void TextMesh::InspectExtra(nlohmann::json& entry) const { entry["string"] = text; }

FontLibrary* TextMesh::Fonts() const { return gameObject() ? engine().Service<FontLibrary>() : nullptr; }

TextStyle TextMesh::Style() const {
  TextStyle s;
  s.font = font;
  s.fontSize = fontSize > 0 ? fontSize : 16;
  s.lineSpacing = lineSpacing;
  s.alignment = alignment;
  float upp = unitsPerPixel();
  // The layout works in font pixels, so the width is converted from local units: 5 units at 0.05
  // units a pixel wrap at 100 pixels.
  s.wrapWidth = wrapWidth > 0 && upp > 0 ? wrapWidth / upp : 0;
  return s;
}

const TextLayout& TextMesh::Layout() {
  TextStyle s = Style();
  // Only the text and the values set in Style() decide on a new layout. Changes of colour or
  // anchor cost none, as they are applied when drawing. A later rebuild overwrites the layout that
  // an earlier returned reference points to.
  if (!laid_ || laidText_ != text || !(laidStyle_ == s)) {
    layout_ = LayoutText(Fonts(), text, s);
    laidText_ = text;
    laidStyle_ = s;
    laid_ = true;
  }
  return layout_;
}

Rect TextMesh::bounds() {
  const TextLayout& l = Layout();
  float upp = unitsPerPixel();
  Vec2 o = AnchorOffset(anchor, l.width, l.height);
  // The rectangle starts at its lower left, so the height is taken off the top edge: a centred 100
  // x 40 layout at 0.1 units a pixel gives (-5, -2, 10, 4).
  return {o.x * upp, (o.y - l.height) * upp, l.width * upp, l.height * upp};
}

bool TextMesh::CharacterAdvance(char32_t ch, float& advance) const {
  FontLibrary* f = Fonts();
  if (!f) return false;
  return f->Advance(font, fontSize > 0 ? fontSize : 16, ch, advance);
}

void TextMesh::Draw(DrawContext& ctx) {
  const TextLayout& l = Layout();
  float upp = unitsPerPixel();
  Vec2 o = AnchorOffset(anchor, l.width, l.height);
  Color c = color;
  if (!materials.empty()) c = c * materials[0].color;
  // laidStyle_ is current because Layout() has just run; the order matters.
  DrawTextLayout(ctx, l, laidStyle_, {o.x * upp, o.y * upp}, upp, c);
}

bool TextMesh::SetAnimatedFloat(std::string_view property, float value) {
  if (AnimateColor(property, "color.", color, &value, nullptr)) return true;
  return Renderer::SetAnimatedFloat(property, value);
}

bool TextMesh::GetAnimatedFloat(std::string_view property, float& value) const {
  if (AnimateColor(property, "color.", const_cast<Color&>(color), nullptr, &value)) return true;
  return Renderer::GetAnimatedFloat(property, value);
}

// --- Text ---

void Text::Bind(FieldBinder& b) {
  b("text", text)("font", font)("fontSize", fontSize)("lineSpacing", lineSpacing)("alignment", alignment);
  b("color", color)("horizontalOverflow", horizontalOverflow);
}

void Text::InspectExtra(nlohmann::json& entry) const { entry["string"] = text; }

TextLayout Text::Measure(float rectWidth) const {
  TextStyle s;
  s.font = font;
  s.fontSize = fontSize;
  s.lineSpacing = lineSpacing;
  // The alignment here is one of the nine anchors; its column aligns the lines with each other,
  // and DrawIn uses column and row to place the whole block.
  int col = static_cast<int>(alignment) % 3;
  s.alignment = col == 0 ? TextAlignment::Left : col == 1 ? TextAlignment::Center : TextAlignment::Right;
  // At least 1, because 0 would switch wrapping off for an empty rectangle.
  s.wrapWidth = horizontalOverflow == HorizontalWrapMode::Wrap ? std::max(rectWidth, 1.0f) : 0;
  return LayoutText(gameObject() ? engine().Service<FontLibrary>() : nullptr, text, s);
}

void Text::DrawIn(DrawContext& ctx, Rect r) {
  TextLayout l = Measure(r.width);
  int a = static_cast<int>(alignment), col = a % 3, row = a / 3;
  float x = col == 0 ? r.x : col == 1 ? r.x + (r.width - l.width) / 2 : r.x + r.width - l.width;
  // y is up, so the top row starts at the rectangle's upper edge. A layout 40 high in the middle
  // of a rectangle from y 0 to 100 has its top at 70.
  float top = row == 0 ? r.y + r.height : row == 1 ? r.y + r.height / 2 + l.height / 2 : r.y + l.height;
  // Lines are already aligned and wrapped in the layout, so drawing needs just the font and its
  // size.
  TextStyle s;
  s.font = font;
  s.fontSize = fontSize;
  DrawTextLayout(ctx, l, s, {x, top}, 1.0f, color);
}

}  // namespace bamboo
