/*
 * Draws rectangles, triangles, pictures, glyphs and shape masks through an SDL renderer:
 * accelerated in a window, on an offscreen surface, or on such a surface that is copied into a
 * window. In the last case window_ is set and draw calls are only recorded in frame_; Present has
 * DrawFrame play them through the Now methods, unless they match shown_ and no picture changed.
 * With a surface_ many fills write its pixels directly, so SDL's queued work is flushed first.
 * Textures go by handles into textures_; pictures, glyph pages and masks are caches over them.
 */
#include "platform/SdlGraphics.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#ifdef __SSE2__
#include <emmintrin.h>
#endif
#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <utility>

#include "engine/kernel/Engine.h"
#include "engine/render/Image.h"
#include "engine/kernel/Log.h"
#include "engine/render/Presentation.h"
#include "engine/render/RenderTexture.h"
#include "platform/PngImageCodec.h"
#include "platform/SdlFonts.h"

namespace bamboo {

namespace {

constexpr int kPageSize = 512;
// Past this many cached glyph pictures (texts scaled through many sizes) the pages start again.
constexpr size_t kMaxGlyphs = 20000;

// Clamps to 0..1 and rounds to the nearest step, so 0.5 becomes 128 and an alpha of 0.999 already
// counts as 255, which the fills below treat as opaque.
Uint8 Byte(float f) { return static_cast<Uint8>(std::lround(std::clamp(f, 0.0f, 1.0f) * 255)); }

// One colour into a row of pixels, four at a time with plain stores.
void FillRow(Uint32* at, Uint32* end, Uint32 argb) {
#ifdef __SSE2__
  const __m128i four = _mm_set1_epi32(static_cast<int>(argb));
  // Unaligned stores, since a row may start at any pixel. A run of 10 pixels takes two stores of
  // four here and leaves 2 to std::fill, which does the whole run where SSE2 is not there.
  for (; end - at >= 4; at += 4) _mm_storeu_si128(reinterpret_cast<__m128i*>(at), four);
#endif
  std::fill(at, end, argb);
}

}  // namespace

SdlGraphics::SdlGraphics(SDL_Renderer* renderer, SDL_Surface* surface, SdlFonts* fonts, std::filesystem::path root)
    : renderer_(renderer), surface_(surface), fonts_(fonts), files_(std::move(root)) {
  // Blending is the renderer's resting state: code that switches it off for one call has to switch
  // it back on.
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

std::unique_ptr<SdlGraphics> SdlGraphics::Offscreen(int width, int height, SdlFonts* fonts,
                                                    std::filesystem::path resourceRoot) {
  // A size of zero or less is raised to one pixel, so the surface can differ from what was asked;
  // callers that need the real size ask the device.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, std::max(1, width), std::max(1, height), 32,
                                                        SDL_PIXELFORMAT_ARGB8888);
  if (!surface) {
    Log::Error(std::string("graphics: cannot make an offscreen surface: ") + SDL_GetError());
    return nullptr;
  }
  SDL_Renderer* r = SDL_CreateSoftwareRenderer(surface);
  if (!r) {
    Log::Error(std::string("graphics: cannot make a software renderer: ") + SDL_GetError());
    // The renderer would have drawn into this surface but does not own it, so it is freed by hand
    // when no renderer was made.
    SDL_FreeSurface(surface);
    return nullptr;
  }
  return std::unique_ptr<SdlGraphics>(new SdlGraphics(r, surface, fonts, std::move(resourceRoot)));
}

bool SdlGraphics::GpuPresent() {
  // The player chose a renderer: SDL honours that itself.
  if (SDL_GetHint(SDL_HINT_RENDER_DRIVER)) return true;
  // Without a render node, OpenGL would be a rasteriser in software: dearer than drawing ourselves.
  std::error_code ec;
  // With the error code passed, a missing directory gives an empty range instead of an exception,
  // and the answer is then false.
  for (const auto& entry : std::filesystem::directory_iterator("/dev/dri", ec))
    if (entry.path().filename().string().starts_with("renderD")) return true;
  return false;
}

std::unique_ptr<SdlGraphics> SdlGraphics::ForWindow(SDL_Window* window, SdlFonts* fonts,
                                                    std::filesystem::path resourceRoot) {
  if (GpuPresent()) {
    // Presenting waits for the display's refresh.
    SDL_Renderer* r = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    // The null surface is what marks an accelerated device: later tests of surface_ choose between
    // SDL's drawing and direct pixel access.
    if (r) return std::unique_ptr<SdlGraphics>(new SdlGraphics(r, nullptr, fonts, std::move(resourceRoot)));
    Log::Warning(std::string("graphics: no accelerated renderer (") + SDL_GetError() + "); drawing in software");
  }
  // The offscreen surface the headless runner draws on, copied to the window at each present
  // (straight into the window's own pixels: SDL would otherwise bring up OpenGL to show them).
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  SDL_Surface* target = SDL_GetWindowSurface(window);
  if (!target) {
    Log::Error(std::string("graphics: cannot draw in the window: ") + SDL_GetError());
    return nullptr;
  }
  auto g = Offscreen(target->w, target->h, fonts, std::move(resourceRoot));
  // Setting window_ turns recording on, so from here the public draw calls collect commands
  // instead of drawing at once.
  if (g) g->window_ = window;
  return g;
}

// Brings the surface to the window's current size. The new surface and renderer are made before
// anything old is let go, so a failure leaves the device drawing at the old size.
void SdlGraphics::FitWindow() {
  if (!window_) return;
  SDL_Surface* target = SDL_GetWindowSurface(window_);
  if (!target || (target->w == surface_->w && target->h == surface_->h)) return;
  // A new size: a new surface and renderer; every picture is made again when next drawn.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, target->w, target->h, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* renderer = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
  if (!renderer) {
    if (surface) SDL_FreeSurface(surface);
    return;
  }
  for (SDL_Texture* t : textures_)
    if (t) SDL_DestroyTexture(t);
  // Handles count from 1 again after this, so every cache that holds one has to be emptied along
  // with textures_. The images in putPictures_ stay, and Texture uploads them again when they are
  // next asked for.
  textures_.clear();
  pictures_.clear();
  glyphPages_.clear();
  glyphCount_ = 0;
  ForgetMasks();
  // The textures belong to the old renderer and went first; the renderer draws into the old
  // surface, so it goes before that.
  SDL_DestroyRenderer(renderer_);
  SDL_FreeSurface(surface_);
  renderer_ = renderer;
  surface_ = surface;
  // The new renderer starts without a clip, and clip_ has to say the same because direct fills
  // read it instead of asking SDL.
  clip_ = {};
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  changed_ = true;
}

// --- the frame's drawing, kept until it is shown (software drawing in a window) ---

bool SdlGraphics::Command::operator==(const Command& o) const {
  // The offsets into the vertex and index lists are compared as well, so equal commands over equal
  // lists cut out the same pieces and draw the same triangles.
  return kind == o.kind && texture == o.texture && rect == o.rect && color == o.color && first == o.first &&
         count == o.count && firstIndex == o.firstIndex && indexCount == o.indexCount;
}

void SdlGraphics::Clear(Color c) {
  if (!window_) return ClearNow(c);
  frame_.commands.push_back({Command::kClear, 0, {}, c});
}

void SdlGraphics::SetClip(IntRect r) {
  if (!window_) return SetClipNow(r);
  frame_.commands.push_back({Command::kClip, 0, r, {}});
}

void SdlGraphics::FillRect(IntRect r, Color c) {
  if (!window_) return FillRectNow(r, c);
  frame_.commands.push_back({Command::kFill, 0, r, c});
}

void SdlGraphics::DrawTriangles(TextureHandle texture, const Vertex2D* v, int n, const int* idx, int ni) {
  if (!window_) return DrawTrianglesNow(texture, v, n, idx, ni);
  if (n <= 0 || ni <= 0) return;
  // Offsets are stored, not pointers, because the lists may move as they grow. The indices stay
  // relative to the command's own vertices: after a quad of 4 vertices and 6 indices, the next
  // command has first 4 and firstIndex 6, while its indices still start at 0.
  Command c{Command::kTriangles, texture, {}, {}, frame_.vertices.size(), size_t(n), frame_.indices.size(), size_t(ni)};
  frame_.commands.push_back(c);
  frame_.vertices.insert(frame_.vertices.end(), v, v + n);
  frame_.indices.insert(frame_.indices.end(), idx, idx + ni);
}

void SdlGraphics::DrawSolidTriangles(const Vertex2D* v, int n, const int* idx, int ni) {
  if (!window_) return DrawSolidNow(v, n, idx, ni);
  if (n <= 0 || ni <= 0) return;
  Command c{Command::kSolidTriangles, 0, {}, {}, frame_.vertices.size(), size_t(n), frame_.indices.size(), size_t(ni)};
  frame_.commands.push_back(c);
  frame_.vertices.insert(frame_.vertices.end(), v, v + n);
  frame_.indices.insert(frame_.indices.end(), idx, idx + ni);
}

// Plays the recorded frame onto the surface if it differs from the last one, and tells whether it
// did. Either way the recording is used up and the next frame starts empty.
bool SdlGraphics::DrawFrame() {
  if (!window_) return false;
  // The same drawing with the same pictures as the frame on the surface makes the same picture:
  // an idle screen costs next to nothing.
  auto sameVertices = [](const std::vector<Vertex2D>& a, const std::vector<Vertex2D>& b) {
    return a.size() == b.size() && (a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof(Vertex2D)) == 0);
  };
  // Equal commands are not enough: a handle may have had its pixels replaced or its texture
  // dropped since, and changed_ stands for that.
  bool same = !changed_ && frame_.commands == shown_.commands && frame_.indices == shown_.indices &&
              sameVertices(frame_.vertices, shown_.vertices);
  if (!same) {
    for (const Command& c : frame_.commands) {
      switch (c.kind) {
        case Command::kClear: ClearNow(c.color); break;
        case Command::kClip: SetClipNow(c.rect); break;
        case Command::kFill: FillRectNow(c.rect, c.color); break;
        case Command::kTriangles:
          DrawTrianglesNow(c.texture, frame_.vertices.data() + c.first, int(c.count), frame_.indices.data() + c.firstIndex,
                           int(c.indexCount));
          break;
        case Command::kSolidTriangles:
          DrawSolidNow(frame_.vertices.data() + c.first, int(c.count), frame_.indices.data() + c.firstIndex,
                       int(c.indexCount));
          break;
      }
    }
    // Drawing may make tinted pictures; they belong to this frame's picture.
    changed_ = false;
  }
  // The frame just handled becomes the one to compare with next time. The older lists come back as
  // frame_ and are cleared, which keeps their memory for the next recording.
  std::swap(frame_, shown_);
  frame_.commands.clear();
  frame_.vertices.clear();
  frame_.indices.clear();
  return !same;
}

// Textures go before the renderer that made them, and the renderer before the surface it draws on.
// An accelerated device has no surface to free.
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

void SdlGraphics::ClearNow(Color c) {
  if (surface_) {
    // A clear covers the whole surface whatever the clip, as SDL_RenderClear does, but FillSurface
    // honours clip_. It is therefore set aside for the fill and put back afterwards.
    IntRect clip = std::exchange(clip_, IntRect{});
    FillSurface({0, 0, float(surface_->w), float(surface_->h)},
                Uint32(Byte(c.a)) << 24 | Uint32(Byte(c.r)) << 16 | Uint32(Byte(c.g)) << 8 | Byte(c.b));
    clip_ = clip;
    return;
  }
  SDL_SetRenderDrawColor(renderer_, Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a));
  SDL_RenderClear(renderer_);
}

void SdlGraphics::SetClipNow(IntRect r) {
  // Kept besides SDL's own clip, because code that writes pixels directly has to cut to it itself.
  // An empty rectangle means no clipping, not that nothing is drawn; the direct fills read it the
  // same way.
  clip_ = r;
  if (r.width <= 0 || r.height <= 0) {
    SDL_RenderSetClipRect(renderer_, nullptr);
    return;
  }
  SDL_Rect rect{r.x, r.y, r.width, r.height};
  SDL_RenderSetClipRect(renderer_, &rect);
}

void SdlGraphics::FillRectNow(IntRect r, Color c) {
  SDL_FRect rect{float(r.x), float(r.y), float(r.width), float(r.height)};
  Fill(rect, c);
}

void SdlGraphics::Fill(const SDL_FRect& rect, Color c) {
  const Uint8 alpha = Byte(c.a);
  SDL_SetRenderDrawColor(renderer_, Byte(c.r), Byte(c.g), Byte(c.b), alpha);
  // An opaque colour blended over anything is that colour: a plain fill gives the same pixels at a
  // fraction of the cost.
  if (alpha == 255 && surface_) {
    FillSurface(rect, Uint32(alpha) << 24 | Uint32(Byte(c.r)) << 16 | Uint32(Byte(c.g)) << 8 | Byte(c.b));
    return;
  }
  // On the accelerated path an opaque fill turns blending off for this one call and then restores
  // the state the other draws count on.
  if (alpha == 255) SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_RenderFillRectF(renderer_, &rect);
  if (alpha == 255) SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

void SdlGraphics::FillSurface(const SDL_FRect& rect, uint32_t argb) {
  // The pixels SDL's renderer would cover: corners cut towards zero, at least one pixel each way.
  int x0 = int(rect.x), y0 = int(rect.y);
  // The far corner comes from the cut start plus the cut size: x 2.7 with width 0.4 covers pixel 2
  // alone, since the width is cut to 0 and raised to 1.
  int x1 = x0 + std::max(int(rect.w), 1), y1 = y0 + std::max(int(rect.h), 1);
  int cx0 = 0, cy0 = 0, cx1 = surface_->w, cy1 = surface_->h;
  if (clip_.width > 0 && clip_.height > 0) {
    cx0 = std::max(cx0, clip_.x), cy0 = std::max(cy0, clip_.y);
    cx1 = std::min(cx1, clip_.x + clip_.width), cy1 = std::min(cy1, clip_.y + clip_.height);
  }
  x0 = std::max(x0, cx0), y0 = std::max(y0, cy0), x1 = std::min(x1, cx1), y1 = std::min(y1, cy1);
  if (x0 >= x1 || y0 >= y1) return;
  // SDL's own fill mixes streaming and plain stores in every row that does not end on a cache
  // line, several times slower than plain stores alone.
  SDL_RenderFlush(renderer_);
  for (int y = y0; y < y1; ++y) {
    // The pitch is in bytes and may be more than width times 4, so the row is found in bytes
    // before the pointer becomes one to pixels.
    auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface_->pixels) + size_t(y) * size_t(surface_->pitch));
    FillRow(row + x0, row + x1, argb);
  }
}

void SdlGraphics::Upload(SDL_Texture* t, const SDL_Rect* rect, const void* pixels, int pitch) {
  // The commands that use this texture may look the same as last frame's, so DrawFrame needs this
  // flag to draw them again with the new pixels.
  changed_ = true;
  SDL_UpdateTexture(t, rect, pixels, pitch);
}

SDL_Texture* SdlGraphics::TextureOf(TextureHandle h) const {
  // A handle is the index plus one, and 0 means no texture. A dropped texture leaves a null slot,
  // so an old handle gives null and not some other picture.
  return h > 0 && h <= textures_.size() ? textures_[h - 1] : nullptr;
}

TextureHandle SdlGraphics::AddTexture(SDL_Texture* t) {
  SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
  textures_.push_back(t);
  return static_cast<TextureHandle>(textures_.size());
}

// Draws an upright, one-colour rectangle by a fill or a copy, which is cheaper than triangles.
// True means the quad is dealt with, even when there was nothing to draw; false means nothing was
// drawn and the caller must try another way.
bool SdlGraphics::DrawQuickQuad(TextureHandle texture, const Vertex2D* v, int n, const int* idx, int ni) {
  static const int kFan[6] = {0, 1, 2, 0, 2, 3};
  // Just this index order is taken, as it makes the four vertices a ring whose neighbours are the
  // rectangle's edges.
  if (n != 4 || ni != 6 || !std::equal(idx, idx + 6, kFan)) return false;
  for (int i = 0; i < 4; ++i) {
    const Vertex2D &a = v[i], &b = v[(i + 1) % 4];
    if (!(a.color == v[0].color)) return false;
    // Edges alternate between vertical and horizontal, and so do the texture coordinates.
    bool vertical = a.x == b.x && a.u == b.u, horizontal = a.y == b.y && a.v == b.v;
    // Both true means two neighbouring corners coincide. Both false means a slanted edge, or
    // texture coordinates that do not run along the edges. Neither can be drawn as a plain copy.
    if (vertical == horizontal) return false;
  }
  const Vertex2D& p = v[0];
  const Vertex2D& q = v[2];  // the opposite corner
  SDL_FRect dst{std::min(p.x, q.x), std::min(p.y, q.y), std::fabs(q.x - p.x), std::fabs(q.y - p.y)};
  if (dst.w <= 0 || dst.h <= 0) return true;
  const Color& c = p.color;
  if (texture == 0) {
    Fill(dst, c);
    return true;
  }
  Uint8 mod[4] = {Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a)};
  const TextureHandle mask = maskPixels_.contains(texture) ? texture : 0;
  // The bitwise and is 255 only if all four bytes are, that is for opaque white, where the mask
  // can be used as it is. Other colours use a copy with the colour already in its pixels, so SDL
  // has nothing left to multiply.
  if (mask && (mod[0] & mod[1] & mod[2] & mod[3]) != 255) {
    Uint32 argb = Uint32(mod[3]) << 24 | Uint32(mod[0]) << 16 | Uint32(mod[1]) << 8 | mod[2];
    // A zero handle means the copy could not be made; texture and mod then stay as they were and
    // SDL applies the colour itself.
    if (TextureHandle tinted = TintedMask(texture, argb)) {
      texture = tinted;
      mod[0] = mod[1] = mod[2] = mod[3] = 255;
    }
  }
  SDL_Texture* t = TextureOf(texture);
  if (!t) return true;
  int tw = 0, th = 0;
  SDL_QueryTexture(t, nullptr, nullptr, &tw, &th);
  // The coordinates are sorted by where they land on the screen. If the left edge has the larger
  // u, the source rectangle still runs from the smaller one and the flip is passed to SDL
  // separately.
  float uLeft = p.x <= q.x ? p.u : q.u, uRight = p.x <= q.x ? q.u : p.u;
  float vTop = p.y <= q.y ? p.v : q.v, vBottom = p.y <= q.y ? q.v : p.v;
  float sx = std::min(uLeft, uRight) * tw, sy = std::min(vTop, vBottom) * th;
  float sw = std::fabs(uRight - uLeft) * tw, sh = std::fabs(vBottom - vTop) * th;
  auto whole = [](float f) { return std::fabs(f - std::round(f)) < 1e-3f; };
  // The source rectangle is in whole texels. On a page 512 wide, u 0.25 is texel 128 and passes,
  // but u 0.3 is 153.6 and goes to the general path.
  if (!whole(sx) || !whole(sy) || !whole(sw) || !whole(sh)) return false;
  SDL_Rect src{static_cast<int>(std::lround(sx)), static_cast<int>(std::lround(sy)), static_cast<int>(std::lround(sw)),
               static_cast<int>(std::lround(sh))};
  // Within a pixel of the picture's own size: copy it unscaled, which is much cheaper.
  if (std::fabs(dst.w - src.w) < 1 && std::fabs(dst.h - src.h) < 1) {
    // The copy keeps the quad's centre to the nearest pixel: a 20-pixel picture asked for at x
    // 10.3 with width 20.6 starts at 10.3 + 0.3, rounded to 11, and is 20 wide.
    dst = {std::round(dst.x + (dst.w - src.w) / 2), std::round(dst.y + (dst.h - src.h) / 2), static_cast<float>(src.w),
           static_cast<float>(src.h)};
  }
  int flip = (uLeft > uRight ? SDL_FLIP_HORIZONTAL : 0) | (vTop > vBottom ? SDL_FLIP_VERTICAL : 0);
  SDL_SetTextureColorMod(t, mod[0], mod[1], mod[2]);
  SDL_SetTextureAlphaMod(t, mod[3]);
  // The core shortcut needs screen pixels and mask texels to match one to one, hence the tests for
  // no flip, no scaling, whole positions and a source starting at the mask's first texel. The mask
  // handle still names the original, whose core is looked up, while t may be the tinted copy that
  // supplies the edge.
  if (mask && c.a >= 1 && surface_ && flip == 0 && dst.w == src.w && dst.h == src.h && dst.x == std::floor(dst.x) &&
      dst.y == std::floor(dst.y) && src.x == 0 && src.y == 0) {
    CopyOpaqueShape(mask, t, {int(dst.x), int(dst.y), src.w, src.h},
                    Uint32(0xFF) << 24 | Uint32(Byte(c.r)) << 16 | Uint32(Byte(c.g)) << 8 | Byte(c.b));
    return true;
  }
  SDL_RenderCopyExF(renderer_, t, &src, &dst, 0, nullptr, static_cast<SDL_RendererFlip>(flip));
  return true;
}

// Draws a rotated or skewed shape mask on the software surface by walking the screen pixels and
// looking up the texel under each. It serves only textures made by ShapeMask, as their pixels are
// kept in memory, and only quads showing the whole mask. As with DrawQuickQuad, true means dealt
// with, drawn or not.
bool SdlGraphics::DrawTurnedMask(TextureHandle texture, const Vertex2D* v, int n, const int* idx, int ni) {
  static const int kFan[6] = {0, 1, 2, 0, 2, 3};
  if (!surface_ || n != 4 || ni != 6 || !std::equal(idx, idx + 6, kFan)) return false;
  auto pixels = maskPixels_.find(texture);
  if (pixels == maskPixels_.end()) return false;
  // The corners at texture (0,0), (1,0) and (0,1); the fourth must close the parallelogram.
  const Vertex2D *o = nullptr, *eu = nullptr, *ev = nullptr, *far = nullptr;
  for (int i = 0; i < 4; ++i) {
    const Vertex2D& p = v[i];
    if (!(p.color == v[0].color)) return false;
    // The corners may come in any order and are told apart by texture coordinates of exactly 0 or
    // 1. A part of the mask, or two vertices for the same corner, is refused.
    const bool u1 = p.u == 1, v1 = p.v == 1;
    if ((!u1 && p.u != 0) || (!v1 && p.v != 0)) return false;
    const Vertex2D*& slot = u1 ? (v1 ? far : eu) : (v1 ? ev : o);
    if (slot) return false;
    slot = &p;
  }
  // In a parallelogram both pairs of opposite corners have the same sum. More than a hundredth of
  // a pixel off, and the one linear mapping used below would not fit the fourth corner.
  if (std::fabs(eu->x + ev->x - o->x - far->x) > 0.01f || std::fabs(eu->y + ev->y - o->y - far->y) > 0.01f) return false;
  // Pixels are sampled at their centres from the exact corners, as the upright copies are placed:
  // a shape that starts to turn does not jump.
  const float ox = o->x, oy = o->y, ux = eu->x - ox, uy = eu->y - oy, vx = ev->x - ox, vy = ev->y - oy;
  const Color& c = v[0].color;
  // A circle turned about its centre is the same circle: it is drawn upright, the cheap way.
  const float lenU = std::hypot(ux, uy), lenV = std::hypot(vx, vy);
  // The sides must agree in length to one percent and their dot product be near zero. A stretched
  // or sheared circle is an ellipse whose direction matters, so it goes on to the pixel walk.
  if (circleMasks_.contains(texture) && std::fabs(lenU - lenV) < 0.01f * lenU &&
      std::fabs(ux * vx + uy * vy) < 0.01f * lenU * lenV) {
    const float cx = ox + (ux + vx) / 2, cy = oy + (uy + vy) / 2, h = lenU / 2;
    const Vertex2D q[4] = {{cx - h, cy - h, c, 0, 0}, {cx + h, cy - h, c, 1, 0}, {cx + h, cy + h, c, 1, 1},
                           {cx - h, cy + h, c, 0, 1}};
    if (DrawQuickQuad(texture, q, 4, kFan, 6)) return true;
  }
  const float det = ux * vy - uy * vx;
  // det is the signed area of the quad. Near zero the quad is a line, covers no pixels and could
  // not be divided by; a fully transparent one has nothing to show either.
  if (std::fabs(det) < 1e-6f || c.a <= 0) return true;

  int mw = 0, mh = 0;
  SDL_QueryTexture(TextureOf(texture), nullptr, nullptr, &mw, &mh);
  const std::vector<Uint32>& mask = pixels->second;
  if (mw <= 0 || mh <= 0 || mask.size() != size_t(mw) * size_t(mh)) return true;

  // The pixels whose centres the quad may cover, inside the clip.
  const float xs[4] = {ox, ox + ux, ox + vx, ox + ux + vx}, ys[4] = {oy, oy + uy, oy + vy, oy + uy + vy};
  int x0 = int(std::floor(*std::min_element(xs, xs + 4))), x1 = int(std::ceil(*std::max_element(xs, xs + 4)));
  int y0 = int(std::floor(*std::min_element(ys, ys + 4))), y1 = int(std::ceil(*std::max_element(ys, ys + 4)));
  int cx0 = 0, cy0 = 0, cx1 = surface_->w, cy1 = surface_->h;
  if (clip_.width > 0 && clip_.height > 0) {
    cx0 = std::max(cx0, clip_.x), cy0 = std::max(cy0, clip_.y);
    cx1 = std::min(cx1, clip_.x + clip_.width), cy1 = std::min(cy1, clip_.y + clip_.height);
  }
  x0 = std::max(x0, cx0), y0 = std::max(y0, cy0), x1 = std::min(x1, cx1), y1 = std::min(y1, cy1);
  if (x0 >= x1 || y0 >= y1) return true;

  // Texel coordinates move by a fixed step from one pixel to the next in a row; the pixels are
  // walked in 16.16 fixed point.
  const float stepU = vy / det * float(mw), stepT = -uy / det * float(mh);
  // One texel is 65536. A mask 100 texels wide drawn upright over 200 pixels moves half a texel
  // for each pixel, which is a step of 32768.
  const int32_t fixStepU = int32_t(std::lround(stepU * 65536)), fixStepT = int32_t(std::lround(stepT * 65536));
  const Uint32 alpha = Byte(c.a), r = Byte(c.r), g = Byte(c.g), b = Byte(c.b);
  const Uint32 solid = 0xFF000000u | r << 16 | g << 8 | b;
  // An opaque colour fills the mask's opaque core without looking at its texels.
  const IntRect core = alpha == 255 ? OpaqueCore(texture) : IntRect{};
  // The part [from, to) of the row, in pixels from x0, whose texel coordinates lie inside the
  // texel box [u0, u1) x [t0, t1).
  auto span = [&](float atU, float atT, float u0, float u1, float t0, float t1) {
    // Each coordinate is inside its box between the two places where it meets lo and hi, and the
    // answer is the overlap of both stretches. Starting at -2 with step 0.5 and box 0 to 10, it is
    // inside from 4 to 24. The smaller crossing comes first because a step may be negative.
    float from = 0, to = float(x1 - x0);
    for (auto [at, step, lo, hi] : {std::tuple{atU, stepU, u0, u1}, std::tuple{atT, stepT, t0, t1}}) {
      // The coordinate hardly changes along this row, so dividing by the step is avoided: the row
      // is wholly inside or wholly outside the box. Setting from to to makes the stretch empty,
      // and the other coordinate can only narrow it further.
      if (std::fabs(step) < 1e-6f) {
        if (at < lo || at >= hi) from = to;
        continue;
      }
      const float e0 = (lo - at) / step, e1 = (hi - at) / step;
      from = std::max(from, std::min(e0, e1)), to = std::min(to, std::max(e0, e1));
    }
    return std::pair{from, to};
  };
  // SDL queues its drawing. What was drawn earlier must reach the surface before pixels are
  // written directly, or it would land on top of them later.
  SDL_RenderFlush(renderer_);
  for (int y = y0; y < y1; ++y) {
    const float dx = float(x0) + 0.5f - ox, dy = float(y) + 0.5f - oy;
    // This solves position = corner + s * (ux, uy) + t * (vx, vy) for the centre of pixel x0 and
    // scales to texels. With sides (100, 0) and (0, 50), a mask of 100 by 50 and an offset of
    // (10.5, 5.5), det is 5000 and the texel is (10.5, 5.5).
    const float atU = (dx * vy - dy * vx) / det * float(mw), atT = (ux * dy - uy * dx) / det * float(mh);
    auto [from, to] = span(atU, atT, 0, float(mw), 0, float(mh));
    if (from >= to) continue;
    // A pixel more each side: the test of each pixel decides.
    const int first = x0 + std::max(0, int(std::floor(from)) - 1);
    const int last = std::min(x1, x0 + int(std::ceil(to)) + 1);
    auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface_->pixels) + size_t(y) * size_t(surface_->pitch));
    auto blend = [&](int from, int to) {
      // Each stretch starts again from the exact value at its first pixel, so the rounding of the
      // fixed step does not build up across the core that was skipped.
      int32_t fu = int32_t(std::lround((atU + stepU * float(from - x0)) * 65536));
      int32_t ft = int32_t(std::lround((atT + stepT * float(from - x0)) * 65536));
      for (int x = from; x < to; ++x, fu += fixStepU, ft += fixStepT) {
        const int tx = fu >> 16, ty = ft >> 16;
        // first and last reach a pixel beyond the computed span, so this test decides what is
        // covered and also keeps the lookup inside the mask's pixels.
        if (fu < 0 || ft < 0 || tx >= mw || ty >= mh) continue;
        // The mask's opacity times the colour's, rounded by adding 127 before the division: 255
        // times 128 gives 128.
        const Uint32 a = ((mask[size_t(ty) * size_t(mw) + size_t(tx)] >> 24) * alpha + 127) / 255;
        if (a == 0) continue;
        Uint32& d = row[x];
        if (a == 255) {
          d = solid;
          continue;
        }
        const Uint32 k = 255 - a;
        const Uint32 dr = (d >> 16) & 255, dg = (d >> 8) & 255, db = d & 255, da = d >> 24;
        // The colour laid over what is there, each channel rounded on its own: a channel of 0 at
        // opacity 128 over 255 gives (255 * 127 + 127) / 255 = 127. Alpha is combined too, so a
        // transparent surface gathers opacity.
        d = (a + (da * k + 127) / 255) << 24 | ((r * a + dr * k + 127) / 255) << 16 |
            ((g * a + dg * k + 127) / 255) << 8 | ((b * a + db * k + 127) / 255);
      }
    };
    // Without a usable core both ends sit at last, so the first blend takes the whole row and the
    // second has nothing to do.
    int coreFirst = last, coreLast = last;
    if (core.width > 2 && core.height > 2) {
      // A pixel in from each side of the core, so that rounding never fills a texel of the rim.
      auto [cf, ct] = span(atU, atT, float(core.x + 1), float(core.x + core.width - 1), float(core.y + 1),
                           float(core.y + core.height - 1));
      if (cf < ct) {
        // Both ends are drawn in by another pixel and kept in order, so the three stretches meet
        // without gap or overlap. With x0 10 and a core from 5.2 to 20.7 they are 17 and 29, and
        // pixels 17 to 28 are filled.
        coreFirst = std::clamp(x0 + int(std::ceil(cf)) + 1, first, last);
        coreLast = std::clamp(x0 + int(std::floor(ct)) - 1, coreFirst, last);
      }
    }
    blend(first, coreFirst);
    if (coreFirst < coreLast) FillRow(row + coreFirst, row + coreLast, solid);
    blend(coreLast, last);
  }
  return true;
}

// Tries the cheap ways first and the general one last. The order matters for turned circles, which
// DrawTurnedMask hands back to DrawQuickQuad as upright quads.
void SdlGraphics::DrawTrianglesNow(TextureHandle texture, const Vertex2D* v, int n, const int* idx, int ni) {
  if (n <= 0 || ni <= 0) return;
  if (DrawQuickQuad(texture, v, n, idx, ni)) return;
  if (DrawTurnedMask(texture, v, n, idx, ni)) return;
  std::vector<SDL_Vertex> sv(static_cast<size_t>(n));
  for (int i = 0; i < n; ++i) {
    sv[i].position = {v[i].x, v[i].y};
    sv[i].color = {Byte(v[i].color.r), Byte(v[i].color.g), Byte(v[i].color.b), Byte(v[i].color.a)};
    sv[i].tex_coord = {v[i].u, v[i].v};
  }
  // Handle 0 gives a null texture, with which SDL fills the triangles from the vertex colours
  // alone.
  SDL_RenderGeometry(renderer_, TextureOf(texture), sv.data(), n, idx, ni);
}

void SdlGraphics::DrawSolidNow(const Vertex2D* v, int n, const int* idx, int ni) {
  if (n <= 0 || ni <= 0) return;
  // An accelerated renderer fills triangles well itself; the software one takes a general
  // per-pixel path that costs several times more than scanning them here.
  if (!surface_) return DrawTrianglesNow(0, v, n, idx, ni);
  int x0 = 0, y0 = 0, x1 = surface_->w, y1 = surface_->h;
  if (clip_.width > 0 && clip_.height > 0) {
    x0 = std::max(x0, clip_.x), y0 = std::max(y0, clip_.y);
    x1 = std::min(x1, clip_.x + clip_.width), y1 = std::min(y1, clip_.y + clip_.height);
  }
  if (x0 >= x1 || y0 >= y1) return;
  SDL_RenderFlush(renderer_);
  // One or two indices left over at the end make no triangle and are ignored.
  for (int i = 0; i + 2 < ni; i += 3) {
    const int a = idx[i], b = idx[i + 1], c = idx[i + 2];
    // A triangle that names a vertex outside the list is left out, and the rest are still drawn.
    if (a < 0 || b < 0 || c < 0 || a >= n || b >= n || c >= n) continue;
    FillTriangle(v[a], v[b], v[c], x0, y0, x1, y1);
  }
}

// Fills one triangle row by row straight into the surface, inside the clip box given. The caller
// must have flushed the renderer, and the box must lie within the surface, since the pixels are
// written without another check.
void SdlGraphics::FillTriangle(const Vertex2D& va, const Vertex2D& vb, const Vertex2D& vc, int cx0, int cy0, int cx1,
                               int cy1) {
  const Vertex2D* p[3] = {&va, &vb, &vc};
  float area = (vb.x - va.x) * (vc.y - va.y) - (vb.y - va.y) * (vc.x - va.x);
  // Written as a negated comparison so that an area that is not a number is turned away along with
  // a flat triangle.
  if (!(std::fabs(area) > 1e-6f)) return;
  // The vertices are put in one winding order. The colour slopes divide by this area, and telling
  // left edges from right ones depends on the direction the edges run.
  if (area < 0) std::swap(p[1], p[2]), area = -area;
  const float minY = std::min({va.y, vb.y, vc.y}), maxY = std::max({va.y, vb.y, vc.y});
  const float minX = std::min({va.x, vb.x, vc.x}), maxX = std::max({va.x, vb.x, vc.x});
  const int ya = std::max(cy0, int(std::floor(minY))), yb = std::min(cy1, int(std::ceil(maxY)));
  const int xa = std::max(cx0, int(std::floor(minX))), xb = std::min(cx1, int(std::ceil(maxX)));
  if (ya >= yb || xa >= xb) return;

  // The colour is a plane over the triangle; one whose corners differ by less than a step of 8
  // bits (the short pieces of a line whose colour runs along it) is one colour, filled the cheap
  // way.
  const float x0 = p[0]->x, y0 = p[0]->y, dx1 = p[1]->x - x0, dy1 = p[1]->y - y0, dx2 = p[2]->x - x0,
              dy2 = p[2]->y - y0;
  const Color& c0 = p[0]->color;
  const Color& c1 = p[1]->color;
  const Color& c2 = p[2]->color;
  float base[4] = {c0.r, c0.g, c0.b, c0.a}, ddx[4], ddy[4];
  const float k1[4] = {c1.r - c0.r, c1.g - c0.g, c1.b - c0.b, c1.a - c0.a};
  const float k2[4] = {c2.r - c0.r, c2.g - c0.g, c2.b - c0.b, c2.a - c0.a};
  bool flat = true;
  for (int k = 0; k < 4; ++k) flat = flat && std::fabs(k1[k]) * 255 < 1 && std::fabs(k2[k]) * 255 < 1;
  for (int k = 0; k < 4; ++k) {
    if (flat) {
      // The single colour is the average of the corners: the first corner plus a third of each
      // difference.
      base[k] += (k1[k] + k2[k]) / 3, ddx[k] = ddy[k] = 0;
    } else {
      // The change of colour for one pixel to the right, and below it for one pixel down. For
      // corners (0,0), (10,0), (0,10) with red 0, 1, 0 the area is 100, so red grows by 1 * 10 /
      // 100 = 0.1 a pixel to the right and not at all downwards.
      ddx[k] = (k1[k] * dy2 - k2[k] * dy1) / area;
      ddy[k] = (k2[k] * dx1 - k1[k] * dx2) / area;
    }
  }
  // An opacity that rounds to zero would leave every pixel as it is.
  if (flat && base[3] * 255 < 0.5f) return;

  auto blend = [](Uint32& d, Uint32 a, Uint32 r, Uint32 g, Uint32 b) {
    if (a >= 255) {
      d = 0xFF000000u | r << 16 | g << 8 | b;
      return;
    }
    const Uint32 k = 255 - a;
    const Uint32 dr = (d >> 16) & 255, dg = (d >> 8) & 255, db = d & 255, da = d >> 24;
    d = (a + (da * k + 127) / 255) << 24 | ((r * a + dr * k + 127) / 255) << 16 | ((g * a + dg * k + 127) / 255) << 8 |
        ((b * a + db * k + 127) / 255);
  };
  // Each edge bounds a row's span from the left or the right where it crosses the row; an edge
  // along a row bounds nothing (the other two close the span).
  struct Edge {
    float x, y, slope;  // the crossing at row centre py is x + slope * (py - y)
  };
  Edge lefts[3], rights[3];
  int leftCount = 0, rightCount = 0;
  for (int e = 0; e < 3; ++e) {
    const Vertex2D& s = *p[e];
    const Vertex2D& t = *p[(e + 1) % 3];
    if (t.y == s.y) continue;
    const Edge edge{s.x, s.y, (t.x - s.x) / (t.y - s.y)};
    // With this winding an edge going up the screen bounds the triangle on the left and one going
    // down bounds it on the right. For (0,0), (10,0), (0,10) the slanted edge goes down and is the
    // right one; the edge back up to (0,0) is the left one.
    if (t.y < s.y) lefts[leftCount++] = edge;
    else rights[rightCount++] = edge;
  }
  // Whole numbers of pixels without a call into the maths library for each row.
  auto ceilInt = [](float f) {
    // The conversion cuts towards zero, so one is added only when that fell below the value: 2.3
    // gives 3, while -2.3 gives -2.
    const int i = int(f);
    return i + int(float(i) < f);
  };
  Uint32 flatR = 0, flatG = 0, flatB = 0, flatA = 0;
  if (flat) flatR = Byte(base[0]), flatG = Byte(base[1]), flatB = Byte(base[2]), flatA = Byte(base[3]);
  // The colour at the centre of pixel (xa, ya) and its steps, in 16.16 fixed point of 8-bit values.
  int64_t origin[4] = {}, stepX[4] = {}, stepY[4] = {};
  if (!flat) {
    // The clamp bounds values that a very thin triangle can make huge, so that the 64-bit steps
    // stay well within range.
    auto fixed = [](float f) { return int64_t(std::lround(double(std::clamp(f, -4.0f, 4.0f)) * 255 * 65536)); };
    const float fx = float(xa) + 0.5f - x0, fy = float(ya) + 0.5f - y0;
    for (int k = 0; k < 4; ++k) {
      // The extra 32768 is half a step, so that the later shift rounds instead of cutting: 0.5
      // becomes 127.5, then 128.
      origin[k] = fixed(base[k] + ddx[k] * fx + ddy[k] * fy) + 32768;
      stepX[k] = fixed(ddx[k]);
      stepY[k] = fixed(ddy[k]);
    }
  }
  for (int y = ya; y < yb; ++y) {
    // Pixels whose centres lie inside all three edges.
    const float py = float(y) + 0.5f;
    // A row counts if its centre is inside the height, with the top included and the bottom not.
    // The horizontal edges are left out of the edge lists, so the top and bottom are bounded here.
    if (py < minY || py >= maxY) continue;
    float lo = float(xa), hi = float(xb);
    for (int e = 0; e < leftCount; ++e) lo = std::max(lo, lefts[e].x + lefts[e].slope * (py - lefts[e].y));
    for (int e = 0; e < rightCount; ++e) hi = std::min(hi, rights[e].x + rights[e].slope * (py - rights[e].y));
    // A centre exactly on a left edge is in and one exactly on a right edge is out, so two
    // triangles meeting there do not both blend it. Between 0 and 7.5 the pixels are 0 to 6, as
    // pixel 7 has its centre at 7.5.
    const int first = std::max(xa, ceilInt(lo - 0.5f)), last = std::min(xb, ceilInt(hi - 0.5f));
    if (first >= last) continue;
    auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface_->pixels) + size_t(y) * size_t(surface_->pitch));
    if (flat) {
      if (flatA == 255) {
        FillRow(row + first, row + last, 0xFF000000u | flatR << 16 | flatG << 8 | flatB);
      } else {
        for (int x = first; x < last; ++x) blend(row[x], flatA, flatR, flatG, flatB);
      }
      continue;
    }
    int64_t at[4], step[4];
    for (int k = 0; k < 4; ++k) {
      // Worked out from the origin for each row, as rows may be skipped and the first pixel
      // differs from row to row.
      at[k] = origin[k] + stepY[k] * (y - ya) + stepX[k] * (first - xa);
      step[k] = stepX[k];
    }
    auto channel = [](int64_t v) { return Uint32(std::clamp<int64_t>(v >> 16, 0, 255)); };
    // Opacity runs linearly along the row, so if both ends are full, everything between is too.
    // The row can then be stored without reading what was there.
    if (channel(at[3]) == 255 && channel(at[3] + step[3] * (last - 1 - first)) == 255) {
      for (int x = first; x < last; ++x) {
        row[x] = 0xFF000000u | channel(at[0]) << 16 | channel(at[1]) << 8 | channel(at[2]);
        for (int k = 0; k < 3; ++k) at[k] += step[k];
      }
      continue;
    }
    for (int x = first; x < last; ++x) {
      blend(row[x], channel(at[3]), channel(at[0]), channel(at[1]), channel(at[2]));
      for (int k = 0; k < 4; ++k) at[k] += step[k];
    }
  }
}

// Gives the texture for a name, uploading it on first use. An image handed over through PutPicture
// comes before a file of the same name.
TextureInfo SdlGraphics::Texture(const std::string& path) {
  if (auto it = pictures_.find(path); it != pictures_.end()) return it->second;
  TextureInfo info;
  if (auto put = putPictures_.find(path); put != putPictures_.end()) {
    info = Upload(put->second, path);
  } else if (auto image = files_.LoadPicture(path)) {
    // Pictures are decoded by the resources' own PNG reader; once uploaded the pixels are let go.
    info = Upload(*image, path);
    image.reset();
    files_.UnloadUnused();
  }
  // A picture that could not be loaded is stored as well, with handle 0, so the file is not looked
  // for on each draw.
  pictures_.emplace(path, info);
  return info;
}

TextureInfo SdlGraphics::Upload(const Image& image, const std::string& name) {
  if (image.empty()) return {};
  SDL_Texture* t =
      SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, image.width(), image.height());
  if (!t) {
    Log::Error("graphics: cannot make a texture for '" + name + "': " + SDL_GetError());
    return {};
  }
  SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
  Upload(t, nullptr, image.pixels().data(), image.width() * 4);
  return {AddTexture(t), image.width(), image.height()};
}

// Sets or replaces the picture under a name. An image of the same size keeps its handle and only
// the pixels change; any other size drops the texture and makes one with a new handle, so callers
// should use the returned info.
TextureInfo SdlGraphics::PutPicture(const std::string& name, const Image& image) {
  if (auto it = pictures_.find(name); it != pictures_.end()) {
    // The same size again (a texture applied, a render texture drawn): the pixels change in place.
    const TextureInfo info = it->second;
    SDL_Texture* t = TextureOf(info.handle);
    if (t && !image.empty() && info.width == image.width() && info.height == image.height()) {
      // A copy of the image is kept because FitWindow throws the textures away, and Texture then
      // needs the pixels to make this one again.
      putPictures_.insert_or_assign(name, image);
      Upload(t, nullptr, image.pixels().data(), image.width() * 4);
      return info;
    }
    DropTexture(it->second.handle);
    // The old entry has to go, or Texture below would find it and return the dropped handle.
    pictures_.erase(it);
  }
  putPictures_.insert_or_assign(name, image);
  return Texture(name);
}

std::unique_ptr<GraphicsDevice> SdlGraphics::CreateOffscreen(int width, int height) {
  return Offscreen(width, height, fonts_, files_.root());
}

GlyphImage SdlGraphics::Glyph(std::string_view family, int pixelSize, char32_t ch) {
  auto key = std::make_pair(std::string(family), pixelSize);
  auto pagesIt = glyphPages_.find(key);
  if (pagesIt != glyphPages_.end()) {
    if (auto g = pagesIt->second.glyphs.find(ch); g != pagesIt->second.glyphs.end()) return g->second;
  }
  // This may empty glyphPages_, so it comes before the reference into that map is taken.
  MakeRoomForGlyph();
  FontPages& fp = glyphPages_[key];
  GlyphImage img;
  ++glyphCount_;
  TTF_Font* font = fonts_ ? fonts_->FontFor(family, pixelSize, ch) : nullptr;
  int minx = 0, maxx = 0, miny = 0, maxy = 0, adv = 0;
  if (!font || !TTF_GlyphIsProvided32(font, ch) || TTF_GlyphMetrics32(font, ch, &minx, &maxx, &miny, &maxy, &adv) != 0 ||
      (maxx <= minx && maxy <= miny)) {
    // Characters without a picture, such as a space or one the font lacks, are stored as an empty
    // image. They are answered from the cache next time and count towards the limit like the
    // others.
    fp.glyphs.emplace(ch, img);
    return img;
  }
  // Rendered in white, so that the colour given when drawing becomes the colour of the text.
  SDL_Surface* rendered = TTF_RenderGlyph32_Blended(font, ch, SDL_Color{255, 255, 255, 255});
  SDL_Surface* s = rendered ? SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_ARGB8888, 0) : nullptr;
  if (rendered) SDL_FreeSurface(rendered);
  if (!s) {
    fp.glyphs.emplace(ch, img);
    return img;
  }
  // The picture is a line of one glyph: its top is the font's ascent above the baseline.
  img = PackGlyph(fp, s, 0, TTF_FontAscent(font));
  SDL_FreeSurface(s);
  fp.glyphs.emplace(ch, img);
  return img;
}

// At the limit the cached glyphs of all fonts and sizes go at once, and each is rendered again
// when next asked for.
void SdlGraphics::MakeRoomForGlyph() {
  if (glyphCount_ < kMaxGlyphs) return;
  for (auto& [k, fp] : glyphPages_)
    for (Page& p : fp.pages)
      if (SDL_Texture* t = TextureOf(p.texture)) {
        SDL_DestroyTexture(t);
        // The slot is emptied but not removed, as removing it would shift the handles of the
        // textures behind it.
        textures_[p.texture - 1] = nullptr;
      }
  glyphPages_.clear();
  glyphCount_ = 0;
}

GlyphImage SdlGraphics::PackGlyph(FontPages& fp, SDL_Surface* s, int left, int top) {
  GlyphImage img;
  // Shelf packing: glyphs fill a row left to right; a full row opens the next, a full page a new one.
  Page* page = fp.pages.empty() ? nullptr : &fp.pages.back();
  int pw = 0, ph = 0;
  if (page) SDL_QueryTexture(TextureOf(page->texture), nullptr, nullptr, &pw, &ph);
  // On a page 512 wide with the row filled to 500, a glyph 20 wide does not fit. The next row
  // starts below the tallest glyph of this one, with a pixel between.
  if (page && page->x + s->w > pw) {
    page->x = 0;
    page->y += page->rowHeight + 1;
    page->rowHeight = 0;
  }
  if (!page || page->y + s->h > ph || s->w > pw) {
    // A glyph larger than the usual page gets a page of its own size, so it always fits the page
    // just made.
    pw = std::max(kPageSize, s->w);
    ph = std::max(kPageSize, s->h);
    SDL_Texture* t = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, pw, ph);
    if (!t) return img;
    // SDL leaves a new texture's contents undefined, so the page is made transparent; otherwise
    // the gaps between glyphs could show stray pixels.
    std::vector<Uint32> clear(static_cast<size_t>(pw) * ph, 0);
    Upload(t, nullptr, clear.data(), pw * 4);
    fp.pages.push_back({AddTexture(t), 0, 0, 0});
    page = &fp.pages.back();
  }
  SDL_Rect dst{page->x, page->y, s->w, s->h};
  Upload(TextureOf(page->texture), &dst, s->pixels, s->pitch);
  img.texture = page->texture;
  // Stored as a share of the page: x 128 on a page of 512 gives 0.25, which DrawQuickQuad turns
  // back into whole texels.
  img.u0 = static_cast<float>(dst.x) / pw;
  img.v0 = static_cast<float>(dst.y) / ph;
  img.u1 = static_cast<float>(dst.x + dst.w) / pw;
  img.v1 = static_cast<float>(dst.y + dst.h) / ph;
  img.left = left;
  img.top = top;
  img.width = s->w;
  img.height = s->h;
  // The free pixel between neighbours keeps a scaled glyph from picking up the edge of the next
  // one.
  page->x += s->w + 1;
  page->rowHeight = std::max(page->rowHeight, s->h);
  return img;
}

namespace {
// Signed distance (negative inside) from (x, y), y up, to a five-pointed star of outer radius r
// with one point up and an inner radius of r / 2: the plane is folded into one point's half-wedge
// and measured against that point's edge.
float StarDistance(float x, float y, float r) {
  // 0.809 and 0.588 are the cosine and sine of 36 degrees, half the angle between two points of
  // the star. The two reflections below use them to bring any position into the wedge of the upper
  // point.
  constexpr float k1x = 0.809016994f, k1y = -0.587785252f, k2x = -k1x, k2y = k1y, inner = 0.5f;
  x = std::fabs(x);
  float d1 = std::max(k1x * x + k1y * y, 0.0f);
  x -= 2 * d1 * k1x;
  y -= 2 * d1 * k1y;
  float d2 = std::max(k2x * x + k2y * y, 0.0f);
  x -= 2 * d2 * k2x;
  y -= 2 * d2 * k2y;
  x = std::fabs(x);
  y -= r;
  const float bax = inner * -k1y, bay = inner * k1x - 1;
  // The nearest place on the edge from the tip to the inner corner, kept within its ends. At the
  // star's centre this is the inner corner, and the result is -r / 2; at the tip it is 0.
  float h = std::clamp((x * bax + y * bay) / (bax * bax + bay * bay), 0.0f, r);
  float ex = x - bax * h, ey = y - bay * h;
  float len = std::sqrt(ex * ex + ey * ey);
  return y * bax - x * bay > 0 ? len : -len;
}
}  // namespace

// Makes, or finds in the cache, a white picture of the shape whose opacity is its smooth edge.
// Other kinds and empty sizes give an info without a texture.
TextureInfo SdlGraphics::ShapeMask(ShapeKind kind, int w, int h, int radius) {
  if ((kind != ShapeKind::RoundedRectangle && kind != ShapeKind::Ellipse && kind != ShapeKind::Star) || w <= 0 ||
      h <= 0)
    return {};
  // The radius is settled before the key is made, so requests that look the same share one mask:
  // an ellipse ignores it, and a rectangle of 40 by 20 asked for radius 15 gets 10.
  radius = kind == ShapeKind::Ellipse ? 0 : std::clamp(radius, 0, std::min(w, h) / (kind == ShapeKind::Star ? 8 : 2));
  auto key = std::make_tuple(static_cast<int>(kind), w, h, radius);
  if (auto it = masks_.find(key); it != masks_.end()) {
    lastUse_[it->second.handle] = ++useTick_;
    return it->second;
  }
  std::vector<Uint32> px(static_cast<size_t>(w) * h);
  const float cx = w / 2.0f, cy = h / 2.0f;
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      float dx = x + 0.5f - cx, dy = y + 0.5f - cy, d;  // d: distance outside the edge, in pixels
      if (kind == ShapeKind::Star) {
        // A star is made smaller by the radius and then grown by the same distance, which rounds
        // its points. dy is turned round because StarDistance has y pointing up.
        d = StarDistance(dx, -dy, std::min(cx, cy) - radius) - radius;
      } else if (kind == ShapeKind::Ellipse) {
        float nx = dx / cx, ny = dy / cy, f = std::sqrt(nx * nx + ny * ny);
        // Dividing by the slope turns the ellipse's own measure into roughly pixels. For a circle
        // of radius 10, a place 9 from the centre has f 0.9 and slope 0.1, giving -1. The centre
        // has no slope of its own and takes the shorter half-axis instead.
        float grad = f > 0 ? std::sqrt(nx * nx / (cx * cx) + ny * ny / (cy * cy)) / f : 1 / std::min(cx, cy);
        d = (f - 1) / grad;
      } else {
        float qx = std::fabs(dx) - (cx - radius), qy = std::fabs(dy) - (cy - radius);
        float ox = std::max(qx, 0.0f), oy = std::max(qy, 0.0f);
        // Outside the corner centres the distance is to the corner's arc, otherwise to the nearest
        // side. In a rectangle of 40 by 20 with radius 5, the pixel at (19.5, 0.5) from the centre
        // has qx 4.5 and d -0.5.
        d = std::sqrt(ox * ox + oy * oy) + std::min(std::max(qx, qy), 0.0f) - radius;
      }
      // The edge fades over one pixel: half a pixel inside is full, half a pixel outside is
      // nothing, and a centre right on the edge gets 0.5.
      float a = std::clamp(0.5f - d, 0.0f, 1.0f);
      px[static_cast<size_t>(y) * w + x] = (static_cast<Uint32>(std::lround(a * 255)) << 24) | 0xFFFFFFu;
    }
  }
  TextureInfo info;
  if (SDL_Texture* t = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, w, h)) {
    Upload(t, nullptr, px.data(), w * 4);
    info = {AddTexture(t), w, h};
    // The pixels are kept beside the texture because tinting, finding the core and drawing turned
    // shapes read them, and a texture cannot be read back cheaply.
    maskPixels_.emplace(info.handle, std::move(px));
    if (kind == ShapeKind::Ellipse && w == h) circleMasks_.insert(info.handle);
    lastUse_[info.handle] = ++useTick_;
    maskBytes_ += size_t(w) * size_t(h) * 8;  // its pixels and its texture
  }
  masks_.emplace(key, info);
  if (maskBytes_ > MaskBudget()) TrimMasks();
  return info;
}

// Removes one tinted copy and its bookkeeping. The size is asked for before the texture is
// destroyed, and the iterator passed in is no longer valid afterwards.
void SdlGraphics::DropTinted(std::map<std::pair<TextureHandle, uint32_t>, TextureHandle>::iterator at) {
  int w = 0, h = 0;
  if (SDL_Texture* t = TextureOf(at->second)) SDL_QueryTexture(t, nullptr, nullptr, &w, &h);
  tintedBytes_ -= std::min(tintedBytes_, size_t(w) * size_t(h) * 4);
  DropTexture(at->second);
  lastUse_.erase(at->second);
  tintedMasks_.erase(at);
}

size_t SdlGraphics::MaskBudget() const {
  // Four screens at 8 bytes a pixel, but no less than 12 MiB. A screen of 1920 by 1080 allows
  // 66,355,200 bytes.
  return std::max<size_t>(12u << 20, size_t(std::max(width(), 1)) * size_t(std::max(height(), 1)) * 8 * 4);
}

size_t SdlGraphics::TintedBudget() const {
  return std::max<size_t>(8u << 20, size_t(std::max(width(), 1)) * size_t(std::max(height(), 1)) * 4 * 4);
}

// Drops the masks unused for longest until a quarter of the budget is free, so that the next few
// new masks do not each cause another round.
void SdlGraphics::TrimMasks() {
  std::vector<std::pair<uint64_t, std::tuple<int, int, int, int>>> byUse;
  for (const auto& [key, info] : masks_) byUse.emplace_back(lastUse_[info.handle], key);
  std::sort(byUse.begin(), byUse.end());
  const size_t goal = MaskBudget() / 4 * 3;
  for (const auto& [use, key] : byUse) {
    // The mask asked for last is the one being drawn.
    if (maskBytes_ <= goal || use == useTick_) break;
    const TextureInfo info = masks_.at(key);
    // Tinted copies are sorted by mask handle first and colour second, so those of one mask lie
    // together from colour 0 on. They go with it, as they are found only through its handle.
    for (auto it = tintedMasks_.lower_bound({info.handle, 0}); it != tintedMasks_.end() && it->first.first == info.handle;)
      DropTinted(it++);
    maskBytes_ -= std::min(maskBytes_, size_t(info.width) * size_t(info.height) * 8);
    DropTexture(info.handle);
    maskPixels_.erase(info.handle);
    maskCores_.erase(info.handle);
    circleMasks_.erase(info.handle);
    lastUse_.erase(info.handle);
    masks_.erase(key);
  }
}

void SdlGraphics::TrimTinted() {
  std::vector<std::pair<uint64_t, std::pair<TextureHandle, uint32_t>>> byUse;
  for (const auto& [key, handle] : tintedMasks_) byUse.emplace_back(lastUse_[handle], key);
  std::sort(byUse.begin(), byUse.end());
  const size_t goal = TintedBudget() / 4 * 3;
  for (const auto& [use, key] : byUse) {
    // The copy just made or found carries the newest tick, so the handle TintedMask is about to
    // return is not dropped.
    if (tintedBytes_ <= goal || use == useTick_) break;
    DropTinted(tintedMasks_.find(key));
  }
}

// Empties the tables without destroying any texture. FitWindow has done that already; called
// alone, this would leave the textures without an owner in these tables.
void SdlGraphics::ForgetMasks() {
  masks_.clear();
  maskPixels_.clear();
  maskCores_.clear();
  circleMasks_.clear();
  tintedMasks_.clear();
  lastUse_.clear();
  maskBytes_ = tintedBytes_ = 0;
}

// Finds a rectangle inside the mask in which every pixel is fully opaque, and remembers it. The
// result is empty if there is none.
IntRect SdlGraphics::OpaqueCore(TextureHandle mask) {
  if (auto it = maskCores_.find(mask); it != maskCores_.end()) return it->second;
  int w = 0, h = 0;
  SDL_QueryTexture(TextureOf(mask), nullptr, nullptr, &w, &h);
  const auto& px = maskPixels_.at(mask);
  // Each row's run of fully opaque pixels (the shapes are convex: one run a row).
  std::vector<std::pair<int, int>> runs(size_t(h), {0, 0});
  for (int y = 0; y < h; ++y) {
    const Uint32* row = px.data() + size_t(y) * size_t(w);
    int a = 0;
    while (a < w && row[a] >> 24 != 255) ++a;
    int b = a;
    while (b < w && row[b] >> 24 == 255) ++b;
    // The end is one past the last opaque pixel, and a row without any gets an empty run at w.
    // Where a row has several runs, as between the lower points of a star, the first one counts:
    // the rectangle is still all opaque, though it can be smaller.
    runs[size_t(y)] = {a, b};
  }
  // The largest rectangle, centred in height, inside every run it spans.
  IntRect best;
  int left = 0, right = w;
  // Grows from the middle row outwards, adding a row above and below at a time. With 10 rows t is
  // 5 first and skipped, as its partner is 4; then come rows 4 and 5, then 3 and 6.
  for (int t = h / 2; t >= 0; --t) {
    const int bottom = h - 1 - t;
    if (bottom < t) continue;
    left = std::max({left, runs[size_t(t)].first, runs[size_t(bottom)].first});
    right = std::min({right, runs[size_t(t)].second, runs[size_t(bottom)].second});
    // The common stretch can only shrink as rows are added, so once it is empty no taller
    // rectangle is possible.
    if (right <= left) break;
    if ((right - left) * (bottom - t + 1) > best.width * best.height) best = {left, t, right - left, bottom - t + 1};
  }
  maskCores_.emplace(mask, best);
  return best;
}

void SdlGraphics::CopyOpaqueShape(TextureHandle mask, SDL_Texture* t, IntRect at, uint32_t argb) {
  // Inside its opaque core the shape is its colour: that part is a plain fill, and only the ring
  // around it (the smooth edge) is blended.
  IntRect core = OpaqueCore(mask);
  auto copy = [&](int x, int y, int w, int h) {
    if (w <= 0 || h <= 0) return;
    SDL_Rect src{x, y, w, h};
    SDL_Rect dst{at.x + x, at.y + y, w, h};
    SDL_RenderCopy(renderer_, t, &src, &dst);
  };
  // A shape too small or too thin to have a core is blended whole.
  if (core.width <= 0 || core.height <= 0) {
    copy(0, 0, at.width, at.height);
    return;
  }
  // The fill and the four strips cover the shape once, without overlap, since blending an edge
  // twice would darken it. For a 40 by 20 mask with its core at (3, 1) and 34 by 18 in size, the
  // strips are two of 40 by 1 and two of 3 by 18.
  FillSurface({float(at.x + core.x), float(at.y + core.y), float(core.width), float(core.height)}, argb);
  copy(0, 0, at.width, core.y);
  copy(0, core.y + core.height, at.width, at.height - core.y - core.height);
  copy(0, core.y, core.x, core.height);
  copy(core.x + core.width, core.y, at.width - core.x - core.width, core.height);
}

void SdlGraphics::DropTexture(TextureHandle h) {
  changed_ = true;
  if (SDL_Texture* t = TextureOf(h)) {
    SDL_DestroyTexture(t);
    textures_[h - 1] = nullptr;
  }
}

// Gives a copy of the mask with the colour and its opacity worked into the pixels. The mask must
// be one ShapeMask made and still holds, because its pixels are looked up without a check.
TextureHandle SdlGraphics::TintedMask(TextureHandle mask, uint32_t argb) {
  auto key = std::make_pair(mask, argb);
  if (auto it = tintedMasks_.find(key); it != tintedMasks_.end()) {
    lastUse_[it->second] = ++useTick_;
    return it->second;
  }
  const auto& src = maskPixels_.at(mask);
  int w = 0, h = 0;
  SDL_QueryTexture(TextureOf(mask), nullptr, nullptr, &w, &h);
  std::vector<Uint32> px(src.size());
  const Uint32 alpha = argb >> 24, rgb = argb & 0xFFFFFFu;
  for (size_t i = 0; i < src.size(); ++i) px[i] = (((src[i] >> 24) * alpha + 127) / 255) << 24 | rgb;
  TextureHandle handle = 0;
  if (SDL_Texture* t = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, w, h)) {
    Upload(t, nullptr, px.data(), w * 4);
    handle = AddTexture(t);
    lastUse_[handle] = ++useTick_;
    tintedBytes_ += size_t(w) * size_t(h) * 4;
  }
  // A failed copy is stored as 0 too, so it is not tried again on each draw and the caller falls
  // back to SDL's own colouring.
  tintedMasks_.emplace(key, handle);
  if (tintedBytes_ > TintedBudget()) TrimTinted();
  return handle;
}

std::optional<Image> SdlGraphics::ReadPixels() {
  // What was recorded so far is drawn first, so the picture includes the current frame. Present
  // then finds an empty recording that differs from shown_, draws nothing more and still copies
  // the surface to the window.
  if (window_ && !frame_.commands.empty()) DrawFrame();
  if (surface_ && surface_->format->format == SDL_PIXELFORMAT_ARGB8888) {
    // The surface's own pixels, red and blue swapped: many times faster than SDL's conversion.
    SDL_RenderFlush(renderer_);
    Image shot(surface_->w, surface_->h);
    for (int y = 0; y < surface_->h; ++y) {
      const auto* from = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface_->pixels) +
                                                         size_t(y) * size_t(surface_->pitch));
      auto* to = reinterpret_cast<Uint32*>(shot.pixels().data() + size_t(y) * size_t(surface_->w) * 4);
      int x = 0;
#ifdef __SSE2__
      // Alpha and green stay where they are while red and blue change places: 0xFF112233 becomes
      // 0xFF332211.
      const __m128i keep = _mm_set1_epi32(static_cast<int>(0xFF00FF00u)), low = _mm_set1_epi32(0xFF);
      for (; x + 4 <= surface_->w; x += 4) {
        const __m128i p = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + x));
        const __m128i swapped = _mm_or_si128(_mm_and_si128(p, keep),
                                             _mm_or_si128(_mm_and_si128(_mm_srli_epi32(p, 16), low),
                                                          _mm_slli_epi32(_mm_and_si128(p, low), 16)));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(to + x), swapped);
      }
#endif
      // Finishes the up to three pixels left of a row, or the whole row where SSE2 is not there.
      for (; x < surface_->w; ++x) {
        const Uint32 p = from[x];
        to[x] = (p & 0xFF00FF00u) | ((p >> 16) & 0xFFu) | ((p & 0xFFu) << 16);
      }
    }
    return shot;
  }
  Image shot(width(), height());
  if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, shot.pixels().data(), shot.width() * 4) != 0)
    return std::nullopt;
  return shot;
}

bool SdlGraphics::SavePng(const std::string& path) {
  std::optional<Image> shot = ReadPixels();
  bool ok = shot.has_value();
  std::optional<std::string> bytes;
  if (ok) bytes = PngImageCodec().EncodePng(*shot);
  if (bytes) {
    std::ofstream out(path, std::ios::binary);
    out.write(bytes->data(), static_cast<std::streamsize>(bytes->size()));
    // The stream's state covers both a file that did not open and a write that failed.
    ok = static_cast<bool>(out);
  } else {
    ok = false;
  }
  if (!ok) Log::Error("graphics: cannot write " + path);
  return ok;
}

// Reads what has been drawn so far; commands still waiting in frame_ do not show. If SDL cannot
// read the pixel, the result is transparent black.
Color SdlGraphics::PixelAt(int x, int y) const {
  Uint32 px = 0;
  SDL_Rect r{x, y, 1, 1};
  SDL_RenderReadPixels(renderer_, &r, SDL_PIXELFORMAT_ARGB8888, &px, 4);
  return {((px >> 16) & 255) / 255.0f, ((px >> 8) & 255) / 255.0f, (px & 255) / 255.0f, ((px >> 24) & 255) / 255.0f};
}

void SdlGraphics::Present() {
  if (!surface_) {
    SDL_RenderPresent(renderer_);
    return;
  }
  if (!window_) return;
  // DrawFrame comes first in the test so that it runs each time and uses up the recording.
  // exposed_ forces the copy even when the picture is the same.
  if (!DrawFrame() && !exposed_) return;  // the window still shows this picture
  exposed_ = false;
  SDL_RenderFlush(renderer_);
  if (SDL_Surface* target = SDL_GetWindowSurface(window_)) {
    // The pixels are copied as they are; with blending on, a partly transparent surface would mix
    // with the window's previous contents.
    SDL_SetSurfaceBlendMode(surface_, SDL_BLENDMODE_NONE);
    SDL_BlitSurface(surface_, nullptr, target, nullptr);
    SDL_UpdateWindowSurface(window_);
  }
}

namespace {
// Makes offscreen devices that share one font library and resource root. The fonts are borrowed,
// so they have to outlive this object.
class SdlOffscreenSurfaces : public OffscreenSurfaces {
 public:
  SdlOffscreenSurfaces(SdlFonts* fonts, std::filesystem::path root) : fonts_(fonts), root_(std::move(root)) {}
  std::unique_ptr<GraphicsDevice> Make(int width, int height) override {
    return SdlGraphics::Offscreen(width, height, fonts_, root_);
  }

 private:
  SdlFonts* fonts_;
  std::filesystem::path root_;
};
}  // namespace

void InstallOffscreenSurfaces(Engine& engine, SdlFonts* fonts) {
  engine.SetService<OffscreenSurfaces>(std::make_unique<SdlOffscreenSurfaces>(fonts, engine.resourceRoot()));
}

SdlGraphics* InstallOffscreenGraphics(Engine& engine, int width, int height) {
  // The engine's font library is used if it is already an SdlFonts; anything else is replaced,
  // because the device needs the open SDL_ttf fonts.
  SdlFonts* fonts = dynamic_cast<SdlFonts*>(engine.Service<FontLibrary>());
  if (!fonts) fonts = InstallFonts(engine);
  auto dev = SdlGraphics::Offscreen(width, height, fonts, engine.resourceRoot());
  if (!dev) return nullptr;
  SdlGraphics* raw = dev.get();
  engine.SetService<GraphicsDevice>(std::move(dev));
  InstallOffscreenSurfaces(engine, fonts);
  // The device's own size is passed on, not the one asked for, as Offscreen may have raised it to
  // one pixel.
  Presentation::Of(engine).SetScreenSize(raw->width(), raw->height());
  return raw;
}

}  // namespace bamboo
