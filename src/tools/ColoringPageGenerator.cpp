// Writes the line-art pages of the coloring game (no painted art exists yet), drawn from smooth
// shapes so that anyone can make them again:
//
//   bamboo_coloring_pages DIR   writes DIR/ResourcesColoring/SmallImages/0.png .. 9.png (512 x 512,
//                               black lines on white paper: a panda, a house, a rocket, a cat, a
//                               fish, a flower, a car, a rainbow, a butterfly and a turtle) and
//                               DIR/ResourcesColoring/testPraznaSmall.png, the empty page
//
// Every line is at least 6 pixels wide and every shape is closed, so the fill, which moves only
// sideways and up or down, stays inside each area. Run through scripts/coloringpages.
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

// Ink is solid up to 3 pixels from the edge and gone from 4 on.
constexpr float kLine = 3.5f;  // half-width of a line

// The distance to a segment (a line is drawn along it, not around it).
Shape Segment(P a, P b) {
  // t is the place of the nearest point along the segment; the clamp gives the line round ends
  // instead of letting it run on. For (8, 446) to (504, 446), the point (0, 446) gets t = 0 and
  // distance 8. The points a and b must differ, as the squared length is the divisor.
  return [=](P p) {
    float dx = b.x - a.x, dy = b.y - a.y;
    float t = std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / (dx * dx + dy * dy), 0.0f, 1.0f);
    return std::hypot(p.x - (a.x + t * dx), p.y - (a.y + t * dy));
  };
}

// The parts of the page below and above a height (y grows downwards).
Shape Below(float y) {
  // Shapes are negative inside: Below(100) gives -30 at height 130, so that point belongs to it.
  return [=](P p) { return y - p.y; };
}
Shape Upper(float y) {
  return [=](P p) { return p.y - y; };
}

// A white page that drawing can only darken. Since a later shape never covers an earlier line, the
// page functions remove hidden lines themselves: a part that lies behind another is cut with Minus
// before it is outlined.
class Page {
 public:
  Page() : img_(512, 512, {255, 255, 255, 255}) {}

  // The outline of a shape: a black line centred on its edge.
  void Outline(const Shape& s, float half = kLine) {
    // The absolute value makes both sides of the edge count as distance from it. Passed to Line
    // directly, a closed shape is negative all through its inside and would come out solid black.
    Line([&](P p) { return std::fabs(s(p)); }, half);
  }
  // A line along a distance field that is 0 on the line itself (a segment).
  void Line(const Shape& s, float half = kLine) {
    for (int y = 0; y < img_.height(); ++y)
      for (int x = 0; x < img_.width(); ++x) {
        float d = s({x + 0.5f, y + 0.5f}) - half;
        float ink = std::clamp(0.5f - d, 0.0f, 1.0f);
        if (ink <= 0) continue;
        Rgba c = img_.Get(x, y);
        // Keeps the darker of the old and the new grey, so the soft edge of one line never
        // lightens another, and the order of the calls does not matter. Ink 0.5 on white gives
        // 128.
        uint8_t v = uint8_t(std::lround(std::min<float>(c.r, 255 * (1 - ink))));
        img_.Set(x, y, {v, v, v, 255});
      }
  }
  // An arc of a circle: the part of its edge inside the clip shape.
  void Arc(P c, float r, const Shape& clip, float half = kLine) {
    // Outside the clip the distance becomes huge, so no ink falls there; the arc is cut off along
    // the clip's edge, without round ends.
    Line([=](P p) { return clip(p) <= 0 ? std::fabs(std::hypot(p.x - c.x, p.y - c.y) - r) : 1e9f; }, half);
  }
  // A small solid black dot (the pupil of an eye).
  void Dot(P c, float r) { Line(Circle(c, 0), r); }

  const Image& image() const { return img_; }

 private:
  Image img_;
};


// The lower half of a circle, for smiles.
Shape Lower(P c) { return Below(c.y + 4); }

Image Panda() {
  Page pg;
  Shape head = Circle({256, 280}, 150);
  pg.Outline(head);
  pg.Outline(Minus(Circle({142, 150}, 52), head));
  pg.Outline(Minus(Circle({370, 150}, 52), head));
  pg.Outline(Ellipse({196, 262}, 38, 54, 30));
  pg.Outline(Ellipse({316, 262}, 38, 54, -30));
  pg.Dot({204, 258}, 11);
  pg.Dot({308, 258}, 11);
  pg.Outline(Ellipse({256, 326}, 24, 16));
  // Two arcs of radius 24 with centres 48 apart meet at x = 256 and form the mouth. Lower starts 4
  // pixels under the centre, so each is a little less than half a circle.
  pg.Arc({232, 352}, 24, And(Lower({232, 352}), Circle({232, 352}, 40)));
  pg.Arc({280, 352}, 24, And(Lower({280, 352}), Circle({280, 352}, 40)));
  pg.Outline(Ellipse({160, 330}, 22, 14));
  pg.Outline(Ellipse({352, 330}, 22, 14));
  return pg.image();
}

Image House() {
  Page pg;
  Shape roof = Polygon({{92, 246}, {256, 96}, {420, 246}});
  Shape body = RoundRect({124, 236}, {388, 446}, 8);
  pg.Outline(Minus(RoundRect({318, 108}, {362, 210}, 4), roof));
  pg.Outline(roof);
  pg.Outline(Minus(body, roof));
  pg.Outline(RoundRect({222, 334}, {290, 446}, 10));
  pg.Dot({276, 392}, 6);
  for (float x : {146.0f, 310.0f}) {
    pg.Outline(RoundRect({x, 272}, {x + 56, 324}, 6));
    pg.Line(Segment({x + 28, 272}, {x + 28, 324}), 3);
    pg.Line(Segment({x, 298}, {x + 56, 298}), 3);
  }
  pg.Outline(Circle({256, 190}, 22));
  pg.Line(Segment({8, 446}, {504, 446}));
  pg.Outline(Circle({450, 64}, 34));
  return pg.image();
}

Image Rocket() {
  Page pg;
  Shape body = Ellipse({256, 236}, 78, 176);
  pg.Outline(Minus(Polygon({{196, 300}, {120, 430}, {206, 392}}), body));
  pg.Outline(Minus(Polygon({{316, 300}, {392, 430}, {306, 392}}), body));
  pg.Outline(Minus(Polygon({{222, 398}, {256, 488}, {290, 398}}), body));
  pg.Outline(body);
  pg.Outline(Circle({256, 196}, 38));
  pg.Outline(Circle({256, 196}, 24));
  pg.Outline(And(body, Upper(116)));
  pg.Outline(Circle({256, 310}, 16));
  for (P s : {P{90, 90}, P{430, 150}, P{70, 300}, P{450, 380}}) {
    pg.Line(Segment({s.x - 16, s.y}, {s.x + 16, s.y}), 3);
    pg.Line(Segment({s.x, s.y - 16}, {s.x, s.y + 16}), 3);
  }
  return pg.image();
}

Image Cat() {
  Page pg;
  Shape head = Circle({256, 196}, 112);
  Shape body = Ellipse({256, 392}, 124, 96);
  pg.Outline(Minus(Polygon({{160, 150}, {170, 56}, {236, 100}}), head));
  pg.Outline(Minus(Polygon({{352, 150}, {342, 56}, {276, 100}}), head));
  pg.Outline(Minus(body, head));
  pg.Outline(head);
  pg.Outline(Minus(Ellipse({410, 400}, 26, 90, 25), body));
  pg.Outline(Ellipse({212, 184}, 18, 26));
  pg.Outline(Ellipse({300, 184}, 18, 26));
  pg.Dot({214, 190}, 8);
  pg.Dot({298, 190}, 8);
  pg.Outline(Polygon({{242, 226}, {270, 226}, {256, 242}}));
  pg.Arc({240, 246}, 16, Lower({240, 246}));
  pg.Arc({272, 246}, 16, Lower({272, 246}));
  for (float dy : {-10.0f, 8.0f}) {
    // Halving dy at the inner end makes the whiskers fan out: they are 18 pixels apart at x = 110
    // (216 and 234) but 9 at x = 180 (227 and 236).
    pg.Line(Segment({110, 226 + dy}, {180, 232 + dy / 2}), 2.5f);
    pg.Line(Segment({332, 232 + dy / 2}, {402, 226 + dy}), 2.5f);
  }
  pg.Outline(Ellipse({206, 470}, 36, 22));
  pg.Outline(Ellipse({306, 470}, 36, 22));
  return pg.image();
}

Image Fish() {
  Page pg;
  Shape body = Ellipse({226, 262}, 156, 100);
  pg.Outline(Minus(Polygon({{352, 262}, {470, 164}, {470, 360}}), body));
  pg.Outline(body);
  pg.Outline(Minus(Polygon({{170, 170}, {260, 106}, {290, 176}}), body));
  pg.Outline(Circle({142, 236}, 22));
  pg.Dot({136, 236}, 9);
  pg.Arc({90, 268}, 22, Lower({90, 268}));
  // Each circle reaches 10 pixels right of x, at 240 and 300, and is clipped to the body so that
  // its ends stop on the outline and divide the body into closed areas.
  for (float x : {230.0f, 290.0f}) pg.Arc({x - 120, 262}, 130, body);
  for (P b : {P{60, 120}, P{96, 70}, P{420, 440}, P{456, 480}}) pg.Outline(Circle(b, 14));
  return pg.image();
}

Image Flower() {
  Page pg;
  Shape centre = Circle({256, 190}, 48);
  std::vector<Shape> petals;
  for (int i = 0; i < 6; ++i) {
    // With y growing downwards the angles run clockwise: i = 1 is a petal centred near (302, 270),
    // to the lower right. Cosine and sine need radians, while Ellipse gets the same turn in
    // degrees.
    float a = i * 60 * kPi / 180;
    petals.push_back(Ellipse({256 + 92 * std::cos(a), 190 + 92 * std::sin(a)}, 58, 36, i * 60.0f));
  }
  for (size_t i = 0; i < petals.size(); ++i) {
    // A petal starts 92 - 58 = 34 pixels from the middle of the flower, inside the centre's radius
    // of 48, so its inner 14 pixels are cut off.
    Shape s = Minus(petals[i], centre);
    if (i > 0) s = Minus(s, petals[i - 1]);
    pg.Outline(s);
  }
  pg.Outline(centre);
  pg.Outline(Minus(RoundRect({246, 290}, {266, 420}, 6), petals[2]));
  pg.Outline(Ellipse({200, 360}, 50, 20, -25));
  pg.Outline(Ellipse({312, 340}, 50, 20, 25));
  pg.Outline(Polygon({{176, 420}, {336, 420}, {312, 500}, {200, 500}}));
  // At this height the pot's slanted sides are near x = 184 and 328, so the line's ends at 186 and
  // 326 run into their outlines and close off the rim.
  pg.Line(Segment({186, 446}, {326, 446}));
  pg.Dot({240, 180}, 6);
  pg.Dot({272, 180}, 6);
  pg.Arc({256, 200}, 18, Lower({256, 200}));
  return pg.image();
}

Image Car() {
  Page pg;
  Shape body = RoundRect({64, 252}, {448, 366}, 34);
  Shape cabin = RoundRect({148, 164}, {364, 262}, 40);
  pg.Outline(Minus(cabin, body));
  pg.Outline(body);
  pg.Outline(RoundRect({172, 186}, {248, 252}, 14));
  pg.Outline(RoundRect({264, 186}, {340, 252}, 14));
  for (float x : {158.0f, 354.0f}) {
    pg.Outline(Circle({x, 370}, 48));
    pg.Outline(Circle({x, 370}, 18));
  }
  pg.Outline(RoundRect({412, 282}, {444, 310}, 8));
  pg.Line(Segment({256, 266}, {256, 340}), 3);
  pg.Line(Segment({16, 420}, {496, 420}));
  return pg.image();
}

Image Rainbow() {
  Page pg;
  P c{256, 360};
  auto clouds = [](float cx, float dir) {
    Shape cloud = Circle({cx, 372}, 50);
    for (P q : {P{cx + dir * 52, 390}, P{cx - dir * 40, 396}, P{cx + dir * 8, 330}}) {
      Shape s = Circle(q, 42);
      // A union: the smaller distance is zero only on the outer border, so the circles' edges
      // inside the cloud disappear. Both shapes are captured by value, as a reference to cloud
      // would make the new shape call itself.
      cloud = [cloud, s](P p) { return std::min(cloud(p), s(p)); };
    }
    return cloud;
  };
  Shape left = clouds(84, 1), right = clouds(428, -1);
  // Radii 34 apart make three bands. On the left their feet are at x = 56, 90, 124 and 158, all
  // inside the cloud, so each arc ends on the cloud's outline, which closes the bands.
  for (float r : {200.0f, 166.0f, 132.0f, 98.0f})
    pg.Arc(c, r, Minus(Minus(Upper(c.y), left), right));
  pg.Outline(left);
  pg.Outline(right);
  pg.Outline(Circle({440, 84}, 40));
  for (int i = 0; i < 8; ++i) {
    float a = i * 45 * kPi / 180;
    pg.Line(Segment({440 + 54 * std::cos(a), 84 + 54 * std::sin(a)}, {440 + 72 * std::cos(a), 84 + 72 * std::sin(a)}),
            3);
  }
  pg.Dot({426, 78}, 5);
  pg.Dot({454, 78}, 5);
  pg.Arc({440, 90}, 14, Lower({440, 90}));
  return pg.image();
}

Image Butterfly() {
  Page pg;
  Shape body = Ellipse({256, 262}, 20, 130);
  std::vector<Shape> wings = {Ellipse({170, 190}, 96, 76, -25), Ellipse({342, 190}, 96, 76, 25),
                              Ellipse({182, 340}, 72, 56, 30), Ellipse({330, 340}, 72, 56, -30)};
  pg.Outline(Minus(wings[2], wings[0]));
  pg.Outline(Minus(wings[3], wings[1]));
  pg.Outline(Minus(wings[0], body));
  pg.Outline(Minus(wings[1], body));
  pg.Outline(body);
  pg.Outline(Circle({256, 132}, 26));
  pg.Line(Segment({244, 110}, {206, 50}));
  pg.Line(Segment({268, 110}, {306, 50}));
  pg.Outline(Circle({206, 50}, 10));
  pg.Outline(Circle({306, 50}, 10));
  for (P s : {P{156, 180}, P{356, 180}}) pg.Outline(Circle(s, 30));
  for (P s : {P{182, 344}, P{330, 344}}) pg.Outline(Circle(s, 20));
  return pg.image();
}

Image Turtle() {
  Page pg;
  Shape shell = And(Ellipse({256, 300}, 160, 130), Upper(300));
  Shape base = RoundRect({86, 292}, {426, 330}, 18);
  pg.Outline(Minus(Circle({440, 286}, 46), base));
  for (float x : {150.0f, 362.0f}) pg.Outline(Minus(Ellipse({x, 352}, 32, 40), base));
  pg.Outline(Minus(Ellipse({80, 318}, 30, 12, -20), base));
  // The shell ends at 300 and the base starts at 292; the cut gives the shared 8 pixels to the
  // shell.
  pg.Outline(Minus(base, shell));
  pg.Outline(shell);
  pg.Outline(Polygon({{216, 206}, {296, 206}, {318, 256}, {194, 256}}));
  pg.Line(Segment({216, 206}, {182, 186}), 3);
  pg.Line(Segment({296, 206}, {330, 186}), 3);
  pg.Line(Segment({194, 256}, {140, 270}), 3);
  pg.Line(Segment({318, 256}, {372, 270}), 3);
  pg.Dot({452, 276}, 8);
  pg.Arc({446, 294}, 14, Lower({446, 294}));
  pg.Line(Segment({16, 420}, {496, 420}));
  return pg.image();
}

bool WritePng(const bamboo::PngImageCodec& codec, const Image& img, const std::filesystem::path& path) {
  auto png = codec.EncodePng(img);
  std::ofstream out(path, std::ios::binary);
  // png is tested first, so an empty result is never dereferenced.
  if (!png || !(out << *png)) {
    std::cerr << "cannot write " << path << "\n";
    return false;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: bamboo_coloring_pages DIR\n";
    return 2;
  }
  const std::filesystem::path dir = std::filesystem::path(argv[1]) / "ResourcesColoring";
  // With ec a failure does not throw; it shows up when the first page cannot be written.
  std::error_code ec;
  std::filesystem::create_directories(dir / "SmallImages", ec);
  bamboo::PngImageCodec codec;
  // The place in this list is the file number, so moving an entry renames pages: Panda is 0.png,
  // Turtle 9.png.
  const std::vector<std::function<Image()>> pages = {Panda, House, Rocket, Cat, Fish,
                                                     Flower, Car, Rainbow, Butterfly, Turtle};
  for (size_t n = 0; n < pages.size(); ++n)
    if (!WritePng(codec, pages[n](), dir / "SmallImages" / (std::to_string(n) + ".png"))) return 1;
  return WritePng(codec, Image(512, 512, {255, 255, 255, 255}), dir / "testPraznaSmall.png") ? 0 : 1;
}
