// Writes the loader scene's splash pictures (no painted art exists yet): a bamboo grove, a sky with
// clouds and an evening garden, each with a round panda, drawn from smooth shapes so that anyone
// can make them again; and the stamp that shared photos carry in their bottom-right corner (a
// panda's face and a bamboo sprig on a soft white badge). Run through scripts/splash.
//
//   bamboo_splash DIR [STAMP.png]   writes DIR/1.png, DIR/2.png and DIR/3.png (360 x 640, shown
//                                   9 x 16 units), and the stamp (170 x 80) when a file is named
//
// Each picture leaves the place of the logo free (top right, top left and top centre) and keeps
// its bottom calm, where the loading hint and the bars sit.
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <string>

#include "engine/render/Image.h"
#include "platform/PngImageCodec.h"

namespace {

using bamboo::Image;
using bamboo::Rgba;

constexpr int kW = 360, kH = 640;
constexpr float kPi = 3.14159265f;

struct P {
  float x, y;
};

Rgba Hex(unsigned rgb, uint8_t a = 255) { return {uint8_t(rgb >> 16), uint8_t(rgb >> 8), uint8_t(rgb), a}; }

Rgba Mix(Rgba a, Rgba b, float t) {
  auto m = [t](uint8_t x, uint8_t y) { return uint8_t(std::lround(x + (y - x) * t)); };
  return {m(a.r, b.r), m(a.g, b.g), m(a.b, b.b), 255};
}

// A shape is a signed distance in pixels: negative inside.
using Shape = std::function<float(P)>;

class Canvas {
 public:
  Canvas() : img_(kW, kH, {255, 255, 255, 255}), w_(kW), h_(kH) {}
  // A clear picture of another size (the stamp).
  Canvas(int w, int h) : img_(w, h, {0, 0, 0, 0}), w_(w), h_(h) {}

  // Top to bottom, in colour bands a few pixels high (calm to look at, and small to store).
  void Gradient(Rgba top, Rgba bottom) {
    for (int y = 0; y < kH; ++y) {
      float t = std::floor(float(y) / 8) * 8 / float(kH - 1);
      Rgba c = Mix(top, bottom, t);
      for (int x = 0; x < kW; ++x) img_.Set(x, y, c);
    }
  }

  // Fills the shape, with a one-pixel smooth edge. `box` limits the pixels looked at.
  void Fill(const Shape& s, Rgba c, int x0 = 0, int y0 = 0, int x1 = kW, int y1 = kH) {
    x0 = std::max(x0, 0), y0 = std::max(y0, 0), x1 = std::min(x1, w_), y1 = std::min(y1, h_);
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x) {
        float cover = std::clamp(0.5f - s({x + 0.5f, y + 0.5f}), 0.0f, 1.0f) * (c.a / 255.0f);
        if (cover <= 0) continue;
        Rgba under = img_.Get(x, y);
        if (under.a == 255) {
          img_.Set(x, y, Mix(under, {c.r, c.g, c.b, 255}, cover));
          continue;
        }
        // Over a clear pixel: the colour goes on top and the pixel gets as opaque as both.
        float a0 = under.a / 255.0f, a = cover + a0 * (1 - cover);
        auto over = [&](uint8_t u, uint8_t v) { return uint8_t(std::lround((v * cover + u * a0 * (1 - cover)) / a)); };
        img_.Set(x, y, {over(under.r, c.r), over(under.g, c.g), over(under.b, c.b), uint8_t(std::lround(a * 255))});
      }
  }

  const Image& image() const { return img_; }

 private:
  Image img_;
  int w_, h_;
};

Shape Circle(P c, float r) {
  return [=](P p) { return std::hypot(p.x - c.x, p.y - c.y) - r; };
}

// An ellipse turned by `deg` degrees; the distance is close enough for one-pixel edges.
Shape Ellipse(P c, float rx, float ry, float deg = 0) {
  float a = deg * kPi / 180, ca = std::cos(a), sa = std::sin(a);
  return [=](P p) {
    float dx = p.x - c.x, dy = p.y - c.y;
    float u = (dx * ca + dy * sa) / rx, v = (-dx * sa + dy * ca) / ry;
    float k = std::hypot(u, v);
    return (k - 1) * std::min(rx, ry);
  };
}

Shape RoundRect(P min, P max, float r) {
  return [=](P p) {
    float cx = (min.x + max.x) / 2, cy = (min.y + max.y) / 2;
    float hx = (max.x - min.x) / 2 - r, hy = (max.y - min.y) / 2 - r;
    float qx = std::fabs(p.x - cx) - hx, qy = std::fabs(p.y - cy) - hy;
    float outside = std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f));
    return outside + std::min(std::max(qx, qy), 0.0f) - r;
  };
}

// The ground: everything below a gentle wave.
Shape Hill(float base, float amplitude, float wavelength, float phase) {
  return [=](P p) { return base + amplitude * std::sin(p.x / wavelength * 2 * kPi + phase) - p.y; };
}

// A bamboo stalk from the bottom up to `top`, with its joints and a few leaves.
void Bamboo(Canvas& c, float x, float top, float width, Rgba stalk, Rgba dark, Rgba leaf, bool leavesRight) {
  c.Fill(RoundRect({x - width / 2, top}, {x + width / 2, kH + 20}, width / 2), stalk);
  // A lighter stripe down the stalk.
  c.Fill(RoundRect({x - width / 4, top + 6}, {x - width / 4 + width / 6, kH + 20}, width / 12), Mix(stalk, Hex(0xFFFFFF), 0.35f));
  for (float y = top + 46; y < kH; y += 58) {
    c.Fill(RoundRect({x - width / 2 - 2, y}, {x + width / 2 + 2, y + 5}, 2.5f), dark);
    float side = leavesRight ? 1.0f : -1.0f;
    if (int(y) % 3 == 0) {
      c.Fill(Ellipse({x + side * (width / 2 + 20), y - 6}, 24, 8, side * -25), leaf);
      c.Fill(Ellipse({x + side * (width / 2 + 16), y + 12}, 20, 7, side * 20), Mix(leaf, dark, 0.25f));
    }
  }
}

// The panda's round head (and, when `body`, its body and arms) centred at c with head radius r.
void Panda(Canvas& c, P at, float r, bool body, float lookX) {
  Rgba black = Hex(0x2E2B3A), white = Hex(0xFFFFFF), outline = Hex(0xD9D4E3), pink = Hex(0xFFB3C1, 200);
  if (body) {
    c.Fill(Ellipse({at.x, at.y + r * 1.45f}, r * 0.98f, r * 0.9f), outline);
    c.Fill(Ellipse({at.x, at.y + r * 1.45f}, r * 0.92f, r * 0.84f), white);
    c.Fill(Ellipse({at.x - r * 0.78f, at.y + r * 1.25f}, r * 0.3f, r * 0.52f, 25), black);
    c.Fill(Ellipse({at.x + r * 0.78f, at.y + r * 1.25f}, r * 0.3f, r * 0.52f, -25), black);
    c.Fill(Ellipse({at.x - r * 0.45f, at.y + r * 2.12f}, r * 0.34f, r * 0.24f), black);
    c.Fill(Ellipse({at.x + r * 0.45f, at.y + r * 2.12f}, r * 0.34f, r * 0.24f), black);
  }
  c.Fill(Circle({at.x - r * 0.72f, at.y - r * 0.72f}, r * 0.34f), black);
  c.Fill(Circle({at.x + r * 0.72f, at.y - r * 0.72f}, r * 0.34f), black);
  c.Fill(Circle(at, r * 1.04f), outline);
  c.Fill(Circle(at, r), white);
  for (float side : {-1.0f, 1.0f}) {
    P eye{at.x + side * r * 0.38f, at.y - r * 0.05f};
    c.Fill(Ellipse(eye, r * 0.24f, r * 0.3f, side * -30), black);
    c.Fill(Circle({eye.x + lookX * r * 0.05f, eye.y - r * 0.02f}, r * 0.11f), white);
    c.Fill(Circle({eye.x + lookX * r * 0.07f, eye.y - r * 0.01f}, r * 0.06f), black);
    c.Fill(Circle({eye.x + lookX * r * 0.03f - r * 0.03f, eye.y - r * 0.07f}, r * 0.03f), white);
    c.Fill(Circle({at.x + side * r * 0.62f, at.y + r * 0.35f}, r * 0.13f), pink);
  }
  c.Fill(Ellipse({at.x, at.y + r * 0.3f}, r * 0.13f, r * 0.09f), black);
  // The smile: a thin crescent.
  Shape mouth = [=](P p) {
    float outer = std::hypot(p.x - at.x, p.y - (at.y + r * 0.3f)) - r * 0.2f;
    float inner = -(std::hypot(p.x - at.x, p.y - (at.y + r * 0.24f)) - r * 0.2f);
    float below = (at.y + r * 0.38f) - p.y;
    return std::max({outer, inner, below});
  };
  c.Fill(mouth, black);
}

void Cloud(Canvas& c, P at, float s, Rgba color) {
  c.Fill(Ellipse({at.x, at.y + s * 0.2f}, s * 1.3f, s * 0.45f), color);
  c.Fill(Circle({at.x - s * 0.45f, at.y}, s * 0.5f), color);
  c.Fill(Circle({at.x + s * 0.35f, at.y - s * 0.2f}, s * 0.62f), color);
}

// 1: a sunny bamboo grove, the panda peeking over the grass; the logo sits top right.
Image Grove() {
  Canvas c;
  c.Gradient(Hex(0x9ED8F5), Hex(0xE6F7FF));
  c.Fill(Circle({64, 86}, 40), Hex(0xFFE27A));
  c.Fill(Circle({64, 86}, 52), Hex(0xFFE27A, 70));
  Cloud(c, {110, 200}, 30, Hex(0xFFFFFF, 230));
  c.Fill(Hill(430, 14, 300, 0.5f), Hex(0xB5E3A1));
  Bamboo(c, 30, 150, 22, Hex(0x7CC36E), Hex(0x4E9A4A), Hex(0x5DB35A), true);
  Bamboo(c, 330, 210, 20, Hex(0x86CB74), Hex(0x4E9A4A), Hex(0x5DB35A), false);
  Bamboo(c, 296, 300, 16, Hex(0x9AD48A), Hex(0x5AA555), Hex(0x6CBE66), false);
  c.Fill(Hill(470, 10, 220, 2.0f), Hex(0x8ED27E));
  Panda(c, {180, 392}, 62, true, 0.5f);
  c.Fill(Hill(560, 6, 160, 1.0f), Hex(0x7AC56C));
  return c.image();
}

// 2: a sky of soft clouds, the panda on a round hill; the logo sits top left.
Image Sky() {
  Canvas c;
  c.Gradient(Hex(0xB8E2FF), Hex(0xFFF1E0));
  Cloud(c, {286, 92}, 34, Hex(0xFFFFFF));
  Cloud(c, {250, 250}, 26, Hex(0xFFFFFF, 220));
  Cloud(c, {70, 300}, 22, Hex(0xFFFFFF, 200));
  c.Fill(Circle({250, 760}, 330), Hex(0xA6DC92));
  Bamboo(c, 336, 180, 18, Hex(0x7CC36E), Hex(0x4E9A4A), Hex(0x5DB35A), false);
  Panda(c, {220, 380}, 58, true, -0.6f);
  c.Fill(Hill(575, 8, 190, 0.3f), Hex(0x8ED27E));
  return c.image();
}

// 3: an evening garden, peach sky and the first stars, the panda in the middle; the logo sits top
// centre.
Image Evening() {
  Canvas c;
  c.Gradient(Hex(0xFFC9A8), Hex(0xFFF0D6));
  for (P s : {P{40, 40}, P{320, 60}, P{290, 170}, P{70, 210}, P{20, 130}, P{345, 130}})
    c.Fill(Circle(s, 3), Hex(0xFFFFFF, 220));
  c.Fill(Circle({300, 300}, 36), Hex(0xFFF6C2));
  c.Fill(Hill(440, 16, 260, 1.2f), Hex(0xC4E6A6));
  Bamboo(c, 26, 240, 18, Hex(0x8CCB78), Hex(0x5AA555), Hex(0x6CBE66), true);
  Bamboo(c, 60, 320, 14, Hex(0x9AD48A), Hex(0x5AA555), Hex(0x6CBE66), true);
  Bamboo(c, 338, 260, 18, Hex(0x8CCB78), Hex(0x5AA555), Hex(0x6CBE66), false);
  Panda(c, {180, 380}, 60, true, 0.0f);
  // A bamboo shoot in its paws.
  c.Fill(RoundRect({232, 410}, {244, 500}, 6), Hex(0x7CC36E));
  c.Fill(Ellipse({254, 412}, 18, 6, -30), Hex(0x5DB35A));
  c.Fill(Hill(565, 7, 170, 2.2f), Hex(0x9BD487));
  return c.image();
}

// The stamp of shared photos: a soft white badge with the panda's face and a bamboo sprig, clear
// around it, so it sits a little in from the photo's corner.
Image Stamp() {
  Canvas c(170, 80);
  c.Fill(RoundRect({10, 14}, {162, 74}, 30), Hex(0x000000, 40));
  c.Fill(RoundRect({8, 8}, {158, 68}, 30), Hex(0xFFFDF8, 225));
  Panda(c, {46, 40}, 19, false, 0.3f);
  for (float x : {92.0f, 112.0f, 132.0f}) {
    float top = x == 112.0f ? 16.0f : 22.0f;
    c.Fill(RoundRect({x - 5, top}, {x + 5, 62}, 5), Hex(0x7CC36E));
    c.Fill(RoundRect({x - 6, top + 18}, {x + 6, top + 21}, 1.5f), Hex(0x4E9A4A));
  }
  c.Fill(Ellipse({101, 24}, 11, 4, -30), Hex(0x5DB35A));
  c.Fill(Ellipse({142, 30}, 11, 4, 25), Hex(0x5DB35A));
  return c.image();
}

bool WritePng(const bamboo::PngImageCodec& codec, const Image& image, const std::filesystem::path& file) {
  auto bytes = codec.EncodePng(image);
  std::ofstream out(file, std::ios::binary);
  if (bytes) out.write(bytes->data(), std::streamsize(bytes->size()));
  if (bytes && out) return true;
  std::cerr << "bamboo_splash: cannot write " << file.string() << "\n";
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2 && argc != 3) {
    std::cerr << "usage: bamboo_splash DIR [STAMP.png]\n";
    return 2;
  }
  std::filesystem::path dir = argv[1];
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  bamboo::PngImageCodec codec;
  const std::pair<const char*, Image (*)()> pictures[] = {{"1", Grove}, {"2", Sky}, {"3", Evening}};
  for (const auto& [name, make] : pictures)
    if (!WritePng(codec, make(), dir / (std::string(name) + ".png"))) return 1;
  if (argc == 3) {
    std::filesystem::path stamp = argv[2];
    if (stamp.has_parent_path()) std::filesystem::create_directories(stamp.parent_path(), ec);
    if (!WritePng(codec, Stamp(), stamp)) return 1;
  }
  return 0;
}
