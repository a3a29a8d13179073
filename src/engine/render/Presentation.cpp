/*
 * Composes a frame from cameras, renderers and canvases. Renderers and canvas elements are
 * gathered as DrawItems carrying a sort key and a matrix to device pixels, then sorted and asked
 * to draw themselves. Render first lets the render textures draw, then goes through the screen's
 * cameras, then lays the overlay canvases on top. The screen size kept here is shared with Screen,
 * so it is set from the device before the cameras draw.
 */
#include "engine/render/Presentation.h"

#include <algorithm>
#include <fstream>
#include <memory>

#include <nlohmann/json.hpp>

#include "engine/render/Camera.h"
#include "engine/kernel/Engine.h"
#include "engine/render/Graphics.h"
#include "engine/ui/Interface.h"
#include "engine/kernel/Log.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "engine/render/Textures.h"

namespace bamboo {

// The first call creates the service, and with it loads the sorting layers; later calls return the
// same object.
Presentation& Presentation::Of(Engine& engine) {
  if (auto* p = engine.Service<Presentation>()) return *p;
  return *engine.SetService(std::make_unique<Presentation>(engine));
}

Presentation::Presentation(Engine& engine) : engine_(engine) {
  // The game's sorting layers, in drawing order, are data: resources/sorting-layers.json.
  std::ifstream in(engine.resourceRoot() / "sorting-layers.json");
  // The file is optional: without it the layers stay as they were initialised.
  if (!in) return;
  // With exceptions off, broken JSON gives a value that is not an object and ends in the error
  // below. The object test must come first, because looking up a key by name in an array would
  // throw.
  auto doc = nlohmann::json::parse(in, nullptr, false);
  if (doc.is_object() && doc["sortingLayers"].is_array()) {
    std::vector<std::string> names;
    for (const auto& n : doc["sortingLayers"])
      if (n.is_string()) names.push_back(n.get<std::string>());
    SetSortingLayers(std::move(names));
  } else {
    Log::Error("sorting-layers.json: expected {\"sortingLayers\": [names]}");
  }
}

void Presentation::SetScreenSize(int width, int height) {
  // Sizes below 1 become 1, so Render never passes a zero size to ScaleFactorFor.
  width_ = std::max(1, width);
  height_ = std::max(1, height);
}

void Presentation::SetSortingLayers(std::vector<std::string> names) {
  // The fallback in SortingLayerIndex needs this name. When the list lacks it, it goes in front
  // and so is drawn first.
  if (std::find(names.begin(), names.end(), "Default") == names.end()) names.insert(names.begin(), "Default");
  sortingLayers_ = std::move(names);
}

int Presentation::SortingLayerIndex(std::string_view name) const {
  for (size_t i = 0; i < sortingLayers_.size(); ++i)
    if (sortingLayers_[i] == name) return static_cast<int>(i);
  // An unknown name sorts as Default: with Back, Default, Front a misspelt layer gives 1.
  for (size_t i = 0; i < sortingLayers_.size(); ++i)
    if (sortingLayers_[i] == "Default") return static_cast<int>(i);
  return 0;
}

int Screen::width() { return Presentation::Of(*Engine::Current()).screenWidth(); }
int Screen::height() { return Presentation::Of(*Engine::Current()).screenHeight(); }

namespace {

// Exactly one of renderer and graphic is set; rect is used only with a graphic. Canvas items keep
// the default queue.
struct DrawItem {
  int queue = 3000, layer = 0, order = 0;
  float depth = 0;  // distance from the camera
  Renderer* renderer = nullptr;
  Graphic* graphic = nullptr;
  Affine toDevice;
  Rect rect;
};

// Walks a canvas's hierarchy, placing each element's rectangle in its parent's.
void CollectCanvas(GameObject* node, const Affine& toDevice, Rect rect, const DrawItem& key,
                   std::vector<DrawItem>& out) {
  // An element's own graphics are added before its children's. With equal keys the stable sort
  // keeps that order, so children cover their parent and later siblings cover earlier ones.
  for (Graphic* g : node->GetComponents<Graphic>()) {
    if (!g->enabled()) continue;
    DrawItem item = key;
    item.graphic = g;
    item.toDevice = toDevice;
    item.rect = rect;
    out.push_back(item);
  }
  // An inactive child drops its whole subtree. A nested canvas is walked like any other child,
  // under the root's key.
  for (GameObject* child : node->children()) {
    if (!child->activeInHierarchy()) continue;
    Vec2 anchorMin{0.5f, 0.5f}, anchorMax{0.5f, 0.5f}, pivot{0.5f, 0.5f}, sizeDelta{0, 0};
    if (auto* rt = child->GetComponent<RectTransform>()) {
      anchorMin = rt->anchorMin;
      anchorMax = rt->anchorMax;
      pivot = rt->pivot;
      sizeDelta = rt->sizeDelta;
    }
    Vec2 amin{rect.x + rect.width * anchorMin.x, rect.y + rect.height * anchorMin.y};
    Vec2 amax{rect.x + rect.width * anchorMax.x, rect.y + rect.height * anchorMax.y};
    // sizeDelta is added to the span between the anchors: in a parent 200 wide, anchors 0 and 1
    // with -20 give 180, while equal anchors give sizeDelta itself.
    Vec2 size{amax.x - amin.x + sizeDelta.x, amax.y - amin.y + sizeDelta.y};
    const Transform& t = child->transform();
    Vec3 lp = t.localPosition();
    Vec3 at{amin.x + (amax.x - amin.x) * pivot.x + lp.x, amin.y + (amax.y - amin.y) * pivot.y + lp.y, 0};
    Affine m = toDevice * Affine::TRS(at, t.localEulerAngles(), t.localScale());
    // The child's rectangle is given in its own space with the pivot at the origin, so its
    // rotation and scale act about the pivot.
    CollectCanvas(child, m, {-size.x * pivot.x, -size.y * pivot.y, size.x, size.y}, key, out);
  }
}

// Only active and enabled canvases above count, so a canvas under a disabled one is a root itself.
bool IsRootCanvas(Canvas* c) {
  for (GameObject* o = c->gameObject()->parent(); o; o = o->parent())
    if (auto* p = o->GetComponent<Canvas>(); p && p->isActiveAndEnabled()) return false;
  return true;
}

void DrawItems(std::vector<DrawItem>& items, GraphicsDevice& dev, FontLibrary* fonts, Color tint) {
  // Queue decides first, then layer, then order, then the farther item, so nearer ones are painted
  // over it. Full ties keep the order of collection.
  std::stable_sort(items.begin(), items.end(), [](const DrawItem& a, const DrawItem& b) {
    if (a.queue != b.queue) return a.queue < b.queue;
    if (a.layer != b.layer) return a.layer < b.layer;
    if (a.order != b.order) return a.order < b.order;
    return a.depth > b.depth;
  });
  for (DrawItem& it : items) {
    DrawContext ctx{dev, fonts, it.toDevice, tint};
    if (it.renderer) it.renderer->Draw(ctx);
    else it.graphic->DrawIn(ctx, it.rect);
  }
}

}  // namespace

namespace {

std::vector<Canvas*> RootCanvases(Engine& engine) {
  std::vector<Canvas*> canvases;
  for (Canvas* c : engine.FindObjectsOfType<Canvas>())
    if (IsRootCanvas(c)) canvases.push_back(c);
  return canvases;
}

// One camera's part of a frame: its viewport cleared, then what it sees in drawing order.
void DrawCamera(Presentation& p, Camera* cam, GraphicsDevice* dev, const std::vector<Renderer*>& renderers,
                const std::vector<Canvas*>& canvases, FontLibrary* fonts) {
  auto canvasKey = [&p](Canvas* c, float depth) {
    DrawItem k;
    k.layer = p.SortingLayerIndex(c->sortingLayerName);
    k.order = c->sortingOrder;
    k.depth = depth;
    return k;
  };
  std::vector<DrawItem> items;
  IntRect vr = cam->deviceRect();
  // Must come before SetClip, where a rectangle of width 0 would lift the limit and let this
  // camera draw over the whole picture.
  if (vr.width <= 0 || vr.height <= 0) return;
  dev->SetClip(vr);
  // With other clear flags the pixels already there remain under this camera's items.
  if (cam->clearFlags == CameraClearFlags::SolidColor) dev->FillRect(vr, cam->backgroundColor);
  const Affine toView = cam->WorldToView();
  const Affine viewToDevice = cam->ViewToDevice();
  const Affine toDevice = viewToDevice * toView;
  for (Renderer* r : renderers) {
    if (!cam->SeesLayer(r->gameObject()->layer())) continue;
    Affine world = r->transform().worldMatrix();
    // Depth is taken at the object's origin alone, so a renderer is kept or dropped whole at the
    // near and far planes.
    float z = toView.Apply(world.Apply({})).z;
    if (z < cam->nearClipPlane || z > cam->farClipPlane) continue;
    DrawItem it;
    it.queue = r->renderQueue();
    it.layer = p.SortingLayerIndex(r->sortingLayerName);
    it.order = r->sortingOrder;
    it.depth = z;
    it.renderer = r;
    it.toDevice = toDevice * world;
    items.push_back(it);
  }
  for (Canvas* c : canvases) {
    if (!cam->SeesLayer(c->gameObject()->layer())) continue;
    if (c->renderMode == RenderMode::ScreenSpaceCamera && c->worldCamera == cam) {
      Rect pr = cam->pixelRect();
      float s = c->ScaleFactorFor(pr.width, pr.height);
      // View units per canvas unit. The view is 2 * orthographicSize high, so with scale 2, size 5
      // and 1000 pixels this is 0.02, and the canvas's 500 units span the full 10.
      float unit = pr.height > 0 ? s * 2 * cam->orthographicSize / pr.height : 0;
      Affine toPlane;
      toPlane.m[0][0] = toPlane.m[1][1] = unit;
      toPlane.m[2][3] = c->planeDistance;
      float w = pr.width / s, h = pr.height / s;
      CollectCanvas(c->gameObject(), viewToDevice * toPlane, {-w / 2, -h / 2, w, h}, canvasKey(c, c->planeDistance), items);
    } else if (c->renderMode == RenderMode::WorldSpace) {
      Affine world = c->transform().worldMatrix();
      Vec2 size{100, 100}, pivot{0.5f, 0.5f};
      if (auto* rt = c->GetComponent<RectTransform>()) {
        size = rt->sizeDelta;
        pivot = rt->pivot;
      }
      // The canvas's origin gives one depth for all its elements, so they stay together when
      // sorted against renderers at other depths.
      float z = toView.Apply(world.Apply({})).z;
      CollectCanvas(c->gameObject(), toDevice * world, {-size.x * pivot.x, -size.y * pivot.y, size.x, size.y},
                    canvasKey(c, z), items);
    }
  }
  Color amb = p.ambientLight;
  // Alpha stays 1, so ambient light changes colours but not transparency. The tint reaches the
  // canvas items of this camera too.
  DrawItems(items, *dev, fonts, cam->applyAmbientLight ? Color{amb.r, amb.g, amb.b, 1} : Color{1, 1, 1, 1});
}

// A camera that draws into a picture of its own is no part of the screen's frame.
bool DrawsIntoAPicture(Camera* cam) {
  if (!cam->targetTexture.empty()) return true;
  auto* rt = cam->GetComponent<RenderTexture>();
  return rt && rt->enabled();
}

}  // namespace

bool DrawCameraOn(Camera& camera, GraphicsDevice& device) {
  Presentation& p = Presentation::Of(camera.engine());
  const int w = p.screenWidth(), h = p.screenHeight();
  // The shared screen size is borrowed for this drawing and put back at the end; otherwise Screen
  // would go on reporting the picture's size.
  p.SetScreenSize(device.width(), device.height());
  device.SetClip({});
  device.Clear({0, 0, 0, 1});
  DrawCamera(p, &camera, &device, camera.engine().FindObjectsOfType<Renderer>(), RootCanvases(camera.engine()),
             camera.engine().Service<FontLibrary>());
  device.SetClip({});
  p.SetScreenSize(w, h);
  return true;
}

bool Presentation::Render(GraphicsDevice* device) {
  GraphicsDevice* dev = device ? device : engine_.Service<GraphicsDevice>();
  if (!dev) return false;
  // The render textures this frame shows are drawn first (once a frame).
  if (auto* textures = engine_.Service<Textures>()) textures->DrawTargets();
  // Set after the render textures are drawn, so that the frame's own size holds from here on.
  SetScreenSize(dev->width(), dev->height());
  FontLibrary* fonts = engine_.Service<FontLibrary>();
  const float W = static_cast<float>(width_), H = static_cast<float>(height_);

  dev->SetClip({});
  dev->Clear({0, 0, 0, 1});

  // Gathered once and shared by all cameras of the frame.
  auto renderers = engine_.FindObjectsOfType<Renderer>();
  std::vector<Canvas*> canvases = RootCanvases(engine_);
  for (Camera* cam : Camera::AllCameras(engine_))
    if (!DrawsIntoAPicture(cam)) DrawCamera(*this, cam, dev, renderers, canvases, fonts);

  std::vector<DrawItem> items;
  // Lifts the last camera's clip, which would otherwise cut the overlays to its viewport.
  dev->SetClip({});
  std::vector<Canvas*> overlays;
  // A camera canvas with no camera assigned is treated as an overlay, since no camera would pick
  // it up.
  for (Canvas* c : canvases)
    if (c->renderMode == RenderMode::ScreenSpaceOverlay ||
        (c->renderMode == RenderMode::ScreenSpaceCamera && !c->worldCamera))
      overlays.push_back(c);
  // Overlays are ordered among themselves by sortingOrder alone. Each is drawn completely before
  // the next, so their items need no key of their own.
  std::stable_sort(overlays.begin(), overlays.end(),
                   [](Canvas* a, Canvas* b) { return a->sortingOrder < b->sortingOrder; });
  for (Canvas* c : overlays) {
    float s = c->ScaleFactorFor(W, H);
    Affine toDevice;
    toDevice.m[0][0] = s;
    toDevice.m[0][3] = W / 2;
    // Canvas y points up and device y down, hence the minus. With W = 800 and s = 2 the canvas is
    // 400 wide, and x from -200 to 200 lands on 0 to 800.
    toDevice.m[1][1] = -s;
    toDevice.m[1][3] = H / 2;
    // The list is reused, so without this the previous canvas would be drawn again.
    items.clear();
    float w = W / s, h = H / s;
    CollectCanvas(c->gameObject(), toDevice, {-w / 2, -h / 2, w, h}, DrawItem{}, items);
    DrawItems(items, *dev, fonts, {1, 1, 1, 1});
  }
  return true;
}

// Unlike DrawCameraOn, this neither clears the whole picture nor changes the screen size; both are
// left to the caller.
void Presentation::RenderCamera(Camera& camera, GraphicsDevice& device) {
  device.SetClip({});
  DrawCamera(*this, &camera, &device, engine_.FindObjectsOfType<Renderer>(), RootCanvases(engine_),
             engine_.Service<FontLibrary>());
  device.SetClip({});
}

// Draws a new frame and saves that, without presenting it.
bool Presentation::CaptureScreenshot(const std::string& path) {
  auto* dev = engine_.Service<GraphicsDevice>();
  if (!dev || !Render(dev)) {
    Log::Error("screenshot: no drawing device");
    return false;
  }
  if (!dev->SavePng(path)) {
    Log::Error("screenshot: cannot write " + path);
    return false;
  }
  return true;
}

}  // namespace bamboo
