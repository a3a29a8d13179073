/*
 * Converts between PNG bytes in memory and RGBA images and scales images, giving nullopt when the
 * input is unusable or a step fails.
 */
#pragma once
// PNG through libpng, scaling through stb_image_resize.
#include "engine/render/Image.h"

namespace bamboo {

class PngImageCodec : public ImageCodec {
 public:
  std::optional<Image> DecodePng(std::string_view bytes, std::string* error = nullptr) const override;
  std::optional<std::string> EncodePng(const Image& image) const override;
  std::optional<Image> Resize(const Image& image, int width, int height) const override;
};

}  // namespace bamboo
