// Writes the sticker album's pictures (no painted art exists yet), drawn from smooth shapes so that
// anyone can make them again: the 120 stickers of the album's ten pages (forest friends, fruit, toys,
// the night sky, the farm, more fruit, play things, the sea, the sunny sky and a panda party), each
// die-cut with a white border and a soft shadow, Rare ones with a silver-blue rim and Epic ones with
// a gold rim, a gloss and sparkles; and the bags: the foil pouch in its three colours and its
// crimped top strip; and the wardrobe pieces that full pages win. Run through scripts/stickers.
//
//   bamboo_stickers DIR   writes DIR/Stikeri/0.png .. 119.png (192 x 192, shown 1 x 1 unit) and
//                         DIR/Kesice/0.png, 1.png, 2.png (plain, purple, gold; 256 x 320) and
//                         DIR/Kesice/Vrh.png (the crimped strip that the scissors cut off) and
//                         DIR/Stikeri/Nagrade/0, 2, 4, 5, 7.png (the wardrobe piece a full page wins)
#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <string>
#include <vector>

#include "engine/render/Image.h"
#include "platform/PngImageCodec.h"

namespace {

using bamboo::Image;
using bamboo::Rgba;

constexpr float kPi = 3.14159265f;

// A position, with y growing downwards as on the canvas. Shapes and gradient functions receive it
// in pixels, but the snowflake further down uses the same type for unit coordinates. Nothing in
// the type tells the two apart, so check which one a value holds before passing it on.
struct P {
  float x, y;
};

// Channels run from 0 to 1. The struct has two meanings: colours handed to the drawing calls are
// straight, not multiplied by a, while the pixels stored in Canvas are premultiplied. Over() turns
// the first kind into the second and ToImage() goes back, so a half-transparent colour must not be
// copied directly into a canvas pixel.
struct C {
  float r, g, b, a;
};

// Takes the form 0xRRGGBB: 0xF7B7C3 gives r = 247/255, g = 183/255 and b = 195/255. Bits above the
// lowest 24 are masked off, so alpha can't be packed into the number and comes as the second
// argument.
C Hex(unsigned rgb, float a = 1) {
  return {((rgb >> 16) & 255) / 255.0f, ((rgb >> 8) & 255) / 255.0f, (rgb & 255) / 255.0f, a};
}
// At t = 0 the result is a, at 1 it is b. Values outside that range are not clamped here and would
// run past both colours, which is why the gradients below clamp t before they call this. Alpha is
// blended along with the colour.
C Mix(C a, C b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}
// The white end of the blend carries c's own alpha, so lightening a see-through colour leaves it
// just as see-through. Darker works the same way with black.
C Lighter(C c, float t) { return Mix(c, {1, 1, 1, c.a}, t); }
C Darker(C c, float t) { return Mix(c, {0, 0, 0, c.a}, t); }

// A shape is a signed distance in pixels: negative inside.
using Shape = std::function<float(P)>;

// A picture of premultiplied colour in floats, drawn over with smooth one-pixel edges.
class Canvas {
 public:
  // The canvas starts fully transparent. Izrezi depends on this: it finds the picture's outline
  // from alpha alone, so a painted background would make the whole square count as the picture.
  Canvas(int w, int h) : w_(w), h_(h), px_(size_t(w * h), C{0, 0, 0, 0}) {}
  int w() const { return w_; }
  int h() const { return h_; }
  // Pixels are stored row by row. There is no bounds check, so the caller must keep x below w()
  // and y below h(), and neither may be negative.
  C& at(int x, int y) { return px_[size_t(y * w_ + x)]; }
  const C& at(int x, int y) const { return px_[size_t(y * w_ + x)]; }

  void Fill(const Shape& s, C c) {
    Paint(s, [c](P) { return c; });
  }
  // A colour that changes over the shape (a gradient).
  void Paint(const Shape& s, const std::function<C(P)>& colour) {
    // The shape is evaluated at every pixel of the canvas, whatever its size. A shape may
    // therefore reach past the canvas edge and is simply cropped there, and a small dot costs as
    // many distance calls as a large disc.
    for (int y = 0; y < h_; ++y)
      for (int x = 0; x < w_; ++x) {
        // The sample is taken at the pixel's centre, hence the half. Without it the drawing would
        // sit half a pixel off from its coordinates.
        P p{x + 0.5f, y + 0.5f};
        // The distance becomes an edge one pixel wide: at -0.5 or deeper the pixel is fully
        // covered, at 0 it is half covered, and from 0.5 outwards it is untouched. This holds as
        // long as the shape returns distances in pixels; a function with another scale gives a
        // blurred or jagged edge.
        float cover = std::clamp(0.5f - s(p), 0.0f, 1.0f);
        // The colour function runs just for pixels that the shape touches, so a gradient needs to
        // be sensible on the shape and its soft edge, not over the whole canvas.
        if (cover <= 0) continue;
        C c = colour(p);
        Over(x, y, c, cover);
      }
  }
  // Source-over blending of a straight colour onto a premultiplied pixel. Coverage and alpha
  // multiply into one weight: a colour with alpha 0.5 on an edge pixel with cover 0.5 adds a
  // quarter of itself and keeps three quarters of what was there. Later calls therefore lie on top
  // of earlier ones, and the order of drawing is the order of layers.
  void Over(int x, int y, C c, float cover) {
    float a = c.a * cover;
    C& d = at(x, y);
    d = {c.r * a + d.r * (1 - a), c.g * a + d.g * (1 - a), c.b * a + d.b * (1 - a), a + d.a * (1 - a)};
  }
  // Draws another canvas of the same size on top.
  void Compose(const Canvas& top) {
    // Both sides are premultiplied already, so top's colour is added without multiplying it by its
    // alpha again. The index runs over this canvas's pixels and is used on top's too, so the sizes
    // must match. On an empty canvas the result is a plain copy, which Izrezi uses before it adds
    // sparkles.
    for (size_t i = 0; i < px_.size(); ++i) {
      const C& t = top.px_[i];
      C& d = px_[i];
      d = {t.r + d.r * (1 - t.a), t.g + d.g * (1 - t.a), t.b + d.b * (1 - t.a), t.a + d.a * (1 - t.a)};
    }
  }
  // Leaves the canvas unchanged and returns straight-alpha bytes, so it can be called before the
  // drawing is finished and called again later.
  Image ToImage() const {
    Image img(w_, h_);
    for (int y = 0; y < h_; ++y)
      for (int x = 0; x < w_; ++x) {
        const C& c = at(x, y);
        // Undoes the premultiplying: a stored red of 0.25 under alpha 0.5 is a real red of 0.5,
        // written as 128. A fully transparent pixel takes 0 instead of dividing by zero, and the
        // clamp catches small rounding overshoots that would otherwise wrap round in a byte.
        auto ch = [&](float v) { return uint8_t(std::lround(std::clamp(c.a > 0 ? v / c.a : 0.0f, 0.0f, 1.0f) * 255)); };
        img.Set(x, y, {ch(c.r), ch(c.g), ch(c.b), uint8_t(std::lround(std::clamp(c.a, 0.0f, 1.0f) * 255))});
      }
    return img;
  }

 private:
  int w_, h_;
  std::vector<C> px_;
};

// --- shapes, in pixels ---

Shape Circle(P c, float r) {
  return [=](P p) { return std::hypot(p.x - c.x, p.y - c.y) - r; };
}
// Centre, half-axes and a turn in degrees. Because y points down, a positive angle turns clockwise
// on screen; Box uses the same convention.
Shape Ellipse(P c, float rx, float ry, float deg = 0) {
  float a = deg * kPi / 180, ca = std::cos(a), sa = std::sin(a);
  return [=](P p) {
    float dx = p.x - c.x, dy = p.y - c.y;
    // The point is turned into the ellipse's own axes and scaled so that the outline becomes the
    // unit circle.
    float u = (dx * ca + dy * sa) / rx, v = (-dx * sa + dy * ca) / ry;
    // This is exact on the outline but approximate away from it, since the result is scaled back
    // by the smaller half-axis. With rx = 76 and ry = 38, a point 2 px beyond the long end reports
    // about 1 px, so the tips of a long ellipse get a slightly softer edge. Growing an ellipse
    // with Round would be uneven for the same reason.
    return (std::hypot(u, v) - 1) * std::min(rx, ry);
  };
}
// w and h are full sizes, unlike the half-axes of Ellipse and the radius of Circle. The corner
// radius r is taken out of the size and not added to it, so it must not exceed half of the shorter
// side.
Shape Box(P c, float w, float h, float r, float deg = 0) {
  float a = deg * kPi / 180, ca = std::cos(a), sa = std::sin(a);
  return [=](P p) {
    float dx = p.x - c.x, dy = p.y - c.y;
    float u = dx * ca + dy * sa, v = -dx * sa + dy * ca;
    // These are the distances past an inner box that is smaller by r on each side; the last step
    // grows it back, which gives the round corners.
    float qx = std::fabs(u) - (w / 2 - r), qy = std::fabs(v) - (h / 2 - r);
    // The first term measures outside the inner box, the second inside it, and just one of them is
    // non-zero at a time. At the centre of a 20 x 10 box with r = 2, qx is -8 and qy is -3, so the
    // result is -3 - 2 = -5, the distance to the nearer side.
    return std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f)) + std::min(std::max(qx, qy), 0.0f) - r;
  };
}
// A line from a to b, r thick on each side, with round ends.
Shape Capsule(P a, P b, float r) {
  return [=](P p) {
    float bx = b.x - a.x, by = b.y - a.y, px = p.x - a.x, py = p.y - a.y;
    float len2 = bx * bx + by * by;
    // t is the nearest place on the segment, from 0 at a to 1 at b. The clamp makes the ends
    // round, and the test on len2 turns a line whose ends coincide into a disc instead of dividing
    // by zero.
    float t = len2 > 0 ? std::clamp((px * bx + py * by) / len2, 0.0f, 1.0f) : 0;
    return std::hypot(px - bx * t, py - by * t) - r;
  };
}
// Any simple polygon.
Shape Poly(std::vector<P> pts) {
  // The list of points is copied into the lambda, so the caller's vector may go away while the
  // shape lives on. The corners may run in either direction, because inside and outside are
  // decided by counting crossings and not by the sign of an area.
  return [pts](P p) {
    float d = 1e9f;
    bool inside = false;
    // j trails i by one and starts at the last point, so the closing edge from the last corner to
    // the first is handled without repeating a point in the list. With an empty list the loop
    // doesn't run and the huge starting distance means nothing is painted.
    for (size_t i = 0, j = pts.size() - 1; i < pts.size(); j = i++) {
      P a = pts[j], b = pts[i];
      float ex = b.x - a.x, ey = b.y - a.y, wx = p.x - a.x, wy = p.y - a.y;
      // The small lower bound on the squared length avoids 0/0 when two neighbouring points are
      // equal; such an edge then acts as a single point.
      float t = std::clamp((wx * ex + wy * ey) / std::max(ex * ex + ey * ey, 1e-6f), 0.0f, 1.0f);
      d = std::min(d, std::hypot(wx - ex * t, wy - ey * t));
      // Even-odd test with a ray going right from p: each crossed edge flips the answer. Comparing
      // one end with > and the other with the same > counts a shared corner once and leaves out
      // horizontal edges, so the division by b.y - a.y, which is reached just when the ends differ
      // in height, can't be by zero.
      if (((a.y > p.y) != (b.y > p.y)) && (p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x)) inside = !inside;
    }
    return inside ? -d : d;
  };
}
// R is the radius of the points and r that of the notches between them. The corners alternate,
// starting with a point straight up at -90 degrees; for n = 5 the step is 36 degrees, so the first
// notch is at -54. When r is close to R the star turns into a blunt blob.
Shape Star(P c, float R, float r, int n = 5, float deg = 0) {
  std::vector<P> pts;
  for (int i = 0; i < 2 * n; ++i) {
    float a = (deg - 90 + i * 180.0f / n) * kPi / 180;
    float rr = i % 2 ? r : R;
    pts.push_back({c.x + rr * std::cos(a), c.y + rr * std::sin(a)});
  }
  return Poly(pts);
}
// Moves the outline outwards by r pixels and rounds the corners that stick out. The drawn shape is
// therefore larger than the points it was made from, and callers leave room for that. An r of 0
// changes nothing.
Shape Round(Shape s, float r) {
  return [=](P p) { return s(p) - r; };
}
// These three combine shapes by their signed distances: the smaller one joins, the larger one
// keeps the overlap, and a negated distance swaps inside and outside. The outline stays right, but
// away from it the value may be less than the true distance, so it is best to round the parts
// before combining them, or to round a plain union.
Shape Union(Shape a, Shape b) {
  return [=](P p) { return std::min(a(p), b(p)); };
}
Shape Inter(Shape a, Shape b) {
  return [=](P p) { return std::max(a(p), b(p)); };
}
Shape Minus(Shape a, Shape b) {
  return [=](P p) { return std::max(a(p), -b(p)); };
}
// r is the radius of the middle of the band and w its whole thickness, so the band reaches w / 2
// to either side of r.
Shape Ring(P c, float r, float w) {
  return [=](P p) { return std::fabs(std::hypot(p.x - c.x, p.y - c.y) - r) - w / 2; };
}
// An arc of a ring from angle a0 to a1 (degrees, 0 to the right, clockwise on screen).
Shape Arc(P c, float r, float w, float a0, float a1) {
  return [=](P p) {
    float ang = std::atan2(p.y - c.y, p.x - c.x) * 180 / kPi;
    // atan2 gives angles from -180 to 180, so an angle below a0 is moved up by whole turns before
    // it is compared. This lets an arc pass through 0: for 180 to 420, a point at 30 degrees
    // becomes 390 and is inside. a1 must be written larger than a0, as 450 and not 90 for an arc
    // that starts at 270.
    auto in = [&](float a) {
      while (a < a0) a += 360;
      return a <= a1;
    };
    if (in(ang)) return std::fabs(std::hypot(p.x - c.x, p.y - c.y) - r) - w / 2;
    // Beyond the span the distance is taken from the two end points on the band's middle line,
    // which gives the arc round ends. They stick out by w / 2 past a0 and a1.
    P e0{c.x + r * std::cos(a0 * kPi / 180), c.y + r * std::sin(a0 * kPi / 180)};
    P e1{c.x + r * std::cos(a1 * kPi / 180), c.y + r * std::sin(a1 * kPi / 180)};
    return std::min(std::hypot(p.x - e0.x, p.y - e0.y), std::hypot(p.x - e1.x, p.y - e1.y)) - w / 2;
  };
}

// --- the stickers' drawing box: unit coordinates inside a margin left for the die-cut border ---

constexpr int kS = 192;
// The drawing box is 192 - 2 * 20 = 152 pixels wide. The margin has to hold what Izrezi adds: 9 px
// of border plus a shadow that reaches about 14.5 px below the picture.
constexpr float kM = 20, kU = kS - 2 * kM;
// Turns unit coordinates into pixels, margin included: (0.5, 0.5) becomes (96, 96). Use it for
// positions and L for lengths; passing a length through U would add the margin to it.
P U(float x, float y) { return {kM + x * kU, kM + y * kU}; }
float L(float v) { return v * kU; }

// Drawing calls in unit coordinates, passed on to the canvas in pixels. It holds a reference, so
// the canvas must outlive it. Nothing is remembered between calls except the pixels, which makes
// the order of calls the stacking order: what should be hidden has to be drawn first.
struct Crtez {
  Canvas& c;
  void Circ(float x, float y, float r, unsigned col, float a = 1) { c.Fill(Circle(U(x, y), L(r)), Hex(col, a)); }
  void Ell(float x, float y, float rx, float ry, unsigned col, float deg = 0, float a = 1) {
    c.Fill(Ellipse(U(x, y), L(rx), L(ry), deg), Hex(col, a));
  }
  void Rect(float x, float y, float w, float h, float r, unsigned col, float deg = 0, float a = 1) {
    c.Fill(Box(U(x, y), L(w), L(h), L(r), deg), Hex(col, a));
  }
  // r is half of the line's thickness, whereas the w of Ring and ArcU is the whole of it: a Line
  // with r = 0.02 is as thick as an ArcU with w = 0.04.
  void Line(float x0, float y0, float x1, float y1, float r, unsigned col, float a = 1) {
    c.Fill(Capsule(U(x0, y0), U(x1, y1), L(r)), Hex(col, a));
  }
  // Takes a polygon with as many corners as wanted, not just three. The rounding makes it grow:
  // the strawberry's tip is given at y = 0.94 with round = 0.1 and so ends at 1.04, which is pixel
  // 178. The 9 px border still fits below it on the 192 px canvas.
  void Tri(std::vector<std::array<float, 2>> pts, unsigned col, float round = 0, float a = 1) {
    std::vector<P> p;
    for (auto& q : pts) p.push_back(U(q[0], q[1]));
    c.Fill(round > 0 ? Round(Poly(p), L(round)) : Poly(p), Hex(col, a));
  }
  void StarU(float x, float y, float R, float r, unsigned col, int n = 5, float deg = 0, float round = 0) {
    c.Fill(Round(Star(U(x, y), L(R), L(r), n, deg), L(round)), Hex(col));
  }
  // The leading :: is needed because this member has the same name as the free function and hides
  // it inside the struct.
  void Ring(float x, float y, float r, float w, unsigned col) { c.Fill(::Ring(U(x, y), L(r), L(w)), Hex(col)); }
  void ArcU(float x, float y, float r, float w, float a0, float a1, unsigned col, float a = 1) {
    c.Fill(Arc(U(x, y), L(r), L(w), a0, a1), Hex(col, a));
  }
  // A round shape lit from the upper left: the colour, a lighter top and a soft glint.
  void Ball(float x, float y, float r, unsigned col) {
    C base = Hex(col);
    P cc = U(x, y);
    float R = L(r);
    c.Paint(Circle(cc, R), [=](P p) {
      // The shading runs mostly from top to bottom with a smaller part from left to right. The
      // topmost point of the ball gets 0 and the lightest colour, the lowest gets 1, and the
      // rightmost gets 0.45 / 2 + 0.5 = 0.725.
      float t = std::clamp(((p.x - cc.x) * 0.45f + (p.y - cc.y)) / (2 * R) + 0.5f, 0.0f, 1.0f);
      return Mix(Lighter(base, 0.28f), Darker(base, 0.12f), t);
    });
    Ell(x - r * 0.38f, y - r * 0.42f, r * 0.22f, r * 0.14f, 0xFFFFFF, -35, 0.7f);
  }
  // x is the middle between the eyes and dx the distance from there to either one. Both glints sit
  // up and to the left of the pupil, not mirrored, to agree with the light on Ball.
  void Eyes(float x, float y, float dx, float r = 0.045f) {
    for (float s : {-1.0f, 1.0f}) {
      Ell(x + s * dx, y, r, r * 1.2f, 0x2F2F3A);
      Circ(x + s * dx - r * 0.3f, y - r * 0.4f, r * 0.38f, 0xFFFFFF);
    }
  }
  // The arc from 30 to 150 degrees is the lower part of a circle, as angles run clockwise from the
  // right. The centre is lifted by half of the radius w, so y lies inside the curve and the lowest
  // point of the mouth is at y + w / 2.
  void Smile(float x, float y, float w, unsigned col = 0x2F2F3A) { ArcU(x, y - w * 0.5f, w, 0.022f, 30, 150, col); }
  void Cheeks(float x, float y, float dx) {
    for (float s : {-1.0f, 1.0f}) Ell(x + s * dx, y, 0.06f, 0.038f, 0xF7B7C3, 0, 0.9f);
  }
};

// --- the die cut: a white border around the picture, a soft shadow, and the rarity's rim ---

enum class Retkost { Common, Rare, Epic };

// Builds the finished sticker from a picture on a transparent canvas. First it measures how far
// each pixel is from the picture; then it lays down the shadow, the white border with its rim, and
// the picture, in that order. Epic stickers get the gloss and the sparkles last. The input canvas
// is left as it was.
Image Izrezi(const Canvas& slika, Retkost retkost) {
  const int w = slika.w(), h = slika.h();
  constexpr float kIvica = 9;  // border width in pixels
  // Distance from every pixel to the picture (up to the border width and a little more).
  std::vector<float> dist(size_t(w * h), 1e9f);
  std::vector<P> ivica;
  // A pixel counts as picture when its alpha is above 0.5; exactly 0.5 is not enough. The comet's
  // trail at 0.7 is thus followed by the border, and on a smooth edge the line runs where the
  // shape covers half the pixel.
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      if (slika.at(x, y).a > 0.5f) dist[size_t(y * w + x)] = 0;
  // The search window has to reach beyond the farthest distance that is used below. The shadow
  // fades out at 9 + 1.5 = 10.5 px, so 12 is enough. If the border is widened this follows by
  // itself, but a softer shadow needs a larger addition than 3.
  const int R = int(kIvica) + 3;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      // Picture pixels already have their answer from the pass above, so the costly search runs
      // just for the rest.
      if (dist[size_t(y * w + x)] == 0) continue;
      // When no picture pixel is in the window the value stays huge, and the coverage formulas
      // below turn it into nothing painted.
      float best = 1e9f;
      for (int dy = -R; dy <= R; ++dy) {
        int yy = y + dy;
        if (yy < 0 || yy >= h) continue;
        for (int dx = -R; dx <= R; ++dx) {
          int xx = x + dx;
          if (xx < 0 || xx >= w) continue;
          if (slika.at(xx, yy).a > 0.5f) best = std::min(best, std::hypot(float(dx), float(dy)));
        }
      }
      dist[size_t(y * w + x)] = best;
    }
  // Coordinates outside the canvas are moved to the nearest edge pixel. The shadow needs this, as
  // it looks four rows up and would otherwise read before the start of the array in the top rows.
  auto D = [&](int x, int y) {
    x = std::clamp(x, 0, w - 1), y = std::clamp(y, 0, h - 1);
    return dist[size_t(y * w + x)];
  };
  Canvas out(w, h);
  // The shadow, a little lower.
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      // Reading four rows higher moves the shape four pixels down. Dividing by 3 spreads the edge
      // over three pixels instead of one, which makes it soft, and the factor keeps the darkest
      // part at 0.2.
      float d = D(x, y - 4) - kIvica;
      float a = std::clamp(0.5f - d / 3, 0.0f, 1.0f) * 0.2f;
      if (a > 0) out.Over(x, y, {0, 0, 0, 1}, a);
    }
  // For a Common sticker these two colours are not used: the rim test below leaves such stickers
  // white.
  C rub = retkost == Retkost::Rare ? Hex(0x8FB3E8) : Hex(0xE0A030);
  C rubSvetao = retkost == Retkost::Rare ? Hex(0xE4EEFF) : Hex(0xFFE9A8);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      // d is negative within the border and counts from its outer edge. Picture pixels have d = -9
      // and are painted white too, so parts of the picture that are see-through lie on white paper
      // and not on a hole.
      float d = D(x, y) - kIvica;
      float cover = std::clamp(0.5f - d, 0.0f, 1.0f);
      if (cover <= 0) continue;
      C boja = Hex(0xFFFFFF);
      // A faint edge so the white reads on a light page.
      if (d > -1.6f) boja = Mix(boja, Hex(0xC9C4D6), 0.8f);
      // The rim covers distances from 4.5 to 7.8 px from the picture: white stays between the
      // picture and the rim, and the faint edge outside it. It is tested after the faint edge,
      // which starts at 7.4, so the rim wins where both apply.
      if (retkost != Retkost::Common && d > -4.5f && d <= -1.2f) {
        // The blend runs along a diagonal: near 0 in the lower left corner, which gets the light
        // colour, 0.5 on the line from the upper left to the lower right, and near 1 in the upper
        // right.
        float t = std::clamp((float(x) - float(y)) / float(w) * 0.5f + 0.5f, 0.0f, 1.0f);
        boja = Mix(rubSvetao, rub, t);
      }
      out.Over(x, y, boja, cover);
    }
  // The picture goes on after the border, since the border was painted beneath it as well and
  // would cover it otherwise.
  out.Compose(slika);
  if (retkost == Retkost::Epic) {
    // A gloss across the picture, kept inside it.
    Canvas sjaj(w, h);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        // Distances up to 8.5 px pass, so the gloss runs over the picture and its border but stops
        // short of the border's soft outer edge.
        if (D(x, y) > kIvica - 0.5f) continue;
        float u = (x + y) / float(w + h);
        // u grows from 0 in the upper left corner to 1 in the lower right, so the stripes lie
        // across that direction. A wide one is centred at 0.42 with strength 0.45 and a thin one
        // at 0.52 with strength 0.3; on a 192 px canvas that is where x + y is about 161 and 200.
        float band = std::exp(-std::pow((u - 0.42f) / 0.05f, 2.0f)) * 0.45f +
                     std::exp(-std::pow((u - 0.52f) / 0.018f, 2.0f)) * 0.3f;
        if (band > 0.01f) sjaj.Over(x, y, {1, 1, 1, 1}, band);
      }
    out.Compose(sjaj);
  }
  Image img = out.ToImage();
  if (retkost == Retkost::Epic) {
    // The finished sticker is copied onto a new canvas and the sparkles are drawn over it. They
    // come after the gloss and are not tied to the cut, so they may stick out past the border.
    // Their places are fractions of the canvas, but their sizes are pixels.
    Canvas iskre(w, h);
    iskre.Compose(out);
    iskre.Fill(Round(Star({w * 0.86f, h * 0.16f}, 15, 3.5f, 4), 1), Hex(0xFFF4C2));
    iskre.Fill(Round(Star({w * 0.14f, h * 0.82f}, 11, 2.8f, 4), 1), Hex(0xFFF4C2));
    iskre.Fill(Round(Star({w * 0.88f, h * 0.78f}, 7, 2, 4), 0.5f), Hex(0xFFFFFF));
    img = iskre.ToImage();
  }
  return img;
}

// --- the subjects ---

using Subjekat = std::function<void(Crtez&)>;

// An animal's face: its head, ears of a kind, eyes, a nose, a smile and blushing cheeks.
enum class Usi { Okrugle, Spicaste, Duge, Klempave, Nema };
// The subjects below fill this in by position, so the order of the fields is part of how it is
// used: a new field belongs at the end. glava is also the colour of the ears, unutra their inner
// colour, and nos the nose. A njuska of 0 means no muzzle, so pure black can't be chosen for one.
// sirina and visina are half-sizes of the head.
struct Lice {
  unsigned glava, unutra = 0xF7B7C3, njuska = 0, nos = 0x2F2F3A;
  Usi usi = Usi::Okrugle;
  float sirina = 0.36f, visina = 0.32f;
};
// Draws in layers: pozadi, the ears that stand behind the head, the head, the hanging ears, the
// features, then napred. Both callbacks may be left empty. Ears and features have fixed places
// that don't follow sirina and visina, so a smaller head shows more of its ears. A napred that
// paints over the eyes or the nose has to draw them again.
void CrtajLice(Crtez& d, const Lice& l, const std::function<void()>& pozadi = {},
               const std::function<void()>& napred = {}) {
  const float cx = 0.5f, cy = 0.56f;
  if (pozadi) pozadi();
  switch (l.usi) {
    case Usi::Okrugle:
      // The head is painted later and hides the inner part of the ears. Here and in the other
      // cases s mirrors the pair about the middle, -1 for the left and 1 for the right.
      for (float s : {-1.0f, 1.0f}) {
        d.Circ(cx + s * 0.25f, cy - 0.25f, 0.12f, l.glava);
        d.Circ(cx + s * 0.25f, cy - 0.25f, 0.065f, l.unutra);
      }
      break;
    case Usi::Spicaste:
      for (float s : {-1.0f, 1.0f}) {
        d.Tri({{cx + s * 0.1f, cy - 0.2f}, {cx + s * 0.33f, cy - 0.44f}, {cx + s * 0.34f, cy - 0.1f}}, l.glava, 0.02f);
        d.Tri({{cx + s * 0.17f, cy - 0.2f}, {cx + s * 0.31f, cy - 0.36f}, {cx + s * 0.31f, cy - 0.15f}}, l.unutra,
              0.01f);
      }
      break;
    case Usi::Duge:
      for (float s : {-1.0f, 1.0f}) {
        // The tilt changes sign with the side, so the tips lean outwards on both ears.
        d.Ell(cx + s * 0.14f, cy - 0.4f, 0.075f, 0.2f, l.glava, s * 10);
        d.Ell(cx + s * 0.14f, cy - 0.38f, 0.038f, 0.14f, l.unutra, s * 10);
      }
      break;
    case Usi::Klempave:  // they hang in front of the head, below
    case Usi::Nema:
      break;
  }
  // The shading goes straight down, from slightly lighter at the top of the head to slightly
  // darker at the chin. p is in pixels, so the top edge is converted with U and the height with L
  // before they are compared.
  d.c.Paint(Ellipse(U(cx, cy), L(l.sirina), L(l.visina)), [&](P p) {
    float t = std::clamp((p.y - U(cx, cy - l.visina).y) / L(2 * l.visina), 0.0f, 1.0f);
    return Mix(Lighter(Hex(l.glava), 0.12f), Darker(Hex(l.glava), 0.06f), t);
  });
  // These ears come after the head so that they lie over its sides. They are darker than the head,
  // since in the same colour they would vanish against it.
  if (l.usi == Usi::Klempave)
    for (float s : {-1.0f, 1.0f})
      d.c.Fill(Ellipse(U(cx + s * 0.33f, cy + 0.0f), L(0.085f), L(0.19f), s * -18), Darker(Hex(l.glava), 0.22f));
  if (l.njuska) d.Ell(cx, cy + 0.1f, 0.17f, 0.12f, l.njuska);
  d.Eyes(cx, cy - 0.03f, 0.12f);
  d.Cheeks(cx, cy + 0.08f, 0.22f);
  d.Ell(cx, cy + 0.06f, 0.05f, 0.036f, l.nos);
  // Two small arcs side by side, each 0.035 from the middle, make one mouth with a raised centre
  // below the nose.
  d.Smile(cx - 0.035f, cy + 0.13f, 0.035f);
  d.Smile(cx + 0.035f, cy + 0.13f, 0.035f);
  if (napred) napred();
}

// The whiskers have fixed coordinates made for a face centred at x = 0.5 with its nose near y =
// 0.62. A subject with its face elsewhere can't move them.
void Brkovi(Crtez& d, unsigned col = 0x3B3B58) {
  for (float s : {-1.0f, 1.0f}) {
    d.Line(0.5f + s * 0.1f, 0.63f, 0.5f + s * 0.3f, 0.6f, 0.006f, col);
    d.Line(0.5f + s * 0.1f, 0.66f, 0.5f + s * 0.3f, 0.68f, 0.006f, col);
  }
}

void Kljun(Crtez& d, float y = 0.63f, unsigned col = 0xF5A623) {
  d.Tri({{0.43f, y - 0.03f}, {0.57f, y - 0.03f}, {0.5f, y + 0.08f}}, col, 0.015f);
}

// A fruit: a round body with a stem and a leaf.
void Plod(Crtez& d, unsigned col, float rx = 0.34f, float ry = 0.32f, unsigned list = 0x4CAF7A, bool peteljka = true) {
  C base = Hex(col);
  P cc = U(0.5f, 0.56f);
  d.c.Paint(Ellipse(cc, L(rx), L(ry)), [=](P p) {
    float t = std::clamp(((p.x - cc.x) * 0.5f + (p.y - cc.y)) / L(2 * ry) + 0.5f, 0.0f, 1.0f);
    return Mix(Lighter(base, 0.25f), Darker(base, 0.14f), t);
  });
  d.Ell(0.36f, 0.4f, 0.07f, 0.045f, 0xFFFFFF, -35, 0.65f);
  if (peteljka) d.Line(0.5f, 0.26f, 0.53f, 0.15f, 0.022f, 0x8B5A2B);
  if (list) d.Ell(0.62f, 0.18f, 0.1f, 0.045f, list, -25);
}

// The fish looks left. The tail is drawn before the body so that the body covers the joint, while
// the fin comes after it and overlaps the back: the body's top is at 0.55 - 0.24 = 0.31 and the
// fin's base at 0.33.
void Ribica(Crtez& d, unsigned telo, unsigned rep, bool pruge) {
  d.Tri({{0.72f, 0.55f}, {0.95f, 0.36f}, {0.95f, 0.74f}}, rep, 0.03f);
  d.Ell(0.46f, 0.55f, 0.33f, 0.24f, telo);
  if (pruge)
    for (float x : {0.4f, 0.55f}) d.Ell(x, 0.55f, 0.035f, 0.2f, 0xFFFFFF, 0, 0.85f);
  d.Tri({{0.4f, 0.33f}, {0.58f, 0.33f}, {0.5f, 0.2f}}, rep, 0.02f);
  d.Circ(0.3f, 0.5f, 0.05f, 0xFFFFFF);
  d.Circ(0.29f, 0.5f, 0.03f, 0x2F2F3A);
  d.Smile(0.22f, 0.6f, 0.04f);
  d.Ell(0.4f, 0.45f, 0.06f, 0.03f, 0xFFFFFF, -20, 0.5f);
}

// A five-pointed star with a face.
void Zvezda(Crtez& d, unsigned col, float deg = 0, bool lice = true) {
  C base = Hex(col);
  P cc = U(0.5f, 0.54f);
  // The rounding adds to the radius, so the points reach 0.43 + 0.035 = 0.465 units from the
  // centre. deg turns the star but not the face, which stays upright on the tilted stars.
  d.c.Paint(Round(Star(cc, L(0.43f), L(0.2f), 5, deg), L(0.035f)), [=](P p) {
    float t = std::clamp((p.y - cc.y) / L(0.8f) + 0.5f, 0.0f, 1.0f);
    return Mix(Lighter(base, 0.3f), Darker(base, 0.08f), t);
  });
  if (lice) {
    d.Eyes(0.5f, 0.52f, 0.08f, 0.035f);
    d.Smile(0.5f, 0.62f, 0.05f);
    d.Cheeks(0.5f, 0.6f, 0.14f);
  }
}

// The puffs and the bar share a flat underside. The bar ends at y + 0.14 + 0.1 = y + 0.24, and so
// does the left puff at y + 0.08 + 0.16. A change to one radius or height needs the others
// adjusted, or a bump shows below.
void Oblak(Crtez& d, unsigned col, float y = 0.55f) {
  for (auto [x, yy, r] :
       std::vector<std::array<float, 3>>{{0.3f, 0.08f, 0.16f}, {0.52f, -0.04f, 0.22f}, {0.72f, 0.08f, 0.15f}})
    d.Circ(x, y + yy, r, col);
  d.Rect(0.51f, y + 0.14f, 0.6f, 0.2f, 0.1f, col);
}

// The string ends at y = 0.96 wherever the balloon is, so a bunch has its strings end on one
// level. The ball is drawn last and hides the start of the string and the tip of the knot.
void Balon(Crtez& d, float x, float y, float r, unsigned col) {
  d.Line(x, y + r, x + 0.03f, 0.96f, 0.008f, 0x8A8AA0);
  d.Tri({{x - 0.03f, y + r + 0.02f}, {x + 0.03f, y + r + 0.02f}, {x, y + r - 0.03f}}, col);
  d.Ball(x, y, r, col);
}

// The position in this list is the sticker's identity. main names the file after it and
// RetkostStikera looks up the rarity by it; twelve entries make a page, so page 3 starts at index
// 36. Replace an entry in place: inserting or removing one shifts the number, the file and the
// rarity of those after it.
std::vector<Subjekat> Subjekti() {
  std::vector<Subjekat> s;
  // Page 0: forest friends.
  s.push_back([](Crtez& d) {  // fox
    // The two white patches lie over the standard nose and mouth, so the nose is drawn again on
    // top. The eyes are repeated at the height that CrtajLice uses, 0.56 - 0.03 = 0.53.
    CrtajLice(d, {0xF08A3C, 0xFFFDF8, 0, 0x2F2F3A, Usi::Spicaste}, {}, [&] {
      d.Tri({{0.5f, 0.6f}, {0.2f, 0.62f}, {0.5f, 0.88f}}, 0xFFFDF8, 0.02f);
      d.Tri({{0.5f, 0.6f}, {0.8f, 0.62f}, {0.5f, 0.88f}}, 0xFFFDF8, 0.02f);
      d.Eyes(0.5f, 0.53f, 0.12f);
      d.Ell(0.5f, 0.64f, 0.045f, 0.032f, 0x2F2F3A);
    });
  });
  s.push_back([](Crtez& d) { CrtajLice(d, {0xA0693C, 0xE8B88A, 0xE8C9A0}); });                // bear
  s.push_back([](Crtez& d) { CrtajLice(d, {0xF4F0EC, 0xF7B7C3, 0, 0xE87A9B, Usi::Duge}); });  // bunny
  s.push_back([](Crtez& d) {                                                                  // owl
    d.Ell(0.5f, 0.56f, 0.34f, 0.38f, 0x9B7452);
    d.Tri({{0.2f, 0.28f}, {0.3f, 0.12f}, {0.38f, 0.3f}}, 0x9B7452, 0.02f);
    d.Tri({{0.8f, 0.28f}, {0.7f, 0.12f}, {0.62f, 0.3f}}, 0x9B7452, 0.02f);
    d.Ell(0.5f, 0.7f, 0.22f, 0.2f, 0xE8D3B8);
    for (float s2 : {-1.0f, 1.0f}) {
      // White, pupil and glint are stacked in this order for each eye. The glint is moved left on
      // both sides because its offset isn't multiplied by s2.
      d.Circ(0.5f + s2 * 0.14f, 0.43f, 0.12f, 0xFFFDF8);
      d.Circ(0.5f + s2 * 0.14f, 0.43f, 0.06f, 0x2F2F3A);
      d.Circ(0.5f + s2 * 0.14f - 0.02f, 0.41f, 0.02f, 0xFFFFFF);
    }
    Kljun(d, 0.54f);
    for (float x : {0.42f, 0.5f, 0.58f}) d.ArcU(x, 0.72f, 0.03f, 0.012f, 20, 160, 0xC9A57E);
  });
  s.push_back([](Crtez& d) {  // hedgehog
    for (int i = 0; i < 9; ++i) {
      // Nine spikes from -160 to -20 degrees, which is the upper half since y points down. Each
      // base spans 0.3 radians, about 17 degrees, and the step is 17.5, so the bases nearly meet.
      // The body drawn next covers them.
      float a = (-160 + i * 17.5f) * kPi / 180;
      d.Tri({{0.5f + 0.22f * std::cos(a), 0.56f + 0.22f * std::sin(a)},
             {0.5f + 0.45f * std::cos(a + 0.12f), 0.56f + 0.42f * std::sin(a + 0.12f)},
             {0.5f + 0.22f * std::cos(a + 0.3f), 0.56f + 0.22f * std::sin(a + 0.3f)}},
            0x6B4A35, 0.01f);
    }
    d.Ell(0.5f, 0.55f, 0.34f, 0.27f, 0x7C5A42);
    CrtajLice(d, {0xE8C9A0, 0xF7B7C3, 0, 0x2F2F3A, Usi::Nema, 0.24f, 0.22f});
  });
  s.push_back([](Crtez& d) {  // squirrel
    // The tail is drawn before the face so that it appears behind the head; its lighter inner part
    // has the same tilt.
    d.Ell(0.8f, 0.45f, 0.14f, 0.3f, 0xD9823F, 15);
    d.Ell(0.8f, 0.4f, 0.07f, 0.2f, 0xEFA968, 15);
    CrtajLice(d, {0xD9823F, 0xF7B7C3, 0xF5DDBB, 0x2F2F3A, Usi::Spicaste, 0.3f, 0.28f});
  });
  s.push_back([](Crtez& d) {  // deer
    CrtajLice(
        d, {0xC98B55, 0xF7D6B5, 0xF5DDBB, 0x2F2F3A, Usi::Klempave, 0.3f, 0.32f},
        [&] {
          for (float s2 : {-1.0f, 1.0f}) {
            d.Line(0.5f + s2 * 0.12f, 0.3f, 0.5f + s2 * 0.2f, 0.06f, 0.025f, 0x8B5A2B);
            d.Line(0.5f + s2 * 0.17f, 0.16f, 0.5f + s2 * 0.3f, 0.1f, 0.022f, 0x8B5A2B);
          }
        },
        [&] {
          for (auto [x, y] : std::vector<std::array<float, 2>>{{0.35f, 0.36f}, {0.62f, 0.34f}, {0.68f, 0.44f}})
            d.Circ(x, y, 0.025f, 0xF5DDBB);
        });
  });
  s.push_back([](Crtez& d) {  // raccoon
    CrtajLice(d, {0x9A9AA8, 0x5B5B6E, 0xF0EEF2, 0x2F2F3A, Usi::Spicaste}, {}, [&] {
      // The dark mask covers the standard eyes, so they are repeated on top of it, here at the
      // mask's own height of 0.52.
      d.Rect(0.5f, 0.52f, 0.5f, 0.13f, 0.06f, 0x4A4A5C);
      d.Eyes(0.5f, 0.52f, 0.12f);
      d.Ell(0.5f, 0.62f, 0.05f, 0.036f, 0x2F2F3A);
    });
  });
  s.push_back([](Crtez& d) {  // frog
    // The bumps are painted before the head so that they merge with it, and the eyes after it.
    // Painting both at once would let the head cut off the lower part of the eyes.
    for (float s2 : {-1.0f, 1.0f}) d.Circ(0.5f + s2 * 0.2f, 0.3f, 0.13f, 0x6CC36A);
    d.Ell(0.5f, 0.58f, 0.4f, 0.28f, 0x6CC36A);
    for (float s2 : {-1.0f, 1.0f}) {
      d.Circ(0.5f + s2 * 0.2f, 0.29f, 0.085f, 0xFFFFFF);
      d.Circ(0.5f + s2 * 0.2f, 0.3f, 0.045f, 0x2F2F3A);
    }
    d.ArcU(0.5f, 0.5f, 0.2f, 0.025f, 30, 150, 0x2F6B3A);
    d.Cheeks(0.5f, 0.62f, 0.26f);
  });
  s.push_back([](Crtez& d) {  // mushroom
    d.Rect(0.5f, 0.72f, 0.28f, 0.34f, 0.1f, 0xFFF3E0);
    d.Ell(0.5f, 0.45f, 0.44f, 0.28f, 0xE05A5A);
    d.Rect(0.5f, 0.55f, 0.8f, 0.1f, 0.05f, 0xE05A5A);
    for (auto [x, y, r] : std::vector<std::array<float, 3>>{
             {0.32f, 0.4f, 0.07f}, {0.55f, 0.3f, 0.06f}, {0.7f, 0.47f, 0.05f}, {0.47f, 0.5f, 0.04f}})
      d.Circ(x, y, r, 0xFFFDF8);
    d.Eyes(0.5f, 0.74f, 0.07f, 0.03f);
    d.Smile(0.5f, 0.82f, 0.04f);
  });
  s.push_back([](Crtez& d) {  // wolf
    CrtajLice(d, {0x8E9AAF, 0xD9DEE8, 0xE9ECF2, 0x2F2F3A, Usi::Spicaste});
  });
  s.push_back([](Crtez& d) {  // badger
    CrtajLice(d, {0x6D6D7A, 0xF7B7C3, 0, 0x2F2F3A, Usi::Okrugle}, {}, [&] {
      d.Rect(0.5f, 0.42f, 0.12f, 0.36f, 0.06f, 0xFFFDF8);
      d.Eyes(0.5f, 0.53f, 0.12f);
      d.Ell(0.5f, 0.62f, 0.05f, 0.036f, 0x2F2F3A);
    });
  });
  // Page 1: fruit basket.
  s.push_back([](Crtez& d) { Plod(d, 0xE5484D); });  // apple
  s.push_back([](Crtez& d) {                         // banana
    // The banana is what remains of one large ellipse after another, shifted up and to the right,
    // is taken away. At x = 0.5 the outer edge is at 0.84 and the inner at about 0.68, so it is
    // some 25 px thick there. Moving either centre changes the thickness along the whole curve.
    d.c.Fill(Minus(Ellipse(U(0.5f, 0.42f), L(0.42f), L(0.42f)), Ellipse(U(0.56f, 0.3f), L(0.42f), L(0.38f))),
             Hex(0xF8D24A));
    d.Line(0.12f, 0.55f, 0.08f, 0.5f, 0.03f, 0x8B5A2B);
    d.Circ(0.9f, 0.5f, 0.03f, 0x8B5A2B);
  });
  s.push_back([](Crtez& d) {  // cherries
    // The stems come first so that the cherries hide their lower ends.
    d.Line(0.34f, 0.62f, 0.55f, 0.16f, 0.015f, 0x5C8A3A);
    d.Line(0.68f, 0.66f, 0.55f, 0.16f, 0.015f, 0x5C8A3A);
    d.Ell(0.66f, 0.15f, 0.1f, 0.045f, 0x4CAF7A, -20);
    d.Ball(0.32f, 0.7f, 0.17f, 0xD8344A);
    d.Ball(0.68f, 0.74f, 0.17f, 0xC42B43);
  });
  s.push_back([](Crtez& d) {  // strawberry
    d.Tri({{0.14f, 0.36f}, {0.86f, 0.36f}, {0.5f, 0.94f}}, 0xE84A5F, 0.1f);
    for (auto [x, y] : std::vector<std::array<float, 2>>{
             {0.35f, 0.45f}, {0.5f, 0.5f}, {0.65f, 0.45f}, {0.42f, 0.62f}, {0.58f, 0.62f}, {0.5f, 0.76f}})
      d.Ell(x, y, 0.018f, 0.028f, 0xFFE9A8);
    for (int i = 0; i < 5; ++i) d.Ell(0.3f + i * 0.1f, 0.3f, 0.07f, 0.04f, 0x4CAF7A, -40 + i * 20);
  });
  s.push_back([](Crtez& d) { Plod(d, 0xF59B2E, 0.35f, 0.35f); });  // orange
  s.push_back([](Crtez& d) {                                       // pear
    d.Circ(0.5f, 0.66f, 0.3f, 0xB5D65A);
    d.Circ(0.5f, 0.38f, 0.18f, 0xB5D65A);
    d.Rect(0.5f, 0.5f, 0.38f, 0.26f, 0.12f, 0xB5D65A);
    d.Ell(0.38f, 0.5f, 0.06f, 0.1f, 0xFFFFFF, 0, 0.5f);
    d.Line(0.5f, 0.22f, 0.54f, 0.1f, 0.02f, 0x8B5A2B);
    d.Ell(0.64f, 0.13f, 0.09f, 0.04f, 0x4CAF7A, -25);
  });
  s.push_back([](Crtez& d) {  // grapes
    d.Line(0.5f, 0.2f, 0.52f, 0.08f, 0.02f, 0x8B5A2B);
    d.Ell(0.64f, 0.12f, 0.11f, 0.05f, 0x4CAF7A, -20);
    // Later grapes overlap earlier ones, so the order of the list decides which lie in front: here
    // the rows go from top to bottom and the lowest grape is in front.
    for (auto [x, y] : std::vector<std::array<float, 2>>{{0.32f, 0.3f},
                                                         {0.5f, 0.3f},
                                                         {0.68f, 0.3f},
                                                         {0.4f, 0.47f},
                                                         {0.6f, 0.47f},
                                                         {0.3f, 0.47f},
                                                         {0.7f, 0.47f},
                                                         {0.5f, 0.64f},
                                                         {0.38f, 0.64f},
                                                         {0.62f, 0.64f},
                                                         {0.5f, 0.8f}})
      d.Ball(x, y, 0.1f, 0x8E5BC9);
  });
  s.push_back([](Crtez& d) {  // watermelon slice
    // The box covers y from 0.3 to 0.9 and so keeps the lower half of a circle centred at 0.3.
    // Rind, white and flesh are the same cut with smaller radii, painted from large to small; the
    // differences, 0.07 and 0.04, are the widths of the two outer bands.
    d.c.Fill(Inter(Circle(U(0.5f, 0.3f), L(0.48f)), Box(U(0.5f, 0.6f), L(1), L(0.6f), 0)), Hex(0x4CAF7A));
    d.c.Fill(Inter(Circle(U(0.5f, 0.3f), L(0.41f)), Box(U(0.5f, 0.6f), L(1), L(0.6f), 0)), Hex(0xFFFDF8));
    d.c.Fill(Inter(Circle(U(0.5f, 0.3f), L(0.37f)), Box(U(0.5f, 0.6f), L(1), L(0.6f), 0)), Hex(0xF2546A));
    for (auto [x, y] : std::vector<std::array<float, 2>>{
             {0.32f, 0.42f}, {0.45f, 0.5f}, {0.58f, 0.45f}, {0.68f, 0.38f}, {0.5f, 0.36f}})
      d.Ell(x, y, 0.02f, 0.03f, 0x2F2F3A);
  });
  s.push_back([](Crtez& d) {
    // The fruit ends at 0.5 - 0.38 = 0.12 and 0.88, so the two small ellipses centred just outside
    // those points form the pointed ends.
    Plod(d, 0xF7DC4F, 0.38f, 0.28f, 0x4CAF7A, false);
    d.Ell(0.11f, 0.56f, 0.05f, 0.04f, 0xF7DC4F);
    d.Ell(0.89f, 0.56f, 0.05f, 0.04f, 0xF7DC4F);
  });                         // lemon
  s.push_back([](Crtez& d) {  // pineapple
    for (int i = 0; i < 5; ++i) d.Ell(0.3f + i * 0.1f, 0.2f, 0.05f, 0.14f, 0x3E9B5E, -30 + i * 15);
    d.Ell(0.5f, 0.62f, 0.28f, 0.32f, 0xF5B83D);
    // This ellipse is 0.02 smaller than the fruit on each half-axis. The crossing lines are
    // clipped to it, so a plain rim is left around the pattern and the long lines don't run
    // outside the fruit.
    Shape telo = Ellipse(U(0.5f, 0.62f), L(0.26f), L(0.3f));
    for (int i = -3; i <= 3; ++i) {
      d.c.Fill(Inter(telo, Capsule(U(0.5f + i * 0.13f - 0.25f, 0.3f), U(0.5f + i * 0.13f + 0.25f, 0.95f), L(0.009f))),
               Hex(0xC98B2A));
      d.c.Fill(Inter(telo, Capsule(U(0.5f + i * 0.13f + 0.25f, 0.3f), U(0.5f + i * 0.13f - 0.25f, 0.95f), L(0.009f))),
               Hex(0xC98B2A));
    }
  });
  s.push_back([](Crtez& d) {
    Plod(d, 0xFFB38A, 0.34f, 0.32f);
    d.ArcU(0.62f, 0.56f, 0.22f, 0.02f, 110, 190, 0xF08A7A);
  });                         // peach
  s.push_back([](Crtez& d) {  // kiwi slice
    d.Circ(0.5f, 0.55f, 0.4f, 0x8B6B3A);
    d.Circ(0.5f, 0.55f, 0.35f, 0x8CC84B);
    d.Circ(0.5f, 0.55f, 0.1f, 0xF1F7D8);
    for (int i = 0; i < 12; ++i) {
      float a = i * 30 * kPi / 180;
      // The seeds are taller than wide before turning, so the added 90 degrees make their long
      // side point towards the centre.
      d.Ell(0.5f + 0.2f * std::cos(a), 0.55f + 0.2f * std::sin(a), 0.012f, 0.024f, 0x2F2F3A, i * 30.0f + 90);
    }
  });
  // Page 2: the toy box.
  s.push_back([](Crtez& d) {  // ball
    d.Ball(0.5f, 0.54f, 0.4f, 0xE05A5A);
    // The bands are boxes longer than the ball, clipped to its circle. They cover the glint that
    // Ball has painted, so a new one is added afterwards.
    d.c.Fill(Inter(Circle(U(0.5f, 0.54f), L(0.4f)), Box(U(0.5f, 0.54f), L(1), L(0.16f), 0, -20)), Hex(0xFFFDF8));
    d.c.Fill(Inter(Circle(U(0.5f, 0.54f), L(0.4f)), Box(U(0.5f, 0.54f), L(0.16f), L(1), 0, -20)), Hex(0x4A90D9));
    d.Ell(0.36f, 0.36f, 0.08f, 0.05f, 0xFFFFFF, -35, 0.6f);
  });
  s.push_back([](Crtez& d) {  // teddy bear
    d.Ell(0.5f, 0.75f, 0.28f, 0.22f, 0xC98B55);
    d.Ell(0.5f, 0.78f, 0.14f, 0.12f, 0xE8C9A0);
    CrtajLice(d, {0xC98B55, 0xE8C9A0, 0xE8C9A0, 0x2F2F3A, Usi::Okrugle, 0.26f, 0.23f});
    d.Tri({{0.42f, 0.86f}, {0.5f, 0.82f}, {0.42f, 0.78f}}, 0xE05A5A);
  });
  s.push_back([](Crtez& d) {  // kite
    d.ArcU(0.3f, 0.82f, 0.12f, 0.012f, 0, 180, 0x8A8AA0);
    d.Line(0.5f, 0.74f, 0.3f, 0.94f, 0.008f, 0x8A8AA0);
    // The whole kite is painted in one colour with rounded corners, then two quarters are laid
    // over it without rounding. The first colour stays visible as the other panels and as a thin
    // rim.
    d.Tri({{0.5f, 0.06f}, {0.84f, 0.36f}, {0.5f, 0.74f}, {0.16f, 0.36f}}, 0xF08A5D, 0.02f);
    d.Tri({{0.5f, 0.06f}, {0.84f, 0.36f}, {0.5f, 0.36f}}, 0xF7C948, 0.0f);
    d.Tri({{0.16f, 0.36f}, {0.5f, 0.36f}, {0.5f, 0.74f}}, 0x4A90D9, 0.0f);
    for (float y : {0.82f, 0.9f}) d.Ell(0.36f, y, 0.04f, 0.025f, 0xD9609B, 40);
  });
  s.push_back([](Crtez& d) {  // rocket
    d.Tri({{0.36f, 0.82f}, {0.64f, 0.82f}, {0.5f, 0.98f}}, 0xF7C948, 0.03f);
    d.Tri({{0.3f, 0.55f}, {0.18f, 0.82f}, {0.36f, 0.74f}}, 0xE05A5A, 0.02f);
    d.Tri({{0.7f, 0.55f}, {0.82f, 0.82f}, {0.64f, 0.74f}}, 0xE05A5A, 0.02f);
    d.Ell(0.5f, 0.48f, 0.18f, 0.38f, 0xF2F1F7);
    // The nose is the part of the hull above y = 0.12 + 0.16 = 0.28. It repeats the hull's
    // ellipse, so a change to one has to be made in both.
    d.c.Fill(Inter(Ellipse(U(0.5f, 0.48f), L(0.18f), L(0.38f)), Box(U(0.5f, 0.12f), L(1), L(0.32f), 0)), Hex(0xE05A5A));
    d.Circ(0.5f, 0.46f, 0.09f, 0x4A90D9);
    d.Circ(0.5f, 0.46f, 0.06f, 0x9AD0F5);
  });
  s.push_back([](Crtez& d) {  // toy car
    d.Rect(0.5f, 0.58f, 0.86f, 0.26f, 0.1f, 0x4A90D9);
    d.Rect(0.46f, 0.4f, 0.46f, 0.24f, 0.1f, 0x4A90D9);
    d.Rect(0.37f, 0.41f, 0.16f, 0.14f, 0.04f, 0xCDEBFA);
    d.Rect(0.56f, 0.41f, 0.16f, 0.14f, 0.04f, 0xCDEBFA);
    for (float x : {0.27f, 0.73f}) {
      d.Circ(x, 0.74f, 0.12f, 0x3B3B58);
      d.Circ(x, 0.74f, 0.05f, 0xD9DEE8);
    }
    d.Circ(0.9f, 0.56f, 0.035f, 0xF7DC4F);
  });
  s.push_back([](Crtez& d) {  // sailboat
    d.Tri({{0.08f, 0.7f}, {0.92f, 0.7f}, {0.75f, 0.9f}, {0.25f, 0.9f}}, 0xE05A5A, 0.02f);
    d.Line(0.5f, 0.1f, 0.5f, 0.7f, 0.015f, 0x8B5A2B);
    d.Tri({{0.54f, 0.12f}, {0.54f, 0.64f}, {0.86f, 0.64f}}, 0xFFFDF8, 0.02f);
    d.Tri({{0.46f, 0.22f}, {0.46f, 0.64f}, {0.2f, 0.64f}}, 0xF7C948, 0.02f);
  });
  s.push_back([](Crtez& d) {  // drum
    d.Rect(0.5f, 0.6f, 0.72f, 0.4f, 0.04f, 0xE05A5A);
    for (int i = 0; i < 5; ++i) d.Line(0.16f + i * 0.17f, 0.42f, 0.24f + i * 0.17f - 0.08f, 0.78f, 0.012f, 0xF7C948);
    d.Ell(0.5f, 0.78f, 0.36f, 0.08f, 0xC43F4A);
    d.Ell(0.5f, 0.4f, 0.36f, 0.1f, 0xFFFDF8);
    d.Line(0.3f, 0.1f, 0.44f, 0.36f, 0.02f, 0xC98B55);
    d.Line(0.72f, 0.1f, 0.56f, 0.36f, 0.02f, 0xC98B55);
    d.Circ(0.3f, 0.1f, 0.04f, 0xF08A5D);
    d.Circ(0.72f, 0.1f, 0.04f, 0xF08A5D);
  });
  s.push_back([](Crtez& d) {  // yo-yo
    d.Line(0.5f, 0.04f, 0.5f, 0.3f, 0.01f, 0x8A8AA0);
    d.Ball(0.5f, 0.6f, 0.34f, 0xD9609B);
    d.Ring(0.5f, 0.6f, 0.22f, 0.03f, 0xFFFDF8);
    d.Circ(0.5f, 0.6f, 0.07f, 0xF7C948);
  });
  s.push_back([](Crtez& d) {  // building blocks
    d.Rect(0.3f, 0.72f, 0.36f, 0.36f, 0.05f, 0x4A90D9);
    d.Rect(0.7f, 0.72f, 0.36f, 0.36f, 0.05f, 0x4CAF7A);
    d.Rect(0.5f, 0.36f, 0.36f, 0.36f, 0.05f, 0xE05A5A, 8);
    d.StarU(0.3f, 0.72f, 0.1f, 0.045f, 0xFFFDF8);
    d.Circ(0.7f, 0.72f, 0.09f, 0xFFFDF8);
    d.Tri({{0.42f, 0.44f}, {0.58f, 0.44f}, {0.5f, 0.28f}}, 0xFFFDF8, 0.01f);
  });
  s.push_back([](Crtez& d) {  // spinning top
    d.Line(0.5f, 0.06f, 0.5f, 0.3f, 0.03f, 0x8B5A2B);
    d.Tri({{0.12f, 0.45f}, {0.88f, 0.45f}, {0.5f, 0.95f}}, 0x8A6FD1, 0.05f);
    d.Ell(0.5f, 0.42f, 0.38f, 0.14f, 0xB48CF0);
    d.Ell(0.5f, 0.6f, 0.24f, 0.05f, 0xF7C948);
  });
  s.push_back([](Crtez& d) {  // robot
    d.Line(0.5f, 0.1f, 0.5f, 0.22f, 0.015f, 0x8A8AA0);
    d.Circ(0.5f, 0.09f, 0.045f, 0xE05A5A);
    d.Rect(0.5f, 0.5f, 0.64f, 0.56f, 0.12f, 0xB7C3D4);
    d.Rect(0.5f, 0.46f, 0.5f, 0.28f, 0.08f, 0x3B3B58);
    for (float s2 : {-1.0f, 1.0f}) d.Circ(0.5f + s2 * 0.12f, 0.46f, 0.06f, 0x7FE0F0);
    d.Rect(0.5f, 0.68f, 0.26f, 0.06f, 0.03f, 0x6D7A8C);
    for (float s2 : {-1.0f, 1.0f}) d.Rect(0.5f + s2 * 0.37f, 0.5f, 0.08f, 0.2f, 0.04f, 0x8E9AAF);
  });
  s.push_back([](Crtez& d) {  // rubber duck
    d.Ell(0.5f, 0.68f, 0.38f, 0.22f, 0xF7D33C);
    d.Circ(0.38f, 0.38f, 0.2f, 0xF7D33C);
    d.Tri({{0.18f, 0.36f}, {0.06f, 0.42f}, {0.2f, 0.46f}}, 0xF08A3C, 0.02f);
    d.Circ(0.36f, 0.32f, 0.035f, 0x2F2F3A);
    d.Ell(0.62f, 0.64f, 0.16f, 0.09f, 0xF2C21C, -15);
    d.Tri({{0.84f, 0.56f}, {0.96f, 0.46f}, {0.88f, 0.66f}}, 0xF7D33C, 0.02f);
  });
  // Page 3: the night sky.
  s.push_back([](Crtez& d) { Zvezda(d, 0xF7C948); });
  s.push_back([](Crtez& d) {  // crescent moon
    // The crescent is a disc with a smaller disc taken out of its upper right. The eye and the
    // mouth sit in what is left on the lower left side, so moving the cut can remove the ground
    // under them.
    d.c.Fill(Minus(Circle(U(0.48f, 0.52f), L(0.4f)), Circle(U(0.66f, 0.4f), L(0.34f))), Hex(0xF9E27D));
    d.Circ(0.3f, 0.5f, 0.03f, 0x2F2F3A);
    d.Smile(0.33f, 0.64f, 0.04f);
    d.StarU(0.76f, 0.74f, 0.09f, 0.04f, 0xF7C948);
  });
  s.push_back([](Crtez& d) {  // shooting star
    // The trails come first, see-through, and the star covers their upper ends. With alpha 0.7 and
    // 0.8 they are above the limit in Izrezi, so the border follows them.
    d.c.Fill(Capsule(U(0.1f, 0.9f), U(0.48f, 0.5f), L(0.07f)), Hex(0xB48CF0, 0.7f));
    d.c.Fill(Capsule(U(0.2f, 0.92f), U(0.5f, 0.6f), L(0.04f)), Hex(0xF7B7C3, 0.8f));
    d.StarU(0.62f, 0.38f, 0.32f, 0.15f, 0xF7C948, 5, 15, 0.02f);
    d.Eyes(0.62f, 0.36f, 0.06f, 0.028f);
    d.Smile(0.62f, 0.44f, 0.035f);
  });
  s.push_back([](Crtez& d) {  // planet
    d.Ball(0.5f, 0.52f, 0.28f, 0x8A6FD1);
    // The ring is an ellipse with a flatter one removed, so its upper half shows the planet
    // through the gap.
    d.c.Fill(Minus(Ellipse(U(0.5f, 0.54f), L(0.46f), L(0.12f), -15), Ellipse(U(0.5f, 0.54f), L(0.36f), L(0.06f), -15)),
             Hex(0xF7C948));
    // The box starts at y = 0.54, the ring's centre, and keeps the lower half of the outer
    // ellipse, this time without a hole. The near side thus becomes a solid band in front of the
    // planet.
    d.c.Fill(Inter(Ellipse(U(0.5f, 0.54f), L(0.46f), L(0.12f), -15), Box(U(0.5f, 0.66f), L(1), L(0.24f), 0)),
             Hex(0xF7C948));
    d.Circ(0.6f, 0.42f, 0.05f, 0xB48CF0);
  });
  s.push_back([](Crtez& d) {  // sleepy moon
    d.Ball(0.5f, 0.54f, 0.38f, 0xF9E27D);
    // Arcs from 20 to 160 degrees bend downwards, which reads as closed eyes. The night cloud uses
    // the same trick.
    for (float s2 : {-1.0f, 1.0f}) d.ArcU(0.5f + s2 * 0.13f, 0.48f, 0.06f, 0.022f, 20, 160, 0x3B3B58);
    d.Cheeks(0.5f, 0.6f, 0.2f);
    d.Circ(0.5f, 0.68f, 0.04f, 0xE8A87C);
    d.Circ(0.36f, 0.34f, 0.05f, 0xEFD36A);
    d.Circ(0.68f, 0.72f, 0.04f, 0xEFD36A);
  });
  s.push_back([](Crtez& d) { Zvezda(d, 0xF59BC0, 10); });  // pink star
  s.push_back([](Crtez& d) {                               // twinkle
    d.StarU(0.5f, 0.52f, 0.44f, 0.1f, 0xF7C948, 4, 0, 0.02f);
    d.StarU(0.5f, 0.52f, 0.24f, 0.06f, 0xFFF4C2, 4, 0, 0.01f);
    d.StarU(0.82f, 0.2f, 0.12f, 0.03f, 0xB48CF0, 4);
  });
  s.push_back([](Crtez& d) {  // comet of three stars
    d.StarU(0.3f, 0.3f, 0.2f, 0.09f, 0xF7C948);
    d.StarU(0.7f, 0.45f, 0.17f, 0.08f, 0x9AD0F5);
    d.StarU(0.4f, 0.74f, 0.15f, 0.07f, 0xF59BC0);
    d.Line(0.38f, 0.36f, 0.62f, 0.43f, 0.008f, 0xFFFDF8);
    d.Line(0.65f, 0.52f, 0.45f, 0.68f, 0.008f, 0xFFFDF8);
  });
  s.push_back([](Crtez& d) {  // night cloud
    Oblak(d, 0x9AA6D6, 0.6f);
    d.StarU(0.25f, 0.24f, 0.1f, 0.045f, 0xF7C948);
    d.StarU(0.74f, 0.2f, 0.08f, 0.035f, 0xF7C948);
    for (float s2 : {-1.0f, 1.0f}) d.ArcU(0.5f + s2 * 0.1f, 0.6f, 0.04f, 0.018f, 20, 160, 0x3B3B58);
  });
  s.push_back([](Crtez& d) {  // flying saucer
    d.Ell(0.5f, 0.42f, 0.2f, 0.18f, 0x9AD0F5, 0, 0.9f);
    d.Ell(0.5f, 0.58f, 0.44f, 0.14f, 0x8E9AAF);
    d.Ell(0.5f, 0.54f, 0.3f, 0.07f, 0xB7C3D4);
    for (float x : {0.24f, 0.5f, 0.76f}) d.Circ(x, 0.6f, 0.035f, 0xF7C948);
    d.Tri({{0.38f, 0.7f}, {0.62f, 0.7f}, {0.76f, 0.94f}, {0.24f, 0.94f}}, 0xF9E27D, 0, 0.5f);
  });
  s.push_back([](Crtez& d) { Zvezda(d, 0x7FB8F0, -8); });  // blue star
  s.push_back([](Crtez& d) {                               // owl at night
    d.Circ(0.5f, 0.5f, 0.44f, 0x3E4A7A);
    d.Circ(0.5f, 0.5f, 0.3f, 0xF9E27D);
    d.Ell(0.5f, 0.6f, 0.2f, 0.22f, 0x6B5B95);
    // The comma joins the white and the pupil into a single statement, so both are drawn in the
    // loop without braces.
    for (float s2 : {-1.0f, 1.0f})
      d.Circ(0.5f + s2 * 0.08f, 0.54f, 0.06f, 0xFFFDF8), d.Circ(0.5f + s2 * 0.08f, 0.54f, 0.03f, 0x2F2F3A);
    d.Tri({{0.47f, 0.6f}, {0.53f, 0.6f}, {0.5f, 0.66f}}, 0xF5A623);
  });
  // Page 4: farm friends.
  s.push_back([](Crtez& d) {  // cow
    CrtajLice(
        d, {0xFFFDF8, 0xF7B7C3, 0xF7B7C3, 0xD9609B, Usi::Klempave},
        [&] {
          for (float s2 : {-1.0f, 1.0f}) d.Ell(0.5f + s2 * 0.2f, 0.22f, 0.04f, 0.09f, 0xE8D3B8, s2 * 25);
        },
        [&] {
          d.Ell(0.34f, 0.38f, 0.08f, 0.06f, 0x3B3B58, 20);
          d.Ell(0.7f, 0.7f, 0.05f, 0.04f, 0x3B3B58);
        });
  });
  s.push_back([](Crtez& d) {  // pig
    CrtajLice(d, {0xF7B7C3, 0xE88AA6, 0, 0xE88AA6, Usi::Spicaste}, {}, [&] {
      // The snout is wider than the standard nose and lies over it and the mouth, so the face
      // shows two nostrils instead.
      d.Ell(0.5f, 0.64f, 0.12f, 0.08f, 0xF59BB5);
      d.Ell(0.46f, 0.64f, 0.02f, 0.03f, 0xC85A7E);
      d.Ell(0.54f, 0.64f, 0.02f, 0.03f, 0xC85A7E);
    });
  });
  s.push_back([](Crtez& d) {  // sheep
    // Ten overlapping discs on an oval, 36 degrees apart, make the fleece. The small face without
    // ears goes on top and closes the gap in the middle.
    for (int i = 0; i < 10; ++i) {
      float a = i * 36 * kPi / 180;
      d.Circ(0.5f + 0.3f * std::cos(a), 0.55f + 0.28f * std::sin(a), 0.13f, 0xF4F1EA);
    }
    CrtajLice(d, {0x5B5B6E, 0x8A8AA0, 0, 0x2F2F3A, Usi::Nema, 0.2f, 0.22f});
  });
  s.push_back([](Crtez& d) {  // horse
    d.Ell(0.5f, 0.5f, 0.26f, 0.36f, 0xB07A4F);
    d.Ell(0.5f, 0.74f, 0.2f, 0.14f, 0xD8A77A);
    for (float s2 : {-1.0f, 1.0f})
      d.Tri({{0.5f + s2 * 0.08f, 0.2f}, {0.5f + s2 * 0.2f, 0.04f}, {0.5f + s2 * 0.24f, 0.22f}}, 0xB07A4F, 0.02f);
    d.Ell(0.5f, 0.2f, 0.12f, 0.08f, 0x6B4A35);
    d.Eyes(0.5f, 0.45f, 0.12f);
    for (float s2 : {-1.0f, 1.0f}) d.Ell(0.5f + s2 * 0.07f, 0.76f, 0.025f, 0.02f, 0x6B4A35);
    d.Smile(0.5f, 0.84f, 0.04f);
  });
  s.push_back([](Crtez& d) {  // chick
    d.Ball(0.5f, 0.56f, 0.38f, 0xF9D84A);
    d.Eyes(0.5f, 0.5f, 0.12f);
    Kljun(d, 0.6f);
    d.Cheeks(0.5f, 0.62f, 0.22f);
    d.Ell(0.5f, 0.16f, 0.05f, 0.08f, 0xF9D84A, 20);
  });
  s.push_back([](Crtez& d) {  // hen
    d.Ell(0.5f, 0.56f, 0.34f, 0.36f, 0xFFFDF8);
    for (float x : {0.42f, 0.5f, 0.58f}) d.Circ(x, 0.2f, 0.06f, 0xE05A5A);
    d.Eyes(0.5f, 0.46f, 0.11f);
    Kljun(d, 0.55f);
    d.Ell(0.5f, 0.7f, 0.05f, 0.08f, 0xE05A5A);
  });
  s.push_back([](Crtez& d) {  // duck
    d.Ball(0.5f, 0.56f, 0.38f, 0xFFFDF8);
    d.Eyes(0.5f, 0.48f, 0.12f);
    d.Ell(0.5f, 0.64f, 0.16f, 0.07f, 0xF5A623);
    d.Cheeks(0.5f, 0.58f, 0.24f);
  });
  s.push_back([](Crtez& d) {  // goat
    CrtajLice(
        d, {0xE9E4DA, 0xF7B7C3, 0, 0x8A6B55, Usi::Klempave, 0.3f, 0.32f},
        [&] {
          // Each horn is a quarter circle starting on the side nearest the middle of the head. The
          // right one runs from 180 to 270 degrees, left to top; the left one from 270 to 360, top
          // to right. The angles are chosen by side because an arc can't be mirrored by changing a
          // sign.
          for (float s2 : {-1.0f, 1.0f})
            d.ArcU(0.5f + s2 * 0.2f, 0.22f, 0.1f, 0.04f, s2 > 0 ? 180 : 270, s2 > 0 ? 270 : 360, 0xA08A70);
        },
        [&] {
          d.Tri({{0.44f, 0.84f}, {0.56f, 0.84f}, {0.5f, 0.98f}}, 0xE9E4DA, 0.02f);
        });
  });
  s.push_back([](Crtez& d) {  // dog
    CrtajLice(d, {0xE0B07A, 0xB07A4F, 0xF5DDBB, 0x2F2F3A, Usi::Klempave}, {}, [&] {
      // The patch lies over the left eye, so the eyes are drawn again on top of it.
      d.Ell(0.38f, 0.47f, 0.08f, 0.07f, 0xB07A4F);
      d.Eyes(0.5f, 0.53f, 0.12f);
      d.Ell(0.55f, 0.78f, 0.04f, 0.05f, 0xF08A9B);
    });
  });
  s.push_back([](Crtez& d) {  // cat
    CrtajLice(d, {0xF5B26B, 0xF7B7C3, 0, 0xE87A9B, Usi::Spicaste}, {}, [&] {
      Brkovi(d);
      d.Line(0.5f, 0.26f, 0.5f, 0.33f, 0.015f, 0xD98B3C);
      d.Line(0.42f, 0.27f, 0.44f, 0.33f, 0.012f, 0xD98B3C);
      d.Line(0.58f, 0.27f, 0.56f, 0.33f, 0.012f, 0xD98B3C);
    });
  });
  s.push_back([](Crtez& d) {  // mouse
    CrtajLice(d, {0xB8B8C6, 0xF7B7C3, 0, 0xE87A9B, Usi::Okrugle, 0.3f, 0.28f}, {}, [&] { Brkovi(d, 0x6D6D7A); });
  });
  s.push_back([](Crtez& d) {  // donkey
    CrtajLice(d, {0x9E9AA8, 0xD9D4E0, 0xD9D4E0, 0x2F2F3A, Usi::Duge, 0.3f, 0.34f});
  });
  // Page 5: juicy fruit.
  s.push_back([](Crtez& d) { Plod(d, 0x8E4FA8, 0.32f, 0.34f); });  // plum
  s.push_back([](Crtez& d) {                                       // mango
    C a = Hex(0xF7B733), b = Hex(0xE8584F);
    P cc = U(0.5f, 0.56f);
    // The colour changes from left to right, from yellow to red over 0.6 units around the centre.
    // The ellipse is tilted but the gradient isn't.
    d.c.Paint(Ellipse(cc, L(0.3f), L(0.38f), 30),
              [=](P p) { return Mix(a, b, std::clamp((p.x - cc.x) / L(0.6f) + 0.5f, 0.0f, 1.0f)); });
    d.Ell(0.62f, 0.18f, 0.1f, 0.04f, 0x4CAF7A, -20);
  });
  s.push_back([](Crtez& d) {  // blueberries
    for (auto [x, y, r] :
         std::vector<std::array<float, 3>>{{0.3f, 0.62f, 0.18f}, {0.68f, 0.64f, 0.18f}, {0.5f, 0.36f, 0.18f}}) {
      d.Ball(x, y, r, 0x4A5FC1);
      d.StarU(x, y - r * 0.7f, 0.05f, 0.02f, 0x2F3A7A, 5);
    }
  });
  s.push_back([](Crtez& d) {  // coconut
    d.Circ(0.5f, 0.55f, 0.4f, 0x8B5A2B);
    d.Circ(0.5f, 0.55f, 0.32f, 0xFFFDF8);
    // The box keeps the part of the outer circle between y = 0.1 and 0.4. Painted over the white
    // flesh in the shell's colour, it makes the nut look opened below that line.
    d.c.Fill(Inter(Circle(U(0.5f, 0.55f), L(0.4f)), Box(U(0.5f, 0.25f), L(1), L(0.3f), 0)), Hex(0x8B5A2B));
    d.Line(0.5f, 0.2f, 0.5f, 0.1f, 0.01f, 0x6B4A35);
  });
  s.push_back([](Crtez& d) { Plod(d, 0x7CC44A, 0.33f, 0.3f, 0x3E9B5E, false); });  // lime
  s.push_back([](Crtez& d) { Plod(d, 0xF9A857, 0.3f, 0.31f); });                   // apricot
  s.push_back([](Crtez& d) {                                                       // pomegranate
    // The 0 and the false leave out leaf and stem, as the crown drawn next takes their place.
    Plod(d, 0xC8324B, 0.36f, 0.34f, 0, false);
    d.Tri({{0.4f, 0.24f}, {0.6f, 0.24f}, {0.64f, 0.12f}, {0.56f, 0.17f}, {0.5f, 0.1f}, {0.44f, 0.17f}, {0.36f, 0.12f}},
          0xA82840, 0.01f);
  });
  s.push_back([](Crtez& d) {  // raspberry
    for (auto [x, y] : std::vector<std::array<float, 2>>{{0.36f, 0.42f},
                                                         {0.5f, 0.4f},
                                                         {0.64f, 0.42f},
                                                         {0.3f, 0.56f},
                                                         {0.44f, 0.56f},
                                                         {0.58f, 0.56f},
                                                         {0.7f, 0.56f},
                                                         {0.38f, 0.7f},
                                                         {0.52f, 0.7f},
                                                         {0.64f, 0.7f},
                                                         {0.5f, 0.82f}})
      d.Ball(x, y, 0.085f, 0xE84A7A);
    for (int i = 0; i < 4; ++i) d.Ell(0.38f + i * 0.08f, 0.3f, 0.06f, 0.03f, 0x4CAF7A, -30 + i * 20);
  });
  s.push_back([](Crtez& d) {  // melon
    Plod(d, 0xC7E07A, 0.4f, 0.33f, 0, false);
    // The ribs are clipped to an ellipse slightly smaller than the melon. Each is the gap between
    // two ellipses of equal height whose half-widths differ by 0.015; at the top and bottom that
    // gap closes, and the clip cuts those ends off.
    Shape telo = Ellipse(U(0.5f, 0.56f), L(0.38f), L(0.31f));
    for (int i = -2; i <= 2; ++i)
      d.c.Fill(Inter(telo, Minus(Ellipse(U(0.5f, 0.56f), L(0.06f + std::abs(i) * 0.12f), L(0.34f)),
                                 Ellipse(U(0.5f, 0.56f), L(0.045f + std::abs(i) * 0.12f), L(0.34f)))),
               Hex(0x9DBE52));
  });
  s.push_back([](Crtez& d) {  // avocado
    d.Circ(0.5f, 0.66f, 0.3f, 0x4E8A3A);
    d.Circ(0.5f, 0.36f, 0.2f, 0x4E8A3A);
    d.Rect(0.5f, 0.5f, 0.42f, 0.3f, 0.14f, 0x4E8A3A);
    d.Circ(0.5f, 0.66f, 0.25f, 0xD4E79E);
    d.Circ(0.5f, 0.37f, 0.15f, 0xD4E79E);
    d.Rect(0.5f, 0.5f, 0.33f, 0.3f, 0.12f, 0xD4E79E);
    d.Ball(0.5f, 0.66f, 0.13f, 0x9B6B3F);
  });
  s.push_back([](Crtez& d) {  // papaya half
    d.Ell(0.5f, 0.55f, 0.3f, 0.4f, 0x7CB342);
    d.Ell(0.5f, 0.55f, 0.26f, 0.36f, 0xF7884A);
    d.Ell(0.5f, 0.58f, 0.1f, 0.2f, 0xFFB38A);
    for (float y : {0.46f, 0.54f, 0.62f, 0.7f}) d.Circ(0.5f, y, 0.025f, 0x2F2F3A);
  });
  s.push_back([](Crtez& d) {  // red berries on a twig
    d.Line(0.2f, 0.2f, 0.8f, 0.8f, 0.012f, 0x6B4A35);
    for (auto [x, y] :
         std::vector<std::array<float, 2>>{{0.32f, 0.42f}, {0.5f, 0.42f}, {0.44f, 0.62f}, {0.66f, 0.6f}, {0.6f, 0.78f}})
      d.Ball(x, y, 0.1f, 0xE53950);
    d.Ell(0.3f, 0.2f, 0.1f, 0.05f, 0x4CAF7A, 30);
  });
  // Page 6: playtime.
  s.push_back([](Crtez& d) { Balon(d, 0.5f, 0.38f, 0.3f, 0xE05A5A); });  // balloon
  s.push_back([](Crtez& d) {                                             // trumpet
    d.Rect(0.42f, 0.5f, 0.6f, 0.1f, 0.05f, 0xF2B632);
    d.Tri({{0.68f, 0.46f}, {0.94f, 0.22f}, {0.94f, 0.78f}, {0.68f, 0.54f}}, 0xF2B632, 0.02f);
    d.Ell(0.94f, 0.5f, 0.04f, 0.28f, 0xE0A030);
    for (float x : {0.36f, 0.46f, 0.56f}) d.Rect(x, 0.38f, 0.05f, 0.14f, 0.02f, 0xE0A030);
    d.Circ(0.12f, 0.5f, 0.06f, 0xE0A030);
  });
  s.push_back([](Crtez& d) {  // toy train
    d.Rect(0.42f, 0.56f, 0.6f, 0.32f, 0.06f, 0x4CAF7A);
    d.Rect(0.28f, 0.34f, 0.26f, 0.2f, 0.04f, 0x4CAF7A);
    d.Rect(0.28f, 0.33f, 0.16f, 0.1f, 0.03f, 0xCDEBFA);
    d.Rect(0.62f, 0.32f, 0.12f, 0.16f, 0.03f, 0xE05A5A);
    d.Tri({{0.72f, 0.44f}, {0.9f, 0.72f}, {0.72f, 0.72f}}, 0xE05A5A, 0.02f);
    for (float x : {0.24f, 0.46f, 0.68f}) {
      d.Circ(x, 0.76f, 0.09f, 0x3B3B58);
      d.Circ(x, 0.76f, 0.035f, 0xF7C948);
    }
    for (float x : {0.66f, 0.74f}) d.Circ(x, 0.14f - (x - 0.66f), 0.05f, 0xD9DEE8);
  });
  s.push_back([](Crtez& d) {  // airplane
    d.Ell(0.5f, 0.5f, 0.42f, 0.12f, 0xFFFDF8);
    d.Tri({{0.42f, 0.48f}, {0.62f, 0.48f}, {0.36f, 0.1f}, {0.28f, 0.1f}}, 0x4A90D9, 0.03f);
    d.Tri({{0.42f, 0.52f}, {0.62f, 0.52f}, {0.36f, 0.9f}, {0.28f, 0.9f}}, 0x4A90D9, 0.03f);
    d.Tri({{0.82f, 0.46f}, {0.94f, 0.26f}, {0.94f, 0.5f}}, 0xE05A5A, 0.02f);
    for (float x : {0.3f, 0.42f, 0.54f, 0.66f}) d.Circ(x, 0.47f, 0.03f, 0x9AD0F5);
  });
  s.push_back([](Crtez& d) {  // beach ball
    d.Circ(0.5f, 0.55f, 0.4f, 0xFFFDF8);
    unsigned boje[] = {0xE05A5A, 0xF7C948, 0x4A90D9};
    // Three narrow ellipses, turned by 0, 60 and 120 degrees, cross at the centre and give six
    // coloured wedges. They are longer than the ball and clipped to it, so they reach its edge.
    // The white disc added later hides the crossing.
    for (int i = 0; i < 3; ++i)
      d.c.Fill(Inter(Circle(U(0.5f, 0.55f), L(0.4f)), Ellipse(U(0.5f, 0.55f), L(0.12f), L(0.5f), i * 60.0f)),
               Hex(boje[i]));
    d.Circ(0.5f, 0.55f, 0.06f, 0xFFFDF8);
    d.Ell(0.34f, 0.38f, 0.08f, 0.05f, 0xFFFFFF, -35, 0.6f);
  });
  s.push_back([](Crtez& d) {  // puzzle piece
    // The piece is built up in steps: a square, a knob on top, a knob on the right, then a notch
    // on the left. Union and Minus hold copies of the shapes they are given, so storing the result
    // back in telo doesn't make it refer to itself.
    Shape telo = Box(U(0.5f, 0.55f), L(0.6f), L(0.6f), L(0.08f));
    telo = Union(telo, Circle(U(0.5f, 0.2f), L(0.12f)));
    telo = Union(telo, Circle(U(0.85f, 0.55f), L(0.12f)));
    telo = Minus(telo, Circle(U(0.2f, 0.55f), L(0.1f)));
    d.c.Fill(telo, Hex(0x8A6FD1));
    d.Ell(0.36f, 0.4f, 0.06f, 0.04f, 0xFFFFFF, -30, 0.5f);
  });
  s.push_back([](Crtez& d) {  // rocking horse
    d.ArcU(0.5f, 0.2f, 0.5f, 0.05f, 60, 120, 0xE05A5A);
    d.Line(0.34f, 0.6f, 0.3f, 0.68f, 0.03f, 0xC98B55);
    d.Line(0.66f, 0.6f, 0.7f, 0.68f, 0.03f, 0xC98B55);
    d.Ell(0.5f, 0.5f, 0.26f, 0.12f, 0xC98B55);
    d.Ell(0.74f, 0.32f, 0.1f, 0.14f, 0xC98B55, 30);
    d.Ell(0.66f, 0.3f, 0.06f, 0.14f, 0x6B4A35, 30);
    d.Circ(0.77f, 0.28f, 0.025f, 0x2F2F3A);
    d.Line(0.26f, 0.46f, 0.14f, 0.56f, 0.03f, 0x6B4A35);
  });
  s.push_back([](Crtez& d) {  // pinwheel
    d.Line(0.5f, 0.5f, 0.5f, 0.96f, 0.015f, 0x8B5A2B);
    unsigned boje[] = {0xE05A5A, 0xF7C948, 0x4CAF7A, 0x4A90D9};
    for (int i = 0; i < 4; ++i) {
      float a = i * 90 * kPi / 180;
      // The blades are computed in pixels, so the centre goes through U once and the radii through
      // L, and the rounding of 2 is pixels too. Each blade spans 1.1 radians, about 63 degrees, of
      // its 90 degree share, which leaves a gap to the next one.
      P c0 = U(0.5f, 0.42f);
      P a1{c0.x + L(0.34f) * std::cos(a), c0.y + L(0.34f) * std::sin(a)};
      P a2{c0.x + L(0.34f) * std::cos(a + 1.1f), c0.y + L(0.34f) * std::sin(a + 1.1f)};
      d.c.Fill(Round(Poly({c0, a1, a2}), 2), Hex(boje[i]));
    }
    d.Circ(0.5f, 0.42f, 0.05f, 0xFFFDF8);
  });
  s.push_back([](Crtez& d) {  // crayon
    d.Rect(0.46f, 0.54f, 0.22f, 0.6f, 0.04f, 0x4A90D9, 30);
    d.Tri({{0.66f, 0.2f}, {0.84f, 0.1f}, {0.74f, 0.3f}}, 0x4A90D9, 0.01f);
    d.Tri({{0.6f, 0.22f}, {0.8f, 0.32f}, {0.84f, 0.1f}}, 0xF5DDBB, 0.01f);
    d.Rect(0.46f, 0.54f, 0.24f, 0.1f, 0.02f, 0xFFFDF8, 30);
  });
  s.push_back([](Crtez& d) {  // jump rope
    d.ArcU(0.5f, 0.36f, 0.34f, 0.025f, 0, 180, 0xD9609B);
    for (float s2 : {-1.0f, 1.0f}) d.Rect(0.5f + s2 * 0.34f, 0.26f, 0.1f, 0.24f, 0.05f, 0xF7C948);
  });
  s.push_back([](Crtez& d) {  // toy xylophone
    unsigned boje[] = {0xE05A5A, 0xF08A5D, 0xF7C948, 0x4CAF7A, 0x4A90D9};
    for (int i = 0; i < 5; ++i) d.Rect(0.22f + i * 0.14f, 0.5f, 0.11f, 0.6f - i * 0.08f, 0.04f, boje[i]);
    d.Line(0.6f, 0.1f, 0.86f, 0.26f, 0.015f, 0xC98B55);
    d.Circ(0.6f, 0.1f, 0.05f, 0xE05A5A);
  });
  s.push_back([](Crtez& d) {  // gift box
    d.Rect(0.5f, 0.62f, 0.66f, 0.46f, 0.05f, 0xD9609B);
    d.Rect(0.5f, 0.36f, 0.74f, 0.14f, 0.04f, 0xE77DB0);
    d.Rect(0.5f, 0.56f, 0.12f, 0.6f, 0.02f, 0xF7C948);
    for (float s2 : {-1.0f, 1.0f}) d.Ell(0.5f + s2 * 0.12f, 0.22f, 0.12f, 0.07f, 0xF7C948, s2 * 25);
  });
  // Page 7: sea friends.
  s.push_back([](Crtez& d) { Ribica(d, 0xF08A3C, 0xF5B26B, true); });  // clownfish
  s.push_back([](Crtez& d) {                                           // whale
    d.Ell(0.48f, 0.6f, 0.4f, 0.26f, 0x4A90D9);
    d.Tri({{0.8f, 0.56f}, {0.98f, 0.36f}, {0.94f, 0.6f}}, 0x4A90D9, 0.03f);
    // The belly is the whale's own ellipse below y = 0.7, where the box begins, so its lower edge
    // follows the body exactly.
    d.c.Fill(Inter(Ellipse(U(0.48f, 0.6f), L(0.4f), L(0.26f)), Box(U(0.48f, 0.8f), L(1), L(0.2f), 0)), Hex(0xCDEBFA));
    d.Circ(0.3f, 0.54f, 0.035f, 0x2F2F3A);
    d.Smile(0.24f, 0.64f, 0.05f);
    // The outer drops are 0.08 higher than the middle one, and the factor 300 turns the same
    // offset into a tilt: -24, 0 and 24 degrees.
    for (float x : {0.4f, 0.48f, 0.56f})
      d.Ell(x, 0.2f - std::abs(x - 0.48f), 0.03f, 0.06f, 0x9AD0F5, (x - 0.48f) * 300);
  });
  s.push_back([](Crtez& d) {  // octopus
    for (int i = 0; i < 6; ++i) d.Ell(0.2f + i * 0.12f, 0.76f, 0.05f, 0.16f, 0xB48CF0, -20 + i * 8);
    d.Ell(0.5f, 0.44f, 0.32f, 0.32f, 0xB48CF0);
    d.Eyes(0.5f, 0.46f, 0.12f);
    d.Smile(0.5f, 0.58f, 0.05f);
    d.Cheeks(0.5f, 0.55f, 0.22f);
  });
  s.push_back([](Crtez& d) {  // crab
    for (float s2 : {-1.0f, 1.0f}) {
      d.Line(0.5f + s2 * 0.24f, 0.5f, 0.5f + s2 * 0.34f, 0.3f, 0.025f, 0xE05A5A);
      // The claw is a disc with a narrow box taken out of its upper side. The tilt changes sign
      // with s2, so the two openings mirror each other.
      d.c.Fill(Minus(Circle(U(0.5f + s2 * 0.36f, 0.22f), L(0.12f)),
                     Box(U(0.5f + s2 * 0.36f, 0.14f), L(0.05f), L(0.14f), 0, s2 * 20)),
               Hex(0xE05A5A));
      for (int k = 0; k < 3; ++k)
        d.Line(0.5f + s2 * 0.24f, 0.62f + k * 0.07f, 0.5f + s2 * 0.42f, 0.66f + k * 0.1f, 0.018f, 0xD04848);
    }
    d.Ell(0.5f, 0.6f, 0.3f, 0.22f, 0xE85A5A);
    d.Eyes(0.5f, 0.56f, 0.1f);
    d.Smile(0.5f, 0.68f, 0.04f);
  });
  s.push_back([](Crtez& d) {  // turtle
    for (auto [x, y] : std::vector<std::array<float, 2>>{{0.24f, 0.76f}, {0.76f, 0.76f}, {0.26f, 0.4f}, {0.74f, 0.4f}})
      d.Ell(x, y, 0.08f, 0.06f, 0x8CC84B);
    d.Circ(0.5f, 0.2f, 0.12f, 0x8CC84B);
    d.Eyes(0.5f, 0.18f, 0.05f, 0.025f);
    d.Ell(0.5f, 0.58f, 0.32f, 0.28f, 0x4E8A3A);
    for (auto [x, y] :
         std::vector<std::array<float, 2>>{{0.5f, 0.58f}, {0.34f, 0.52f}, {0.66f, 0.52f}, {0.4f, 0.7f}, {0.6f, 0.7f}})
      d.Circ(x, y, 0.075f, 0x7CB342);
  });
  s.push_back([](Crtez& d) {  // dolphin
    d.c.Fill(Minus(Ellipse(U(0.5f, 0.5f), L(0.42f), L(0.3f), -20), Ellipse(U(0.56f, 0.74f), L(0.4f), L(0.2f), -20)),
             Hex(0x6FA8DC));
    d.Tri({{0.5f, 0.24f}, {0.56f, 0.06f}, {0.66f, 0.26f}}, 0x6FA8DC, 0.02f);
    d.Tri({{0.84f, 0.4f}, {0.98f, 0.24f}, {0.96f, 0.52f}}, 0x6FA8DC, 0.02f);
    d.Circ(0.24f, 0.52f, 0.03f, 0x2F2F3A);
  });
  s.push_back([](Crtez& d) {  // starfish
    d.StarU(0.5f, 0.54f, 0.44f, 0.2f, 0xF59B6B, 5, 0, 0.05f);
    for (auto [x, y] :
         std::vector<std::array<float, 2>>{{0.5f, 0.3f}, {0.3f, 0.5f}, {0.7f, 0.5f}, {0.38f, 0.74f}, {0.62f, 0.74f}})
      d.Circ(x, y, 0.025f, 0xFFD3B8);
    d.Eyes(0.5f, 0.52f, 0.07f, 0.03f);
    d.Smile(0.5f, 0.6f, 0.035f);
  });
  s.push_back([](Crtez& d) {  // jellyfish
    // The tentacles lean left and right in turn. They are drawn first, as the bell and its hem
    // have to cover their upper ends.
    for (int i = 0; i < 5; ++i)
      d.Line(0.3f + i * 0.1f, 0.5f, 0.28f + i * 0.1f + (i % 2 ? 0.04f : -0.04f), 0.92f, 0.018f, 0xF59BC0);
    // The box spans y from 0.075 to 0.525 and cuts the ellipse just below its centre at 0.52,
    // leaving a dome. The flat ellipse painted next hides the straight cut.
    d.c.Fill(Inter(Ellipse(U(0.5f, 0.52f), L(0.36f), L(0.38f)), Box(U(0.5f, 0.3f), L(1), L(0.45f), 0)), Hex(0xF7B7C3));
    d.Ell(0.5f, 0.5f, 0.36f, 0.05f, 0xF59BC0);
    d.Eyes(0.5f, 0.36f, 0.1f);
    d.Smile(0.5f, 0.44f, 0.04f);
  });
  s.push_back([](Crtez& d) {  // seahorse
    d.ArcU(0.56f, 0.72f, 0.14f, 0.06f, 0, 200, 0xF7C948);
    d.Ell(0.52f, 0.5f, 0.16f, 0.22f, 0xF7C948);
    d.Ell(0.5f, 0.24f, 0.14f, 0.11f, 0xF7C948);
    d.Ell(0.32f, 0.28f, 0.1f, 0.045f, 0xF7C948, -10);
    d.Circ(0.48f, 0.22f, 0.03f, 0x2F2F3A);
    for (float y : {0.34f, 0.44f, 0.54f}) d.Tri({{0.66f, y}, {0.78f, y + 0.04f}, {0.66f, y + 0.08f}}, 0xF08A3C, 0.01f);
  });
  s.push_back([](Crtez& d) {  // penguin
    d.Ell(0.5f, 0.56f, 0.34f, 0.4f, 0x3B3B58);
    d.Ell(0.5f, 0.62f, 0.24f, 0.3f, 0xFFFDF8);
    d.Ell(0.5f, 0.38f, 0.22f, 0.16f, 0xFFFDF8);
    d.Eyes(0.5f, 0.36f, 0.09f);
    Kljun(d, 0.44f);
    d.Cheeks(0.5f, 0.44f, 0.16f);
    for (float s2 : {-1.0f, 1.0f}) d.Ell(0.5f + s2 * 0.14f, 0.95f, 0.08f, 0.04f, 0xF5A623);
  });
  s.push_back([](Crtez& d) {  // seal
    d.Ell(0.5f, 0.6f, 0.4f, 0.3f, 0x9AA6B8);
    d.Circ(0.5f, 0.42f, 0.24f, 0x9AA6B8);
    d.Eyes(0.5f, 0.38f, 0.1f);
    d.Ell(0.5f, 0.48f, 0.05f, 0.035f, 0x2F2F3A);
    Brkovi(d, 0x5B6678);
    d.Ball(0.5f, 0.1f, 0.08f, 0xE05A5A);
  });
  s.push_back([](Crtez& d) {  // shell
    d.c.Fill(Inter(Circle(U(0.5f, 0.62f), L(0.42f)), Box(U(0.5f, 0.42f), L(1), L(0.5f), 0)), Hex(0xF7B7C3));
    d.Tri({{0.38f, 0.7f}, {0.62f, 0.7f}, {0.5f, 0.86f}}, 0xF59BB5, 0.04f);
    for (int i = -2; i <= 2; ++i) d.Line(0.5f, 0.66f, 0.5f + i * 0.17f, 0.26f + std::abs(i) * 0.06f, 0.012f, 0xE88AA6);
  });
  // Page 8: the sunny sky.
  s.push_back([](Crtez& d) {  // sun
    // The rays run from 0.3 to 0.44 units from the centre. Their inner ends are round and 0.035
    // thick to each side, so they reach 0.265 and just touch the disc of radius 0.27.
    for (int i = 0; i < 10; ++i) {
      float a = i * 36 * kPi / 180;
      d.Line(0.5f + 0.3f * std::cos(a), 0.52f + 0.3f * std::sin(a), 0.5f + 0.44f * std::cos(a),
             0.52f + 0.44f * std::sin(a), 0.035f, 0xF7B733);
    }
    d.Ball(0.5f, 0.52f, 0.27f, 0xF9D84A);
    d.Eyes(0.5f, 0.5f, 0.09f, 0.035f);
    d.Smile(0.5f, 0.6f, 0.05f);
    d.Cheeks(0.5f, 0.58f, 0.16f);
  });
  s.push_back([](Crtez& d) {  // rainbow
    unsigned boje[] = {0xE05A5A, 0xF08A5D, 0xF7C948, 0x4CAF7A, 0x4A90D9, 0x8A6FD1};
    // Each band is 0.055 smaller in radius than the one before but 0.058 thick, so neighbours
    // overlap by 0.003 units, about half a pixel. With equal numbers the soft edges would let a
    // thin transparent line show between them. The cloud then covers the lower ends.
    for (int i = 0; i < 6; ++i) d.ArcU(0.5f, 0.74f, 0.42f - i * 0.055f, 0.058f, 180, 360, boje[i]);
    Oblak(d, 0xFFFDF8, 0.68f);
  });
  s.push_back([](Crtez& d) {  // cloud
    Oblak(d, 0xE8F4FD, 0.5f);
    d.Eyes(0.5f, 0.52f, 0.1f, 0.035f);
    d.Smile(0.5f, 0.6f, 0.04f);
    d.Cheeks(0.5f, 0.58f, 0.18f);
  });
  s.push_back([](Crtez& d) {  // hot-air balloon
    d.Rect(0.5f, 0.86f, 0.2f, 0.14f, 0.03f, 0xC98B55);
    d.Line(0.38f, 0.62f, 0.42f, 0.8f, 0.008f, 0x8A8AA0);
    d.Line(0.62f, 0.62f, 0.58f, 0.8f, 0.008f, 0x8A8AA0);
    d.Ball(0.5f, 0.38f, 0.34f, 0xF08A5D);
    d.c.Fill(Inter(Circle(U(0.5f, 0.38f), L(0.34f)), Ellipse(U(0.5f, 0.38f), L(0.12f), L(0.4f))), Hex(0xF7C948));
    d.Tri({{0.26f, 0.56f}, {0.74f, 0.56f}, {0.6f, 0.72f}, {0.4f, 0.72f}}, 0xF08A5D, 0.02f);
  });
  s.push_back([](Crtez& d) {  // little bird
    d.Ball(0.48f, 0.56f, 0.32f, 0x4A90D9);
    d.Ell(0.58f, 0.62f, 0.16f, 0.1f, 0x2F6FB5, -20);
    d.Tri({{0.14f, 0.52f}, {0.02f, 0.56f}, {0.14f, 0.6f}}, 0xF5A623, 0.01f);
    d.Circ(0.3f, 0.48f, 0.035f, 0x2F2F3A);
    d.Tri({{0.76f, 0.4f}, {0.96f, 0.3f}, {0.86f, 0.5f}}, 0x4A90D9, 0.02f);
    d.Ell(0.4f, 0.64f, 0.05f, 0.03f, 0xF7B7C3);
  });
  s.push_back([](Crtez& d) {  // butterfly
    for (float s2 : {-1.0f, 1.0f}) {
      d.Ell(0.5f + s2 * 0.2f, 0.36f, 0.2f, 0.18f, 0xD9609B, s2 * 20);
      d.Ell(0.5f + s2 * 0.18f, 0.68f, 0.15f, 0.13f, 0xB48CF0, s2 * -20);
      d.Circ(0.5f + s2 * 0.22f, 0.35f, 0.06f, 0xF7C948);
    }
    d.Ell(0.5f, 0.52f, 0.045f, 0.26f, 0x3B3B58);
    for (float s2 : {-1.0f, 1.0f}) d.Line(0.5f, 0.28f, 0.5f + s2 * 0.1f, 0.12f, 0.01f, 0x3B3B58);
  });
  s.push_back([](Crtez& d) {  // bee
    for (float s2 : {-1.0f, 1.0f}) d.Ell(0.5f + s2 * 0.14f, 0.28f, 0.12f, 0.16f, 0xCDEBFA, s2 * 25, 0.95f);
    d.Ell(0.5f, 0.58f, 0.34f, 0.26f, 0xF7C948);
    // The stripes are boxes as tall as the drawing box, clipped to the body's ellipse, so they
    // follow its outline. The ellipse is repeated in each call and has to match the body above.
    d.c.Fill(Inter(Ellipse(U(0.5f, 0.58f), L(0.34f), L(0.26f)), Box(U(0.5f, 0.58f), L(0.1f), L(1), 0)), Hex(0x3B3B58));
    d.c.Fill(Inter(Ellipse(U(0.5f, 0.58f), L(0.34f), L(0.26f)), Box(U(0.72f, 0.58f), L(0.1f), L(1), 0)), Hex(0x3B3B58));
    d.Eyes(0.3f, 0.54f, 0.05f, 0.03f);
    d.Smile(0.3f, 0.62f, 0.03f);
  });
  s.push_back([](Crtez& d) {  // ladybug
    d.Circ(0.5f, 0.2f, 0.14f, 0x3B3B58);
    d.Ball(0.5f, 0.58f, 0.36f, 0xE05A5A);
    d.Line(0.5f, 0.24f, 0.5f, 0.94f, 0.015f, 0x3B3B58);
    for (auto [x, y] : std::vector<std::array<float, 2>>{
             {0.34f, 0.46f}, {0.66f, 0.46f}, {0.3f, 0.66f}, {0.7f, 0.66f}, {0.42f, 0.82f}, {0.58f, 0.82f}})
      d.Circ(x, y, 0.06f, 0x3B3B58);
    for (float s2 : {-1.0f, 1.0f}) d.Circ(0.5f + s2 * 0.06f, 0.17f, 0.025f, 0xFFFFFF);
  });
  s.push_back([](Crtez& d) {  // flower
    for (int i = 0; i < 6; ++i) {
      float a = i * 60 * kPi / 180;
      d.Ell(0.5f + 0.2f * std::cos(a), 0.46f + 0.2f * std::sin(a), 0.14f, 0.1f, 0xF59BC0, i * 60.0f);
    }
    d.Line(0.5f, 0.6f, 0.5f, 0.96f, 0.02f, 0x4CAF7A);
    d.Ell(0.62f, 0.84f, 0.1f, 0.04f, 0x4CAF7A, -30);
    d.Ball(0.5f, 0.46f, 0.12f, 0xF7C948);
  });
  s.push_back([](Crtez& d) {  // raindrop
    // The drop is a disc joined to a triangle whose base lies inside it. The triangle is rounded
    // before the union, so the disc keeps its own radius.
    d.c.Fill(Union(Circle(U(0.5f, 0.62f), L(0.3f)),
                   Round(Poly({U(0.5f, 0.06f), U(0.26f, 0.52f), U(0.74f, 0.52f)}), L(0.02f))),
             Hex(0x6FB8F0));
    d.Ell(0.38f, 0.56f, 0.05f, 0.1f, 0xFFFFFF, 20, 0.6f);
    d.Eyes(0.5f, 0.62f, 0.09f, 0.03f);
    d.Smile(0.5f, 0.7f, 0.035f);
  });
  s.push_back([](Crtez& d) {  // snowflake
    for (int i = 0; i < 6; ++i) {
      float a = i * 60 * kPi / 180;
      d.Line(0.5f, 0.52f, 0.5f + 0.42f * std::cos(a), 0.52f + 0.42f * std::sin(a), 0.03f, 0x9AD0F5);
      for (float t : {0.6f}) {
        // m holds unit coordinates, not pixels, because d.Line converts them itself. With t = 0.6
        // the twigs leave the arm 0.42 * 0.6 = 0.252 units from the centre, at 0.8 radians to each
        // side; another value in the list would add a second pair.
        P m{0.5f + 0.42f * t * std::cos(a), 0.52f + 0.42f * t * std::sin(a)};
        d.Line(m.x, m.y, m.x + 0.12f * std::cos(a + 0.8f), m.y + 0.12f * std::sin(a + 0.8f), 0.022f, 0x9AD0F5);
        d.Line(m.x, m.y, m.x + 0.12f * std::cos(a - 0.8f), m.y + 0.12f * std::sin(a - 0.8f), 0.022f, 0x9AD0F5);
      }
    }
    d.Circ(0.5f, 0.52f, 0.08f, 0xCDEBFA);
  });
  s.push_back([](Crtez& d) {  // sunflower
    for (int i = 0; i < 12; ++i) {
      float a = i * 30 * kPi / 180;
      // The petals turn with their angle, so each points outwards. They start 0.25 - 0.12 = 0.13
      // from the centre, which is under the middle disc of radius 0.2.
      d.Ell(0.5f + 0.25f * std::cos(a), 0.5f + 0.25f * std::sin(a), 0.12f, 0.06f, 0xF7C948, i * 30.0f);
    }
    d.Ball(0.5f, 0.5f, 0.2f, 0x8B5A2B);
    d.Eyes(0.5f, 0.48f, 0.07f, 0.03f);
    d.Smile(0.5f, 0.56f, 0.04f, 0xF7C948);
  });
  // Page 9: panda party.
  s.push_back([](Crtez& d) {  // panda
    CrtajLice(d, {0xFFFDF8, 0x3B3B58, 0, 0x2F2F3A, Usi::Okrugle}, {}, [&] {
      // The eye patches cover the standard eyes, so smaller ones are drawn on top of them.
      for (float s2 : {-1.0f, 1.0f}) d.Ell(0.5f + s2 * 0.12f, 0.53f, 0.085f, 0.1f, 0x3B3B58, s2 * -25);
      d.Eyes(0.5f, 0.53f, 0.12f, 0.035f);
      // CrtajLice paints the ears in the head's colour, which is white here. Black discs of the
      // same size in the same places, 0.56 - 0.25 = 0.31 high, replace them and lie in front of
      // the head.
      for (float s2 : {-1.0f, 1.0f}) d.Circ(0.5f + s2 * 0.25f, 0.31f, 0.12f, 0x3B3B58);
      d.Ell(0.5f, 0.62f, 0.05f, 0.036f, 0x2F2F3A);
    });
  });
  s.push_back([](Crtez& d) {  // birthday cake
    d.Rect(0.5f, 0.72f, 0.76f, 0.3f, 0.06f, 0xF7B7C3);
    d.Rect(0.5f, 0.48f, 0.56f, 0.22f, 0.05f, 0xFFFDF8);
    for (int i = 0; i < 5; ++i) d.Circ(0.22f + i * 0.14f, 0.6f, 0.06f, 0xFFFDF8);
    for (float x : {0.38f, 0.5f, 0.62f}) {
      d.Rect(x, 0.3f, 0.04f, 0.14f, 0.01f, 0x9AD0F5);
      d.Ell(x, 0.2f, 0.03f, 0.05f, 0xF7B733);
    }
    d.Circ(0.5f, 0.78f, 0.04f, 0xE05A5A);
  });
  s.push_back([](Crtez& d) {  // cupcake
    d.Tri({{0.22f, 0.56f}, {0.78f, 0.56f}, {0.68f, 0.94f}, {0.32f, 0.94f}}, 0xF08A5D, 0.03f);
    for (float x : {0.36f, 0.5f, 0.64f}) d.Line(x, 0.6f, x - (x - 0.5f) * 0.3f, 0.9f, 0.01f, 0xD9703F);
    d.Ell(0.5f, 0.46f, 0.32f, 0.16f, 0xF59BC0);
    d.Ell(0.5f, 0.34f, 0.22f, 0.12f, 0xF7B7C3);
    d.Ball(0.5f, 0.2f, 0.07f, 0xE05A5A);
    for (auto [x, y] : std::vector<std::array<float, 2>>{{0.36f, 0.44f}, {0.56f, 0.4f}, {0.64f, 0.48f}})
      d.Rect(x, y, 0.05f, 0.015f, 0.007f, 0x4A90D9, 30);
  });
  s.push_back([](Crtez& d) {  // lollipop
    d.Line(0.5f, 0.6f, 0.5f, 0.96f, 0.025f, 0xFFFDF8);
    d.Circ(0.5f, 0.38f, 0.34f, 0xF59BC0);
    // Four arcs of 220 degrees, each larger and started a quarter turn later, suggest a spiral.
    // The last runs from 270 to 490 degrees, which Arc handles by adding whole turns.
    for (int i = 0; i < 4; ++i)
      d.ArcU(0.5f, 0.38f, 0.08f + i * 0.07f, 0.025f, i * 90.0f, i * 90.0f + 220, i % 2 ? 0xFFFDF8 : 0xD9609B);
  });
  s.push_back([](Crtez& d) {  // ice cream
    d.Tri({{0.28f, 0.5f}, {0.72f, 0.5f}, {0.5f, 0.96f}}, 0xE8B86A, 0.03f);
    d.Line(0.34f, 0.56f, 0.58f, 0.84f, 0.008f, 0xC9954A);
    d.Line(0.66f, 0.56f, 0.42f, 0.84f, 0.008f, 0xC9954A);
    d.Circ(0.4f, 0.44f, 0.16f, 0xF7B7C3);
    d.Circ(0.6f, 0.44f, 0.16f, 0xCDEBFA);
    d.Circ(0.5f, 0.28f, 0.16f, 0xFFF3C4);
    d.Ball(0.5f, 0.12f, 0.06f, 0xE05A5A);
  });
  s.push_back([](Crtez& d) {  // wrapped sweet
    d.Tri({{0.26f, 0.52f}, {0.04f, 0.32f}, {0.04f, 0.72f}}, 0x8A6FD1, 0.03f);
    d.Tri({{0.74f, 0.52f}, {0.96f, 0.32f}, {0.96f, 0.72f}}, 0x8A6FD1, 0.03f);
    d.Ball(0.5f, 0.52f, 0.26f, 0xB48CF0);
    for (float x : {0.4f, 0.5f, 0.6f}) d.Line(x - 0.06f, 0.32f, x + 0.06f, 0.72f, 0.02f, 0xFFFDF8, 0.8f);
  });
  s.push_back([](Crtez& d) {  // bunch of balloons
    Balon(d, 0.3f, 0.34f, 0.17f, 0x4A90D9);
    Balon(d, 0.7f, 0.34f, 0.17f, 0xF7C948);
    Balon(d, 0.5f, 0.24f, 0.18f, 0xD9609B);
  });
  s.push_back([](Crtez& d) {  // magic wand
    d.Line(0.2f, 0.9f, 0.56f, 0.44f, 0.03f, 0x8A6FD1);
    d.StarU(0.64f, 0.32f, 0.26f, 0.12f, 0xF7C948, 5, 10, 0.02f);
    d.StarU(0.2f, 0.3f, 0.07f, 0.02f, 0xF59BC0, 4);
    d.StarU(0.88f, 0.66f, 0.06f, 0.02f, 0x9AD0F5, 4);
  });
  s.push_back([](Crtez& d) {  // trophy
    d.Rect(0.5f, 0.9f, 0.44f, 0.1f, 0.03f, 0x8B5A2B);
    d.Rect(0.5f, 0.76f, 0.12f, 0.2f, 0.03f, 0xE0A030);
    // The handles are half circles open towards the cup. The right one runs from 270 to 450
    // degrees and not to 90, because Arc wants the end larger than the start.
    for (float s2 : {-1.0f, 1.0f})
      d.ArcU(0.5f + s2 * 0.28f, 0.34f, 0.1f, 0.04f, s2 > 0 ? 270 : 90, s2 > 0 ? 450 : 270, 0xE0A030);
    d.c.Fill(Inter(Circle(U(0.5f, 0.24f), L(0.3f)), Box(U(0.5f, 0.44f), L(1), L(0.4f), 0)), Hex(0xF2B632));
    d.Rect(0.5f, 0.26f, 0.6f, 0.06f, 0.03f, 0xF2B632);
    d.StarU(0.5f, 0.42f, 0.1f, 0.045f, 0xFFF4C2);
  });
  s.push_back([](Crtez& d) {  // party horn
    d.Tri({{0.1f, 0.7f}, {0.7f, 0.3f}, {0.76f, 0.5f}}, 0xF08A5D, 0.03f);
    d.ArcU(0.8f, 0.34f, 0.1f, 0.03f, 180, 420, 0x4A90D9);
    // The third value picks the colour and isn't a size. It is a small whole number, which a float
    // holds exactly, so comparing it with == works. The tilt comes from x: 0.3 gives 60 degrees.
    for (auto [x, y, c] :
         std::vector<std::array<float, 3>>{{0.3f, 0.3f, 0}, {0.5f, 0.18f, 1}, {0.8f, 0.7f, 2}, {0.6f, 0.84f, 0}})
      d.Rect(x, y, 0.06f, 0.03f, 0.01f, c == 0 ? 0xD9609B : c == 1 ? 0x4CAF7A : 0xF7C948, x * 200);
  });
  s.push_back([](Crtez& d) {  // heart
    // The two discs and the triangle are joined first and rounded together, so the growth of 0.02
    // applies to the whole outline and softens the tip.
    d.c.Fill(Round(Union(Union(Circle(U(0.34f, 0.38f), L(0.2f)), Circle(U(0.66f, 0.38f), L(0.2f))),
                         Poly({U(0.15f, 0.46f), U(0.85f, 0.46f), U(0.5f, 0.88f)})),
                   L(0.02f)),
             Hex(0xE8607A));
    d.Ell(0.32f, 0.32f, 0.07f, 0.04f, 0xFFFFFF, -35, 0.6f);
    d.Eyes(0.5f, 0.5f, 0.1f, 0.035f);
    d.Smile(0.5f, 0.6f, 0.045f);
  });
  s.push_back([](Crtez& d) {  // party panda with a hat
    CrtajLice(d, {0xFFFDF8, 0x3B3B58, 0, 0x2F2F3A, Usi::Okrugle, 0.34f, 0.3f}, {}, [&] {
      for (float s2 : {-1.0f, 1.0f}) d.Ell(0.5f + s2 * 0.12f, 0.53f, 0.08f, 0.095f, 0x3B3B58, s2 * -25);
      d.Eyes(0.5f, 0.53f, 0.12f, 0.035f);
      for (float s2 : {-1.0f, 1.0f}) d.Circ(0.5f + s2 * 0.25f, 0.31f, 0.12f, 0x3B3B58);
      d.Ell(0.5f, 0.62f, 0.05f, 0.036f, 0x2F2F3A);
      // The hat reaches the top of the drawing box and its pompom goes beyond, to y = -0.05, which
      // is pixel 12.4. The margin of 20 px takes this up: with 9 px of border about 3 px remain
      // above it.
      d.Tri({{0.36f, 0.26f}, {0.64f, 0.26f}, {0.5f, 0.0f}}, 0x4A90D9, 0.02f);
      d.Circ(0.5f, 0.0f, 0.05f, 0xF7C948);
      for (float y : {0.12f, 0.2f}) d.Circ(0.5f, y, 0.025f, 0xFFFDF8);
    });
  });
  return s;
}

// --- the bags ---

// --- the wardrobe pieces that full pages win, drawn as stickers too ---

// Colour bands of a rainbow, top to bottom, across the unit height from y0 to y1.
C Duga(float y, float y0, float y1) {
  static const unsigned kBoje[] = {0xE8505B, 0xF59A3C, 0xF7C948, 0x5BBF6A, 0x4A9FE0, 0x8A6FD1};
  const int n = 6;
  // y is a pixel position while y0 and y1 are units, so both are converted before dividing.
  // Dropping the fraction gives plain stripes without blending. With y0 = 0.15 and y1 = 0.85, a
  // height of 0.4 gives 0.25 / 0.7 * 6 = 2.14 and so band 2. The clamp gives the outermost bands
  // to pixels beyond either end.
  int i = std::clamp(int((y - U(0, y0).y) / (L(y1 - y0)) * n), 0, n - 1);
  return Hex(kBoje[i]);
}

// Pages 0, 2, 4, 5 and 7: the Golden Football Shirt, the Rainbow Bow, the Rainbow Dress, the Honey
// Bee costume and the Golden Princess crown.
std::vector<std::pair<int, Subjekat>> NagradeStrana() {
  // Each entry pairs a page number with its drawing. main uses the number for the file name and to
  // choose the rim, so the numbers matter here and the order of the entries doesn't.
  std::vector<std::pair<int, Subjekat>> out;
  out.push_back({0, [](Crtez& d) {
                   std::vector<std::array<float, 2>> majica{
                       {0.36f, 0.12f}, {0.16f, 0.2f},  {0.02f, 0.44f}, {0.17f, 0.54f}, {0.24f, 0.44f},
                       {0.22f, 0.92f}, {0.78f, 0.92f}, {0.76f, 0.44f}, {0.83f, 0.54f}, {0.98f, 0.44f},
                       {0.84f, 0.2f},  {0.64f, 0.12f}, {0.5f, 0.24f}};
                   std::vector<P> pts;
                   for (auto& q : majica) pts.push_back(U(q[0], q[1]));
                   // The outline is kept as a shape because it is used twice: for the golden fill
                   // and to clip the stripe near the hem, which is wider than the shirt's body.
                   const Shape telo = Round(Poly(pts), L(0.02f));
                   d.c.Paint(telo, [](P p) {
                     return Mix(Hex(0xFFE07A), Hex(0xE0A030), std::clamp((p.y - U(0, 0.1f).y) / L(0.85f), 0.f, 1.f));
                   });
                   for (float s : {-1.0f, 1.0f})
                     d.Line(0.5f + s * 0.41f, 0.47f, 0.5f + s * 0.33f, 0.53f, 0.03f, 0xC98A22);
                   d.c.Fill(Inter(telo, Box(U(0.5f, 0.88f), L(0.6f), L(0.05f), 0)), Hex(0xC98A22));
                   d.Tri({{0.36f, 0.12f}, {0.5f, 0.24f}, {0.64f, 0.12f}, {0.58f, 0.12f}, {0.5f, 0.19f}, {0.42f, 0.12f}},
                         0xFFFDF8);
                   // The football on the chest.
                   d.Circ(0.5f, 0.56f, 0.15f, 0xFFFFFF);
                   d.Ring(0.5f, 0.56f, 0.15f, 0.02f, 0x3B3B58);
                   // The two radii are nearly equal, so this star is a blunt dark patch and not a
                   // pointed star.
                   d.c.Fill(Star(U(0.5f, 0.56f), L(0.065f), L(0.055f), 5), Hex(0x3B3B58));
                   // The five outer patches are discs centred on the ball's edge and clipped at
                   // radius 0.14. That is the inner edge of the ring, 0.15 - 0.02 / 2, so they
                   // join it without spilling outside. They start at the top and are 72 degrees
                   // apart.
                   for (int k = 0; k < 5; ++k) {
                     const float a = (-90 + k * 72) * kPi / 180;
                     d.c.Fill(Inter(Circle(U(0.5f, 0.56f), L(0.14f)),
                                    Circle(U(0.5f + 0.15f * std::cos(a), 0.56f + 0.15f * std::sin(a)), L(0.05f))),
                              Hex(0x3B3B58));
                   }
                 }});
  out.push_back({2, [](Crtez& d) {
                   for (float s : {-1.0f, 1.0f}) {
                     // Each loop a rounded triangle from the knot out to the side, striped like a rainbow.
                     std::vector<P> pts{U(0.5f, 0.5f), U(0.5f + s * 0.46f, 0.2f), U(0.5f + s * 0.46f, 0.8f)};
                     const Shape petlja = Round(Poly(pts), L(0.05f));
                     // The stripes run over 0.15 to 0.85 because the loop's corners at 0.2 and 0.8
                     // grow by the rounding of 0.05. Both loops use the same range, so their bands
                     // line up across the knot.
                     d.c.Paint(petlja, [](P p) { return Duga(p.y, 0.15f, 0.85f); });
                     d.c.Fill(Inter(petlja, Circle(U(0.5f + s * 0.5f, 0.5f), L(0.16f))), Hex(0xFFFFFF, 0.18f));
                     // The ribbon's tails.
                     d.Line(0.5f, 0.55f, 0.5f + s * 0.16f, 0.9f, 0.045f, s < 0 ? 0xE8505B : 0x8A6FD1);
                   }
                   // The knot comes after the loop, since it has to cover the inner points of both
                   // loops and the upper ends of the tails.
                   d.Ball(0.5f, 0.5f, 0.11f, 0xE85A9B);
                   d.Ell(0.46f, 0.46f, 0.03f, 0.02f, 0xFFFFFF, -30, 0.8f);
                 }});
  out.push_back({4, [](Crtez& d) {
                   // Straps, a bodice and a flared skirt in rainbow bands.
                   for (float s : {-1.0f, 1.0f})
                     d.Line(0.5f + s * 0.12f, 0.06f, 0.5f + s * 0.14f, 0.24f, 0.025f, 0xE85A9B);
                   d.Rect(0.5f, 0.32f, 0.34f, 0.22f, 0.05f, 0xE85A9B);
                   std::vector<P> suknja{U(0.34f, 0.4f), U(0.66f, 0.4f), U(0.95f, 0.9f), U(0.05f, 0.9f)};
                   // The ellipse gives the skirt a curved hem, and joining it to the triangle-like
                   // part before painting lets one set of bands run over both without a seam.
                   const Shape s = Union(Round(Poly(suknja), L(0.03f)), Ellipse(U(0.5f, 0.9f), L(0.47f), L(0.06f)));
                   d.c.Paint(s, [](P p) { return Duga(p.y, 0.4f, 0.97f); });
                   // The belt is painted over the line where bodice and skirt meet, at about y =
                   // 0.4, and hides the join.
                   d.Rect(0.5f, 0.42f, 0.36f, 0.06f, 0.03f, 0xFFFDF8);
                   d.StarU(0.5f, 0.32f, 0.07f, 0.03f, 0xF7C948, 5, 0, 0.008f);
                 }});
  out.push_back({5, [](Crtez& d) {
                   // The bee: wings, a striped body, a smiling face and antennae.
                   for (float s : {-1.0f, 1.0f}) {
                     d.Ell(0.5f + s * 0.2f, 0.3f, 0.15f, 0.12f, 0xDDEFFF, s * 25);
                     // The same wing again in thin white only makes the colour below paler; its
                     // outline doesn't change.
                     d.Ell(0.5f + s * 0.2f, 0.3f, 0.15f, 0.12f, 0xFFFFFF, s * 25, 0.4f);
                     d.Line(0.5f + s * 0.06f, 0.2f, 0.5f + s * 0.14f, 0.05f, 0.018f, 0x3B3B58);
                     d.Circ(0.5f + s * 0.14f, 0.05f, 0.04f, 0x3B3B58);
                   }
                   const Shape telo = Ellipse(U(0.5f, 0.6f), L(0.3f), L(0.3f));
                   d.c.Paint(telo, [](P p) {
                     return Mix(Hex(0xFFE07A), Hex(0xF0B42E), std::clamp((p.y - U(0, 0.3f).y) / L(0.6f), 0.f, 1.f));
                   });
                   for (float y : {0.66f, 0.8f})
                     d.c.Fill(Inter(telo, Box(U(0.5f, y), L(0.7f), L(0.07f), 0)), Hex(0x3B3B58));
                   d.Eyes(0.5f, 0.48f, 0.1f);
                   d.Cheeks(0.5f, 0.55f, 0.18f);
                   d.Smile(0.5f, 0.57f, 0.04f);
                 }});
  out.push_back({7, [](Crtez& d) {
                   // A golden crown with three points, jewels and a band.
                   std::vector<P> kruna{U(0.1f, 0.8f),  U(0.06f, 0.28f), U(0.3f, 0.52f), U(0.5f, 0.16f),
                                        U(0.7f, 0.52f), U(0.94f, 0.28f), U(0.9f, 0.8f)};
                   const Shape k = Round(Poly(kruna), L(0.03f));
                   // The gradient spans 0.16 to 0.8, the heights of the middle point and the base,
                   // so the lightest gold is at the tip.
                   d.c.Paint(k, [](P p) {
                     return Mix(Hex(0xFFE9A8), Hex(0xE0A030), std::clamp((p.y - U(0, 0.16f).y) / L(0.64f), 0.f, 1.f));
                   });
                   d.Rect(0.5f, 0.78f, 0.86f, 0.12f, 0.04f, 0xC98A22);
                   for (auto [x, y] : std::vector<std::array<float, 2>>{{0.06f, 0.26f}, {0.5f, 0.13f}, {0.94f, 0.26f}})
                     d.Ball(x, y, 0.055f, 0xFFF4C2);
                   d.Ball(0.5f, 0.56f, 0.08f, 0xE85A9B);
                   d.Ball(0.27f, 0.64f, 0.05f, 0x4A9FE0);
                   d.Ball(0.73f, 0.64f, 0.05f, 0x5BBF6A);
                   for (float x : {0.2f, 0.35f, 0.5f, 0.65f, 0.8f}) d.Circ(x, 0.78f, 0.025f, 0xFFF4C2);
                 }});
  return out;
}

// A foil pouch: its colour from top to bottom, a torn paper edge at the top, a crimped bottom, a
// shine down one side and a big star badge.
Image Kesica(unsigned svetla, unsigned tamna) {
  const int w = 256, h = 320;
  Canvas c(w, h);
  std::vector<P> obris;
  // The torn top edge: small zigzag teeth.
  for (int i = 0; i <= 16; ++i) obris.push_back({24 + i * 13.0f, (i % 2 ? 34.0f : 24.0f)});
  obris.push_back({236, 286});
  for (int i = 16; i >= 0; --i) obris.push_back({24 + i * 13.0f, (i % 2 ? 304.0f : 296.0f)});
  Shape telo = Round(Poly(obris), 4);
  C a = Hex(svetla), b = Hex(tamna);
  // Soft shadow.
  c.Fill([&](P p) { return telo({p.x, p.y - 6}) + 2; }, Hex(0x000000, 0.18f));
  c.Paint(telo, [&](P p) { return Mix(Lighter(a, 0.15f), b, std::clamp(p.y / h, 0.0f, 1.0f)); });
  // Crimped bottom band.
  c.Fill(Inter(telo, Box({128, 284}, 230, 26, 0)), Darker(b, 0.1f));
  // The ribs start at x = 30 and are 11.5 px apart, the last at 225.5. Clipping them to the pouch
  // keeps them off the transparent ground.
  for (int i = 0; i < 18; ++i) c.Fill(Inter(telo, Box({30 + i * 11.5f, 284}, 3, 24, 1.5f)), Lighter(b, 0.2f));
  // Shine.
  c.Fill(Inter(telo, Box({60, 160}, 20, 230, 10)), Hex(0xFFFFFF, 0.28f));
  c.Fill(Inter(telo, Box({84, 160}, 7, 210, 3)), Hex(0xFFFFFF, 0.2f));
  // The badge: a white disc with a smiling star.
  c.Fill(Circle({128, 150}, 70), Hex(0xFFFDF8));
  c.Fill(Ring({128, 150}, 70, 5), Lighter(a, 0.4f));
  C zvezda = Hex(0xF7C948);
  c.Fill(Round(Star({128, 154}, 52, 24), 5), zvezda);
  // Eyes, glints and cheeks are placed 13 and 25 px from the middle. The glint's 1.5 px shift is
  // outside the multiplication by s, so it goes left on both eyes.
  for (float s : {-1.0f, 1.0f}) {
    c.Fill(Ellipse({128 + s * 13, 150}, 5, 6.5f), Hex(0x2F2F3A));
    c.Fill(Circle({128 + s * 13 - 1.5f, 147.5f}, 2), Hex(0xFFFFFF));
    c.Fill(Ellipse({128 + s * 25, 162}, 6, 4), Hex(0xF7B7C3));
  }
  c.Fill(Arc({128, 158}, 9, 3, 30, 150), Hex(0x2F2F3A));
  // Sparkles around the badge.
  for (auto [x, y, r] : std::vector<std::array<float, 3>>{{60, 90, 12}, {200, 230, 10}, {196, 84, 8}, {66, 232, 7}})
    c.Fill(Round(Star({x, y}, r, r * 0.3f, 4), 1), Hex(0xFFFFFF, 0.9f));
  return c.ToImage();
}

// The crimped strip along the bag's top that the scissors cut off: silver foil.
Image Vrh() {
  const int w = 256, h = 56;
  Canvas c(w, h);
  std::vector<P> obris{{20, 10}, {236, 10}};
  for (int i = 16; i >= 0; --i) obris.push_back({24 + i * 13.0f, (i % 2 ? 42.0f : 52.0f)});
  Shape s = Round(Poly(obris), 3);
  c.Paint(s, [](P p) { return Mix(Hex(0xF4F6FA), Hex(0xB7C3D4), std::clamp(p.y / 56, 0.0f, 1.0f)); });
  for (int i = 0; i < 20; ++i) c.Fill(Inter(s, Box({28 + i * 10.5f, 26}, 3, 30, 1.5f)), Hex(0xFFFFFF, 0.7f));
  return c.ToImage();
}

// Returns false when the encoder gives no bytes, and then no file is opened. An existing file is
// replaced. Binary mode is needed so that newline bytes in the PNG data aren't translated on
// Windows.
bool Upisi(const bamboo::PngImageCodec& png, const Image& img, const std::filesystem::path& path) {
  auto bytes = png.EncodePng(img);
  if (!bytes) return false;
  std::ofstream(path, std::ios::binary) << *bytes;
  return true;
}

// Rarity by sticker index, as the album's names give it.
Retkost RetkostStikera(int i) {
  // One letter per sticker, in the order of Subjekti(): E for Epic, R for Rare, and other letters
  // for Common. The pieces are joined by the compiler into one string, so where they are split has
  // no meaning. An index past the end counts as Common; a negative one is not allowed.
  static const std::string kod =
      "CRCRCCCECCCCRCRCCECRECCCRCCCCCCCECCRCRCCCRCECCRCCRCECERCCRCCCCCRCCECCCERCRCCCCCCRCCECCRCRCCRCCECCRECCRCCCCCCCCCC"
      "CE"
      "CRCCEC";
  char k = i < static_cast<int>(kod.size()) ? kod[size_t(i)] : 'C';
  return k == 'E' ? Retkost::Epic : k == 'R' ? Retkost::Rare : Retkost::Common;
}

}  // namespace

// The run goes from checking the argument and making the folders to the stickers, the bags and the
// page rewards. Each sticker passes through a drawing function, Izrezi and Upisi. The exit code is
// 2 for wrong usage and 1 when the sticker count is off or an image can't be encoded; files
// written before that point stay in place.
int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: bamboo_stickers DIR\n";
    return 2;
  }
  const std::filesystem::path dir = argv[1];
  // Existing folders are fine here, so the tool can be run again over its own output. Missing
  // parents are created too, and a failure throws.
  std::filesystem::create_directories(dir / "Stikeri");
  std::filesystem::create_directories(dir / "Kesice");
  bamboo::PngImageCodec png;
  const auto subjekti = Subjekti();
  // Guards the numbering before anything is drawn: a missing or extra entry would shift the file
  // names and rarities of those after it. When the album grows, this number, the rarity string and
  // the closing message have to change together.
  if (subjekti.size() != 120) {
    std::cerr << "expected 120 stickers, have " << subjekti.size() << "\n";
    return 1;
  }
  for (size_t i = 0; i < subjekti.size(); ++i) {
    // A new canvas for each sticker, since nothing clears an old one and Izrezi would draw its
    // border around leftovers too.
    Canvas slika(kS, kS);
    Crtez d{slika};
    subjekti[i](d);
    if (!Upisi(png, Izrezi(slika, RetkostStikera(static_cast<int>(i))), dir / "Stikeri" / (std::to_string(i) + ".png")))
      return 1;
  }
  // Light and dark colour for each bag. The position here is the number in the file name, so the
  // order is fixed: plain, purple, gold.
  const std::pair<unsigned, unsigned> boje[] = {{0xF7A36F, 0xE0703F}, {0xB48CF0, 0x7A5CC4}, {0xF7CE5C, 0xD9962A}};
  for (int n = 0; n < 3; ++n)
    if (!Upisi(png, Kesica(boje[n].first, boje[n].second), dir / "Kesice" / (std::to_string(n) + ".png"))) return 1;
  if (!Upisi(png, Vrh(), dir / "Kesice" / "Vrh.png")) return 1;
  std::filesystem::create_directories(dir / "Stikeri" / "Nagrade");
  for (const auto& [strana, crtez] : NagradeStrana()) {
    Canvas slika(kS, kS);
    Crtez d{slika};
    crtez(d);
    // Rewards have no entry in the rarity string. The pieces for pages 0 and 7, the two golden
    // ones, are given the Epic look, and the others a plain white border.
    const Retkost rub = strana == 0 || strana == 7 ? Retkost::Epic : Retkost::Common;
    if (!Upisi(png, Izrezi(slika, rub), dir / "Stikeri" / "Nagrade" / (std::to_string(strana) + ".png"))) return 1;
  }
  std::cout << "wrote 120 stickers, the pages' rewards and the bags into " << dir << "\n";
  return 0;
}
