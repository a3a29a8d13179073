#pragma once
// A picture the game makes and changes while it runs (a coloring page, the colours of the nails):
// its pixels live in main memory, and once applied every sprite and material that names the
// texture shows it. Textures made through Textures::Of(engine).CreateTexture have that name; a
// texture made on its own is only pixels.
//
// Pixels are addressed the way painting code counts them: x from the left, y from the BOTTOM; the
// whole-picture arrays run row by row from the bottom row; texture coordinates (u, v) run 0 to 1
// from the bottom-left corner, so pixel (floor(u * width), floor(v * height)) is under (u, v).
// A texture without alpha (RGB24) keeps every pixel opaque.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/kernel/Math.h"
#include "engine/render/Graphics.h"
#include "engine/render/Image.h"

namespace bamboo {

class RenderPicture;
class Textures;

enum class TextureFormat { RGBA32, RGB24 };
// How GetPixelBilinear samples; pictures are drawn with point sampling either way.
enum class FilterMode { Point, Bilinear };
// What lies past an edge: the edge pixel again (Clamp) or the other side (Repeat).
enum class WrapMode { Clamp, Repeat };

class Texture2D {
 public:
  // Transparent black (opaque black without alpha); sizes below 1 count as 1.
  Texture2D(int width, int height, TextureFormat format = TextureFormat::RGBA32);
  ~Texture2D();
  Texture2D(const Texture2D&) = delete;
  Texture2D& operator=(const Texture2D&) = delete;

  int width() const { return image_.width(); }
  int height() const { return image_.height(); }
  TextureFormat format() const { return format_; }
  bool hasAlpha() const { return format_ == TextureFormat::RGBA32; }
  // The name sprites and materials show it by; "" for a texture made on its own.
  const std::string& name() const { return name_; }
  FilterMode filterMode = FilterMode::Bilinear;
  WrapMode wrapMode = WrapMode::Repeat;

  // Outside the picture: the pixel the wrap mode gives.
  Color GetPixel(int x, int y) const;
  Rgba GetPixel32(int x, int y) const;
  // Outside the picture nothing happens.
  void SetPixel(int x, int y, Color c);
  void SetPixel32(int x, int y, Rgba c);
  std::vector<Color> GetPixels() const;
  std::vector<Rgba> GetPixels32() const;
  // False (and a log line) when the array does not hold width x height pixels.
  bool SetPixels(const std::vector<Color>& pixels);
  bool SetPixels32(const std::vector<Rgba>& pixels);
  // The picture at (u, v): between the four nearest pixel centres (Bilinear) or the pixel under
  // it (Point), edges as the wrap mode says.
  Color GetPixelBilinear(float u, float v) const;
  void Fill(Rgba c);

  // Copies `rect` of what the render texture holds (pixels from its bottom-left corner) to
  // (destX, destY) here; the parts outside either picture are left out.
  void ReadPixels(const RenderPicture& source, IntRect rect, int destX, int destY);
  // The pixels set since the last Apply are what sprites and materials show from now on.
  void Apply();
  // A new size with the picture scaled bilinearly: pixel centres map onto pixel centres, so the
  // same size leaves every pixel as it is.
  void ResizeBilinear(int width, int height);

  // The picture as PNG bytes; nullopt (logged) without an image codec.
  std::optional<std::string> EncodeToPNG() const;
  // Takes the picture (and the size) of PNG bytes; false (logged) when they do not decode.
  bool LoadImage(std::string_view png);

  // The pixels as the device takes them: rows from the top.
  const Image& image() const { return image_; }

 private:
  friend class Textures;
  size_t Offset(int x, int y) const;  // of pixel (x, y), y from the bottom, inside the picture
  int WrapX(int x) const;
  int WrapY(int y) const;

  Image image_;
  TextureFormat format_;
  std::string name_;
  Textures* owner_ = nullptr;
};

// Bilinear scaling of a picture, each channel on its own, pixel centres onto pixel centres (the
// same size is a copy); an empty picture or size gives an empty one.
Image ResizeBilinear(const Image& image, int width, int height);

}  // namespace bamboo
