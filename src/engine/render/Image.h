#pragma once
// A picture in main memory: RGBA, 8 bits a channel, rows top to bottom.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace bamboo {

struct Rgba {
  uint8_t r = 0, g = 0, b = 0, a = 255;
  constexpr bool operator==(const Rgba&) const = default;
};

class Image {
 public:
  Image() = default;
  // Filled with `fill`; negative sizes give an empty image.
  Image(int width, int height, Rgba fill = {0, 0, 0, 0});

  int width() const { return width_; }
  int height() const { return height_; }
  bool empty() const { return width_ == 0 || height_ == 0; }
  // x from the left, y from the top. Outside the picture Get gives transparent black and Set does nothing.
  Rgba Get(int x, int y) const;
  void Set(int x, int y, Rgba c);
  void Fill(Rgba c);

  // width * height * 4 bytes.
  const std::vector<uint8_t>& pixels() const { return pixels_; }
  std::vector<uint8_t>& pixels() { return pixels_; }
  bool operator==(const Image&) const = default;

 private:
  int width_ = 0, height_ = 0;
  std::vector<uint8_t> pixels_;
};

// Encoding, decoding and scaling of pictures: a platform service.
class ImageCodec {
 public:
  virtual ~ImageCodec() = default;
  // A PNG file's bytes to RGBA; any colour type and bit depth. A broken or truncated file gives
  // nullopt and the reason in `error`.
  virtual std::optional<Image> DecodePng(std::string_view bytes, std::string* error = nullptr) const = 0;
  // RGBA to PNG bytes; nullopt for an empty image.
  virtual std::optional<std::string> EncodePng(const Image& image) const = 0;
  // Bilinear scaling, every channel on its own; nullopt for an empty image or size.
  virtual std::optional<Image> Resize(const Image& image, int width, int height) const = 0;
};

}  // namespace bamboo
