/*
 * Turns sprites, generated shapes and textured quads into triangle lists for the graphics device.
 * A component's Draw looks up its texture and colour, builds a rectangle in local units and hands
 * it to DrawContext, where FillConvex and Quad multiply in the tint, map the corners through
 * toDevice and call DrawTriangles. FillShape chooses between a mask made by the device and a
 * polygon outline. Animated properties are matched by name, first in the derived class and then in
 * Renderer, which changes the first material.
 */
#include "engine/render/Renderer.h"

#include <algorithm>
#include <cmath>

#include "engine/kernel/ComponentRegistry.h"

namespace bamboo {

BAMBOO_REGISTER_COMPONENT(SpriteRenderer);
BAMBOO_REGISTER_COMPONENT(MeshRenderer);

namespace {
constexpr float kPi = 3.14159265358979323846f;
constexpr float kPixelsPerUnit = 100;
}  // namespace

// --- drawing helpers ---

void DrawContext::FillConvex(TextureHandle texture, const std::vector<Vec2>& polygon, Rect bounds, Color color,
                             bool flipX, bool flipY) {
  // Also keeps the unsigned size() - 2 below from wrapping round to a huge reserve.
  if (polygon.size() < 3) return;
  Color c = color * tint;
  if (c.a <= 0) return;
  std::vector<Vertex2D> v(polygon.size());
  for (size_t i = 0; i < polygon.size(); ++i) {
    Vec2 p = polygon[i];
    Vec3 d = toDevice.Apply({p.x, p.y, 0});
    // A flat bounds gives 0 instead of dividing by zero. With bounds.x -1 and width 2, a point at
    // x 0.5 gets u 0.75, or 0.25 when flipped.
    float u = bounds.width != 0 ? (p.x - bounds.x) / bounds.width : 0;
    float t = bounds.height != 0 ? (p.y - bounds.y) / bounds.height : 0;
    if (flipX) u = 1 - u;
    if (flipY) t = 1 - t;
    // t was measured upwards, while texture v runs down, so 1 - t is stored. The clamp keeps
    // points outside the bounds on the picture's edge.
    v[i] = {d.x, d.y, c, std::clamp(u, 0.0f, 1.0f), std::clamp(1 - t, 0.0f, 1.0f)};
  }
  std::vector<int> idx;
  idx.reserve((polygon.size() - 2) * 3);
  // A fan around point 0, which covers the polygon correctly only because it is convex. Five
  // points give (0,1,2), (0,2,3) and (0,3,4), that is size - 2 triangles.
  for (int i = 1; i + 1 < static_cast<int>(polygon.size()); ++i) idx.insert(idx.end(), {0, i, i + 1});
  device.DrawTriangles(texture, v.data(), static_cast<int>(v.size()), idx.data(), static_cast<int>(idx.size()));
}

void DrawContext::Quad(TextureHandle texture, Vec2 mn, Vec2 mx, float u0, float v0, float u1, float v1, Color color) {
  Color c = color * tint;
  if (c.a <= 0) return;
  auto at = [&](float x, float y, float u, float v) {
    Vec3 d = toDevice.Apply({x, y, 0});
    return Vertex2D{d.x, d.y, c, u, v};
  };
  // Local y is up: the quad's top edge (max.y) takes v0.
  Vertex2D q[4] = {at(mn.x, mx.y, u0, v0), at(mx.x, mx.y, u1, v0), at(mx.x, mn.y, u1, v1), at(mn.x, mn.y, u0, v1)};
  static const int idx[6] = {0, 1, 2, 0, 2, 3};
  device.DrawTriangles(texture, q, 4, idx, 6);
}

float DrawContext::PixelScale() const {
  // The length of the matrix's first column is the x scale whatever the rotation: scaled by 2 and
  // turned by 90 degrees it is still 2.
  float a = toDevice.m[0][0], b = toDevice.m[1][0];
  return std::sqrt(a * a + b * b);
}

void DrawContext::FillShape(ShapeKind kind, Rect b, float radius, Color color, TextureHandle texture, bool flipX,
                            bool flipY, const std::vector<Vec2>* clip) {
  TextureHandle fill = texture;
  ShapeKind outline = kind;
  if (!texture && (kind == ShapeKind::RoundedRectangle || kind == ShapeKind::Ellipse || kind == ShapeKind::Star)) {
    // The mask is requested in device pixels, so each axis is measured by its own matrix column.
    // The corner radius follows the smaller scale: 0.2 units at scales 100 and 50 become 10
    // pixels.
    float sx = std::hypot(toDevice.m[0][0], toDevice.m[1][0]), sy = std::hypot(toDevice.m[0][1], toDevice.m[1][1]);
    int w = static_cast<int>(std::lround(std::fabs(b.width) * sx));
    int h = static_cast<int>(std::lround(std::fabs(b.height) * sy));
    int r = static_cast<int>(std::lround(radius * std::min(sx, sy)));
    // A size that rounds to zero or exceeds 4096 pixels, or a device that returns no mask, leaves
    // the polygon outline in use.
    if (w > 0 && h > 0 && w <= 4096 && h <= 4096) {
      if (TextureHandle mask = device.ShapeMask(kind, w, h, r).handle) {
        // The mask already holds the shape, so it is spread over a plain rectangle; keeping the
        // shape's own outline would cut its smooth edge.
        fill = mask;
        outline = ShapeKind::Rectangle;
      }
    }
  }
  // Texture coordinates still come from the full bounds when a clip is given, so the clip uncovers
  // the matching part of the picture or mask and does not squeeze the whole of it into the smaller
  // polygon.
  FillConvex(fill, clip ? *clip : ShapeOutline(outline, b, radius), b, color, flipX, flipY);
}

// Names must match exactly, including case. An unknown name returns false and leaves `out` as it
// was.
bool EnumFromString(std::string_view s, ShapeKind& out) {
  if (s == "None") out = ShapeKind::None;
  else if (s == "Rectangle") out = ShapeKind::Rectangle;
  else if (s == "RoundedRectangle") out = ShapeKind::RoundedRectangle;
  else if (s == "Ellipse") out = ShapeKind::Ellipse;
  else if (s == "Star") out = ShapeKind::Star;
  else return false;
  return true;
}

std::vector<Vec2> ShapeOutline(ShapeKind kind, Rect b, float radius) {
  std::vector<Vec2> out;
  float x0 = b.x, y0 = b.y, x1 = b.x + b.width, y1 = b.y + b.height;
  switch (kind) {
    case ShapeKind::Star: {
      // Without a mask (a picture fill, a clip) a star is drawn as its outer pentagon: the outline
      // must stay convex.
      float cx = (x0 + x1) / 2, cy = (y0 + y1) / 2, r = std::min(std::fabs(b.width), std::fabs(b.height)) / 2;
      // Starts at the top (90 degrees) and steps 72 degrees counter-clockwise.
      for (int i = 0; i < 5; ++i) {
        float a = kPi / 2 + 2 * kPi * i / 5;
        out.push_back({cx + r * std::cos(a), cy + r * std::sin(a)});
      }
      break;
    }
    case ShapeKind::Ellipse: {
      constexpr int kSegments = 64;
      float cx = (x0 + x1) / 2, cy = (y0 + y1) / 2, rx = b.width / 2, ry = b.height / 2;
      // Stops before a full turn, so the first point is not repeated at the end.
      for (int i = 0; i < kSegments; ++i) {
        float a = 2 * kPi * i / kSegments;
        out.push_back({cx + rx * std::cos(a), cy + ry * std::sin(a)});
      }
      break;
    }
    case ShapeKind::RoundedRectangle: {
      // The radius is held to half the shorter side so that opposite corners cannot overlap: a 2 x
      // 1 box with radius 0.8 uses 0.5. A radius of 0 falls through to the plain rectangle.
      float r = std::clamp(radius, 0.0f, std::min(std::fabs(b.width), std::fabs(b.height)) / 2);
      if (r > 0) {
        constexpr int kCorner = 8;
        // Bottom right, top right, top left, bottom left. This order must agree with the start
        // angles below (-90, 0, 90, 180 degrees); otherwise the outline would cross itself.
        const Vec2 centres[4] = {{x1 - r, y0 + r}, {x1 - r, y1 - r}, {x0 + r, y1 - r}, {x0 + r, y0 + r}};
        for (int c = 0; c < 4; ++c) {
          float start = -kPi / 2 + c * kPi / 2;
          // Both ends of the arc are included, 9 points a corner, and the straight sides arise
          // from joining one arc's last point to the next arc's first.
          for (int i = 0; i <= kCorner; ++i) {
            float a = start + (kPi / 2) * i / kCorner;
            out.push_back({centres[c].x + r * std::cos(a), centres[c].y + r * std::sin(a)});
          }
        }
        break;
      }
      [[fallthrough]];
    }
    case ShapeKind::Rectangle:
    case ShapeKind::None:
      out = {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
      break;
  }
  return out;
}

bool AnimateColor(std::string_view property, std::string_view prefix, Color& color, const float* set, float* get) {
  // The property must be the prefix plus exactly one character, such as "color.a" for "color.".
  // False means the name is not handled here, so callers go on to try other properties.
  if (property.size() != prefix.size() + 1 || property.substr(0, prefix.size()) != prefix) return false;
  float* f = nullptr;
  switch (property.back()) {
    case 'r': f = &color.r; break;
    case 'g': f = &color.g; break;
    case 'b': f = &color.b; break;
    case 'a': f = &color.a; break;
    default: return false;
  }
  if (set) *f = *set;
  if (get) *get = *f;
  return true;
}

// --- Renderer ---

void Renderer::Bind(FieldBinder& b) {
  b("sortingLayerName", sortingLayerName)("sortingOrder", sortingOrder)("materials", materials);
  // The single "material" field is converted after the list and into its first entry. The resize
  // adds an entry when the list is empty and never shortens it.
  if (const auto* m = b.Raw("material")) {
    materials.resize(std::max<size_t>(materials.size(), 1));
    b.Convert(*m, materials[0], b.where() + ": field 'material'");
  }
}

// One lookup serves both directions: the setter passes `set`, the getter passes `get`, and the
// other is null. Only the first material can be animated; with no materials the property counts as
// unknown.
bool Renderer::MaterialProperty(std::string_view property, const float* set, float* get) {
  Material* m = material();
  if (!m) return false;
  if (AnimateColor(property, "material.color.", m->color, set, get)) return true;
  float* f = nullptr;
  if (property == "material.mainTextureOffset.x") f = &m->mainTextureOffset.x;
  else if (property == "material.mainTextureOffset.y") f = &m->mainTextureOffset.y;
  else return false;
  if (set) *f = *set;
  if (get) *get = *f;
  return true;
}

bool Renderer::SetAnimatedFloat(std::string_view property, float value) {
  return MaterialProperty(property, &value, nullptr);
}

bool Renderer::GetAnimatedFloat(std::string_view property, float& value) const {
  // The cast is needed because the shared lookup can write; with a null `set` it only reads.
  return const_cast<Renderer*>(this)->MaterialProperty(property, nullptr, &value);
}

// --- SpriteRenderer ---

void SpriteRenderer::Bind(FieldBinder& b) {
  Renderer::Bind(b);
  b("sprite", sprite)("frames", frames)("shape", shape)("size", size)("cornerRadius", cornerRadius);
  b("color", color)("flipX", flipX)("flipY", flipY);
}

Vec2 SpriteRenderer::DrawnSize(GraphicsDevice* device) const {
  // One non-zero component is enough for the explicit size to be taken as it stands, so {2, 0} has
  // no height. After that a shape counts as 1 x 1 even if a picture is named, and only then is the
  // picture measured: 250 x 100 pixels give 2.5 x 1.
  if (size.x != 0 || size.y != 0) return size;
  if (shape != ShapeKind::None) return {1, 1};
  const std::string& picture = !materials.empty() && !materials[0].mainTexture.empty() ? materials[0].mainTexture : sprite;
  if (!device || picture.empty()) return {0, 0};
  TextureInfo t = device->Texture(picture);
  return {t.width / kPixelsPerUnit, t.height / kPixelsPerUnit};
}

void SpriteRenderer::Draw(DrawContext& ctx) {
  TextureHandle tex = 0;
  // The first material's texture takes precedence over `sprite`; DrawnSize makes the same choice,
  // and the two must stay in step or a picture would be drawn at another one's size.
  const std::string& picture = !materials.empty() && !materials[0].mainTexture.empty() ? materials[0].mainTexture : sprite;
  if (!picture.empty()) tex = ctx.device.Texture(picture).handle;
  if (tex == 0 && shape == ShapeKind::None) return;  // a missing picture draws nothing
  Vec2 s = DrawnSize(&ctx.device);
  Rect bounds{-s.x / 2, -s.y / 2, s.x, s.y};
  Color c = color;
  if (!materials.empty()) c = c * materials[0].color;
  // A picture with a texture is drawn as a rectangle; the generated shape appears only while there
  // is no texture.
  ctx.FillShape(tex ? ShapeKind::Rectangle : shape, bounds, cornerRadius, c, tex, flipX, flipY);
}

bool SpriteRenderer::SetAnimatedFloat(std::string_view property, float value) {
  if (AnimateColor(property, "color.", color, &value, nullptr)) return true;
  if (property == "sprite") {
    // The curve value is rounded to the nearest index. An index outside `frames` keeps the current
    // picture but is still remembered, so the getter returns it; before any write the getter
    // returns -1.
    frame_ = static_cast<int>(std::lround(value));
    if (frame_ >= 0 && frame_ < static_cast<int>(frames.size())) sprite = frames[frame_];
    return true;
  }
  return Renderer::SetAnimatedFloat(property, value);
}

bool SpriteRenderer::GetAnimatedFloat(std::string_view property, float& value) const {
  if (AnimateColor(property, "color.", const_cast<Color&>(color), nullptr, &value)) return true;
  if (property == "sprite") {
    value = static_cast<float>(frame_);
    return true;
  }
  return Renderer::GetAnimatedFloat(property, value);
}

// --- MeshRenderer ---

void MeshRenderer::Bind(FieldBinder& b) {
  Renderer::Bind(b);
  b("size", size);
}

void MeshRenderer::Draw(DrawContext& ctx) {
  const Material* m = material();
  if (!m) return;
  TextureHandle tex = m->mainTexture.empty() ? 0 : ctx.device.Texture(m->mainTexture).handle;
  Vec2 mn{-size.x / 2, -size.y / 2}, mx{size.x / 2, size.y / 2};
  // Without a texture, or with a scale that is not positive, there is nothing to tile and the quad
  // is filled with the material colour. This also keeps s1 - s0 and t1 - t0 from being zero in the
  // divisions below.
  if (tex == 0 || m->mainTextureScale.x <= 0 || m->mainTextureScale.y <= 0) {
    ctx.Quad(0, mn, mx, 0, 0, 1, 1, m->color);
    return;
  }
  // Texture space runs from the quad's bottom-left corner: s = offset + scale * x, t likewise
  // (t up). The texture repeats, so the quad is cut where s or t crosses a whole number.
  constexpr int kMaxTiles = 64;
  // The cap bounds the number of quads drawn; a scale above 64 shows 64 repeats stretched over the
  // quad.
  float s0 = m->mainTextureOffset.x, s1 = s0 + std::min<float>(m->mainTextureScale.x, kMaxTiles);
  float t0 = m->mainTextureOffset.y, t1 = t0 + std::min<float>(m->mainTextureScale.y, kMaxTiles);
  auto cuts = [](float a, float b) {
    std::vector<float> c{a};
    // Starting at floor(a) + 1 takes whole numbers strictly above a, so no empty first piece
    // arises. The range 0.25 to 2.25 gives 0.25, 1, 2, 2.25.
    for (float k = std::floor(a) + 1; k < b; k += 1) c.push_back(k);
    c.push_back(b);
    return c;
  };
  auto sc = cuts(s0, s1), tc = cuts(t0, t1);
  auto lerp = [](float a, float b, float f) { return a + (b - a) * f; };
  for (size_t i = 0; i + 1 < sc.size(); ++i) {
    // Both ends subtract the floor of the left end, so a piece from 1 to 2 becomes 0 to 1; taking
    // the fraction of each end would give 0 to 0.
    float base = std::floor(sc[i]);
    float ua = sc[i] - base, ub = sc[i + 1] - base;
    // Cuts are mapped back to local x by their share of the range. For 0.25 to 2.25 on a quad 2
    // wide, the cut at 1 is 0.375 of the way, at x -0.25.
    float xa = lerp(mn.x, mx.x, (sc[i] - s0) / (s1 - s0)), xb = lerp(mn.x, mx.x, (sc[i + 1] - s0) / (s1 - s0));
    for (size_t j = 0; j + 1 < tc.size(); ++j) {
      float tb = std::floor(tc[j]);
      float ta = tc[j] - tb, tt = tc[j + 1] - tb;
      float ya = lerp(mn.y, mx.y, (tc[j] - t0) / (t1 - t0)), yb = lerp(mn.y, mx.y, (tc[j + 1] - t0) / (t1 - t0));
      // Quad expects the top edge's v first and v runs down, so the upper t becomes 1 - tt and the
      // lower one 1 - ta.
      ctx.Quad(tex, {xa, ya}, {xb, yb}, ua, 1 - tt, ub, 1 - ta, m->color);
    }
  }
}

}  // namespace bamboo
