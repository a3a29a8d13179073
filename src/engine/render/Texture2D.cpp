/*
 * Reads and writes single pixels, whole arrays and rectangles of a picture kept in main memory,
 * and scales, samples, encodes and decodes it. Callers count rows from the bottom while the image
 * stores them from the top, so pixel access converts through Offset. Edits stay in the image until
 * Apply hands it to the owning Textures; without an owner they go no further. Writes to a texture
 * without alpha set the alpha byte to 255, which lets readers copy bytes as they are.
 */
#include "engine/render/Texture2D.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#ifdef __SSE2__
#include <emmintrin.h>
#endif

#include "engine/kernel/Engine.h"
#include "engine/kernel/Log.h"
#include "engine/render/RenderPicture.h"
#include "engine/render/Textures.h"

namespace bamboo {

namespace {

// Clamping first keeps the cast in range; adding 0.5 turns truncation into rounding, so 0.5 gives
// 127.5 + 0.5 = 128.
uint8_t ToByte(float f) { return static_cast<uint8_t>(std::clamp(f, 0.0f, 1.0f) * 255.0f + 0.5f); }
constexpr float kByte = 1.0f / 255.0f;
Color ToColor(Rgba c) { return {c.r * kByte, c.g * kByte, c.b * kByte, c.a * kByte}; }

// Needs n of at least 1. With n = 4, Clamp takes -1 to 0 and 5 to 3, while Repeat takes -1 to 3
// and 5 to 1; the remainder of a negative index is negative in C++, hence the added n.
int Wrap(int i, int n, WrapMode mode) {
  if (mode == WrapMode::Clamp) return std::clamp(i, 0, n - 1);
  const int m = i % n;
  return m < 0 ? m + n : m;
}

// A texture with no owner, made on its own or outliving its Textures, falls back to the current
// engine; null when there is no engine or it has no codec.
const ImageCodec* CodecFor(const Textures* owner) {
  Engine* engine = owner ? &owner->engine() : Engine::Current();
  return engine ? engine->Service<ImageCodec>() : nullptr;
}

}  // namespace

// A side of at least 1 keeps the remainder in Wrap and the row arithmetic in Offset valid.
Texture2D::Texture2D(int width, int height, TextureFormat format)
    : image_(std::max(1, width), std::max(1, height),
             format == TextureFormat::RGB24 ? Rgba{0, 0, 0, 255} : Rgba{0, 0, 0, 0}),
      format_(format) {}

Texture2D::~Texture2D() = default;

// Byte offset with the row flipped: in a 4 x 3 picture, pixel (1, 0) is in stored row 2, so (2 * 4
// + 1) * 4 = 36. Nothing is checked here; callers wrap or clip first.
size_t Texture2D::Offset(int x, int y) const {
  return (static_cast<size_t>(height() - 1 - y) * static_cast<size_t>(width()) + static_cast<size_t>(x)) * 4;
}

int Texture2D::WrapX(int x) const { return Wrap(x, width(), wrapMode); }
int Texture2D::WrapY(int y) const { return Wrap(y, height(), wrapMode); }

Rgba Texture2D::GetPixel32(int x, int y) const {
  const uint8_t* p = &image_.pixels()[Offset(WrapX(x), WrapY(y))];
  return {p[0], p[1], p[2], p[3]};
}

Color Texture2D::GetPixel(int x, int y) const { return ToColor(GetPixel32(x, y)); }

void Texture2D::SetPixel32(int x, int y, Rgba c) {
  // Unlike reading, writing does not wrap, so a brush running over one edge leaves no mark on the
  // opposite one.
  if (x < 0 || y < 0 || x >= width() || y >= height()) return;
  uint8_t* p = &image_.pixels()[Offset(x, y)];
  p[0] = c.r;
  p[1] = c.g;
  p[2] = c.b;
  p[3] = hasAlpha() ? c.a : 255;
}

void Texture2D::SetPixel(int x, int y, Color c) { SetPixel32(x, y, {ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)}); }

std::vector<Rgba> Texture2D::GetPixels32() const {
  const int w = width(), h = height();
  std::vector<Rgba> out(static_cast<size_t>(w) * static_cast<size_t>(h));
  // Rgba is four bytes in the image's order: each row is one copy.
  static_assert(sizeof(Rgba) == 4);
  // Rows run in opposite orders in the image and the array, so the picture cannot be copied in one
  // block.
  for (int y = 0; y < h; ++y)
    std::copy_n(&image_.pixels()[Offset(0, y)], static_cast<size_t>(w) * 4,
                reinterpret_cast<uint8_t*>(&out[static_cast<size_t>(y) * static_cast<size_t>(w)]));
  return out;
}

bool Texture2D::SetPixels32(const std::vector<Rgba>& pixels) {
  const int w = width(), h = height();
  // Checked before anything is written: the loop below reads a full w * h pixels, and a refused
  // array leaves the picture untouched.
  if (pixels.size() != static_cast<size_t>(w) * static_cast<size_t>(h)) {
    Log::Error(Log::Cat("texture '", name_, "': SetPixels32 with ", pixels.size(), " pixels for ", w, " x ", h));
    return false;
  }
  for (int y = 0; y < h; ++y) {
    const auto* from = reinterpret_cast<const uint8_t*>(&pixels[static_cast<size_t>(y) * static_cast<size_t>(w)]);
    uint8_t* to = &image_.pixels()[Offset(0, y)];
    std::copy_n(from, static_cast<size_t>(w) * 4, to);
    if (!hasAlpha())
      for (int x = 0; x < w; ++x) to[x * 4 + 3] = 255;
  }
  return true;
}

std::vector<Color> Texture2D::GetPixels() const {
  const int w = width(), h = height();
  std::vector<Color> out(static_cast<size_t>(w) * static_cast<size_t>(h));
  // Lets the array be walked as plain floats. The float pointer runs on through all rows, while
  // the byte pointer is set anew for each one.
  static_assert(sizeof(Color) == 4 * sizeof(float));
  float* at = &out.data()->r;
  for (int y = 0; y < h; ++y) {
    const uint8_t* p = &image_.pixels()[Offset(0, y)];
    int x = 0;
#ifdef __SSE2__
    // One pixel's four channels at a time.
    const __m128 scale = _mm_set1_ps(kByte);
    const __m128i zero = _mm_setzero_si128();
    for (; x < w; ++x, p += 4, at += 4) {
      int word;
      std::memcpy(&word, p, 4);
      // Bytes are widened to 16 and then 32 bits by interleaving with zeros, because the
      // conversion to float takes 32-bit integers.
      const __m128i wide = _mm_unpacklo_epi16(_mm_unpacklo_epi8(_mm_cvtsi32_si128(word), zero), zero);
      _mm_storeu_ps(at, _mm_mul_ps(_mm_cvtepi32_ps(wide), scale));
    }
#endif
    // Does the whole row where SSE2 is missing; otherwise x has already reached w and nothing is
    // left.
    for (; x < w; ++x, p += 4, at += 4)
      for (int ch = 0; ch < 4; ++ch) at[ch] = p[ch] * kByte;
  }
  return out;
}

bool Texture2D::SetPixels(const std::vector<Color>& pixels) {
  const int w = width(), h = height();
  if (pixels.size() != static_cast<size_t>(w) * static_cast<size_t>(h)) {
    Log::Error(Log::Cat("texture '", name_, "': SetPixels with ", pixels.size(), " pixels for ", w, " x ", h));
    return false;
  }
  const float* from = &pixels.data()->r;
  for (int y = 0; y < h; ++y) {
    uint8_t* p = &image_.pixels()[Offset(0, y)];
    int x = 0;
#ifdef __SSE2__
    // Clamped to 0..1, times 255, rounded (half up, as ToByte), packed to bytes.
    const __m128 lo = _mm_setzero_ps(), hi = _mm_set1_ps(1), k = _mm_set1_ps(255), half = _mm_set1_ps(0.5f);
    for (; x < w; ++x, p += 4, from += 4) {
      // The operand order matters: _mm_max_ps returns its second operand when one is NaN, so a NaN
      // channel becomes 0.
      const __m128 v = _mm_add_ps(_mm_mul_ps(_mm_min_ps(_mm_max_ps(_mm_loadu_ps(from), lo), hi), k), half);
      const __m128i bytes = _mm_packus_epi16(_mm_packs_epi32(_mm_cvttps_epi32(v), _mm_setzero_si128()), _mm_setzero_si128());
      const int word = _mm_cvtsi128_si32(bytes);
      std::memcpy(p, &word, 4);
    }
#endif
    for (; x < w; ++x, p += 4, from += 4)
      for (int ch = 0; ch < 4; ++ch) p[ch] = ToByte(from[ch]);
    // By now p stands one row further on, so the row just written starts at p - 4 * w.
    if (!hasAlpha())
      for (int i = 0; i < w; ++i) p[-4 * w + i * 4 + 3] = 255;
  }
  return true;
}

Color Texture2D::GetPixelBilinear(float u, float v) const {
  const float fx = u * static_cast<float>(width()), fy = v * static_cast<float>(height());
  if (filterMode == FilterMode::Point)
    return GetPixel(static_cast<int>(std::floor(fx)), static_cast<int>(std::floor(fy)));
  // Between the centres of the four nearest pixels.
  const float sx = fx - 0.5f, sy = fy - 0.5f;
  // Floor, not a cast, since positions left of the first centre are negative. With width 4, u =
  // 0.5 gives sx = 1.5, halfway between pixels 1 and 2; u = 0 gives sx = -0.5, halfway between -1
  // and 0, where the wrap mode picks the pixel for -1.
  const int x0 = static_cast<int>(std::floor(sx)), y0 = static_cast<int>(std::floor(sy));
  const float tx = sx - static_cast<float>(x0), ty = sy - static_cast<float>(y0);
  const Color a = GetPixel(x0, y0), b = GetPixel(x0 + 1, y0), c = GetPixel(x0, y0 + 1), d = GetPixel(x0 + 1, y0 + 1);
  auto mix = [](float p, float q, float t) { return p + (q - p) * t; };
  auto at = [&](float Color::*ch) {
    return mix(mix(a.*ch, b.*ch, tx), mix(c.*ch, d.*ch, tx), ty);
  };
  return {at(&Color::r), at(&Color::g), at(&Color::b), at(&Color::a)};
}

void Texture2D::Fill(Rgba c) {
  if (!hasAlpha()) c.a = 255;
  image_.Fill(c);
}

void Texture2D::ReadPixels(const RenderPicture& source, IntRect rect, int destX, int destY) {
  const Image& from = source.image();
  // Both pictures count rows from the bottom here; the images keep them from the top.
  for (int row = 0; row < rect.height; ++row) {
    const int sy = rect.y + row, dy = destY + row;
    if (sy < 0 || sy >= from.height() || dy < 0 || dy >= height()) continue;
    int sx = rect.x, dx = destX, n = rect.width;
    // Cutting the left side moves both starts: sx = -2, dx = 0, n = 5 becomes sx = 0, dx = 2, n =
    // 3. sx is reset last because the other two steps use it. The next line does the same for dx,
    // and neither step can make the other start negative.
    if (sx < 0) n += sx, dx -= sx, sx = 0;
    if (dx < 0) n += dx, sx -= dx, dx = 0;
    // The right side is cut against both pictures; n is zero or less when nothing overlaps.
    n = std::min({n, from.width() - sx, width() - dx});
    if (n <= 0) continue;
    const uint8_t* src =
        &from.pixels()[(static_cast<size_t>(from.height() - 1 - sy) * static_cast<size_t>(from.width()) +
                        static_cast<size_t>(sx)) * 4];
    uint8_t* dst = &image_.pixels()[Offset(dx, dy)];
    std::copy_n(src, static_cast<size_t>(n) * 4, dst);
    if (!hasAlpha())
      for (int x = 0; x < n; ++x) dst[x * 4 + 3] = 255;
  }
}

void Texture2D::Apply() {
  if (owner_) owner_->Upload(name_, image_);
}

void Texture2D::ResizeBilinear(int w, int h) {
  // The qualified name reaches the free function instead of this method. The new size is not
  // passed on until Apply.
  Image scaled = bamboo::ResizeBilinear(image_, std::max(1, w), std::max(1, h));
  if (!scaled.empty()) image_ = std::move(scaled);
}

std::optional<std::string> Texture2D::EncodeToPNG() const {
  const ImageCodec* codec = CodecFor(owner_);
  if (!codec) {
    Log::Error("texture '" + name_ + "': no image codec to write PNG");
    return std::nullopt;
  }
  return codec->EncodePng(image_);
}

bool Texture2D::LoadImage(std::string_view png) {
  const ImageCodec* codec = CodecFor(owner_);
  // This text is logged when there is no codec to ask; DecodePng gets the string to put its own
  // reason in.
  std::string error = "no image codec";
  std::optional<Image> decoded = codec ? codec->DecodePng(png, &error) : std::nullopt;
  if (!decoded || decoded->empty()) {
    Log::Error("texture '" + name_ + "': cannot read the picture: " + error);
    return false;
  }
  // Replaced only after a successful decode, so a failure keeps the old picture. The format stays
  // as it was, so a texture without alpha drops the alpha of the PNG.
  image_ = std::move(*decoded);
  if (!hasAlpha())
    for (size_t i = 3; i < image_.pixels().size(); i += 4) image_.pixels()[i] = 255;
  return true;
}

Image ResizeBilinear(const Image& image, int width, int height) {
  if (image.empty() || width <= 0 || height <= 0) return {};
  const int sw = image.width(), sh = image.height();
  Image out(width, height);
  // Where each pixel centre of the new picture falls in the old one, and its two neighbours.
  struct Tap {
    int a, b;
    int weight;  // of b, in 1/256
  };
  // Columns and rows are worked out once each, then reused for all pixels.
  auto taps = [](int from, int to) {
    std::vector<Tap> t(static_cast<size_t>(to));
    const double scale = static_cast<double>(from) / to;
    for (int i = 0; i < to; ++i) {
      // From 4 to 2 pixels the scale is 2, so pixel 0 falls at 0.5: neighbours 0 and 1, weight
      // 128. From 2 to 4, pixel 0 falls at -0.25 and is clamped to 0. With equal sizes s equals i
      // and the weight is 0.
      const double s = std::clamp((i + 0.5) * scale - 0.5, 0.0, static_cast<double>(from - 1));
      const int a = static_cast<int>(std::floor(s));
      t[static_cast<size_t>(i)] = {a, std::min(a + 1, from - 1), static_cast<int>(std::lround((s - a) * 256))};
    }
    return t;
  };
  const auto xs = taps(sw, width), ys = taps(sh, height);
  const uint8_t* src = image.pixels().data();
  uint8_t* dst = out.pixels().data();
  const size_t stride = static_cast<size_t>(sw) * 4;
  for (const Tap& ty : ys) {
    const uint8_t* r0 = src + static_cast<size_t>(ty.a) * stride;
    const uint8_t* r1 = src + static_cast<size_t>(ty.b) * stride;
    for (const Tap& tx : xs) {
      const size_t a = static_cast<size_t>(tx.a) * 4, b = static_cast<size_t>(tx.b) * 4;
      for (int ch = 0; ch < 4; ++ch) {
        // Each pass multiplies by weights adding up to 256, so the result carries a factor of
        // 65536; adding 32768 before the shift by 16 rounds it. The largest sum, 255 * 65536 +
        // 32768, fits an int.
        const int top = r0[a + ch] * (256 - tx.weight) + r0[b + ch] * tx.weight;
        const int bottom = r1[a + ch] * (256 - tx.weight) + r1[b + ch] * tx.weight;
        *dst++ = static_cast<uint8_t>((top * (256 - ty.weight) + bottom * ty.weight + 32768) >> 16);
      }
    }
  }
  return out;
}

}  // namespace bamboo
