#include "platform/SdlGraphics.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Presentation.h"
#include "platform/SdlFonts.h"

namespace bamboo {

namespace {

constexpr int kPageSize = 512;
// Past this many cached glyph pictures (texts scaled through many sizes) the pages start again.
constexpr size_t kMaxGlyphs = 20000;

Uint8 Byte(float f) { return static_cast<Uint8>(std::lround(std::clamp(f, 0.0f, 1.0f) * 255)); }

}  // namespace

SdlGraphics::SdlGraphics(SDL_Renderer* renderer, SDL_Surface* surface, SdlFonts* fonts, std::filesystem::path root)
    : renderer_(renderer), surface_(surface), fonts_(fonts), root_(std::move(root)) {
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

std::unique_ptr<SdlGraphics> SdlGraphics::Offscreen(int width, int height, SdlFonts* fonts,
                                                    std::filesystem::path resourceRoot) {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, std::max(1, width), std::max(1, height), 32,
                                                        SDL_PIXELFORMAT_ARGB8888);
  if (!surface) {
    Log::Error(std::string("graphics: cannot make an offscreen surface: ") + SDL_GetError());
    return nullptr;
  }
  SDL_Renderer* r = SDL_CreateSoftwareRenderer(surface);
  if (!r) {
    Log::Error(std::string("graphics: cannot make a software renderer: ") + SDL_GetError());
    SDL_FreeSurface(surface);
    return nullptr;
  }
  return std::unique_ptr<SdlGraphics>(new SdlGraphics(r, surface, fonts, std::move(resourceRoot)));
}

std::unique_ptr<SdlGraphics> SdlGraphics::ForWindow(SDL_Window* window, SdlFonts* fonts,
                                                    std::filesystem::path resourceRoot) {
  SDL_Renderer* r = SDL_CreateRenderer(window, -1, 0);
  if (!r) r = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  if (!r) {
    Log::Error(std::string("graphics: cannot make a renderer for the window: ") + SDL_GetError());
    return nullptr;
  }
  return std::unique_ptr<SdlGraphics>(new SdlGraphics(r, nullptr, fonts, std::move(resourceRoot)));
}

SdlGraphics::~SdlGraphics() {
  for (SDL_Texture* t : textures_)
    if (t) SDL_DestroyTexture(t);
  SDL_DestroyRenderer(renderer_);
  if (surface_) SDL_FreeSurface(surface_);
}

int SdlGraphics::width() const {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  return w;
}

int SdlGraphics::height() const {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  return h;
}

void SdlGraphics::Clear(Color c) {
  SDL_SetRenderDrawColor(renderer_, Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a));
  SDL_RenderClear(renderer_);
}

void SdlGraphics::SetClip(IntRect r) {
  if (r.width <= 0 || r.height <= 0) {
    SDL_RenderSetClipRect(renderer_, nullptr);
    return;
  }
  SDL_Rect rect{r.x, r.y, r.width, r.height};
  SDL_RenderSetClipRect(renderer_, &rect);
}

void SdlGraphics::FillRect(IntRect r, Color c) {
  SDL_SetRenderDrawColor(renderer_, Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a));
  SDL_Rect rect{r.x, r.y, r.width, r.height};
  SDL_RenderFillRect(renderer_, &rect);
}

SDL_Texture* SdlGraphics::TextureOf(TextureHandle h) const {
  return h > 0 && h <= textures_.size() ? textures_[h - 1] : nullptr;
}

TextureHandle SdlGraphics::AddTexture(SDL_Texture* t) {
  SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
  textures_.push_back(t);
  return static_cast<TextureHandle>(textures_.size());
}

void SdlGraphics::DrawTriangles(TextureHandle texture, const Vertex2D* v, int n, const int* idx, int ni) {
  if (n <= 0 || ni <= 0) return;
  std::vector<SDL_Vertex> sv(static_cast<size_t>(n));
  for (int i = 0; i < n; ++i) {
    sv[i].position = {v[i].x, v[i].y};
    sv[i].color = {Byte(v[i].color.r), Byte(v[i].color.g), Byte(v[i].color.b), Byte(v[i].color.a)};
    sv[i].tex_coord = {v[i].u, v[i].v};
  }
  SDL_RenderGeometry(renderer_, TextureOf(texture), sv.data(), n, idx, ni);
}

TextureInfo SdlGraphics::Texture(const std::string& path) {
  if (auto it = pictures_.find(path); it != pictures_.end()) return it->second;
  TextureInfo info;
  for (const char* ext : {"", ".png", ".jpg"}) {
    std::filesystem::path file = root_ / (path + ext);
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) continue;
    SDL_Surface* s = IMG_Load(file.c_str());
    if (!s) {
      Log::Error("graphics: cannot read " + file.string() + ": " + IMG_GetError());
      break;
    }
    if (SDL_Texture* t = SDL_CreateTextureFromSurface(renderer_, s)) {
      info = {AddTexture(t), s->w, s->h};
    }
    SDL_FreeSurface(s);
    break;
  }
  if (info.handle == 0) Log::Warning("graphics: no picture '" + path + "' in resources");
  pictures_.emplace(path, info);
  return info;
}

GlyphImage SdlGraphics::Glyph(std::string_view family, int pixelSize, char32_t ch) {
  auto key = std::make_pair(std::string(family), pixelSize);
  auto pagesIt = glyphPages_.find(key);
  if (pagesIt != glyphPages_.end()) {
    if (auto g = pagesIt->second.glyphs.find(ch); g != pagesIt->second.glyphs.end()) return g->second;
  }
  if (glyphCount_ >= kMaxGlyphs) {
    for (auto& [k, fp] : glyphPages_)
      for (Page& p : fp.pages)
        if (SDL_Texture* t = TextureOf(p.texture)) {
          SDL_DestroyTexture(t);
          textures_[p.texture - 1] = nullptr;
        }
    glyphPages_.clear();
    glyphCount_ = 0;
  }
  FontPages& fp = glyphPages_[key];
  GlyphImage img;
  ++glyphCount_;
  TTF_Font* font = fonts_ ? fonts_->Font(family, pixelSize) : nullptr;
  int minx = 0, maxx = 0, miny = 0, maxy = 0, adv = 0;
  if (!font || !TTF_GlyphIsProvided32(font, ch) || TTF_GlyphMetrics32(font, ch, &minx, &maxx, &miny, &maxy, &adv) != 0 ||
      (maxx <= minx && maxy <= miny)) {
    fp.glyphs.emplace(ch, img);
    return img;
  }
  SDL_Surface* rendered = TTF_RenderGlyph32_Blended(font, ch, SDL_Color{255, 255, 255, 255});
  SDL_Surface* s = rendered ? SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_ARGB8888, 0) : nullptr;
  if (rendered) SDL_FreeSurface(rendered);
  if (!s) {
    fp.glyphs.emplace(ch, img);
    return img;
  }
  // Shelf packing: glyphs fill a row left to right; a full row opens the next, a full page a new one.
  Page* page = fp.pages.empty() ? nullptr : &fp.pages.back();
  int pw = 0, ph = 0;
  if (page) SDL_QueryTexture(TextureOf(page->texture), nullptr, nullptr, &pw, &ph);
  if (page && page->x + s->w > pw) {
    page->x = 0;
    page->y += page->rowHeight + 1;
    page->rowHeight = 0;
  }
  if (!page || page->y + s->h > ph || s->w > pw) {
    pw = std::max(kPageSize, s->w);
    ph = std::max(kPageSize, s->h);
    SDL_Texture* t = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, pw, ph);
    if (!t) {
      SDL_FreeSurface(s);
      fp.glyphs.emplace(ch, img);
      return img;
    }
    std::vector<Uint32> clear(static_cast<size_t>(pw) * ph, 0);
    SDL_UpdateTexture(t, nullptr, clear.data(), pw * 4);
    fp.pages.push_back({AddTexture(t), 0, 0, 0});
    page = &fp.pages.back();
  }
  SDL_Rect dst{page->x, page->y, s->w, s->h};
  SDL_UpdateTexture(TextureOf(page->texture), &dst, s->pixels, s->pitch);
  img.texture = page->texture;
  img.u0 = static_cast<float>(dst.x) / pw;
  img.v0 = static_cast<float>(dst.y) / ph;
  img.u1 = static_cast<float>(dst.x + dst.w) / pw;
  img.v1 = static_cast<float>(dst.y + dst.h) / ph;
  // The picture is a line of one glyph: its top is the font's ascent above the baseline.
  img.left = 0;
  img.top = TTF_FontAscent(font);
  img.width = s->w;
  img.height = s->h;
  page->x += s->w + 1;
  page->rowHeight = std::max(page->rowHeight, s->h);
  SDL_FreeSurface(s);
  fp.glyphs.emplace(ch, img);
  return img;
}

bool SdlGraphics::SavePng(const std::string& path) {
  int w = width(), h = height();
  SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!shot) return false;
  bool ok = SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, shot->pixels, shot->pitch) == 0 &&
            IMG_SavePNG(shot, path.c_str()) == 0;
  if (!ok) Log::Error("graphics: cannot write " + path + ": " + SDL_GetError());
  SDL_FreeSurface(shot);
  return ok;
}

Color SdlGraphics::PixelAt(int x, int y) const {
  Uint32 px = 0;
  SDL_Rect r{x, y, 1, 1};
  SDL_RenderReadPixels(renderer_, &r, SDL_PIXELFORMAT_ARGB8888, &px, 4);
  return {((px >> 16) & 255) / 255.0f, ((px >> 8) & 255) / 255.0f, (px & 255) / 255.0f, ((px >> 24) & 255) / 255.0f};
}

void SdlGraphics::Present() {
  if (!surface_) SDL_RenderPresent(renderer_);
}

SdlGraphics* InstallOffscreenGraphics(Engine& engine, int width, int height) {
  SdlFonts* fonts = dynamic_cast<SdlFonts*>(engine.Service<FontLibrary>());
  if (!fonts) fonts = InstallFonts(engine);
  auto dev = SdlGraphics::Offscreen(width, height, fonts, engine.resourceRoot());
  if (!dev) return nullptr;
  SdlGraphics* raw = dev.get();
  engine.SetService<GraphicsDevice>(std::move(dev));
  Presentation::Of(engine).SetScreenSize(raw->width(), raw->height());
  return raw;
}

}  // namespace bamboo
