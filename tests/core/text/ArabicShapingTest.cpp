/*
 * Feeds ShapeArabic texts in reading order and compares the result with the presentation forms in
 * the order they are drawn, left to right. Each case holds both sides as code points, and Utf8
 * turns them into bytes because ShapeArabic takes and returns UTF-8. One parameterised test runs
 * the whole table, so another rule needs just another row.
 */
#include "core/text/ArabicShaping.h"

#include <gtest/gtest.h>

#include "support/CaseName.h"

namespace bamboo {
namespace {

// Writes one to three bytes for a code point, which reaches up to U+FFFF: U+0645 becomes D9 85 and
// U+FE8E becomes EF BA 8E.
std::string Utf8(std::u32string_view text) {
  std::string out;
  for (char32_t c : text) {
    if (c < 0x80) {
      out += static_cast<char>(c);
    } else if (c < 0x800) {
      out += static_cast<char>(0xC0 | (c >> 6));
      out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
      out += static_cast<char>(0xE0 | (c >> 12));
      out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (c & 0x3F));
    }
  }
  return out;
}

struct ShapeCase {
  const char* what;
  std::u32string logical;
  std::u32string visual;
};
// GoogleTest finds this by argument-dependent lookup and prints the label in place of the raw
// struct.
void PrintTo(const ShapeCase& c, std::ostream* os) { *os << c.what; }

class ArabicShapingTest : public ::testing::TestWithParam<ShapeCase> {};

TEST_P(ArabicShapingTest, GivesPresentationFormsInVisualOrder) {
  const auto& c = GetParam();
  EXPECT_EQ(ShapeArabic(Utf8(c.logical)), Utf8(c.visual)) << c.what;
}

// "marhaban" written with its vowel marks: meem fatha, reh sukun, hah fatha, beh, alef fathatan.
const std::u32string kMarhaban = U"\u0645\u064E\u0631\u0652\u062D\u064E\u0628\u0627\u064B";
// Initial meem, final reh, initial hah, medial beh, final alef, read right to left.
const std::u32string kMarhabanVisual = U"\uFE8E\uFE92\uFEA3\uFEAE\uFEE3";

// In the digits row 25 follows the word when read and stands left of it when drawn, still 2 before
// 5. In the brackets row reversal alone would put ")" first; mirroring each bracket makes the pair
// look unchanged.
INSTANTIATE_TEST_SUITE_P(
    Cases, ArabicShapingTest,
    ::testing::Values(
        ShapeCase{"a word with its vowel marks dropped", kMarhaban, kMarhabanVisual},
        ShapeCase{"digits become Arabic-Indic and keep their own order", kMarhaban + U" 25",
                  U"\u0662\u0665 " + kMarhabanVisual},
        ShapeCase{"lam and alef join into one ligature", U"\u0644\u0627", U"\uFEFB"},
        ShapeCase{"a Latin placeholder word keeps its reading order",
                  U"\u0627\u0644\u0639\u0628 APP NAME", U"APP NAME \uFE90\uFECC\uFEDF\uFE8D"},
        ShapeCase{"each line is put in order on its own", U"\u0628\u0627\n\u0645\u0627",
                  U"\uFE8E\uFE91\n\uFE8E\uFEE3"},
        ShapeCase{"brackets are mirrored for right-to-left", U"(\u0628)", U"(\uFE8F)"},
        ShapeCase{"empty text", U"", U""}),
    test::NameByWhat());

}  // namespace
}  // namespace bamboo
