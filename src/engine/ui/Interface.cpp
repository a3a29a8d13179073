/*
 * Turns scene data into canvas settings, anchored rectangles and images, and draws the images. A
 * canvas gets its scale factor from the CanvasScaler on its own object, if there is one.
 * UiImage::DrawIn resolves the sprite or shape first, then either fills the whole rectangle or
 * cuts a convex polygon out of it with ClipLeft and passes that along as the area to fill.
 * Animated properties are tried in UiImage first and then handed to Graphic, which deals with the
 * colour.
 */
#include "engine/ui/Interface.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/kernel/ComponentRegistry.h"
#include "engine/kernel/GameObject.h"

namespace bamboo {

BAMBOO_REGISTER_COMPONENT(Canvas);
BAMBOO_REGISTER_COMPONENT(CanvasScaler);
BAMBOO_REGISTER_COMPONENT(RectTransform);
BAMBOO_REGISTER_COMPONENT(UiImage);

// Names must match exactly, case included; on an unknown name the result is false and out keeps
// its value, as in the overloads below.
bool EnumFromString(std::string_view s, RenderMode& out) {
  if (s == "ScreenSpaceOverlay") out = RenderMode::ScreenSpaceOverlay;
  else if (s == "ScreenSpaceCamera") out = RenderMode::ScreenSpaceCamera;
  else if (s == "WorldSpace") out = RenderMode::WorldSpace;
  else return false;
  return true;
}

bool EnumFromString(std::string_view s, ScaleMode& out) {
  if (s == "ConstantPixelSize") out = ScaleMode::ConstantPixelSize;
  else if (s == "ScaleWithScreenSize") out = ScaleMode::ScaleWithScreenSize;
  else return false;
  return true;
}

bool EnumFromString(std::string_view s, ImageType& out) {
  if (s == "Simple") out = ImageType::Simple;
  else if (s == "Filled") out = ImageType::Filled;
  else return false;
  return true;
}

bool EnumFromString(std::string_view s, FillMethod& out) {
  if (s == "Horizontal") out = FillMethod::Horizontal;
  else if (s == "Vertical") out = FillMethod::Vertical;
  else if (s == "Radial360") out = FillMethod::Radial360;
  else return false;
  return true;
}

void Canvas::Bind(FieldBinder& b) {
  b("renderMode", renderMode)("worldCamera", worldCamera)("planeDistance", planeDistance);
  b("sortingLayerName", sortingLayerName)("sortingOrder", sortingOrder);
}

float Canvas::ScaleFactorFor(float w, float h) const {
  auto* scaler = GetComponent<CanvasScaler>();
  return scaler ? scaler->ScaleFactorFor(w, h) : 1.0f;
}

void CanvasScaler::Bind(FieldBinder& b) {
  b("uiScaleMode", uiScaleMode)("scaleFactor", scaleFactor)("referenceResolution", referenceResolution);
  b("matchWidthOrHeight", matchWidthOrHeight);
}

float CanvasScaler::ScaleFactorFor(float w, float h) const {
  // Sizes of zero or less fall back to the fixed factor here, since the logarithms below need
  // positive ratios.
  if (uiScaleMode == ScaleMode::ConstantPixelSize || referenceResolution.x <= 0 || referenceResolution.y <= 0 ||
      w <= 0 || h <= 0)
    return scaleFactor > 0 ? scaleFactor : 1.0f;
  // Blending logarithms makes doubling and halving cancel out. For a 1600 x 600 target and an 800
  // x 600 reference, lw is 1 and lh is 0; a match of 0.5 gives 2^0.5, about 1.41.
  float lw = std::log2(w / referenceResolution.x), lh = std::log2(h / referenceResolution.y);
  float m = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
  return std::exp2(lw + (lh - lw) * m);
}

void RectTransform::Bind(FieldBinder& b) {
  b("anchorMin", anchorMin)("anchorMax", anchorMax)("pivot", pivot)("sizeDelta", sizeDelta);
}

Vec2 RectTransform::anchoredPosition() const {
  Vec3 p = transform().localPosition();
  return {p.x, p.y};
}

void RectTransform::setAnchoredPosition(Vec2 a) {
  Vec3 p = transform().localPosition();
  transform().setLocalPosition({a.x, a.y, p.z});
}

bool Graphic::SetAnimatedFloat(std::string_view property, float value) {
  return AnimateColor(property, "color.", color, &value, nullptr);
}

bool Graphic::GetAnimatedFloat(std::string_view property, float& value) const {
  // The helper shared with the setter takes a mutable colour, hence the cast; here it gets no
  // value to write, just a place for the result.
  return AnimateColor(property, "color.", const_cast<Color&>(color), nullptr, &value);
}

namespace {

// Keeps the part of a convex polygon on the left of the directed line a -> b.
std::vector<Vec2> ClipLeft(const std::vector<Vec2>& poly, Vec2 a, Vec2 b) {
  std::vector<Vec2> out;
  // Cross product of a -> b with a -> p: positive on the left with y pointing up, zero on the
  // line. Points on the line count as kept.
  auto side = [&](Vec2 p) { return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x); };
  for (size_t i = 0; i < poly.size(); ++i) {
    Vec2 p = poly[i], q = poly[(i + 1) % poly.size()];
    float sp = side(p), sq = side(q);
    if (sp >= 0) out.push_back(p);
    if ((sp >= 0) != (sq >= 0)) {
      // Where the edge crosses the line: with sp = 3 and sq = -1, t is 0.75. One side is negative
      // and the other is not, so the divisor cannot be zero.
      float t = sp / (sp - sq);
      out.push_back({p.x + (q.x - p.x) * t, p.y + (q.y - p.y) * t});
    }
  }
  return out;
}

constexpr float kPi = 3.14159265358979323846f;

}  // namespace

void UiImage::Bind(FieldBinder& b) {
  // "type" of a component's scene data is its component type, so the image type has its own key.
  b("color", color)("sprite", sprite)("shape", shape)("cornerRadius", cornerRadius)("imageType", type);
  b("fillMethod", fillMethod)("fillOrigin", fillOrigin)("fillAmount", fillAmount)("fillClockwise", fillClockwise);
}

void UiImage::DrawIn(DrawContext& ctx, Rect r) {
  TextureHandle tex = sprite.empty() ? 0 : ctx.device.Texture(sprite).handle;
  // A named picture without a texture draws nothing, unless a shape is set to stand in for it.
  if (!sprite.empty() && tex == 0 && shape == ShapeKind::None) return;
  ShapeKind kind = tex ? ShapeKind::Rectangle : shape;
  if (type != ImageType::Filled) {
    ctx.FillShape(kind, r, cornerRadius, color, tex);
    return;
  }
  float f = std::clamp(fillAmount, 0.0f, 1.0f);
  if (f <= 0) return;
  // The filled part is the image's rectangle cut by one or two lines; the shape's mask (or
  // the picture) is laid over that part, so the fill shows a piece of the whole.
  std::vector<Vec2> poly = ShapeOutline(ShapeKind::Rectangle, r, 0);
  float x0 = r.x, y0 = r.y, x1 = r.x + r.width, y1 = r.y + r.height;
  if (fillMethod == FillMethod::Horizontal) {
    // The line runs downwards here, so its left is the right-hand part. With x from -100 to 100
    // and f = 0.25 the cut is at x = 50 and 50 .. 100 stays.
    if (fillOrigin == 1) poly = ClipLeft(poly, {x1 - f * r.width, y1}, {x1 - f * r.width, y0});
    else poly = ClipLeft(poly, {x0 + f * r.width, y0}, {x0 + f * r.width, y1});
  } else if (fillMethod == FillMethod::Vertical) {
    if (fillOrigin == 1) poly = ClipLeft(poly, {x0, y1 - f * r.height}, {x1, y1 - f * r.height});
    else poly = ClipLeft(poly, {x1, y0 + f * r.height}, {x0, y0 + f * r.height});
  } else if (f < 1) {
    // A sector around the centre, drawn as at most two convex halves.
    Vec2 c{(x0 + x1) / 2, (y0 + y1) / 2};
    // ClipLeft cuts along the endless line through its two points, so this length just has to give
    // the ray a direction.
    float far = r.width + r.height;
    // Origins 0 to 3 give -90, 0, 90 and 180 degrees; the mask wraps other values, so 5 acts as 1.
    float start = (-0.5f + 0.5f * (fillOrigin & 3)) * kPi;  // bottom, right, top, left
    float dir = fillClockwise ? -1.0f : 1.0f;
    auto ray = [&](float turn) {
      float a = start + dir * turn * 2 * kPi;
      return Vec2{c.x + far * std::cos(a), c.y + far * std::sin(a)};
    };
    // Two cuts can describe a sector of at most half a turn, so a larger sweep is split: f = 0.75
    // becomes 0 .. 0.5 and 0.5 .. 0.75. At exactly half a turn both cuts fall on the same line.
    auto half = [&](float from, float to) {
      // Between the two rays: left of c->ray(from) and right of c->ray(to) for a counter-clockwise
      // sweep, mirrored for a clockwise one.
      std::vector<Vec2> p = poly;
      if (dir > 0) {
        p = ClipLeft(p, c, ray(from));
        p = ClipLeft(p, ray(to), c);
      } else {
        p = ClipLeft(p, ray(from), c);
        p = ClipLeft(p, c, ray(to));
      }
      return p;
    };
    auto first = half(0, std::min(f, 0.5f));
    ctx.FillShape(kind, r, cornerRadius, color, tex, false, false, &first);
    if (f > 0.5f) {
      auto second = half(0.5f, f);
      ctx.FillShape(kind, r, cornerRadius, color, tex, false, false, &second);
    }
    return;
  }
  // Reached by the straight fills, and by a radial fill of 1, whose polygon is still the full
  // rectangle.
  ctx.FillShape(kind, r, cornerRadius, color, tex, false, false, &poly);
}

bool UiImage::SetAnimatedFloat(std::string_view property, float value) {
  if (property == "fillAmount") {
    // Stored as given; DrawIn clamps it, so a curve may overshoot 0 .. 1.
    fillAmount = value;
    return true;
  }
  return Graphic::SetAnimatedFloat(property, value);
}

bool UiImage::GetAnimatedFloat(std::string_view property, float& value) const {
  if (property == "fillAmount") {
    value = fillAmount;
    return true;
  }
  return Graphic::GetAnimatedFloat(property, value);
}

}  // namespace bamboo
