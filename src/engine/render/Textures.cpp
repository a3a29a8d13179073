/*
 * Keeps an engine's textures and render textures by name and passes their pictures to the devices
 * that show them. Once a frame, cameras with a render texture draw into its offscreen device; the
 * result is read back into main memory and uploaded to the main device and to the other render
 * textures' devices. Those devices are made on first use and then filled with the pictures that
 * exist already, so Upload can skip targets without one.
 */
#include "engine/render/Textures.h"

#include <algorithm>

#include "engine/kernel/Engine.h"
#include "engine/kernel/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Presentation.h"

namespace bamboo {

// --- RenderPicture ---

RenderPicture::RenderPicture(std::string name, int width, int height)
    : name_(std::move(name)), image_(std::max(1, width), std::max(1, height)) {}

RenderPicture::~RenderPicture() = default;

std::optional<std::string> RenderPicture::EncodeToPNG() const {
  Engine* engine = owner_ ? &owner_->engine() : Engine::Current();
  const ImageCodec* codec = engine ? engine->Service<ImageCodec>() : nullptr;
  if (!codec) {
    Log::Error("render texture '" + name_ + "': no image codec to write PNG");
    return std::nullopt;
  }
  return codec->EncodePng(image_);
}

// --- Textures ---

Textures& Textures::Of(Engine& engine) {
  // The frame hook is added only along with a new service, so repeated calls do not draw the
  // targets more than once.
  if (auto* t = engine.Service<Textures>()) return *t;
  Textures* t = engine.SetService(std::make_unique<Textures>(engine));
  engine.AddFrameHook([t] { t->DrawTargets(); });
  return *t;
}

Textures::Textures(Engine& engine) : engine_(engine) {}

Textures::~Textures() {
  // Textures the game still holds outlive the engine as pixels only.
  for (auto& [name, t] : textures_) t->owner_ = nullptr;
}

std::shared_ptr<Texture2D> Textures::CreateTexture(std::string name, int width, int height, TextureFormat format) {
  auto texture = std::make_shared<Texture2D>(width, height, format);
  texture->name_ = name;
  texture->owner_ = this;
  auto& slot = textures_[name];
  // The texture that had this name loses its owner, so a later Apply on it cannot overwrite the
  // new one's picture. Holders keep it as pixels only.
  if (slot) slot->owner_ = nullptr;
  slot = texture;
  // Until its first Apply it shows as it starts, not as a picture of resources/ with its name.
  Upload(texture->name_, texture->image_);
  return texture;
}

Texture2D* Textures::FindTexture(std::string_view name) const {
  auto it = textures_.find(name);
  return it == textures_.end() ? nullptr : it->second.get();
}

RenderPicture& Textures::RenderTarget(const std::string& name, int width, int height) {
  auto it = targets_.find(name);
  if (it != targets_.end()) {
    RenderPicture& rt = *it->second;
    // An existing target keeps its size whatever is asked for, so references handed out earlier
    // stay good. A width or height of 0 asks for no particular size and gives no warning.
    if (width > 0 && height > 0 && (width != rt.width() || height != rt.height()))
      Log::Warning(Log::Cat("render texture '", name, "' is ", rt.width(), " x ", rt.height(), ", not ", width, " x ",
                            height));
    return rt;
  }
  auto rt = std::make_unique<RenderPicture>(name, width > 0 ? width : kDefaultRenderSize,
                                            height > 0 ? height : kDefaultRenderSize);
  rt->owner_ = this;
  // Taken before the pointer moves into the map; the object itself stays where it is.
  RenderPicture& out = *rt;
  targets_.emplace(name, std::move(rt));
  Upload(out.name_, out.image_);
  return out;
}

RenderPicture* Textures::FindRenderPicture(std::string_view name) const {
  auto it = targets_.find(name);
  return it == targets_.end() ? nullptr : it->second.get();
}

void Textures::DrawTargets() {
  const int64_t frame = engine_.time().frameCount();
  // Further calls in the same frame do nothing. The frame is noted before drawing starts, so a
  // call made during the drawing returns here too.
  if (drawnFrame_ == frame) return;
  drawnFrame_ = frame;
  // Cameras grouped by their render texture, each group in drawing order.
  std::vector<std::pair<RenderPicture*, std::vector<Camera*>>> groups;
  for (Camera* cam : Camera::AllCameras(engine_)) {
    // Cameras that do not draw every frame are left to Draw.
    if (cam->targetTexture.empty() || !cam->drawEveryFrame) continue;
    RenderPicture* rt = cam->target();
    if (!rt) continue;
    // One group a target means one read-back and one upload for all its cameras. Groups keep the
    // order in which their first camera came up.
    auto g = std::find_if(groups.begin(), groups.end(), [rt](const auto& e) { return e.first == rt; });
    if (g == groups.end()) groups.push_back({rt, {cam}});
    else g->second.push_back(cam);
  }
  for (auto& [rt, cams] : groups) DrawInto(*rt, cams);
}

bool Textures::Draw(Camera& camera) {
  RenderPicture* rt = camera.targetTexture.empty() ? nullptr : camera.target();
  if (!rt) return false;
  DrawInto(*rt, {&camera});
  // True when the target's picture dates from this frame; DrawInto sets that number only after a
  // successful read-back.
  return rt->drawnFrame_ == engine_.time().frameCount();
}

GraphicsDevice* Textures::DeviceFor(RenderPicture& target) {
  // Made on first use and kept. After a failure the pointer stays empty, so the next call tries
  // again.
  if (target.device_) return target.device_.get();
  auto* main = engine_.Service<GraphicsDevice>();
  if (!main) return nullptr;
  target.device_ = main->CreateOffscreen(target.width(), target.height());
  if (!target.device_) {
    Log::Error("render texture '" + target.name_ + "': the drawing device cannot draw off the screen");
    return nullptr;
  }
  // What the other pictures made so far hold, so that this one can show them.
  for (auto& [name, t] : textures_) target.device_->PutPicture(name, t->image_);
  // The target's own picture is left out, as it is in Upload.
  for (auto& [name, rt] : targets_)
    if (rt.get() != &target) target.device_->PutPicture(name, rt->image_);
  return target.device_.get();
}

void Textures::DrawInto(RenderPicture& target, const std::vector<Camera*>& cameras) {
  GraphicsDevice* dev = DeviceFor(target);
  if (!dev) return;
  Presentation& presentation = Presentation::Of(engine_);
  for (Camera* cam : cameras) presentation.RenderCamera(*cam, *dev);
  std::optional<Image> shot = dev->ReadPixels();
  // On failure the target keeps its last picture and frame number, and nothing is uploaded.
  if (!shot || shot->width() != target.width() || shot->height() != target.height()) {
    Log::Error("render texture '" + target.name_ + "': its picture cannot be read back");
    return;
  }
  target.image_ = std::move(*shot);
  target.drawnFrame_ = engine_.time().frameCount();
  // Targets drawn later in this frame show the new picture; those drawn earlier showed the
  // previous one.
  Upload(target.name_, target.image_);
}

void Textures::Upload(const std::string& name, const Image& image) {
  if (auto* main = engine_.Service<GraphicsDevice>()) main->PutPicture(name, image);
  // A target without a device is passed over here and gets the picture from DeviceFor when its
  // device is made.
  for (auto& [n, rt] : targets_)
    if (rt->device_ && n != name) rt->device_->PutPicture(name, image);
}

}  // namespace bamboo
