#pragma once
// What the engine's drawing needs from the platform: a device that fills triangles (in a window or
// on an offscreen surface) and a font library that knows glyph metrics. The platform installs both
// as engine services; the engine lays everything out itself, so measuring and drawing agree.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/kernel/Math.h"
#include "engine/render/Image.h"

namespace bamboo {

// Device pixels: origin at the top-left corner of the picture, y down.
struct IntRect {
  int x = 0, y = 0, width = 0, height = 0;
  constexpr bool operator==(const IntRect&) const = default;
};

struct Vertex2D {
  float x = 0, y = 0;  // device pixels
  Color color;
  float u = 0, v = 0;  // texture coordinates, 0..1 within the texture
};

// A star has five points facing up and an inner radius of half its outer one; its corner radius
// rounds the points.
enum class ShapeKind { None, Rectangle, RoundedRectangle, Ellipse, Star };

// 0 is "no texture": the triangles are filled with their vertex colours.
using TextureHandle = uint32_t;

struct TextureInfo {
  TextureHandle handle = 0;
  int width = 0, height = 0;
};

// A glyph's picture in one of the device's glyph pages.
struct GlyphImage {
  TextureHandle texture = 0;  // 0: the glyph has no visible pixels (a space)
  float u0 = 0, v0 = 0, u1 = 0, v1 = 0;
  // Placement of the picture's top-left corner relative to the pen on the baseline, in pixels:
  // `left` to the right, `top` up.
  int left = 0, top = 0, width = 0, height = 0;
};

struct FontMetrics {
  float ascent = 0;      // pixels above the baseline
  float descent = 0;     // pixels below the baseline (positive)
  float lineSkip = 0;    // baseline to baseline
};

// One glyph of a shaped run, in one of the fonts a family list names.
struct ShapedGlyph {
  uint32_t glyph = 0;    // index in its font; 0 is the font's missing-glyph box
  int face = 0;          // which font file: an id of the font library, for GraphicsDevice::GlyphByIndex
  float x = 0;           // from the run's start to where the glyph's pen stands, pixels
  float y = 0;           // shifted up from the baseline, pixels (a mark over its base)
  float advance = 0;
  uint32_t cluster = 0;  // the first character of the run that this glyph draws
};

// A run of text as the fonts' own rules set it: kerning, ligatures, marks placed on their base.
struct ShapedRun {
  std::vector<ShapedGlyph> glyphs;  // left to right
  float width = 0;
};

class FontLibrary {
 public:
  virtual ~FontLibrary() = default;
  // The run shaped (left to right: right-to-left texts come already in the order they show);
  // null from a library that does not shape, whose texts are laid out one advance a character.
  // The run stays valid until the next call.
  virtual const ShapedRun* Shape(std::string_view /*family*/, int /*pixelSize*/, std::u32string_view /*run*/) {
    return nullptr;
  }
  // A font found by family name (a missing family falls back to the library's default face).
  virtual FontMetrics Metrics(std::string_view family, int pixelSize) = 0;
  // Advance width in pixels; false when the font has no glyph for the character.
  virtual bool Advance(std::string_view family, int pixelSize, char32_t ch, float& advance) = 0;
};

class GraphicsDevice {
 public:
  virtual ~GraphicsDevice() = default;
  // Size of the picture in pixels (the window's drawable area, or the offscreen surface).
  virtual int width() const = 0;
  virtual int height() const = 0;

  // Fills the whole picture, ignoring the clip.
  virtual void Clear(Color color) = 0;
  // Later drawing is limited to the rectangle; an empty rectangle (width 0) lifts the limit.
  virtual void SetClip(IntRect rect) = 0;
  virtual void FillRect(IntRect rect, Color color) = 0;
  // Alpha-blended triangles; the texture (if any) is modulated by the vertex colours.
  virtual void DrawTriangles(TextureHandle texture, const Vertex2D* vertices, int vertexCount, const int* indices,
                             int indexCount) = 0;

  // Triangles of vertex colours only (no texture), such as lines: the same as DrawTriangles with
  // texture 0, where a device may take a faster way. A pixel is covered when its centre lies
  // inside a triangle; two triangles that share an edge never both cover a pixel on it.
  virtual void DrawSolidTriangles(const Vertex2D* vertices, int vertexCount, const int* indices, int indexCount) {
    DrawTriangles(0, vertices, vertexCount, indices, indexCount);
  }

  // A picture of resources/ by path ("Splash/1" or "Splash/1.png"), loaded once; handle 0 when
  // it does not exist or cannot be read.
  virtual TextureInfo Texture(const std::string& resourcePath) = 0;
  virtual GlyphImage Glyph(std::string_view family, int pixelSize, char32_t ch) = 0;
  // A glyph by its index in a font of the font library (a shaped run's glyph); texture 0 on a
  // device without shaped glyphs.
  virtual GlyphImage GlyphByIndex(int /*face*/, int /*pixelSize*/, uint32_t /*glyph*/) { return {}; }
  // A white picture of a rounded rectangle or an ellipse filling width x height pixels, with
  // smooth edges in its alpha; loaded once per size. Handle 0 for other shapes.
  virtual TextureInfo ShapeMask(ShapeKind kind, int width, int height, int cornerRadius) = 0;

  // A picture made by the game itself (a photo read back from the data folder, a runtime
  // texture), drawn by name like a picture of resources/: Texture(name) gives it from now on. The
  // same name again replaces it (a picture of the same size is updated in place, so a texture
  // applied every frame costs one upload). Handle 0 on a device that cannot hold pictures.
  virtual TextureInfo PutPicture(const std::string& /*name*/, const Image& /*image*/) { return {}; }

  // Another device of the same kind that draws off the screen at that size (a render texture's),
  // with the same fonts and resources; null on a device that cannot make one.
  virtual std::unique_ptr<GraphicsDevice> CreateOffscreen(int /*width*/, int /*height*/) { return nullptr; }

  // What has been drawn so far; nullopt on a device that cannot read its picture back.
  virtual std::optional<Image> ReadPixels() { return std::nullopt; }
  // Writes what has been drawn so far to a PNG file.
  virtual bool SavePng(const std::string& path) = 0;
  // Shows the picture (a window); nothing for an offscreen surface.
  virtual void Present() = 0;
};

}  // namespace bamboo
