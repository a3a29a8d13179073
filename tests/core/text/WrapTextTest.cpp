/*
 * Checks that WrapText breaks a text into lines at word gaps without cutting a word, for a given
 * length and for its named variants. Wrap returns the result and also leaves it in wrappedText.
 * That field is state shared between calls: a text equal to it is handed back unchanged, so the
 * order of calls can change a result.
 */
#include "core/text/WrapText.h"

#include <gtest/gtest.h>

#include "support/CaseName.h"

#include "engine/kernel/Engine.h"

namespace bamboo {
namespace {

struct WrapCase {
  const char* what;
  std::string input;
  int length;
  std::string expected;
};
// Makes GoogleTest name a failing case by its label.
void PrintTo(const WrapCase& c, std::ostream* os) { *os << c.what; }

class WrapTextTest : public ::testing::TestWithParam<WrapCase> {};

TEST_P(WrapTextTest, BreaksAtWordGaps) {
  Engine engine;
  auto* wrap = engine.CreateObject("Tekst")->AddComponent<WrapText>();
  const auto& c = GetParam();
  EXPECT_EQ(wrap->Wrap(c.input, c.length), c.expected) << c.what;
  // The stored copy must match the returned one, since the short cut tested at the end compares
  // the next input with it.
  EXPECT_EQ(wrap->wrappedText, c.expected);
}

// With length 12, "one two three" would take 13 characters, so the break falls before "three". The
// Cyrillic row is 7 UTF-16 units but 13 bytes; counting bytes would split it at length 7.
INSTANTIATE_TEST_SUITE_P(
    Cases, WrapTextTest,
    ::testing::Values(
        WrapCase{"two lines of twelve", "one two three four", 12, "one two\nthree four"},
        WrapCase{"a long word stands alone, uncut", "ab abcdefghijklmn cd", 10, "ab\nabcdefghijklmn\ncd"},
        WrapCase{"a long first word", "abcdefghijklmn cd", 10, "abcdefghijklmn\ncd"},
        WrapCase{"empty text", "", 12, ""},
        WrapCase{"only separators", " \n\t  ", 12, ""},
        WrapCase{"line feeds and tabs become gaps", "a\nb\tc", 12, "a b c"},
        WrapCase{"a doubled space survives", "a  b", 12, "a  b"},
        WrapCase{"a word exactly as long as the line", "abcdefghijkl x", 12, "abcdefghijkl\nx"},
        WrapCase{"pieces are trimmed", "a\r\nb", 12, "a b"},
        WrapCase{"a trailing gap keeps its space, no line feed at the end", "one two three ", 7,
                 "one two\nthree "},
        WrapCase{"separators before a long word leave no empty line", "  abcdefghijklmn", 10,
                 "abcdefghijklmn"},
        WrapCase{"a long word after a line leaves an empty line", "ab\n\nabcdefghijklmn", 1,
                 "ab\n\nabcdefghijklmn"},
        WrapCase{"lengths count 16-bit units, not bytes", "\xD0\xBF\xD1\x80\xD0\xB8 \xD0\xB2\xD0\xB5\xD1\x82",
                 7, "\xD0\xBF\xD1\x80\xD0\xB8 \xD0\xB2\xD0\xB5\xD1\x82"}),
    test::NameByWhat());

TEST(WrapText, NamedVariantsUseTheirLengths) {
  Engine engine;
  auto* wrap = engine.CreateObject("Tekst")->AddComponent<WrapText>();
  EXPECT_EQ(wrap->SrediDuzinuTeksta("one two three four"), "one two\nthree four");
  // The first line takes 24 characters; adding " very" would make 29, too long for this variant.
  EXPECT_EQ(wrap->SrediDuzinuTekstaCookie("you will find a treasure very soon"),
            "you will find a treasure\nvery soon");
  EXPECT_EQ(wrap->SrediDuzinuTekstaCustom("ab abcdefghijklmn cd", 10), "ab\nabcdefghijklmn\ncd");
}

TEST(WrapText, ItsOwnResultIsNeverFlowedAgain) {
  Engine engine;
  auto* wrap = engine.CreateObject("Tekst")->AddComponent<WrapText>();
  std::string once = wrap->SrediDuzinuTeksta("one two three four");
  ASSERT_EQ(once, "one two\nthree four");
  // Without the short cut, a 25-character line would join the two lines again.
  EXPECT_EQ(wrap->SrediDuzinuTekstaCookie(once), once);
  EXPECT_EQ(wrap->wrappedText, once);

  // Another text in between: the earlier result is wrapped afresh (its lines joined).
  EXPECT_EQ(wrap->SrediDuzinuTekstaCookie("other words"), "other words");
  // "other words" has replaced the stored result, so the short cut no longer applies. The line
  // feed is a gap again, and the 18 characters fit on one line.
  EXPECT_EQ(wrap->SrediDuzinuTekstaCookie(once), "one two three four");
}

}  // namespace
}  // namespace bamboo
