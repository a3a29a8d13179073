// The stamp's blend, pixel by pixel, on small pictures.
#include "bridge/share/Watermark.h"

#include <gtest/gtest.h>

#include <cmath>

namespace bamboo {
namespace {

// The expected channel value lies on the straight line from picture p to stamp s, a/255 of the way
// along, rounded to nearest. With p = 200, s = 5, a = 109 that is 200 - 83.35 = 116.65, so 117.
uint8_t Ocekivan(uint8_t p, uint8_t s, uint8_t a) {
  return static_cast<uint8_t>(std::lround(p + (s - p) * (a / 255.0)));
}

TEST(Watermark, BlendsOnlyTheBottomRightCornerByTheStampsAlpha) {
  struct Slucaj {
    const char* ime;
    int W, H, w, h;
  };
  for (const Slucaj& c : {Slucaj{"inside", 24, 18, 8, 5}, Slucaj{"wider and taller than the picture", 6, 4, 9, 7}}) {
    SCOPED_TRACE(c.ime);
    Image slika(c.W, c.H);
    for (int y = 0; y < c.H; ++y)
      for (int x = 0; x < c.W; ++x) slika.Set(x, y, {uint8_t(10 * x), uint8_t(12 * y), 200, uint8_t(100 + 5 * x)});
    // Alpha runs from fully clear (column 0) to fully opaque (last column).
    Image znak(c.w, c.h);
    for (int y = 0; y < c.h; ++y)
      for (int x = 0; x < c.w; ++x) znak.Set(x, y, {250, uint8_t(20 * y), 5, uint8_t(255 * x / (c.w - 1))});
    // Copied before the blend writes into slika, because the expected values need the untouched
    // pixels.
    const Image pre = slika;
    Watermark::AddWatermark(slika, znak);

    for (int y = 0; y < c.H; ++y)
      for (int x = 0; x < c.W; ++x) {
        const Rgba p = pre.Get(x, y), got = slika.Get(x, y);
        // For the 6x4 picture the offsets are -3, so pixel (0,0) meets stamp pixel (3,3) and the
        // stamp's first three columns and rows are cut off.
        const int sx = x - (c.W - c.w), sy = y - (c.H - c.h);  // top-left aligned rows of the stamp
        if (sx < 0 || sy < 0) {
          EXPECT_EQ(got, p) << "outside the corner at " << x << "," << y;
          continue;
        }
        const Rgba s = znak.Get(sx, sy);
        // Alpha is blended like a colour, weighted by itself: 195 under a stamp alpha of 109
        // becomes 158.
        const Rgba want{Ocekivan(p.r, s.r, s.a), Ocekivan(p.g, s.g, s.a), Ocekivan(p.b, s.b, s.a),
                        Ocekivan(p.a, s.a, s.a)};
        EXPECT_EQ(got, want) << "at " << x << "," << y;
        if (s.a == 0) {
          EXPECT_EQ(got, p);
        }
        if (s.a == 255) {
          EXPECT_EQ(got, s);
        }
      }
  }
}

}  // namespace
}  // namespace bamboo
