/*
 * Converts points between world, view, screen and device space for an orthographic camera, and
 * picks the surface it draws on. SurfaceSize takes the size of the render texture or else of the
 * screen, pixelRect scales the viewport to it, and the aspect and the conversions build on that
 * rectangle. Screen points have y up and device pixels y down, so the device functions flip y
 * against the surface height.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>

#include "engine/kernel/ComponentRegistry.h"
#include "engine/kernel/Engine.h"
#include "engine/kernel/GameObject.h"
#include "engine/kernel/Layers.h"
#include "engine/render/Presentation.h"
#include "engine/render/Textures.h"

namespace bamboo {

BAMBOO_REGISTER_COMPONENT(Camera);

bool EnumFromString(std::string_view s, CameraClearFlags& out) {
  if (s == "SolidColor") out = CameraClearFlags::SolidColor;
  else if (s == "Depth") out = CameraClearFlags::Depth;
  else if (s == "Nothing") out = CameraClearFlags::Nothing;
  else return false;
  return true;
}

void Camera::Bind(FieldBinder& b) {
  b("orthographicSize", orthographicSize)("rect", rect)("depth", depth);
  BindLayerMask(b, "cullingMask", cullingMask);
  b("clearFlags", clearFlags)("backgroundColor", backgroundColor)("nearClipPlane", nearClipPlane);
  b("farClipPlane", farClipPlane)("applyAmbientLight", applyAmbientLight);
  b("targetTexture", targetTexture)("targetWidth", targetWidth)("targetHeight", targetHeight);
  b("drawEveryFrame", drawEveryFrame);
}

RenderPicture* Camera::target() const {
  if (targetTexture.empty()) return nullptr;
  // The render texture is looked up again only when its name changes; a new targetWidth or
  // targetHeight under the same name is not passed on.
  if (!target_ || targetName_ != targetTexture) {
    target_ = &Textures::Of(engine()).RenderTarget(targetTexture, targetWidth, targetHeight);
    targetName_ = targetTexture;
  }
  return target_;
}

bool Camera::Render() { return Textures::Of(engine()).Draw(*this); }

void Camera::LateUpdate() {
  if (!targetTexture.empty()) Textures::Of(engine());
}

void Camera::SurfaceSize(float& w, float& h) const {
  if (const RenderPicture* rt = target()) {
    w = static_cast<float>(rt->width());
    h = static_cast<float>(rt->height());
    return;
  }
  const auto& p = Presentation::Of(engine());
  w = static_cast<float>(p.screenWidth());
  h = static_cast<float>(p.screenHeight());
}

Rect Camera::pixelRect() const {
  float w = 0, h = 0;
  SurfaceSize(w, h);
  // Clamping the two edges, not the width, cuts off just the part outside: on 800 pixels, x -0.25
  // with width 0.5 gives 0 to 200.
  float x0 = std::clamp(rect.x, 0.0f, 1.0f) * w, x1 = std::clamp(rect.x + rect.width, 0.0f, 1.0f) * w;
  float y0 = std::clamp(rect.y, 0.0f, 1.0f) * h, y1 = std::clamp(rect.y + rect.height, 0.0f, 1.0f) * h;
  return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

float Camera::aspect() const {
  Rect r = pixelRect();
  return r.height > 0 ? r.width / r.height : 1.0f;
}

IntRect Camera::deviceRect() const {
  Rect r = pixelRect();
  float surfaceW = 0, surfaceH = 0;
  SurfaceSize(surfaceW, surfaceH);
  int h = static_cast<int>(surfaceH);
  // Edges are rounded before subtracting, so neighbouring viewports meet without gap or overlap:
  // two halves of 101 pixels share the edge 50.5, rounded to 51, and get widths 51 and 50.
  int x0 = static_cast<int>(std::lround(r.x)), x1 = static_cast<int>(std::lround(r.x + r.width));
  int top = h - static_cast<int>(std::lround(r.y + r.height)), bottom = h - static_cast<int>(std::lround(r.y));
  return {x0, top, x1 - x0, bottom - top};
}

Affine Camera::WorldToView() const {
  Affine m = transform().worldMatrix();
  // The view ignores the camera's own scale.
  for (int c = 0; c < 3; ++c) {
    // Column c is a local axis in world space; dividing by its length keeps only its direction. An
    // axis of almost no length is left alone to avoid dividing by zero.
    float len = std::sqrt(m.m[0][c] * m.m[0][c] + m.m[1][c] * m.m[1][c] + m.m[2][c] * m.m[2][c]);
    if (len > 1e-12f)
      for (int r = 0; r < 3; ++r) m.m[r][c] /= len;
  }
  return m.Inverse();
}

Affine Camera::ViewToDevice() const {
  Rect r = pixelRect();
  float halfH = orthographicSize, halfW = orthographicSize * aspect();
  float screenW = 0, screenH = 0;
  SurfaceSize(screenW, screenH);
  Affine a;
  a.m[0][0] = halfW > 0 ? r.width / (2 * halfW) : 0;
  a.m[0][3] = r.x + r.width / 2;
  a.m[1][1] = halfH > 0 ? -r.height / (2 * halfH) : 0;
  // The offset is the viewport's centre with y flipped. With size 5 and a full 800 x 600 viewport
  // the y scale is -60 and the offset 300, so a point 1 unit up lands at 240.
  a.m[1][3] = screenH - (r.y + r.height / 2);
  return a;
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
  Vec3 v = WorldToView().Apply(world);
  Rect r = pixelRect();
  float halfH = orthographicSize, halfW = orthographicSize * aspect();
  // Dividing by the half extents gives -1 to 1 across the viewport: with size 5 and height 600, a
  // view y of 2.5 becomes 0.5 and lands 450 above the bottom edge.
  return {r.x + (v.x / halfW + 1) / 2 * r.width, r.y + (v.y / halfH + 1) / 2 * r.height, v.z};
}

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const {
  Rect r = pixelRect();
  float halfH = orthographicSize, halfW = orthographicSize * aspect();
  // Reverses WorldToScreenPoint; a viewport without width or height yields the view's centre on
  // that axis.
  Vec3 v{r.width > 0 ? ((screen.x - r.x) / r.width * 2 - 1) * halfW : 0,
         r.height > 0 ? ((screen.y - r.y) / r.height * 2 - 1) * halfH : 0, screen.z};
  return WorldToView().Inverse().Apply(v);
}

Vec3 Camera::forward() const {
  Vec3 f = WorldToView().Inverse().ApplyVector({0, 0, 1});
  float len = f.Length();
  return len > 0 ? f * (1 / len) : Vec3{0, 0, 1};
}

Ray Camera::ScreenPointToRay(Vec3 screen) const { return {ScreenToWorldPoint(screen), forward()}; }

std::vector<Camera*> Camera::AllCameras(Engine& engine) {
  auto cams = engine.FindObjectsOfType<Camera>();
  // The stable sort keeps cameras of equal depth in the order the engine returned them.
  std::stable_sort(cams.begin(), cams.end(), [](Camera* a, Camera* b) { return a->depth < b->depth; });
  return cams;
}

Camera* Camera::Main(Engine& engine) {
  for (Camera* c : engine.FindObjectsOfType<Camera>())
    if (c->gameObject()->tag() == "MainCamera") return c;
  return nullptr;
}

}  // namespace bamboo
