// The offscreen device draws opaque colours and opaque shapes with plain stores instead of SDL's
// blending; the pixels must be exactly those that blending gives.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <optional>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/kernel/Engine.h"
#include "engine/render/Graphics.h"
#include "engine/render/Image.h"
#include "platform/SdlGraphics.h"

namespace bamboo {
namespace {

constexpr int kW = 120, kH = 90;

// The same drawing done by SDL's own blended calls on a surface of the same size.
struct SdlReference {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
  SdlReference() { SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND); }
  ~SdlReference() {
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
  }
  void Fill(SDL_FRect r, SDL_Color c) {
    SDL_SetRenderDrawColor(renderer, c.r, c.g, c.b, c.a);
    SDL_RenderFillRectF(renderer, &r);
  }
  uint32_t At(int x, int y) const { return static_cast<const uint32_t*>(surface->pixels)[y * surface->pitch / 4 + x]; }
};

uint32_t Argb(const SdlGraphics& g, int x, int y) {
  Color c = g.PixelAt(x, y);
  auto b = [](float f) { return uint32_t(f * 255 + 0.5f); };
  return b(c.a) << 24 | b(c.r) << 16 | b(c.g) << 8 | b(c.b);
}

void ExpectSamePixels(const SdlGraphics& g, const SdlReference& ref) {
  int wrong = 0;
  for (int y = 0; y < kH; ++y)
    for (int x = 0; x < kW; ++x)
      if (Argb(g, x, y) != ref.At(x, y) && ++wrong <= 3)
        ADD_FAILURE() << "pixel " << x << "," << y << ": " << std::hex << Argb(g, x, y) << " != " << ref.At(x, y);
  EXPECT_EQ(wrong, 0);
}

// Quads of one colour as the renderer sends them: corners at fractions, partly off the picture,
// inside a clip, one pixel thin; opaque ones and see-through ones over them.
TEST(SdlGraphicsTest, OpaqueFillsGiveTheSamePixelsAsBlending) {
  Engine engine;
  auto g = SdlGraphics::Offscreen(kW, kH, nullptr, engine.resourceRoot());
  ASSERT_TRUE(g);
  SdlReference ref;
  struct Case {
    SDL_FRect rect;
    SDL_Color color;
    IntRect clip;
  };
  const Case cases[] = {
      {{-5.5f, -3.25f, 40.7f, 30.2f}, {200, 40, 30, 255}, {}},
      {{10.5f, 20.9f, 0.4f, 50.0f}, {10, 220, 90, 255}, {}},
      {{100.2f, 70.7f, 50.0f, 50.0f}, {250, 250, 10, 255}, {}},
      {{0, 0, kW, kH}, {30, 60, 200, 255}, {20, 15, 60, 40}},
      {{15.5f, 15.5f, 60.25f, 20.75f}, {255, 255, 255, 128}, {}},
      {{40, 30, 30, 30}, {90, 10, 160, 255}, {50, 0, 100, 90}},
  };
  g->Clear({0.1f, 0.2f, 0.3f, 1});
  SDL_SetRenderDrawColor(ref.renderer, 26, 51, 77, 255);
  SDL_RenderClear(ref.renderer);
  for (const Case& c : cases) {
    g->SetClip(c.clip);
    if (c.clip.width > 0) {
      SDL_Rect r{c.clip.x, c.clip.y, c.clip.width, c.clip.height};
      SDL_RenderSetClipRect(ref.renderer, &r);
    } else {
      SDL_RenderSetClipRect(ref.renderer, nullptr);
    }
    Color col{c.color.r / 255.0f, c.color.g / 255.0f, c.color.b / 255.0f, c.color.a / 255.0f};
    const SDL_FRect& r = c.rect;
    Vertex2D q[4] = {{r.x, r.y, col}, {r.x + r.w, r.y, col}, {r.x + r.w, r.y + r.h, col}, {r.x, r.y + r.h, col}};
    const int idx[6] = {0, 1, 2, 0, 2, 3};
    g->DrawTriangles(0, q, 4, idx, 6);
    ref.Fill(r, c.color);
  }
  g->SetClip({});
  g->FillRect({-10, 60, 50, 100}, {0.8f, 0.5f, 0.2f, 1});
  SDL_RenderSetClipRect(ref.renderer, nullptr);
  ref.Fill({-10, 60, 50, 100}, {204, 128, 51, 255});
  ExpectSamePixels(*g, ref);
}

// Opaque rounded rectangles and ellipses, drawn unscaled, as their plain core and blended edge. The
// masks are symmetric, so the same shape mirrored both ways, which SDL blends whole, is the reference.
TEST(SdlGraphicsTest, OpaqueShapesGiveTheSamePixelsAsBlendingTheirMask) {
  Engine engine;
  auto fast = SdlGraphics::Offscreen(kW, kH, nullptr, engine.resourceRoot());
  auto blended = SdlGraphics::Offscreen(kW, kH, nullptr, engine.resourceRoot());
  ASSERT_TRUE(fast && blended);
  struct Case {
    ShapeKind kind;
    IntRect at;
    int radius;
    Color color;
  };
  const Case cases[] = {{ShapeKind::RoundedRectangle, {5, 5, 70, 40}, 12, {0.2f, 0.6f, 0.3f, 1}},
                        {ShapeKind::Ellipse, {50, 20, 61, 61}, 0, {1, 1, 1, 1}},
                        {ShapeKind::Ellipse, {-10, 60, 45, 33}, 0, {0.9f, 0.4f, 0.1f, 1}},
                        {ShapeKind::RoundedRectangle, {30, 50, 9, 9}, 4, {0.1f, 0.1f, 0.5f, 1}},
                        {ShapeKind::Ellipse, {90, 2, 3, 3}, 0, {0.5f, 0.5f, 0.5f, 1}}};
  for (SdlGraphics* g : {fast.get(), blended.get()}) {
    g->Clear({0.9f, 0.85f, 0.7f, 1});
    for (const Case& c : cases) {
      TextureHandle mask = g->ShapeMask(c.kind, c.at.width, c.at.height, c.radius).handle;
      ASSERT_NE(mask, 0u);
      float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
      if (g == blended.get()) std::swap(u0, u1), std::swap(v0, v1);
      const float x0 = float(c.at.x), y0 = float(c.at.y), x1 = x0 + float(c.at.width), y1 = y0 + float(c.at.height);
      Vertex2D q[4] = {{x0, y0, c.color, u0, v0}, {x1, y0, c.color, u1, v0}, {x1, y1, c.color, u1, v1},
                       {x0, y1, c.color, u0, v1}};
      const int idx[6] = {0, 1, 2, 0, 2, 3};
      g->DrawTriangles(mask, q, 4, idx, 6);
    }
  }
  int wrong = 0;
  for (int y = 0; y < kH; ++y)
    for (int x = 0; x < kW; ++x)
      if (Argb(*fast, x, y) != Argb(*blended, x, y) && ++wrong <= 3)
        ADD_FAILURE() << "pixel " << x << "," << y << ": " << std::hex << Argb(*fast, x, y) << " != " << Argb(*blended, x, y);
  EXPECT_EQ(wrong, 0);
}

// The corners of a w x h quad centred on (cx, cy), turned by `degrees`, in the order the renderer
// sends them (texture corners (0,0), (1,0), (1,1), (0,1)).
std::vector<Vertex2D> Turned(float cx, float cy, float w, float h, float degrees, Color c) {
  const float a = degrees * 3.14159265f / 180, cs = std::cos(a), sn = std::sin(a);
  std::vector<Vertex2D> q;
  for (auto [x, y, u, v] : {std::tuple{-w / 2, -h / 2, 0.f, 0.f}, {w / 2, -h / 2, 1.f, 0.f}, {w / 2, h / 2, 1.f, 1.f},
                            {-w / 2, h / 2, 0.f, 1.f}})
    q.push_back({cx + x * cs - y * sn, cy + x * sn + y * cs, c, u, v});
  return q;
}

int Difference(uint32_t a, uint32_t b) {
  int d = 0;
  for (int s : {0, 8, 16, 24}) d = std::max(d, std::abs(int(a >> s & 255) - int(b >> s & 255)));
  return d;
}

// Turned shapes are blended by the device itself instead of through SDL's per-pixel path for
// textured triangles. A quarter or half turn of a (symmetric) mask, and any turn of a circle, is
// exactly the upright shape, its sides swapped for a quarter turn; any turn, clipped or not, is
// SDL's own drawing of the same quad and mask away from the shape's edge.
TEST(SdlGraphicsTest, TurnedShapesLookAsSdlDrawsThem) {
  Engine engine;
  auto turned = SdlGraphics::Offscreen(kW, kH, nullptr, engine.resourceRoot());
  auto upright = SdlGraphics::Offscreen(kW, kH, nullptr, engine.resourceRoot());
  ASSERT_TRUE(turned && upright);
  struct Case {
    ShapeKind kind;
    int w, h, radius;
    float degrees;
    Color color;
    IntRect clip;
  };
  const Case cases[] = {
      {ShapeKind::Ellipse, 50, 30, 0, 90, {0.9f, 0.4f, 0.1f, 1}, {}},
      {ShapeKind::RoundedRectangle, 44, 26, 8, 180, {0.2f, 0.6f, 0.3f, 1}, {}},
      {ShapeKind::RoundedRectangle, 40, 24, 6, -90, {1, 1, 1, 0.6f}, {}},
      {ShapeKind::Ellipse, 56, 36, 0, 33, {0.3f, 0.5f, 0.9f, 1}, {}},
      {ShapeKind::RoundedRectangle, 60, 30, 10, 45, {0.9f, 0.2f, 0.5f, 0.7f}, {}},
      {ShapeKind::Star, 48, 48, 3, 200, {0.9f, 0.7f, 0.2f, 1}, {}},
      {ShapeKind::Ellipse, 70, 50, 0, 20, {0.1f, 0.1f, 0.4f, 1}, {30, 20, 40, 40}},
      {ShapeKind::Ellipse, 40, 40, 0, 37, {0.5f, 0.8f, 0.95f, 1}, {}},
      {ShapeKind::Ellipse, 31, 31, 0, -71, {1, 1, 1, 0.5f}, {}},
  };
  const int idx[6] = {0, 1, 2, 0, 2, 3};
  const Color background{0.95f, 0.9f, 0.75f, 1};
  auto pixels = [](const SdlGraphics& g) {
    std::vector<uint32_t> out(size_t(kW) * kH);
    for (int y = 0; y < kH; ++y)
      for (int x = 0; x < kW; ++x) out[size_t(y) * kW + x] = Argb(g, x, y);
    return out;
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "shape " << int(c.kind) << " turned " << c.degrees);
    const float cx = 61.3f, cy = 44.6f;
    turned->Clear(background);
    turned->SetClip(c.clip);
    TextureHandle mask = turned->ShapeMask(c.kind, c.w, c.h, c.radius).handle;
    ASSERT_NE(mask, 0u);
    std::vector<Vertex2D> q = Turned(cx, cy, float(c.w), float(c.h), c.degrees, c.color);
    turned->DrawTriangles(mask, q.data(), 4, idx, 6);
    const std::vector<uint32_t> got = pixels(*turned);

    // A circle needs no turning at all.
    if (std::fmod(std::fabs(c.degrees), 90.0f) == 0 || (c.kind == ShapeKind::Ellipse && c.w == c.h)) {
      const bool swap = std::fmod(std::fabs(c.degrees), 180.0f) != 0;
      const int w = swap ? c.h : c.w, h = swap ? c.w : c.h;
      upright->Clear(background);
      upright->SetClip(c.clip);
      TextureHandle m = upright->ShapeMask(c.kind, w, h, c.radius).handle;
      std::vector<Vertex2D> u = Turned(cx, cy, float(w), float(h), 0, c.color);
      upright->DrawTriangles(m, u.data(), 4, idx, 6);
      const std::vector<uint32_t> want = pixels(*upright);
      int wrong = 0;
      for (size_t i = 0; i < got.size(); ++i)
        if (Difference(got[i], want[i]) > 3 && ++wrong <= 3)
          ADD_FAILURE() << "pixel " << i % kW << "," << i / kW << ": " << std::hex << got[i] << " != " << want[i];
      EXPECT_EQ(wrong, 0);
    }

    // The mask's own pixels: white drawn upright over see-through white keeps the mask's alpha.
    upright->SetClip({});
    upright->Clear({1, 1, 1, 0});
    TextureHandle m = upright->ShapeMask(c.kind, c.w, c.h, c.radius).handle;
    std::vector<Vertex2D> u = Turned(float(c.w) / 2, float(c.h) / 2, float(c.w), float(c.h), 0, {1, 1, 1, 1});
    upright->DrawTriangles(m, u.data(), 4, idx, 6);
    std::optional<Image> shot = upright->ReadPixels();
    ASSERT_TRUE(shot);
    std::vector<uint8_t> px(size_t(c.w) * c.h * 4);
    for (int y = 0; y < c.h; ++y)
      std::memcpy(px.data() + size_t(y) * c.w * 4, shot->pixels().data() + size_t(y) * shot->width() * 4, size_t(c.w) * 4);
    // SDL's own drawing of the same quad with that mask.
    SdlReference ref;
    SDL_Texture* t = SDL_CreateTexture(ref.renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, c.w, c.h);
    ASSERT_NE(t, nullptr);
    SDL_UpdateTexture(t, nullptr, px.data(), c.w * 4);
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(ref.renderer, 242, 230, 191, 255);
    SDL_RenderClear(ref.renderer);
    if (c.clip.width > 0) {
      SDL_Rect r{c.clip.x, c.clip.y, c.clip.width, c.clip.height};
      SDL_RenderSetClipRect(ref.renderer, &r);
    }
    auto byte = [](float f) { return Uint8(std::lround(f * 255)); };
    std::vector<SDL_Vertex> sv;
    for (const Vertex2D& p : q)
      sv.push_back({{p.x, p.y}, {byte(c.color.r), byte(c.color.g), byte(c.color.b), byte(c.color.a)}, {p.u, p.v}});
    SDL_RenderGeometry(ref.renderer, t, sv.data(), 4, idx, 6);
    SDL_RenderFlush(ref.renderer);
    SDL_DestroyTexture(t);

    // Away from the shape's edge (where SDL's picture is even for two pixels around) the pixels are
    // SDL's; SDL cuts the corners to whole pixels and samples the rim its own way, so the edge
    // itself may sit a pixel or so apart.
    int wrong = 0, shown = 0, inside = 0;
    for (int y = 2; y + 2 < kH; ++y)
      for (int x = 2; x + 2 < kW; ++x) {
        const uint32_t mine = got[size_t(y) * kW + x], sdl = ref.At(x, y);
        shown += mine != 0xFFF2E6BFu;
        bool even = true;
        for (int dy = -2; dy <= 2; ++dy)
          for (int dx = -2; dx <= 2; ++dx) even = even && Difference(ref.At(x + dx, y + dy), sdl) <= 3;
        if (!even) continue;
        inside += sdl != 0xFFF2E6BFu;
        if (Difference(mine, sdl) > 4 && ++wrong <= 3)
          ADD_FAILURE() << "pixel " << x << "," << y << ": " << std::hex << mine << " != " << sdl;
      }
    EXPECT_EQ(wrong, 0);
    EXPECT_GT(inside, shown / 4);  // the shape's inside was compared
    EXPECT_GT(shown, c.w * c.h / 3);  // the shape was drawn at all
  }
}

// Drawing in a window without a graphics card: each present shows the frame just drawn, whether it
// is new, the same as the one shown (not drawn again), or back to an older one.
TEST(SdlGraphicsTest, AWindowDrawnInSoftwareShowsEveryFrameAsDrawn) {
  if (SdlGraphics::GpuPresent()) GTEST_SKIP() << "a graphics card draws windows here";
  SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
  ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
  SDL_Window* window = SDL_CreateWindow("test", 0, 0, kW, kH, 0);
  ASSERT_NE(window, nullptr) << SDL_GetError();
  {
    Engine engine;
    auto g = SdlGraphics::ForWindow(window, nullptr, engine.resourceRoot());
    ASSERT_TRUE(g);
    auto shown = [&](int x, int y) {
      SDL_Surface* s = SDL_GetWindowSurface(window);
      Uint8 r, gr, b;
      SDL_GetRGB(static_cast<const Uint32*>(s->pixels)[y * s->pitch / 4 + x], s->format, &r, &gr, &b);
      return uint32_t(r) << 16 | uint32_t(gr) << 8 | b;
    };
    auto frame = [&](Color background, Color box) {
      g->Clear(background);
      g->FillRect({10, 10, 20, 20}, box);
      g->Present();
    };
    const Color red{1, 0, 0, 1}, blue{0, 0, 1, 1}, white{1, 1, 1, 1};
    frame(white, red);
    EXPECT_EQ(shown(15, 15), 0xFF0000u);
    EXPECT_EQ(shown(50, 50), 0xFFFFFFu);
    frame(white, red);
    EXPECT_EQ(shown(15, 15), 0xFF0000u);
    frame(white, blue);
    EXPECT_EQ(shown(15, 15), 0x0000FFu);
    frame(white, red);
    EXPECT_EQ(shown(15, 15), 0xFF0000u);
    EXPECT_EQ(Argb(*g, 15, 15), 0xFFFF0000u);
  }
  SDL_DestroyWindow(window);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

// A window draws its frame when it is shown: masks let go for the budget and a picture replaced
// while the frame was being drawn must still be there for the draws queued before, or the room
// flashes into squares for a frame.
TEST(SdlGraphicsTest, AWindowKeepsWhatItsQueuedFrameDrawsUntilTheFrameIsShown) {
  if (SdlGraphics::GpuPresent()) GTEST_SKIP() << "a graphics card draws windows here";
  SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
  ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
  SDL_Window* window = SDL_CreateWindow("test", 0, 0, kW, kH, 0);
  ASSERT_NE(window, nullptr) << SDL_GetError();
  {
    Engine engine;
    auto g = SdlGraphics::ForWindow(window, nullptr, engine.resourceRoot());
    ASSERT_TRUE(g);
    const int idx[6] = {0, 1, 2, 0, 2, 3};
    auto quad = [&](TextureHandle t, IntRect at, Color color) {
      const float x0 = float(at.x), y0 = float(at.y), x1 = x0 + float(at.width), y1 = y0 + float(at.height);
      Vertex2D q[4] = {{x0, y0, color, 0, 0}, {x1, y0, color, 1, 0}, {x1, y1, color, 1, 1}, {x0, y1, color, 0, 1}};
      g->DrawTriangles(t, q, 4, idx, 6);
    };
    g->PutPicture("data:test/swatch", Image(4, 4, Rgba{0, 200, 0, 255}));
    for (int frame = 0; frame < 2; ++frame) {
      g->Clear({0, 0, 1, 1});
      quad(g->ShapeMask(ShapeKind::RoundedRectangle, 60, 40, 8).handle, {10, 10, 60, 40}, {1, 0, 0, 1});
      quad(g->Texture("data:test/swatch").handle, {80, 10, 30, 30}, {1, 1, 1, 1});
      // The rest of the frame: shapes of many sizes (far more than the budget holds), mostly off
      // the window, and the swatch replaced by a new picture.
      for (int i = 0; i < 60; ++i)
        quad(g->ShapeMask(ShapeKind::Ellipse, 400 + i, 300, 0).handle, {-1000, -1000, 400 + i, 300}, {1, 1, 1, 1});
      g->PutPicture("data:test/swatch", Image(4, 4, Rgba{255, 255, 0, 255}));
      g->Present();
      EXPECT_EQ(Argb(*g, 40, 30), 0xFFFF0000u) << "frame " << frame;  // the shape's inside
      EXPECT_EQ(Argb(*g, 10, 10), 0xFF0000FFu) << "frame " << frame;  // its rounded corner
      EXPECT_EQ(Argb(*g, 95, 25), 0xFF00C800u) << "frame " << frame;  // the picture as it was
      g->PutPicture("data:test/swatch", Image(4, 4, Rgba{0, 200, 0, 255}));
    }
    EXPECT_LE(g->maskCacheBytes(), size_t{20} << 20);  // let go once the frame was shown
  }
  SDL_DestroyWindow(window);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

// A picture handed over at run time is drawn wherever its key is named, and a new picture under
// the same key replaces it, even after the key was asked for before any picture existed.
TEST(SdlGraphicsTest, APictureHandedOverIsDrawnUnderItsKeyAndCanBeReplaced) {
  Engine engine;
  auto g = SdlGraphics::Offscreen(kW, kH, nullptr, engine.resourceRoot());
  ASSERT_TRUE(g);
  EXPECT_EQ(g->Texture("data:SlikeSaFacebooka/ana").handle, 0u);
  auto draw = [&](TextureInfo t) {
    g->Clear({0, 0, 0, 1});
    Vertex2D v[4] = {{0, 0, {1, 1, 1, 1}, 0, 0}, {40, 0, {1, 1, 1, 1}, 1, 0}, {40, 40, {1, 1, 1, 1}, 1, 1}, {0, 40, {1, 1, 1, 1}, 0, 1}};
    const int idx[6] = {0, 1, 2, 0, 2, 3};
    g->DrawTriangles(t.handle, v, 4, idx, 6);
    return g->PixelAt(20, 20);
  };
  for (auto [side, fill] : {std::pair{4, Rgba{255, 0, 0, 255}}, {8, Rgba{0, 0, 255, 255}}}) {
    g->PutPicture("data:SlikeSaFacebooka/ana", Image(side, side, fill));
    TextureInfo t = g->Texture("data:SlikeSaFacebooka/ana");
    ASSERT_NE(t.handle, 0u);
    EXPECT_EQ(t.width, side);
    Color c = draw(t);
    EXPECT_NEAR(c.r, fill.r / 255.0f, 0.01f);
    EXPECT_NEAR(c.b, fill.b / 255.0f, 0.01f);
  }
}

// Animations scale shapes through many sizes and colours: the masks made for them stay within the
// device's budget (12 MB of masks and 8 MB of tinted copies on a small screen), and a shape whose
// mask was let go is made again and drawn as before.
TEST(SdlGraphicsTest, MasksOfManySizesAndColoursStayWithinTheirBudget) {
  Engine engine;
  auto g = SdlGraphics::Offscreen(kW, kH, nullptr, engine.resourceRoot());
  ASSERT_TRUE(g);
  const int idx[6] = {0, 1, 2, 0, 2, 3};
  auto draw = [&](ShapeKind kind, IntRect at, int radius, Color color) {
    TextureHandle mask = g->ShapeMask(kind, at.width, at.height, radius).handle;
    ASSERT_NE(mask, 0u);
    const float x0 = float(at.x), y0 = float(at.y), x1 = x0 + float(at.width), y1 = y0 + float(at.height);
    Vertex2D q[4] = {{x0, y0, color, 0, 0}, {x1, y0, color, 1, 0}, {x1, y1, color, 1, 1}, {x0, y1, color, 0, 1}};
    g->DrawTriangles(mask, q, 4, idx, 6);
  };
  const Color red{1, 0, 0, 1};
  draw(ShapeKind::RoundedRectangle, {10, 10, 60, 40}, 8, red);
  size_t most = 0;
  for (int i = 0; i < 600; ++i) {
    draw(i % 2 ? ShapeKind::Ellipse : ShapeKind::RoundedRectangle, {-100, -100, 300 + i, 300 + i / 2}, 20,
         {float(i % 7) / 7, 0.5f, float(i % 5) / 5, 0.5f + float(i % 3) / 6});
    most = std::max(most, g->maskCacheBytes());
  }
  EXPECT_LE(most, size_t{20} << 20);
  g->Clear({0, 0, 1, 1});
  draw(ShapeKind::RoundedRectangle, {10, 10, 60, 40}, 8, red);
  EXPECT_EQ(Argb(*g, 40, 30), 0xFFFF0000u);
  EXPECT_EQ(Argb(*g, 10, 10), 0xFF0000FFu);  // the rounded corner leaves the blue showing
}

}  // namespace
}  // namespace bamboo
