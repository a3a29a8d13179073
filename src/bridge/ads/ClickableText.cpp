/*
 * Finds which character of a laid-out world text a click landed on, logs the word around it and
 * invokes the text's event. Update passes the release position to OnPointerClick, which makes a
 * camera ray; CharacterIndex tests that ray against the boxes from CharacterQuads, and WordAt uses
 * the same glyph index. Start has to find the TextMesh first: until then there are no quads and no
 * hits.
 */
#include "bridge/ads/ClickableText.h"

#include "engine/input/Input.h"
#include "engine/kernel/ComponentRegistry.h"
#include "engine/kernel/Engine.h"
#include "engine/kernel/FieldBinder.h"
#include "engine/kernel/Log.h"
#include "engine/render/Text.h"

namespace bamboo {

BAMBOO_REGISTER_COMPONENT(ClickableText);

void ClickableText::Bind(FieldBinder& b) {
  b("kamera", kamera)("customEventOnTextClick", customEventOnTextClick.poruka);
}

void ClickableText::Start() { _text = GetComponent<TextMesh>(); }

std::vector<ClickableText::Quad> ClickableText::CharacterQuads() {
  std::vector<Quad> quads;
  if (!_text) return quads;
  const TextLayout& l = _text->Layout();
  const float upp = _text->unitsPerPixel();
  const Vec2 o = AnchorOffset(_text->anchor, l.width, l.height);
  // Each line's box: from the ascent above its baseline to the descent below it.
  const size_t lines = std::max<size_t>(1, l.lineWidths.size());
  float step = 0;
  // Line spacing comes from the first and last glyph's baselines: 10 and 50 over three lines give
  // 20.
  if (lines > 1 && !l.glyphs.empty()) step = (l.glyphs.back().baseline - l.glyphs.front().baseline) / float(lines - 1);
  // What the height leaves below the last baseline: height 56, ascent 10 and two steps of 20 give
  // 6.
  const float descent = l.height - l.ascent - step * float(lines - 1);
  for (const PlacedGlyph& g : l.glyphs) {
    // Baselines grow downwards while local y grows upwards, hence the subtraction.
    Vec2 tl{(o.x + g.x) * upp, (o.y - (g.baseline - l.ascent)) * upp};
    Vec2 br{(o.x + g.x + g.advance) * upp, (o.y - (g.baseline + descent)) * upp};
    quads.push_back({tl, br});
  }
  return quads;
}

int ClickableText::CharacterIndex(const Ray& worldRay) {
  if (!_text) return -1;
  const Affine toLocal = transform().worldMatrix().Inverse();
  Vec3 origin = toLocal.Apply(worldRay.origin);
  Vec3 dir = toLocal.ApplyVector(worldRay.direction);
  // A ray parallel to the text's plane has no single meeting point, and the division below would
  // be by zero.
  if (dir.z == 0) return -1;
  // With z scaled to 1, multiplying by a z distance gives the point at that depth.
  dir = dir * (1.0f / dir.z);
  const float z = transform().localPosition().z;
  Vec3 p = origin + dir * (z - origin.z);
  const auto quads = CharacterQuads();
  for (size_t i = 0; i < quads.size(); ++i) {
    const Quad& q = quads[i];
    // Edges count as inside, so on a shared edge the earlier character wins.
    if (q.topLeft.x <= p.x && p.x <= q.bottomRight.x && q.bottomRight.y <= p.y && p.y <= q.topLeft.y)
      return static_cast<int>(i);
  }
  return -1;
}

std::string ClickableText::WordAt(int index) {
  if (!_text || index < 0) return "";
  const auto& glyphs = _text->Layout().glyphs;
  if (size_t(index) >= glyphs.size()) return "";
  auto isWord = [&](size_t i) { return glyphs[i].ch != U' '; };
  // Grows both ways until a space or the end of the text: index 5 in "big red dog" gives 4 to 6,
  // "red".
  size_t a = size_t(index), b = size_t(index);
  while (a > 0 && isWord(a - 1)) --a;
  while (b + 1 < glyphs.size() && isWord(b + 1)) ++b;
  std::u32string w;
  for (size_t i = a; i <= b; ++i) w += glyphs[i].ch;
  std::string out;
  for (char32_t c : w) {
    // Encodes each code point as UTF-8, one to four bytes: U+010D becomes C4 8D.
    if (c < 0x80) {
      out += char(c);
    } else if (c < 0x800) {
      out += char(0xC0 | (c >> 6));
      out += char(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
      out += char(0xE0 | (c >> 12));
      out += char(0x80 | ((c >> 6) & 0x3F));
      out += char(0x80 | (c & 0x3F));
    } else {
      out += char(0xF0 | (c >> 18));
      out += char(0x80 | ((c >> 12) & 0x3F));
      out += char(0x80 | ((c >> 6) & 0x3F));
      out += char(0x80 | (c & 0x3F));
    }
  }
  return out;
}

void ClickableText::Update() {
  if (!kamera) return;
  Input& input = Input::Of(engine());
  Vec3 p = input.mousePosition();
  // A press anywhere arms the click; the release position alone picks the character.
  if (input.GetMouseButtonDown(0)) pritisnuto_ = true;
  if (input.GetMouseButtonUp(0) && pritisnuto_) {
    pritisnuto_ = false;
    OnPointerClick({p.x, p.y});
  }
}

void ClickableText::OnPointerClick(Vec2 screen) {
  if (!kamera) return;
  int i = CharacterIndex(kamera->ScreenPointToRay({screen.x, screen.y, 0}));
  if (i == -1) return;
  Log::Info("kliknuta rec: " + WordAt(i));
  Log::Info("ovde zovi klik");
  customEventOnTextClick.Invoke(engine());
}

}  // namespace bamboo
