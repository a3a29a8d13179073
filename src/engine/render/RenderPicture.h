#pragma once
// A named picture that cameras draw into instead of the screen (see Camera::targetTexture), kept
// from frame to frame: a coloring page of 512 x 512, a card of 768 x 1024. Sprites and materials
// show it by its name, and its pixels can be read back into a texture or written as PNG.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/render/Image.h"

namespace bamboo {

class GraphicsDevice;
class Textures;

class RenderPicture {
 public:
  RenderPicture(std::string name, int width, int height);
  ~RenderPicture();
  RenderPicture(const RenderPicture&) = delete;
  RenderPicture& operator=(const RenderPicture&) = delete;

  const std::string& name() const { return name_; }
  int width() const { return image_.width(); }
  int height() const { return image_.height(); }
  // What its cameras drew last (rows from the top); transparent black before the first drawing.
  const Image& image() const { return image_; }
  // The frame whose end it was last drawn at; -1 before the first drawing.
  int64_t drawnFrame() const { return drawnFrame_; }
  // The picture as PNG bytes; nullopt (logged) without an image codec.
  std::optional<std::string> EncodeToPNG() const;

 private:
  friend class Textures;
  std::string name_;
  Image image_;
  std::unique_ptr<GraphicsDevice> device_;  // made when first drawn
  int64_t drawnFrame_ = -1;
  Textures* owner_ = nullptr;
};

}  // namespace bamboo
