#pragma once
// The pictures the game makes while it runs, by name: textures with pixel access (Texture2D.h)
// and render textures (RenderPicture.h). Their names live beside the pictures of resources/: a
// sprite's "sprite" or a material's "mainTexture" that names one shows it.
//
// Applying a texture, and every drawing of a render texture, hands the pixels to the drawing
// device and to the devices of the render textures, so that a render texture can show the
// textures and the other render textures.
//
// Render textures are drawn at the end of every frame (a frame hook, before the routines waiting
// for the end of the frame): for each one, the active cameras that target it and draw every frame,
// in drawing order (ascending depth), each clearing as its clear flags say. Camera::Render draws
// one camera into its render texture at once, for a camera that does not draw every frame.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Image.h"
#include "engine/render/RenderPicture.h"
#include "engine/render/Texture2D.h"

namespace bamboo {

class Camera;
class Engine;

class Textures {
 public:
  static constexpr int kDefaultRenderSize = 512;

  // The engine's pictures; made (with its frame hook) on first use.
  static Textures& Of(Engine& engine);
  explicit Textures(Engine& engine);
  ~Textures();
  Engine& engine() const { return engine_; }

  // A new texture under that name, replacing one made before (which stays as pixels only).
  std::shared_ptr<Texture2D> CreateTexture(std::string name, int width, int height,
                                           TextureFormat format = TextureFormat::RGBA32);
  Texture2D* FindTexture(std::string_view name) const;
  // The render texture of that name; made at this size (below 1: 512) when there is none.
  RenderPicture& RenderTarget(const std::string& name, int width = 0, int height = 0);
  RenderPicture* FindRenderPicture(std::string_view name) const;

  // Draws every render texture that its cameras draw every frame, once a frame.
  void DrawTargets();
  // Draws one camera into its render texture now; false when it has none or nothing to draw on.
  bool Draw(Camera& camera);

  // Hands a picture to every device (the textures and render textures do this themselves).
  void Upload(const std::string& name, const Image& image);

 private:
  void DrawInto(RenderPicture& target, const std::vector<Camera*>& cameras);
  GraphicsDevice* DeviceFor(RenderPicture& target);

  Engine& engine_;
  std::map<std::string, std::shared_ptr<Texture2D>, std::less<>> textures_;
  std::map<std::string, std::unique_ptr<RenderPicture>, std::less<>> targets_;
  int64_t drawnFrame_ = -1;
};

}  // namespace bamboo
