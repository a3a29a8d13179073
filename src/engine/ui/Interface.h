#pragma once
// Interface elements: a canvas, its scaler, rectangles anchored in their parent's rectangle, and
// the graphics drawn in them (images here, interface texts in Text.h). The image component is
// UiImage, apart from the in-memory picture Image of engine/Image.h.
//
// A canvas is drawn over the whole screen (ScreenSpaceOverlay), over its camera's viewport at
// planeDistance in front of it (ScreenSpaceCamera), or as a flat object in the world (WorldSpace).
// Its units are the screen's pixels divided by the scale factor of its CanvasScaler. An element's
// anchored position is its object's local position (x, y); its rotation and scale apply too.
// Elements are drawn in hierarchy order, depth first.
#include <string>
#include <string_view>

#include "engine/anim/Animatable.h"
#include "engine/kernel/Component.h"
#include "engine/kernel/FieldBinder.h"
#include "engine/kernel/Math.h"
#include "engine/render/Renderer.h"

namespace bamboo {

class Camera;

enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };
bool EnumFromString(std::string_view s, RenderMode& out);
enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };
bool EnumFromString(std::string_view s, ScaleMode& out);

class Canvas : public Component {
  BAMBOO_COMPONENT(Canvas)
 public:
  RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
  Camera* worldCamera = nullptr;  // ScreenSpaceCamera; without one the canvas is an overlay
  float planeDistance = 100;
  std::string sortingLayerName = "Default";
  int sortingOrder = 0;
  void Bind(FieldBinder& b) override;
  // The scale factor for a target of this many pixels (its scaler's, else 1).
  float ScaleFactorFor(float pixelWidth, float pixelHeight) const;
};

class CanvasScaler : public Component {
  BAMBOO_COMPONENT(CanvasScaler)
 public:
  ScaleMode uiScaleMode = ScaleMode::ConstantPixelSize;
  float scaleFactor = 1;
  Vec2 referenceResolution{800, 600};
  // 0: the scale follows the width, 1: the height; between: a blend in log scale.
  float matchWidthOrHeight = 0;
  void Bind(FieldBinder& b) override;
  float ScaleFactorFor(float pixelWidth, float pixelHeight) const;
};

class RectTransform : public Component {
  BAMBOO_COMPONENT(RectTransform)
 public:
  Vec2 anchorMin{0.5f, 0.5f};
  Vec2 anchorMax{0.5f, 0.5f};
  Vec2 pivot{0.5f, 0.5f};
  Vec2 sizeDelta{100, 100};
  void Bind(FieldBinder& b) override;
  Vec2 anchoredPosition() const;
  void setAnchoredPosition(Vec2 p);
};

// Something drawn inside its rectangle on a canvas.
class Graphic : public Component, public Animatable {
 public:
  Color color{1, 1, 1, 1};
  // Draws in the element's local space, given its rectangle there.
  virtual void DrawIn(DrawContext& ctx, Rect rect) = 0;
  bool SetAnimatedFloat(std::string_view property, float value) override;
  bool GetAnimatedFloat(std::string_view property, float& value) const override;
};

enum class ImageType { Simple, Filled };
bool EnumFromString(std::string_view s, ImageType& out);
enum class FillMethod { Horizontal, Vertical, Radial360 };
bool EnumFromString(std::string_view s, FillMethod& out);

// A picture or a shape filling its rectangle (a plain rectangle when it has neither). Filled
// images show the part given by fillAmount: Horizontal from the left (fillOrigin 0) or right (1),
// Vertical from the bottom (0) or top (1), Radial360 around the centre starting at the bottom (0),
// right (1), top (2) or left (3), clockwise unless fillClockwise is false. In scene data the image
// type is "imageType" ("type" names the component).
class UiImage : public Graphic {
  BAMBOO_COMPONENT(UiImage)
 public:
  std::string sprite;
  ShapeKind shape = ShapeKind::None;
  float cornerRadius = 16;
  ImageType type = ImageType::Simple;
  FillMethod fillMethod = FillMethod::Horizontal;
  int fillOrigin = 0;
  float fillAmount = 1;
  bool fillClockwise = true;

  void Bind(FieldBinder& b) override;
  void DrawIn(DrawContext& ctx, Rect rect) override;
  bool SetAnimatedFloat(std::string_view property, float value) override;
  bool GetAnimatedFloat(std::string_view property, float& value) const override;
};

}  // namespace bamboo
