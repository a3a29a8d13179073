/*
 * Exercises a texture through its pixel calls: single writes, whole-array writes, reads past the
 * edge, filtered sampling and resizing. Pixel coordinates and arrays start at the bottom row while
 * the image behind the texture starts at the top, so the first test reads both sides to pin the
 * flip. Each test builds its own texture, and its later expectations rest on the pixels it wrote
 * earlier.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/kernel/Log.h"
#include "engine/kernel/Random.h"
#include "engine/render/Texture2D.h"

namespace bamboo {
namespace {

TEST(TextureTest, PixelsCountFromTheBottomLeftCorner) {
  Texture2D t(3, 2);
  t.SetPixel32(0, 0, {10, 20, 30, 40});   // bottom-left
  t.SetPixel32(2, 1, {50, 60, 70, 80});   // top-right
  t.SetPixel(1, 0, {1, 0.5f, 0, 1});
  t.SetPixel32(5, 5, {1, 1, 1, 1});       // outside: nothing
  EXPECT_EQ(t.image().Get(0, 1), (Rgba{10, 20, 30, 40}));  // the image keeps rows from the top
  EXPECT_EQ(t.image().Get(2, 0), (Rgba{50, 60, 70, 80}));
  // 0.5 of 255 is 127.5 and must come back as 128: floats are rounded, not cut off.
  EXPECT_EQ(t.GetPixel32(1, 0), (Rgba{255, 128, 0, 255}));
  // Arrays run row by row from the bottom row.
  const std::vector<Rgba> row = t.GetPixels32();
  ASSERT_EQ(row.size(), 6u);
  EXPECT_EQ(row[0], (Rgba{10, 20, 30, 40}));
  // Index is y * width + x, so (2, 1) in a texture 3 wide is 1 * 3 + 2 = 5.
  EXPECT_EQ(row[5], (Rgba{50, 60, 70, 80}));
  const std::vector<Color> floats = t.GetPixels();
  EXPECT_FLOAT_EQ(floats[5].g, 60 / 255.0f);

  std::vector<Color> back(6, Color{0, 0, 1, 0.5f});
  back[2] = {2, -1, 0.25f, 1};  // out of range: clamped
  ASSERT_TRUE(t.SetPixels(back));
  // Index 2 is (2, 0); 0.25 * 255 = 63.75 rounds to 64.
  EXPECT_EQ(t.GetPixel32(2, 0), (Rgba{255, 0, 64, 255}));
  EXPECT_EQ(t.GetPixel32(0, 1), (Rgba{0, 0, 255, 128}));
  LogCapture log;
  EXPECT_FALSE(t.SetPixels32(std::vector<Rgba>(5)));
  EXPECT_FALSE(t.SetPixels(std::vector<Color>(7)));
  EXPECT_EQ(t.GetPixel32(0, 1), (Rgba{0, 0, 255, 128}));  // a refused array changes nothing
  EXPECT_EQ(log.Count("SetPixels"), 2u);
}

TEST(TextureTest, WithoutAlphaEveryPixelIsOpaque) {
  Texture2D t(2, 2, TextureFormat::RGB24);
  EXPECT_EQ(t.GetPixel32(0, 0), (Rgba{0, 0, 0, 255}));
  // Each of the three writers tries an alpha below 255, since any of them could let one through.
  t.SetPixel32(0, 0, {9, 9, 9, 0});
  t.SetPixels32(std::vector<Rgba>(4, Rgba{1, 2, 3, 4}));
  t.SetPixel(1, 1, {1, 1, 1, 0});
  for (const Rgba& p : t.GetPixels32()) EXPECT_EQ(p.a, 255);
}

TEST(TextureTest, EdgesClampOrRepeatAndSamplingFiltersOrNot) {
  Texture2D t(2, 1);
  t.SetPixel32(0, 0, {0, 0, 0, 255});
  t.SetPixel32(1, 0, {200, 0, 0, 255});
  t.wrapMode = WrapMode::Clamp;
  EXPECT_EQ(t.GetPixel32(-3, 0).r, 0);
  // Both axes clamp: x 7 becomes 1 and y 5 becomes 0.
  EXPECT_EQ(t.GetPixel32(7, 5).r, 200);
  t.wrapMode = WrapMode::Repeat;
  EXPECT_EQ(t.GetPixel32(-1, 0).r, 200);
  EXPECT_EQ(t.GetPixel32(2, 0).r, 0);

  // Clamp matters for u = 1.0, where Repeat would blend the last pixel with the first.
  t.wrapMode = WrapMode::Clamp;
  const struct {
    FilterMode filter;
    float u, red;
  } cases[] = {
      {FilterMode::Bilinear, 0.25f, 0},          // a pixel's centre is that pixel
      {FilterMode::Bilinear, 0.5f, 100},         // half way between the two centres
      {FilterMode::Bilinear, 0.625f, 150},
      {FilterMode::Bilinear, 1.0f, 200},         // past the last centre: the edge pixel
      {FilterMode::Point, 0.49f, 0},
      {FilterMode::Point, 0.5f, 200},
  };
  // In pixels the sample lies at u * width - 0.5: 0.625 gives 0.75, and three quarters of the way
  // from 0 to 200 is 150.
  for (const auto& c : cases) {
    t.filterMode = c.filter;
    EXPECT_NEAR(t.GetPixelBilinear(c.u, 0.5f).r * 255, c.red, 0.01f) << c.u;
  }
}

TEST(TextureTest, BilinearResizeKeepsTheSameSizeExactlyAndBlendsWhenItGrows) {
  Texture2D t(512, 512);
  Random random;
  random.Seed(7);
  std::vector<Rgba> pixels(512 * 512);
  for (Rgba& p : pixels)
    p = {uint8_t(random.Range(0, 256)), uint8_t(random.Range(0, 256)), uint8_t(random.Range(0, 256)),
         uint8_t(random.Range(0, 256))};
  ASSERT_TRUE(t.SetPixels32(pixels));
  // At an unchanged size every new centre falls on an old one, so blending must not alter a single
  // byte.
  t.ResizeBilinear(512, 512);
  EXPECT_EQ(t.GetPixels32(), pixels);

  // 2 pixels to 4: the new centres fall at -0.25, 0.25, 0.75 and 1.25 old pixels.
  Image two(2, 1);
  two.Set(0, 0, {0, 0, 0, 255});
  two.Set(1, 0, {255, 255, 255, 255});
  Image four = ResizeBilinear(two, 4, 1);
  ASSERT_EQ(four.width(), 4);
  // The outer centres clamp to the edge pixels; the inner ones give 63.75 and 191.25, rounded.
  const uint8_t want[4] = {0, 64, 191, 255};
  for (int x = 0; x < 4; ++x) EXPECT_EQ(four.Get(x, 0).r, want[x]) << x;
  EXPECT_TRUE(ResizeBilinear(two, 0, 3).empty());
}

}  // namespace
}  // namespace bamboo
