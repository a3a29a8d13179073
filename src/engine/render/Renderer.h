#pragma once
// Things a camera draws: sprites (pictures or generated shapes), textured quads with a material,
// and (Text.h) 3D-style text meshes. See Presentation.h for the order in which they are drawn.
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/Animatable.h"
#include "engine/kernel/Component.h"
#include "engine/kernel/FieldBinder.h"
#include "engine/render/Graphics.h"
#include "engine/kernel/Math.h"

namespace bamboo {

// What a drawing component draws with: the device and the map from its local space to device
// pixels.
struct DrawContext {
  GraphicsDevice& device;
  FontLibrary* fonts = nullptr;
  Affine toDevice;            // local units (y up) to device pixels (y down)
  Color tint{1, 1, 1, 1};     // the ambient light on a lit camera, else white

  // A convex polygon in local units. Texture coordinates come from where each point lies in
  // `bounds` (its left-bottom corner is texture u 0, v 1).
  void FillConvex(TextureHandle texture, const std::vector<Vec2>& polygon, Rect bounds, Color color,
                  bool flipX = false, bool flipY = false);
  // An axis-aligned quad in local units with explicit texture coordinates (v down).
  void Quad(TextureHandle texture, Vec2 min, Vec2 max, float u0, float v0, float u1, float v1, Color color);
  // Device pixels per local unit along x.
  float PixelScale() const;
  // Fills `bounds` with a shape in one colour (or a picture, when `texture` is given), cut to
  // `clip` when one is given (a convex polygon, such as the filled part of an image). Rounded
  // rectangles and ellipses are drawn as quads of a smooth-edged mask of the device's.
  void FillShape(ShapeKind kind, Rect bounds, float cornerRadius, Color color, TextureHandle texture = 0,
                 bool flipX = false, bool flipY = false, const std::vector<Vec2>* clip = nullptr);
};

bool EnumFromString(std::string_view s, ShapeKind& out);
// The outline of a shape filling `bounds`, counter-clockwise; convex.
std::vector<Vec2> ShapeOutline(ShapeKind kind, Rect bounds, float cornerRadius);

struct Material {
  std::string mainTexture;  // a picture of resources/ by path; empty: none
  Vec2 mainTextureOffset{0, 0};
  Vec2 mainTextureScale{1, 1};
  Color color{1, 1, 1, 1};
  int renderQueue = 3000;
  void Bind(FieldBinder& b) {
    b("mainTexture", mainTexture)("mainTextureOffset", mainTextureOffset)("mainTextureScale", mainTextureScale);
    b("color", color)("renderQueue", renderQueue);
  }
};

// Reads and writes "<prefix>r", "<prefix>g", "<prefix>b", "<prefix>a" of a colour.
bool AnimateColor(std::string_view property, std::string_view prefix, Color& color, const float* set, float* get);

class Renderer : public Component, public Animatable {
 public:
  std::string sortingLayerName = "Default";
  int sortingOrder = 0;
  std::vector<Material> materials{Material{}};

  Material* material() { return materials.empty() ? nullptr : &materials[0]; }
  int renderQueue() const { return materials.empty() ? 3000 : materials[0].renderQueue; }

  // Draws in the object's local space.
  virtual void Draw(DrawContext& ctx) = 0;

  void Bind(FieldBinder& b) override;
  bool SetAnimatedFloat(std::string_view property, float value) override;
  bool GetAnimatedFloat(std::string_view property, float& value) const override;

 protected:
  bool MaterialProperty(std::string_view property, const float* set, float* get);
};

// A picture (sprite, or the material's main texture when one is set) or a generated shape,
// centred on the object. `size` is in world units; a picture with size 0 takes its own size at
// 100 pixels per unit, a shape with size 0 is 1 x 1.
class SpriteRenderer : public Renderer {
  BAMBOO_COMPONENT(SpriteRenderer)
 public:
  std::string sprite;
  std::vector<std::string> frames;  // pictures an animation picks by index ("sprite")
  ShapeKind shape = ShapeKind::None;
  Vec2 size{0, 0};
  float cornerRadius = 0.25f;
  Color color{1, 1, 1, 1};
  bool flipX = false, flipY = false;

  void Bind(FieldBinder& b) override;
  void Draw(DrawContext& ctx) override;
  // The drawn size in local units (0 x 0 while a picture is not loaded).
  Vec2 DrawnSize(GraphicsDevice* device) const;
  bool SetAnimatedFloat(std::string_view property, float value) override;
  bool GetAnimatedFloat(std::string_view property, float& value) const override;

 private:
  int frame_ = -1;
};

// A quad of `size` world units showing its material: the main texture tiled by the texture scale
// and moved by the texture offset (wrapping), tinted by the material colour.
class MeshRenderer : public Renderer {
  BAMBOO_COMPONENT(MeshRenderer)
 public:
  Vec2 size{1, 1};
  void Bind(FieldBinder& b) override;
  void Draw(DrawContext& ctx) override;
};

}  // namespace bamboo
