// Writes the pictures of the house's menus (no painted art exists yet), drawn from smooth shapes so
// that anyone can make them again:
//
//   bamboo_menu_pictures DIR   writes DIR/Zastave/0.png .. 25.png, the flag of each language in the
//                              order of the language dialog (150 x 100, rounded corners), and
//                              DIR/MiniIgreIkonice/1.png .. 9.png, the tiles of the mini-games menu
//                              (220 x 220: a rounded square of the game's colour with its picture)
//
// Run through scripts/menupictures.
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <string>
#include <vector>

#include "engine/render/Image.h"
#include "platform/PngImageCodec.h"
#include "tools/ShapeField.h"

namespace {

using namespace bamboo::tools;

using bamboo::Image;
using bamboo::Rgba;


// Takes 0xRRGGBB; each cast keeps the low 8 bits, so 0x1F3F8F gives 31, 63 and 143.
Rgba Hex(unsigned rgb, uint8_t a = 255) { return {uint8_t(rgb >> 16), uint8_t(rgb >> 8), uint8_t(rgb), a}; }

Shape Rect(P min, P max) {
  // The largest of the four overshoots, negative inside: the middle of a 150 x 100 rectangle gives
  // -50.
  return [=](P p) { return std::max({min.x - p.x, p.x - max.x, min.y - p.y, p.y - max.y}); };
}

// A band of half-width `w` along the line through a and b (as long as the picture).
Shape Band(P a, P b, float w) {
  float dx = b.x - a.x, dy = b.y - a.y, len = std::hypot(dx, dy);
  // The cross product divided by the length is the distance to the endless line, so a and b only
  // set its direction and place. Band({110, 0}, {110, 10}, 24) comes down to |x - 110| - 24. The
  // two points must differ.
  return [=](P p) { return std::fabs((p.x - a.x) * dy - (p.y - a.y) * dx) / len - w; };
}

// A segment with round ends, half-width w.
Shape Stroke(P a, P b, float w) {
  return [=](P p) {
    float dx = b.x - a.x, dy = b.y - a.y;
    float t = std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / (dx * dx + dy * dy), 0.0f, 1.0f);
    return std::hypot(p.x - (a.x + t * dx), p.y - (a.y + t * dy)) - w;
  };
}

// A five-pointed star of outer radius r, one point up (turned by `deg`).
Shape Star(P c, float r, float deg = 0) {
  std::vector<P> outer, inner;
  for (int i = 0; i < 5; ++i) {
    // Angle -90 points up, as y grows downwards. Each inner corner sits 36 degrees after its tip,
    // halfway to the next one, at 0.4 of the radius.
    float a = (-90 + deg + i * 72) * kPi / 180, b = a + 36 * kPi / 180;
    outer.push_back({c.x + r * std::cos(a), c.y + r * std::sin(a)});
    inner.push_back({c.x + r * 0.4f * std::cos(b), c.y + r * 0.4f * std::sin(b)});
  }
  // The union of five triangles (each outer point with the two inner points beside it) and the
  // inner pentagon.
  std::vector<Shape> parts{Polygon(inner)};
  // (i + 4) % 5 is the inner corner before tip i: tip 0 at -90 stands between inner corner 4 at
  // -126 and inner corner 0 at -54.
  for (int i = 0; i < 5; ++i) parts.push_back(Polygon({outer[i], inner[i], inner[(i + 4) % 5]}));
  return [=](P p) {
    float d = 1e9f;
    for (const Shape& s : parts) d = std::min(d, s(p));
    return d;
  };
}

// A picture that starts fully transparent and is built up in layers: each Fill paints over the
// ones before it, so the order of the calls decides what is in front.
class Canvas {
 public:
  Canvas(int w, int h) : img_(w, h, {0, 0, 0, 0}) {}

  // Fills the shape, with a one-pixel smooth edge, cut to the clip shape when one is set.
  void Fill(const Shape& s, Rgba c) {
    for (int y = 0; y < img_.height(); ++y)
      for (int x = 0; x < img_.width(); ++x) {
        P p{x + 0.5f, y + 0.5f};
        // The larger of two distances is negative only where both are, so the clip's edge comes
        // out as smooth as the shape's.
        float d = clip_ ? std::max(s(p), clip_(p)) : s(p);
        float cover = std::clamp(0.5f - d, 0.0f, 1.0f) * (c.a / 255.0f);
        // Pixels without paint are left alone, and from here on a is above 0, which the division
        // below needs.
        if (cover <= 0) continue;
        Rgba under = img_.Get(x, y);
        // The alpha is not multiplied into the stored colours, hence the division by a. On a
        // transparent pixel a0 is 0 and the new colour is stored as it is, with cover as its
        // alpha; black of alpha 40 over solid white gives 255 * (1 - 40/255) = 215.
        float a0 = under.a / 255.0f, a = cover + a0 * (1 - cover);
        auto over = [&](uint8_t u, uint8_t v) { return uint8_t(std::lround((v * cover + u * a0 * (1 - cover)) / a)); };
        img_.Set(x, y, {over(under.r, c.r), over(under.g, c.g), over(under.b, c.b), uint8_t(std::lround(a * 255))});
      }
  }
  void Clip(Shape s) { clip_ = std::move(s); }
  int w() const { return img_.width(); }
  int h() const { return img_.height(); }
  const Image& image() const { return img_; }

 private:
  Image img_;
  Shape clip_;
};

// ------------------------------------------------------------------ flags

constexpr int kFW = 150, kFH = 100;

// Paints nothing yet: the clip stays with the returned canvas, so every later fill keeps the
// rounded corners and the pixels outside them stay transparent.
Canvas Flag() {
  Canvas c(kFW, kFH);
  c.Clip(RoundRect({0, 0}, {kFW, kFH}, 14));
  return c;
}

// Stripes across (horizontal) or down (vertical), in equal parts unless weights are given.
Canvas Stripes(const std::vector<unsigned>& colors, bool vertical, std::vector<float> weights = {}) {
  // Weights, when given, must be at least as many as the colours, as both are read with the same
  // index.
  Canvas c = Flag();
  if (weights.empty()) weights.assign(colors.size(), 1);
  float total = 0;
  for (float w : weights) total += w;
  float at = 0, len = vertical ? kFW : kFH;
  for (size_t i = 0; i < colors.size(); ++i) {
    // Each stripe but the last runs 1 pixel on under the next one. With three equal stripes on 100
    // pixels the first border is at 33.3; without the extra pixel, row 33 would be covered by 0.33
    // and then 0.67, leaving a see-through seam of alpha 0.78. Weights 1, 2, 1 put the borders at
    // 25 and 75.
    float a = at / total * len, b = (at + weights[i]) / total * len + (i + 1 < colors.size() ? 1 : 0);
    c.Fill(vertical ? Rect({a, 0}, {b, kFH}) : Rect({0, a}, {kFW, b}), Hex(colors[i]));
    at += weights[i];
  }
  return c;
}

Canvas NordicCross(unsigned field, unsigned cross, unsigned border = 0, bool withBorder = false) {
  Canvas c = Flag();
  c.Fill(Rect({0, 0}, {kFW, kFH}), Hex(field));
  float cx = 52, cy = 50;
  if (withBorder) {
    // The border goes under the cross: 15 against 8 pixels to each side leaves 7 pixels of it in
    // view.
    c.Fill(Rect({cx - 15, 0}, {cx + 15, kFH}), Hex(border));
    c.Fill(Rect({0, cy - 15}, {kFW, cy + 15}), Hex(border));
  }
  c.Fill(Rect({cx - 8, 0}, {cx + 8, kFH}), Hex(cross));
  c.Fill(Rect({0, cy - 8}, {kFW, cy + 8}), Hex(cross));
  return c;
}

// For the horns to open, the cutting circle must stick out beyond the first one, which takes dx
// above 0.2 * r: with r = 28 and dx = 10 it reaches 10 + 22.4 = 32.4.
Shape Crescent(P c, float r, float dx) { return Minus(Circle(c, r), Circle({c.x + dx, c.y}, r * 0.8f)); }

Image FlagFor(int n) {
  switch (n) {
    case 0: {  // the union flag
      Canvas c = Flag();
      c.Fill(Rect({0, 0}, {kFW, kFH}), Hex(0x1F3F8F));
      // White bands go down first and narrower red ones on top, leaving 11 - 4 = 7 pixels of white
      // on each side; the upright cross repeats this with 16 and 9, over the diagonals.
      c.Fill(Band({0, 0}, {kFW, kFH}, 11), Hex(0xFFFFFF));
      c.Fill(Band({0, kFH}, {kFW, 0}, 11), Hex(0xFFFFFF));
      c.Fill(Band({0, 0}, {kFW, kFH}, 4), Hex(0xD22B3A));
      c.Fill(Band({0, kFH}, {kFW, 0}, 4), Hex(0xD22B3A));
      c.Fill(Rect({kFW / 2.0f - 16, 0}, {kFW / 2.0f + 16, kFH}), Hex(0xFFFFFF));
      c.Fill(Rect({0, kFH / 2.0f - 16}, {kFW, kFH / 2.0f + 16}), Hex(0xFFFFFF));
      c.Fill(Rect({kFW / 2.0f - 9, 0}, {kFW / 2.0f + 9, kFH}), Hex(0xD22B3A));
      c.Fill(Rect({0, kFH / 2.0f - 9}, {kFW, kFH / 2.0f + 9}), Hex(0xD22B3A));
      return c.image();
    }
    case 1: return Stripes({0x2A4DA8, 0xFFFFFF, 0xE03A3E}, true).image();
    case 2: return Stripes({0xC9252C, 0xF6C200, 0xC9252C}, false, {1, 2, 1}).image();
    case 3: return Stripes({0xFFFFFF, 0x2A55B8, 0xD52B1E}, false).image();
    case 4: {
      Canvas c = Stripes({0x1E7A3C, 0xE03A3E}, true, {2, 3});
      c.Fill(Circle({60, 50}, 22), Hex(0xF6C200));
      c.Fill(Circle({60, 50}, 13), Hex(0xFFFFFF));
      return c.image();
    }
    case 5: return Stripes({0x2B2B2B, 0xDD2C2C, 0xF7C600}, false).image();
    case 6: {  // a green field with a white crescent and star
      Canvas c = Flag();
      c.Fill(Rect({0, 0}, {kFW, kFH}), Hex(0x1E8A4C));
      c.Fill(Crescent({66, 50}, 28, 10), Hex(0xFFFFFF));
      // Turned by 18 degrees, the second tip lies at -90 + 18 + 72 = 0, pointing straight right,
      // away from the crescent.
      c.Fill(Star({96, 50}, 13, 18), Hex(0xFFFFFF));
      return c.image();
    }
    case 7: return Stripes({0xC8303A, 0xFFFFFF, 0x2A4A9C}, false).image();
    case 8: {
      Canvas c = Flag();
      c.Fill(Rect({0, 0}, {kFW, kFH}), Hex(0xE11B2C));
      c.Fill(Crescent({58, 50}, 27, 8), Hex(0xFFFFFF));
      c.Fill(Star({90, 50}, 13, 18), Hex(0xFFFFFF));
      return c.image();
    }
    case 9: return NordicCross(0xD32A3A, 0xFFFFFF).image();
    case 10: return Stripes({0x1E9A4C, 0xFFFFFF, 0xD9343C}, true).image();
    case 11: {
      Canvas c = Flag();
      c.Fill(Rect({0, 0}, {kFW, kFH}), Hex(0xDA2A25));
      c.Fill(Star({75, 52}, 32), Hex(0xFFE100));
      return c.image();
    }
    case 12: {
      std::vector<unsigned> s;
      for (int i = 0; i < 7; ++i) s.push_back(i % 2 ? 0xFFFFFF : 0xCC1E2F);
      Canvas c = Stripes(s, false);
      // Seven stripes are 14.3 pixels each; 58 just covers the first four, which end at 57.1.
      c.Fill(Rect({0, 0}, {75, 58}), Hex(0x1F2F80));
      c.Fill(Crescent({32, 29}, 19, 7), Hex(0xFFD200));
      c.Fill(Star({56, 29}, 11), Hex(0xFFD200));
      return c.image();
    }
    case 13: return Stripes({0xE02A2F, 0xFFFFFF}, false).image();
    case 14: return Stripes({0xD9303A, 0xFFFFFF, 0x2C3D8F, 0xFFFFFF, 0xD9303A}, false, {1, 1, 2, 1, 1}).image();
    case 15: return Stripes({0xFFFFFF, 0xDC2B3B}, false).image();
    case 16: return Stripes({0xC6363C, 0x1F3F8C, 0xFFFFFF}, false).image();
    case 17: {
      Canvas c = Stripes({0xE0262E, 0xFFFFFF, 0x1F3F9A}, false);
      c.Fill(RoundRect({57, 26}, {93, 74}, 8), Hex(0xFFFFFF));
      // Fields with an even i + j are painted and the shield shows through as the others. The
      // board is 30 x 42 in a 36 x 48 shield, which leaves a rim of 3.
      for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 4; ++j)
          if ((i + j) % 2 == 0) c.Fill(Rect({60 + i * 10.0f, 29 + j * 10.5f}, {70 + i * 10.0f, 39.5f + j * 10.5f}), Hex(0xE0262E));
      return c.image();
    }
    case 18: {
      Canvas c = Flag();
      c.Fill(Rect({0, 0}, {kFW, kFH}), Hex(0xDE2910));
      c.Fill(Star({30, 30}, 17), Hex(0xFFDE00));
      for (P s : {P{56, 12}, P{66, 24}, P{66, 40}, P{56, 52}}) c.Fill(Star(s, 6, 20), Hex(0xFFDE00));
      return c.image();
    }
    case 19: return NordicCross(0xCC2A36, 0x1F3C86, 0xFFFFFF, true).image();
    case 20: return NordicCross(0x1F5FA8, 0xFFCC00).image();
    case 21: {
      Canvas c = Flag();
      c.Fill(Rect({0, 0}, {kFW, kFH}), Hex(0xFFFFFF));
      c.Fill(Circle({75, 50}, 28), Hex(0xD0203A));
      return c.image();
    }
    case 22: {
      Canvas c = Stripes({0xFFFFFF, 0xD7252F}, false);
      c.Fill(Polygon({{0, 0}, {75, 50}, {0, 100}}), Hex(0x1D4F9C));
      return c.image();
    }
    case 23: {
      Canvas c = Flag();
      c.Fill(Rect({0, 0}, {kFW, kFH}), Hex(0xFFFFFF));
      c.Fill(And(Circle({75, 50}, 25), Rect({0, 0}, {kFW, 50})), Hex(0xCD2E3A));
      c.Fill(And(Circle({75, 50}, 25), Rect({0, 50}, {kFW, kFH})), Hex(0x0047A0));
      // Two circles of half the radius bend the straight border into a wave: the red one dips into
      // the blue half on the left, the blue one rises into the red half on the right. They have to
      // come after the halves.
      c.Fill(Circle({62.5f, 50}, 12.5f), Hex(0xCD2E3A));
      c.Fill(Circle({87.5f, 50}, 12.5f), Hex(0x0047A0));
      for (P at : {P{28, 22}, P{122, 22}, P{28, 78}, P{122, 78}}) {
        float tilt = (at.x < 75) == (at.y < 50) ? 33.7f : -33.7f;
        for (int k = -1; k <= 1; ++k) {
          // The bars lie along the tilt and are stacked at right angles to it, 7 pixels apart and
          // 4.4 thick, so 2.6 of white stays between them.
          float a = (tilt + 90) * kPi / 180;
          P m{at.x + k * 7 * std::cos(a), at.y + k * 7 * std::sin(a)};
          P d{10 * std::cos(tilt * kPi / 180), 10 * std::sin(tilt * kPi / 180)};
          c.Fill(Stroke({m.x - d.x, m.y - d.y}, {m.x + d.x, m.y + d.y}, 2.2f), Hex(0x2B2B2B));
        }
      }
      return c.image();
    }
    case 24: return Stripes({0xCE2939, 0xFFFFFF, 0x3E8A4C}, false).image();
    case 25: return Stripes({0x1F3F94, 0xFCD116, 0xCE1126}, true).image();
  }
  // Reached only for an n outside 0 to 25; the picture is then fully transparent.
  return Flag().image();
}

// ------------------------------------------------------------------ mini-game tiles

constexpr int kT = 220;

Canvas Tile(unsigned color) {
  Canvas c(kT, kT);
  // The clip also cuts whatever the icons paint afterwards.
  c.Clip(RoundRect({0, 0}, {kT, kT}, 52));
  c.Fill(Rect({0, 0}, {kT, kT}), Hex(color));
  // A soft light from the top.
  c.Fill(Ellipse({110, 10}, 150, 70), Hex(0xFFFFFF, 40));
  return c;
}

void Candy(Canvas& c, P at, unsigned color) {
  // Shadow, disc, shine, in this order: the disc hides the shadow except for the rim that the
  // offset leaves at the lower right.
  c.Fill(Circle({at.x + 2, at.y + 4}, 22), Hex(0x000000, 40));
  c.Fill(Circle(at, 22), Hex(color));
  c.Fill(Circle({at.x - 7, at.y - 8}, 7), Hex(0xFFFFFF, 150));
}

// Measures are multiples of r, so the face scales as a whole; for r = 56 at (110, 124) the pointed
// ears reach up to 124 - 70 = 54. The head disc is painted after the ears to hide their lower
// parts.
void Face(Canvas& c, P at, float r, unsigned fur, unsigned face, unsigned ear, bool pointy) {
  if (pointy) {
    c.Fill(Polygon({{at.x - r * 0.95f, at.y - r * 0.2f}, {at.x - r * 0.8f, at.y - r * 1.25f}, {at.x - r * 0.15f, at.y - r * 0.8f}}), Hex(fur));
    c.Fill(Polygon({{at.x + r * 0.95f, at.y - r * 0.2f}, {at.x + r * 0.8f, at.y - r * 1.25f}, {at.x + r * 0.15f, at.y - r * 0.8f}}), Hex(fur));
    c.Fill(Polygon({{at.x - r * 0.75f, at.y - r * 0.45f}, {at.x - r * 0.72f, at.y - r * 1.0f}, {at.x - r * 0.35f, at.y - r * 0.75f}}), Hex(ear));
    c.Fill(Polygon({{at.x + r * 0.75f, at.y - r * 0.45f}, {at.x + r * 0.72f, at.y - r * 1.0f}, {at.x + r * 0.35f, at.y - r * 0.75f}}), Hex(ear));
  } else {
    c.Fill(Circle({at.x - r * 0.95f, at.y - r * 0.1f}, r * 0.38f), Hex(fur));
    c.Fill(Circle({at.x + r * 0.95f, at.y - r * 0.1f}, r * 0.38f), Hex(fur));
    c.Fill(Circle({at.x - r * 0.95f, at.y - r * 0.1f}, r * 0.22f), Hex(ear));
    c.Fill(Circle({at.x + r * 0.95f, at.y - r * 0.1f}, r * 0.22f), Hex(ear));
  }
  c.Fill(Circle(at, r), Hex(fur));
  c.Fill(Ellipse({at.x, at.y + r * 0.3f}, r * 0.72f, r * 0.55f), Hex(face));
  for (float s : {-1.0f, 1.0f}) {
    c.Fill(Circle({at.x + s * r * 0.36f, at.y - r * 0.12f}, r * 0.13f), Hex(0x2F2F3A));
    c.Fill(Circle({at.x + s * r * 0.33f, at.y - r * 0.17f}, r * 0.045f), Hex(0xFFFFFF));
  }
  c.Fill(Ellipse({at.x, at.y + r * 0.2f}, r * 0.12f, r * 0.08f), Hex(0x2F2F3A));
  // Cutting the same circle moved up by 0.08 * r leaves a smile that is thickest at the bottom,
  // 4.5 pixels for r = 56, and thins out to points at the sides.
  c.Fill(Minus(Circle({at.x, at.y + r * 0.32f}, r * 0.2f), Circle({at.x, at.y + r * 0.24f}, r * 0.2f)), Hex(0x2F2F3A));
}

Image Icon(int n) {
  switch (n) {
    case 1: {  // match-3: a box of candies
      Canvas c = Tile(0xD9609B);
      const unsigned colors[] = {0xFFD166, 0x4CD1A5, 0x4A90D9, 0xF08A5D, 0xB48CF0, 0xFFD166, 0x4A90D9, 0xF08A5D, 0x4CD1A5};
      for (int i = 0; i < 9; ++i) Candy(c, {58 + (i % 3) * 52.0f, 58 + (i / 3) * 52.0f}, colors[i]);
      return c.image();
    }
    case 2: {  // tic-tac-toe
      Canvas c = Tile(0x8A6FD1);
      // 83 and 137 lie halfway between the centres 56, 110 and 164 that the marks use.
      for (float v : {83.0f, 137.0f}) {
        c.Fill(Stroke({v, 40}, {v, 180}, 5), Hex(0xFFFFFF, 210));
        c.Fill(Stroke({40, v}, {180, v}, 5), Hex(0xFFFFFF, 210));
      }
      auto cross = [&](P at) {
        c.Fill(Stroke({at.x - 16, at.y - 16}, {at.x + 16, at.y + 16}, 7), Hex(0xFFD166));
        c.Fill(Stroke({at.x - 16, at.y + 16}, {at.x + 16, at.y - 16}, 7), Hex(0xFFD166));
      };
      auto ring = [&](P at) { c.Fill(Minus(Circle(at, 20), Circle(at, 12)), Hex(0x7FE3F0)); };
      cross({56, 56}), ring({110, 56}), cross({164, 110}), ring({110, 110}), cross({56, 164}), ring({164, 164});
      return c.image();
    }
    case 3: {  // watch out: an umbrella under falling drops
      Canvas c = Tile(0x4A90D9);
      for (P d : {P{50, 44}, P{96, 30}, P{150, 40}, P{180, 70}, P{36, 84}})
        c.Fill(Ellipse(d, 6, 10), Hex(0xFFFFFF, 200));
      // The stripes come from three layers: the whole half disc, a second colour further than 24
      // from x = 110, then the first colour again further than 44. The yellow stripes are thus 20
      // wide.
      c.Fill(And(Circle({110, 120}, 68), Rect({0, 0}, {kT, 120})), Hex(0xF08A5D));
      c.Fill(And(Circle({110, 120}, 68), Minus(Rect({0, 0}, {kT, 120}), Band({110, 0}, {110, 10}, 24))), Hex(0xFFD166));
      c.Fill(And(Circle({110, 120}, 68), Minus(Rect({0, 0}, {kT, 120}), Band({110, 0}, {110, 10}, 44))), Hex(0xF08A5D));
      c.Fill(Rect({106, 118}, {114, 178}), Hex(0x3B3B58));
      c.Fill(Minus(Circle({124, 178}, 14), Circle({124, 178}, 7)), Hex(0x3B3B58));
      // Repaints the upper half of the ring in the tile's colour to leave a hook, so this colour
      // has to change along with the one given to Tile.
      c.Fill(Rect({110, 164}, {140, 178}), Hex(0x4A90D9));
      return c.image();
    }
    case 4: {  // monkeys
      Canvas c = Tile(0x4CAF7A);
      Face(c, {110, 118}, 58, 0x9A6B45, 0xF1D2A8, 0xF1D2A8, false);
      return c.image();
    }
    case 5: {  // tap the color: four coloured drops and a fingertip
      Canvas c = Tile(0xE0A030);
      const unsigned colors[] = {0xE05A5A, 0x4A90D9, 0x4CAF7A, 0x8A6FD1};
      for (int i = 0; i < 4; ++i) {
        P at{76 + (i % 2) * 68.0f, 76 + (i / 2) * 68.0f};
        c.Fill(Circle({at.x + 2, at.y + 4}, 28), Hex(0x000000, 40));
        c.Fill(Circle(at, 28), Hex(colors[i]));
        c.Fill(Circle({at.x - 9, at.y - 10}, 8), Hex(0xFFFFFF, 140));
      }
      c.Fill(RoundRect({146, 128}, {178, 200}, 16), Hex(0xFFE0C2));
      c.Fill(Ellipse({162, 140}, 11, 9), Hex(0xFFFFFF, 200));
      return c.image();
    }
    case 6: {  // draw lines: two dots joined by a bending line
      Canvas c = Tile(0x3AAFA9);
      for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j) c.Fill(Circle({47 + i * 42.0f, 47 + j * 42.0f}, 5), Hex(0xFFFFFF, 90));
      c.Fill(Stroke({47, 47}, {47, 131}, 9), Hex(0xFFD166));
      c.Fill(Stroke({47, 131}, {131, 131}, 9), Hex(0xFFD166));
      c.Fill(Stroke({131, 131}, {131, 89}, 9), Hex(0xFFD166));
      c.Fill(Circle({47, 47}, 17), Hex(0xFFD166));
      c.Fill(Circle({131, 89}, 17), Hex(0xFFD166));
      c.Fill(Stroke({89, 47}, {173, 47}, 9), Hex(0xE05A5A));
      c.Fill(Stroke({173, 47}, {173, 173}, 9), Hex(0xE05A5A));
      c.Fill(Circle({89, 47}, 17), Hex(0xE05A5A));
      c.Fill(Circle({173, 173}, 17), Hex(0xE05A5A));
      return c.image();
    }
    case 7: {  // the fidget spinner
      Canvas c = Tile(0x8A6FD1);
      P m{110, 114};
      for (int i = 0; i < 3; ++i) {
        float a = (-90 + i * 120) * kPi / 180;
        P at{m.x + 52 * std::cos(a), m.y + 52 * std::sin(a)};
        // A later arm does not paint over an earlier hole, which starts 52 - 17 = 35 from the
        // hub's centre, beyond the 24 of the arm's half-width. The hub comes after the loop to
        // cover the roots.
        c.Fill(Stroke(m, at, 24), Hex(0x4CD1A5));
        c.Fill(Circle(at, 32), Hex(0x4CD1A5));
        c.Fill(Circle(at, 17), Hex(0xFFFFFF));
      }
      c.Fill(Circle(m, 24), Hex(0xFFD166));
      c.Fill(Circle(m, 10), Hex(0xFFFFFF));
      return c.image();
    }
    case 8: {  // the fox of the maker's other app
      Canvas c = Tile(0x3AAFA9);
      Face(c, {110, 124}, 56, 0xF08A5D, 0xFFFFFF, 0x7A3E22, true);
      return c.image();
    }
    case 9: {  // the cat of the maker's other app
      Canvas c = Tile(0x8A6FD1);
      Face(c, {110, 124}, 56, 0x9AA0B4, 0xE9ECF5, 0xF7B7C3, true);
      return c.image();
    }
  }
  // An n outside 1 to 9 gets a bare tile.
  return Tile(0xF08A5D).image();
}

bool WritePng(const bamboo::PngImageCodec& codec, const Image& image, const std::filesystem::path& file) {
  auto bytes = codec.EncodePng(image);
  std::ofstream out(file, std::ios::binary);
  if (bytes) out.write(bytes->data(), std::streamsize(bytes->size()));
  if (bytes && out) return true;
  std::cerr << "bamboo_menu_pictures: cannot write " << file.string() << "\n";
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: bamboo_menu_pictures DIR\n";
    return 2;
  }
  const std::filesystem::path dir = argv[1];
  std::error_code ec;
  // The error code is not looked at: a folder that cannot be made shows up as a failed write
  // below, with exit code 1.
  std::filesystem::create_directories(dir / "Zastave", ec);
  std::filesystem::create_directories(dir / "MiniIgreIkonice", ec);
  bamboo::PngImageCodec codec;
  // 26 has to match the cases of FlagFor, whose numbers become the file names; the icons are
  // numbered from 1, as in Icon.
  for (int n = 0; n < 26; ++n)
    if (!WritePng(codec, FlagFor(n), dir / "Zastave" / (std::to_string(n) + ".png"))) return 1;
  for (int n = 1; n <= 9; ++n)
    if (!WritePng(codec, Icon(n), dir / "MiniIgreIkonice" / (std::to_string(n) + ".png"))) return 1;
  return 0;
}
