/*
 * Paints a strip of juice drops, one tile per fruit colour, and hands it to the graphics device as
 * a named picture. Install draws each drop from three shape tests; Coverage turns a test into a
 * soft-edged amount and Blend lays the colour down. TileOf decides where a colour's drop goes, so
 * users of the strip must look tiles up through it.
 */
#include "minigames/arcade/match3/scene/JuiceSheet.h"

#include <algorithm>
#include <cmath>

#include "engine/kernel/Engine.h"
#include "engine/render/Graphics.h"
#include "engine/render/Image.h"
#include "minigames/arcade/match3/scene/ItemView.h"

namespace bamboo::match3 {
namespace {

constexpr int kTile = 48;
constexpr int kSamples = 4;  // per pixel and axis, for smooth edges

// How much of pixel (x, y) lies inside the shape (0 to 1).
template <class Inside>
float Coverage(int x, int y, Inside inside) {
  // Tests 16 points at the centres of a 4 by 4 grid within the pixel; 8 of them inside give 0.5.
  int n = 0;
  for (int i = 0; i < kSamples; ++i)
    for (int j = 0; j < kSamples; ++j)
      n += inside(float(x) + (float(i) + 0.5f) / kSamples, float(y) + (float(j) + 0.5f) / kSamples);
  return float(n) / float(kSamples * kSamples);
}

void Blend(Image& img, int x, int y, Color c, float a) {
  if (a <= 0) return;
  Rgba d = img.Get(x, y);
  const float sa = c.a * a, da = d.a / 255.0f;
  // Source-over blending with the colour divided by the resulting alpha. Half coverage on an empty
  // pixel thus stores the full colour at alpha 0.5 and leaves no dark fringe. The small floor in
  // the division guards against a zero alpha.
  const float out = sa + da * (1 - sa);
  auto mix = [&](float s, uint8_t dst) {
    return uint8_t(std::clamp((s * sa + dst / 255.0f * da * (1 - sa)) / std::max(out, 1e-6f), 0.0f, 1.0f) * 255 + 0.5f);
  };
  img.Set(x, y, {mix(c.r, d.r), mix(c.g, d.g), mix(c.b, d.b), uint8_t(std::clamp(out, 0.0f, 1.0f) * 255 + 0.5f)});
}

}  // namespace

int JuiceSheet::TileOf(int colour) {
  // Holds each tile from 0 to 5 once, so no two colours overwrite each other. A colour out of
  // range falls back to tile 0, which is colour 4's.
  static constexpr int kTileOf[kColours] = {3, 2, 4, 1, 0, 5};
  return colour >= 0 && colour < kColours ? kTileOf[colour] : 0;
}

bool JuiceSheet::Install(Engine& engine) {
  auto* device = engine.Service<GraphicsDevice>();
  if (!device) return false;
  Image sheet(kTile * kTiles, kTile);
  for (int colour = 0; colour < kColours; ++colour) {
    const int ox = TileOf(colour) * kTile;
    const Color juice = ItemView::kFruitColours[colour];
    const Color deep{juice.r * 0.8f, juice.g * 0.8f, juice.b * 0.8f, 1};
    // A drop: a round body with a point at the top, a darker rim below and a white shine.
    auto body = [&](float x, float y) {
      const float cx = ox + kTile * 0.5f, cy = kTile * 0.6f, r = kTile * 0.3f;
      const float dx = x - cx, dy = y - cy;
      if (dx * dx + dy * dy <= r * r) return true;
      // The point: a triangle from the circle's top up to the tip.
      const float tipY = kTile * 0.12f, t = (y - tipY) / (cy - tipY);
      // The half-width grows from 0 at the tip, y = 5.76, to about 13.2 at the circle's centre, y
      // = 28.8.
      return y >= tipY && y <= cy && std::fabs(dx) <= t * r * 0.92f;
    };
    auto rim = [&](float x, float y) {
      // Smaller and lower than the body's circle, but both end at 90% of the tile's height, so
      // they touch at the bottom.
      const float cx = ox + kTile * 0.5f, cy = kTile * 0.63f, r = kTile * 0.27f;
      return (x - cx) * (x - cx) + (y - cy) * (y - cy) <= r * r;
    };
    auto shine = [&](float x, float y) {
      const float cx = ox + kTile * 0.4f, cy = kTile * 0.5f, rx = kTile * 0.08f, ry = kTile * 0.12f;
      const float dx = (x - cx) / rx, dy = (y - cy) / ry;
      return dx * dx + dy * dy <= 1;
    };
    for (int y = 0; y < kTile; ++y)
      for (int x = ox; x < ox + kTile; ++x) {
        // The order matters, as each layer covers the one before. Multiplying by the body's
        // coverage keeps the juice colour from spilling over the drop's soft edge.
        Blend(sheet, x, y, deep, Coverage(x, y, body));
        Blend(sheet, x, y, juice, Coverage(x, y, rim) * Coverage(x, y, body));
        Blend(sheet, x, y, {1, 1, 1, 0.75f}, Coverage(x, y, shine));
      }
  }
  return device->PutPicture(std::string(kName), sheet).handle != 0;
}

}  // namespace bamboo::match3
