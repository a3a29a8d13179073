#include "platform/PngImageCodec.h"

#include <png.h>

#include <cstring>

#define STB_IMAGE_RESIZE_IMPLEMENTATION
#define STB_IMAGE_RESIZE_STATIC
#include <stb/stb_image_resize.h>

namespace bamboo {

namespace {
// Beyond this a decoded picture would not fit in memory sensibly; a file claiming more is refused.
constexpr png_uint_32 kMaxSide = 16384;
}  // namespace

// The simplified libpng interface reports errors through the image record instead of jumping out
// of our frames, so a broken file is a plain error here.
std::optional<Image> PngImageCodec::DecodePng(std::string_view bytes, std::string* error) const {
  auto fail = [&](std::string why) -> std::optional<Image> {
    if (error) *error = std::move(why);
    return std::nullopt;
  };
  // The reader stops after the pixel data, so a file cut just before its end chunk would pass.
  static constexpr std::string_view kEnd("\0\0\0\0IEND\xae\x42\x60\x82", 12);
  if (bytes.size() < 8 + kEnd.size() || bytes.substr(bytes.size() - kEnd.size()) != kEnd)
    return fail(bytes.size() >= 8 && bytes.substr(1, 3) == "PNG" ? "truncated: the file does not end with IEND"
                                                                  : "not a PNG file");
  png_image img;
  std::memset(&img, 0, sizeof img);
  img.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_memory(&img, bytes.data(), bytes.size())) return fail(img.message);
  if (img.width == 0 || img.height == 0 || img.width > kMaxSide || img.height > kMaxSide) {
    png_image_free(&img);
    return fail("picture size " + std::to_string(img.width) + "x" + std::to_string(img.height) + " refused");
  }
  img.format = PNG_FORMAT_RGBA;
  Image out(static_cast<int>(img.width), static_cast<int>(img.height));
  if (!png_image_finish_read(&img, nullptr, out.pixels().data(), 0, nullptr)) {
    std::string why = img.message;
    png_image_free(&img);
    return fail(why);
  }
  return out;
}

std::optional<std::string> PngImageCodec::EncodePng(const Image& image) const {
  if (image.empty()) return std::nullopt;
  png_image img;
  std::memset(&img, 0, sizeof img);
  img.version = PNG_IMAGE_VERSION;
  img.width = static_cast<png_uint_32>(image.width());
  img.height = static_cast<png_uint_32>(image.height());
  img.format = PNG_FORMAT_RGBA;
  png_alloc_size_t size = 0;
  if (!png_image_write_to_memory(&img, nullptr, &size, 0, image.pixels().data(), 0, nullptr)) return std::nullopt;
  std::string out(size, '\0');
  if (!png_image_write_to_memory(&img, out.data(), &size, 0, image.pixels().data(), 0, nullptr)) return std::nullopt;
  out.resize(size);
  return out;
}

std::optional<Image> PngImageCodec::Resize(const Image& image, int width, int height) const {
  if (image.empty() || width <= 0 || height <= 0) return std::nullopt;
  Image out(width, height);
  // Channels are scaled independently: alpha does not weight the colours.
  int ok = stbir_resize_uint8_generic(image.pixels().data(), image.width(), image.height(), 0, out.pixels().data(),
                                      width, height, 0, 4, STBIR_ALPHA_CHANNEL_NONE, 0, STBIR_EDGE_CLAMP,
                                      STBIR_FILTER_TRIANGLE, STBIR_COLORSPACE_LINEAR, nullptr);
  if (!ok) return std::nullopt;
  return out;
}

}  // namespace bamboo
