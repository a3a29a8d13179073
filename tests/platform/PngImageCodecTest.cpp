#include "platform/PngImageCodec.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/kernel/Random.h"

namespace bamboo {
namespace {

// Every channel value, transparent pixels with colour among them.
Image Noise(int w, int h, uint64_t seed) {
  Random rnd(seed);
  Image img(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      img.Set(x, y, {static_cast<uint8_t>(rnd.Range(0, 256)), static_cast<uint8_t>(rnd.Range(0, 256)),
                     static_cast<uint8_t>(rnd.Range(0, 256)), static_cast<uint8_t>(rnd.Range(0, 256))});
  img.Set(0, 0, {255, 128, 7, 0});
  return img;
}

TEST(Image, GetAndSetStayInside) {
  Image img(3, 2, {1, 2, 3, 4});
  EXPECT_EQ(img.Get(2, 1), (Rgba{1, 2, 3, 4}));
  img.Set(2, 1, {9, 8, 7, 6});
  EXPECT_EQ(img.Get(2, 1), (Rgba{9, 8, 7, 6}));
  EXPECT_EQ(img.pixels()[(1 * 3 + 2) * 4], 9);  // rows top to bottom, RGBA
  img.Set(3, 0, {});
  img.Set(-1, 0, {});
  EXPECT_EQ(img.Get(0, 2), (Rgba{0, 0, 0, 0}));
  EXPECT_TRUE(Image(0, 5).empty());
  EXPECT_TRUE(Image(-3, 5).empty());
}

TEST(PngImageCodec, RoundTripKeepsEveryPixel) {
  PngImageCodec codec;
  for (auto [w, h] : {std::pair{1, 1}, {37, 23}, {256, 3}}) {
    Image img = Noise(w, h, static_cast<uint64_t>(w * 100 + h));
    auto png = codec.EncodePng(img);
    ASSERT_TRUE(png);
    EXPECT_EQ(png->substr(1, 3), "PNG");
    std::string error;
    auto back = codec.DecodePng(*png, &error);
    ASSERT_TRUE(back) << error;
    EXPECT_EQ(*back, img) << w << "x" << h;
  }
  EXPECT_FALSE(codec.EncodePng(Image()));
}

TEST(PngImageCodec, TruncatedOrDamagedFilesAreErrors) {
  PngImageCodec codec;
  const std::string png = *codec.EncodePng(Noise(40, 30, 1));
  // Every cut of the file, from nothing to all but the last byte.
  for (size_t n = 0; n < png.size(); ++n) {
    std::string error;
    EXPECT_FALSE(codec.DecodePng(std::string_view(png).substr(0, n), &error)) << "cut at " << n;
    EXPECT_FALSE(error.empty()) << "cut at " << n;
  }
  // The same cuts with an end chunk put back: the decoder itself finds the data missing.
  const std::string end = png.substr(png.size() - 12);
  for (size_t n = 8; n < png.size() - 12; ++n)
    EXPECT_FALSE(codec.DecodePng(png.substr(0, n) + end)) << "cut at " << n << " and ended";
  std::string damaged = png;
  damaged[damaged.size() / 2] ^= 0x5a;  // the image data's checksum no longer matches
  EXPECT_FALSE(codec.DecodePng(damaged));
  EXPECT_FALSE(codec.DecodePng("not a picture"));
}

TEST(PngImageCodec, BilinearResize) {
  PngImageCodec codec;
  // The same size changes nothing.
  Image noise = Noise(16, 9, 3);
  EXPECT_EQ(*codec.Resize(noise, 16, 9), noise);
  // A flat colour stays flat, alpha included, both ways.
  Image flat(10, 10, {200, 100, 50, 128});
  for (auto [w, h] : {std::pair{3, 7}, {25, 40}}) {
    Image r = *codec.Resize(flat, w, h);
    ASSERT_EQ(r.width(), w);
    ASSERT_EQ(r.height(), h);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) ASSERT_EQ(r.Get(x, y), (Rgba{200, 100, 50, 128})) << x << "," << y;
  }
  // Black to white across: the enlarged row rises steadily from black-ish to white-ish.
  Image edge(2, 1);
  edge.Set(0, 0, {0, 0, 0, 255});
  edge.Set(1, 0, {255, 255, 255, 255});
  Image wide = *codec.Resize(edge, 8, 1);
  for (int x = 1; x < 8; ++x) EXPECT_GE(wide.Get(x, 0).r, wide.Get(x - 1, 0).r);
  EXPECT_LT(wide.Get(0, 0).r, 40);
  EXPECT_GT(wide.Get(7, 0).r, 215);
  EXPECT_NEAR(wide.Get(3, 0).r + wide.Get(4, 0).r, 255, 2);  // symmetric about the middle
  // Colour under transparent pixels is not pulled toward black.
  Image clear(4, 4, {255, 0, 0, 0});
  EXPECT_EQ(codec.Resize(clear, 2, 2)->Get(1, 1), (Rgba{255, 0, 0, 0}));
  EXPECT_FALSE(codec.Resize(Image(), 2, 2));
  EXPECT_FALSE(codec.Resize(flat, 0, 2));
}

}  // namespace
}  // namespace bamboo
