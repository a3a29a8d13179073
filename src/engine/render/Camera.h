#pragma once
// An orthographic camera. It looks along its object's local +z; its viewport rectangle is a part
// of the screen in fractions (x, y from the bottom-left corner, width, height), so a camera can be
// letterboxed. orthographicSize is half the height of what it sees, in world units.
//
// Screen points are game screen pixels (origin bottom-left, y up); their z is the distance in front
// of the camera along its view direction.
//
// A camera with a targetTexture draws into that render texture (Textures.h) instead of the
// screen: its viewport, screen points and rays are then in the render texture's pixels, and taps
// do not go through it. It draws at the end of every frame, or with drawEveryFrame off only when
// Render is called.
#include <string>
#include <string_view>
#include <vector>

#include "engine/kernel/Component.h"
#include "engine/kernel/FieldBinder.h"
#include "engine/render/Graphics.h"
#include "engine/kernel/Math.h"

namespace bamboo {

class RenderPicture;

struct Ray {
  Vec3 origin;
  Vec3 direction;  // unit length
  Vec3 GetPoint(float distance) const { return origin + direction * distance; }
};

enum class CameraClearFlags { SolidColor, Depth, Nothing };
bool EnumFromString(std::string_view s, CameraClearFlags& out);

class Camera : public Component {
  BAMBOO_COMPONENT(Camera)
 public:
  float orthographicSize = 5;
  Rect rect{0, 0, 1, 1};
  float depth = 0;
  int cullingMask = -1;  // bit n: layer n is drawn; scene data may list layer names (Layers.h)
  CameraClearFlags clearFlags = CameraClearFlags::SolidColor;
  Color backgroundColor{0.19f, 0.3f, 0.47f, 1};
  float nearClipPlane = 0.3f;
  float farClipPlane = 1000;
  bool applyAmbientLight = false;
  // The render texture it draws into; empty: the screen. One that does not exist yet is made at
  // targetWidth x targetHeight (0: 512).
  std::string targetTexture;
  int targetWidth = 0, targetHeight = 0;
  bool drawEveryFrame = true;

  void Bind(FieldBinder& b) override;
  // A camera given a render texture makes sure the render textures are drawn this frame.
  void LateUpdate() override;
  // Draws into the render texture now; false without one.
  bool Render();
  // The render texture it draws into; null for the screen.
  RenderPicture* target() const;

  // The viewport in screen pixels (y up), clipped to the screen.
  Rect pixelRect() const;
  float pixelWidth() const { return pixelRect().width; }
  float pixelHeight() const { return pixelRect().height; }
  float aspect() const;
  // The viewport in device pixels (y down), rounded.
  IntRect deviceRect() const;

  Vec3 WorldToScreenPoint(Vec3 world) const;
  Vec3 ScreenToWorldPoint(Vec3 screen) const;
  // A ray along the view direction through the screen point, starting screen.z in front of the
  // camera's plane.
  Ray ScreenPointToRay(Vec3 screen) const;
  Vec3 forward() const;
  bool SeesLayer(int layer) const { return layer >= 0 && layer < 32 && (cullingMask >> layer) & 1; }

  // Camera space (x right, y up, z along the view) to device pixels.
  Affine ViewToDevice() const;
  // World to camera space.
  Affine WorldToView() const;

  // Active, enabled cameras in drawing order (ascending depth, then creation order).
  static std::vector<Camera*> AllCameras(Engine& engine);
  // The first active camera whose object is tagged "MainCamera".
  static Camera* Main(Engine& engine);

 private:
  // The pixels it draws on: the screen's or its render texture's.
  void SurfaceSize(float& width, float& height) const;
  mutable RenderPicture* target_ = nullptr;
  mutable std::string targetName_;  // of target_
};

}  // namespace bamboo
