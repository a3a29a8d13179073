#pragma once
// The drawing device over an SDL renderer: a window's, or a software renderer on an offscreen
// surface (headless runs, tests, benchmarks), which needs no display.
#include <filesystem>
#include <map>
#include <set>
#include <memory>
#include <string>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "engine/render/Graphics.h"
#include "platform/FileResources.h"

struct SDL_FRect;
struct SDL_Rect;
struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Window;

namespace bamboo {

class Engine;
class SdlFonts;

class SdlGraphics : public GraphicsDevice {
 public:
  // An offscreen picture of the given size.
  static std::unique_ptr<SdlGraphics> Offscreen(int width, int height, SdlFonts* fonts,
                                                std::filesystem::path resourceRoot);
  // Draws into a window: with an accelerated renderer paced to the display where a GPU is present,
  // else on an offscreen surface copied to the window at each present. Null (and a log line) when
  // neither can be made.
  static std::unique_ptr<SdlGraphics> ForWindow(SDL_Window* window, SdlFonts* fonts,
                                                std::filesystem::path resourceRoot);
  // A render node of a graphics card exists (or the player named a renderer).
  static bool GpuPresent();
  // Follows the window's size (software drawing in a window); call before drawing a frame.
  void FitWindow();
  // The window lost its picture (uncovered): the next present shows it again.
  void Expose() { exposed_ = true; }
  ~SdlGraphics() override;
  SdlGraphics(const SdlGraphics&) = delete;
  SdlGraphics& operator=(const SdlGraphics&) = delete;

  int width() const override;
  int height() const override;
  void Clear(Color color) override;
  void SetClip(IntRect rect) override;
  void FillRect(IntRect rect, Color color) override;
  void DrawTriangles(TextureHandle texture, const Vertex2D* vertices, int vertexCount, const int* indices,
                     int indexCount) override;
  void DrawSolidTriangles(const Vertex2D* vertices, int vertexCount, const int* indices, int indexCount) override;
  TextureInfo Texture(const std::string& resourcePath) override;
  GlyphImage Glyph(std::string_view family, int pixelSize, char32_t ch) override;
  GlyphImage GlyphByIndex(int face, int pixelSize, uint32_t glyph) override;
  TextureInfo ShapeMask(ShapeKind kind, int width, int height, int cornerRadius) override;
  TextureInfo PutPicture(const std::string& name, const Image& image) override;
  std::unique_ptr<GraphicsDevice> CreateOffscreen(int width, int height) override;
  std::optional<Image> ReadPixels() override;
  bool SavePng(const std::string& path) override;
  void Present() override;

  // The colour of one pixel of what has been drawn (tests).
  Color PixelAt(int x, int y) const;
  // The bytes the shape masks and their tinted copies hold now (tests).
  size_t maskCacheBytes() const { return maskBytes_ + tintedBytes_; }

 private:
  SdlGraphics(SDL_Renderer* renderer, SDL_Surface* surface, SdlFonts* fonts, std::filesystem::path root);
  void ClearNow(Color color);
  void SetClipNow(IntRect rect);
  void FillRectNow(IntRect rect, Color color);
  void DrawTrianglesNow(TextureHandle texture, const Vertex2D* v, int n, const int* idx, int ni);
  void DrawSolidNow(const Vertex2D* v, int n, const int* idx, int ni);
  // One triangle scanned straight into the offscreen surface, inside [x0, x1) x [y0, y1).
  void FillTriangle(const Vertex2D& a, const Vertex2D& b, const Vertex2D& c, int x0, int y0, int x1, int y1);
  // Software drawing in a window keeps a frame's calls and draws them when it is shown, unless they
  // are those of the picture already there. True when it drew.
  bool DrawFrame();

  struct Command {
    enum Kind { kClear, kClip, kFill, kTriangles, kSolidTriangles } kind;
    TextureHandle texture = 0;
    IntRect rect;
    Color color;
    size_t first = 0, count = 0, firstIndex = 0, indexCount = 0;  // into the frame's vertices and indices
    bool operator==(const Command& o) const;
  };
  struct Frame {
    std::vector<Command> commands;
    std::vector<Vertex2D> vertices;
    std::vector<int> indices;
  };
  Frame frame_, shown_;
  bool changed_ = true;   // a picture changed since the shown frame was drawn
  bool exposed_ = false;
  SDL_Texture* TextureOf(TextureHandle h) const;
  void Upload(SDL_Texture* t, const SDL_Rect* rect, const void* pixels, int pitch);
  TextureHandle AddTexture(SDL_Texture* t);
  // An axis-aligned quad of one colour drawn as a plain copy or fill (the software renderer's
  // fast paths); false when the triangles are not such a quad.
  bool DrawQuickQuad(TextureHandle texture, const Vertex2D* v, int n, const int* idx, int ni);
  // A shape mask of one colour on a turned (or sheared) quad, blended straight into the offscreen
  // surface: SDL's software renderer would take its general per-pixel path for a textured triangle
  // that is not an axis-aligned copy. False when the triangles are not such a quad.
  bool DrawTurnedMask(TextureHandle texture, const Vertex2D* v, int n, const int* idx, int ni);
  void Fill(const SDL_FRect& rect, Color color);
  // An opaque fill written straight into the offscreen surface.
  void FillSurface(const SDL_FRect& rect, uint32_t argb);

  struct Page {
    TextureHandle texture = 0;
    int x = 0, y = 0, rowHeight = 0;
  };
  struct FontPages {
    std::vector<Page> pages;
    std::unordered_map<char32_t, GlyphImage> glyphs;
  };

  SDL_Renderer* renderer_;
  SDL_Surface* surface_;  // offscreen and software drawing only
  SDL_Window* window_ = nullptr;  // software drawing in a window
  IntRect clip_;
  SdlFonts* fonts_;
  FileResources files_;
  std::vector<SDL_Texture*> textures_;  // handle - 1
  std::map<std::string, TextureInfo, std::less<>> pictures_;
  // The game's own pictures, kept so that a new renderer (a resized window) can make them again.
  std::map<std::string, Image, std::less<>> putPictures_;
  TextureInfo Upload(const Image& image, const std::string& name);
  // By family and size; the glyphs of shaped runs are kept under "#face N" (no family's name) by
  // glyph index.
  std::map<std::pair<std::string, int>, FontPages> glyphPages_;
  // Past this many glyphs every page is dropped and glyphs are drawn again as they are asked for.
  void MakeRoomForGlyph();
  // Copies a glyph's picture into the font's pages; `left` and `top` place it from the pen.
  GlyphImage PackGlyph(FontPages& fp, SDL_Surface* s, int left, int top);
  std::map<std::tuple<int, int, int, int>, TextureInfo> masks_;
  // A mask's pixels, and its copies with a colour baked in: the software renderer blends a
  // plain picture several times faster than one it has to tint on the way.
  std::map<TextureHandle, std::vector<uint32_t>> maskPixels_;
  std::map<std::pair<TextureHandle, uint32_t>, TextureHandle> tintedMasks_;
  TextureHandle TintedMask(TextureHandle mask, uint32_t argb);
  // The largest rectangle of fully opaque pixels of a mask, and an unscaled copy of an opaque
  // shape drawn as that fill plus the blended edge around it.
  IntRect OpaqueCore(TextureHandle mask);
  void CopyOpaqueShape(TextureHandle mask, SDL_Texture* texture, IntRect at, uint32_t argb);
  std::map<TextureHandle, IntRect> maskCores_;
  std::set<TextureHandle> circleMasks_;  // masks of circles, which look the same turned
  void DropTexture(TextureHandle h);
  // Animations scale shapes through many sizes and tints, so the masks and their tinted copies are
  // kept within a budget of bytes: past it the least recently used go (a mask with its copies),
  // down to three quarters of it, and the shapes still in use stay. The budgets grow with the
  // screen: room for a few masks as large as the screen.
  size_t MaskBudget() const;
  size_t TintedBudget() const;
  std::map<TextureHandle, uint64_t> lastUse_;
  uint64_t useTick_ = 0;
  size_t maskBytes_ = 0, tintedBytes_ = 0;
  void TrimMasks();
  void TrimTinted();
  void DropTinted(std::map<std::pair<TextureHandle, uint32_t>, TextureHandle>::iterator at);
  void ForgetMasks();
  size_t glyphCount_ = 0;
};

// Installs fonts and an offscreen device of that size on the engine (headless runs).
SdlGraphics* InstallOffscreenGraphics(Engine& engine, int width, int height);
// Lets the game's render textures draw on offscreen pictures with these fonts (done by
// InstallOffscreenGraphics and by the window).
void InstallOffscreenSurfaces(Engine& engine, SdlFonts* fonts);

}  // namespace bamboo
