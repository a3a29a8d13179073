#include <gtest/gtest.h>

#include <memory>

#include "engine/input/Physics.h"
#include "engine/kernel/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/Presentation.h"
#include "engine/render/Renderer.h"
#include "engine/render/Textures.h"
#include "platform/PngImageCodec.h"
#include "platform/SdlGraphics.h"
#include "support/Colors.h"

namespace bamboo {
namespace {

// A page of 64 x 64 pixels, 10 x 10 units far from the screen: a blue ground, a red left half and
// a yellow strip along the top; a camera draws it into "Bojanka/Stranica". The screen (100 x 100)
// shows that picture on a sprite.
class PageScene : public ::testing::Test {
 protected:
  Engine engine;
  SdlGraphics* device = nullptr;
  Camera* pageCamera = nullptr;
  void SetUp() override {
    device = InstallOffscreenGraphics(engine, 100, 100);
    ASSERT_NE(device, nullptr);
    engine.SetService<ImageCodec>(std::make_unique<PngImageCodec>());
    GameObject* pc = engine.CreateObject("PageCamera");
    pc->transform().setLocalPosition({100, 0, -10});
    pc->setLayer(8);
    pageCamera = pc->AddComponent<Camera>();
    pageCamera->cullingMask = 1 << 8;
    pageCamera->backgroundColor = {0, 0, 1, 1};
    pageCamera->targetTexture = "Bojanka/Stranica";
    pageCamera->targetWidth = pageCamera->targetHeight = 64;
    Shape("Leva", {97.5f, 0}, {5, 10}, {1, 0, 0, 1});
    Shape("Vrh", {100, 4.5f}, {10, 1}, {1, 1, 0, 1});

    GameObject* screen = engine.CreateObject("Kamera");
    screen->transform().setLocalPosition({0, 0, -10});
    auto* cam = screen->AddComponent<Camera>();
    cam->cullingMask = 1;
    cam->backgroundColor = {0, 0, 0, 1};
    auto* shown = engine.CreateObject("Slika")->AddComponent<SpriteRenderer>();
    shown->sprite = "Bojanka/Stranica";
    shown->size = {6.4f, 6.4f};  // 64 screen pixels: one for each of the page's
  }
  void Shape(const char* name, Vec2 at, Vec2 size, Color color) {
    GameObject* o = engine.CreateObject(name);
    o->setLayer(8);
    o->transform().setLocalPosition({at.x, at.y, 0});
    auto* s = o->AddComponent<SpriteRenderer>();
    s->shape = ShapeKind::Rectangle;
    s->size = size;
    s->color = color;
  }
};

TEST_F(PageScene, TheRenderTextureReadsBackTheDrawnColoursExactly) {
  engine.Step(1.0 / 60);  // drawn at the end of the frame
  RenderPicture* rt = Textures::Of(engine).FindRenderPicture("Bojanka/Stranica");
  ASSERT_NE(rt, nullptr);
  EXPECT_EQ(rt->drawnFrame(), engine.time().frameCount());
  Texture2D page(64, 64, TextureFormat::RGB24);
  page.ReadPixels(*rt, {0, 0, 64, 64}, 0, 0);
  const struct {
    int x, y;
    Rgba want;
    const char* what;
  } cases[] = {
      {0, 0, {255, 0, 0, 255}, "bottom-left: the red half"},
      {31, 30, {255, 0, 0, 255}, "the red half's last column"},
      {32, 30, {0, 0, 255, 255}, "the ground's first column"},
      {63, 0, {0, 0, 255, 255}, "bottom-right: the ground"},
      {10, 63, {255, 255, 0, 255}, "the top row: the yellow strip"},
      {50, 58, {255, 255, 0, 255}, "the strip's lowest row"},
      {50, 57, {0, 0, 255, 255}, "under the strip"},
  };
  for (const auto& c : cases) EXPECT_EQ(page.GetPixel32(c.x, c.y), c.want) << c.what;

  // A part of it, copied to another place; what falls outside either picture is left out.
  Texture2D corner(8, 8);
  corner.ReadPixels(*rt, {60, 60, 8, 8}, 2, 2);
  EXPECT_EQ(corner.GetPixel32(2, 2), (Rgba{255, 255, 0, 255}));
  EXPECT_EQ(corner.GetPixel32(5, 5), (Rgba{255, 255, 0, 255}));
  EXPECT_EQ(corner.GetPixel32(6, 6), (Rgba{0, 0, 0, 0}));
  EXPECT_EQ(corner.GetPixel32(1, 1), (Rgba{0, 0, 0, 0}));
}

TEST_F(PageScene, SpritesShowItByNameAndTheScreenNeverDrawsItsCamera) {
  engine.Step(1.0 / 60);
  ASSERT_TRUE(Presentation::Of(engine).Render());
  // The sprite's 64 x 64 pixels span 18 .. 82 on the screen.
  test::ExpectColor(device->PixelAt(30, 60), {1, 0, 0}, "the page's red half", 1 / 255.0f);
  test::ExpectColor(device->PixelAt(70, 60), {0, 0, 1}, "its ground", 1 / 255.0f);
  test::ExpectColor(device->PixelAt(50, 19), {1, 1, 0}, "its top strip", 1 / 255.0f);
  test::ExpectColor(device->PixelAt(5, 5), {0, 0, 0}, "the screen camera's own ground", 1 / 255.0f);
  // Taps do not go through the page's camera.
  engine.CreateObject("Dugme")->AddComponent<BoxCollider>()->size = {300, 300, 1};
  engine.Find("Dugme")->setLayer(8);
  EXPECT_EQ(Physics::TapNameAnyCamera(engine, {50, 50}), "");
}

TEST_F(PageScene, ACameraThatDoesNotDrawEveryFrameDrawsWhenAsked) {
  pageCamera->drawEveryFrame = false;
  engine.Step(1.0 / 60);
  RenderPicture& rt = *pageCamera->target();
  EXPECT_EQ(rt.width(), 64);
  EXPECT_EQ(rt.drawnFrame(), -1);
  EXPECT_EQ(rt.image().Get(0, 63), (Rgba{0, 0, 0, 0}));
  ASSERT_TRUE(pageCamera->Render());
  EXPECT_EQ(rt.image().Get(0, 63), (Rgba{255, 0, 0, 255}));  // rows from the top: the bottom-left
  Camera* screen = engine.Find("Kamera")->GetComponent<Camera>();
  EXPECT_FALSE(screen->Render());  // it draws on the screen
}

TEST_F(PageScene, AnAppliedTextureShowsByNameAndPngKeepsEveryPixel) {
  std::shared_ptr<Texture2D> tex = Textures::Of(engine).CreateTexture("Bojanka/Boje", 4, 4);
  engine.Find("Slika")->GetComponent<SpriteRenderer>()->sprite = "Bojanka/Boje";
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 4; ++x) tex->SetPixel32(x, y, {uint8_t(x * 80), uint8_t(y * 80), 7, uint8_t(255 - x * y * 10)});
  ASSERT_TRUE(Presentation::Of(engine).Render());
  test::ExpectColor(device->PixelAt(50, 50), {0, 0, 0}, "not shown before Apply", 1 / 255.0f);
  tex->Apply();
  ASSERT_TRUE(Presentation::Of(engine).Render());
  // Its bottom-left pixel (x 0, y 0) fills the sprite's bottom-left sixteenth: 18 .. 34.
  test::ExpectColor(device->PixelAt(25, 75), {0, 0, 7 / 255.0f}, "the bottom-left pixel", 1 / 255.0f);

  // PNG and back: the same pixels, alpha included; and a 768 x 1024 render texture likewise.
  auto png = tex->EncodeToPNG();
  ASSERT_TRUE(png);
  Texture2D back(1, 1);
  ASSERT_TRUE(back.LoadImage(*png));
  EXPECT_EQ(back.width(), 4);
  EXPECT_EQ(back.GetPixels32(), tex->GetPixels32());

  pageCamera->targetTexture = "Kartica";
  pageCamera->targetWidth = 768;
  pageCamera->targetHeight = 1024;
  engine.Step(1.0 / 60);
  RenderPicture* card = Textures::Of(engine).FindRenderPicture("Kartica");
  ASSERT_NE(card, nullptr);
  auto cardPng = card->EncodeToPNG();
  ASSERT_TRUE(cardPng);
  auto decoded = PngImageCodec().DecodePng(*cardPng);
  ASSERT_TRUE(decoded);
  EXPECT_EQ(decoded->width(), 768);
  EXPECT_EQ(decoded->height(), 1024);
  EXPECT_TRUE(*decoded == card->image());
  EXPECT_EQ(decoded->Get(0, 1023), (Rgba{255, 0, 0, 255}));
}

}  // namespace
}  // namespace bamboo
