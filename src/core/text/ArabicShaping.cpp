/*
 * Converts UTF-8 text in reading order to the form a left-to-right text mesh can draw. ShapeArabic
 * decodes the whole text to code points, cuts it at line feeds, passes each line through ShapeLine
 * and encodes the joined result. Nothing is kept between calls.
 */
#include "core/text/ArabicShaping.h"

#include <fribidi.h>

#include <vector>

namespace bamboo {

namespace {

// The harakat: tanween, the short vowels, shadda and sukun, and the dagger alef.
bool IsVowelMark(FriBidiChar c) { return (c >= 0x064B && c <= 0x0652) || c == 0x0670; }

std::vector<FriBidiChar> Decode(std::string_view utf8) {
  // UTF-8 yields at most one code point per byte, so the byte count bounds the output; the extra
  // element keeps the buffer non-empty for empty input.
  std::vector<FriBidiChar> out(utf8.size() + 1);
  FriBidiStrIndex n = fribidi_charset_to_unicode(FRIBIDI_CHAR_SET_UTF8, utf8.data(),
                                                 static_cast<FriBidiStrIndex>(utf8.size()), out.data());
  out.resize(n);
  return out;
}

std::string Encode(const std::vector<FriBidiChar>& text) {
  if (text.empty()) return {};
  // A code point takes at most four bytes in UTF-8, and FriBidi adds a terminating zero.
  std::vector<char> out(text.size() * 4 + 1);
  FriBidiStrIndex n = fribidi_unicode_to_charset(FRIBIDI_CHAR_SET_UTF8, text.data(),
                                                 static_cast<FriBidiStrIndex>(text.size()), out.data());
  return std::string(out.data(), n);
}

// One line (no line feeds), in reading order, to its shaped visual form.
std::vector<FriBidiChar> ShapeLine(const std::vector<FriBidiChar>& logical) {
  std::vector<FriBidiChar> str;
  str.reserve(logical.size());
  for (FriBidiChar c : logical) {
    if (IsVowelMark(c)) continue;
    // Digits change before the bidi types are taken, so they are classed as Arabic numbers: '7'
    // becomes 0x0667.
    str.push_back(c >= '0' && c <= '9' ? 0x0660 + (c - '0') : c);
  }
  auto len = static_cast<FriBidiStrIndex>(str.size());
  if (len == 0) return str;

  std::vector<FriBidiCharType> types(len);
  std::vector<FriBidiBracketType> brackets(len);
  std::vector<FriBidiLevel> levels(len);
  std::vector<FriBidiArabicProp> joining(len);
  fribidi_get_bidi_types(str.data(), len, types.data());
  fribidi_get_bracket_types(str.data(), len, types.data(), brackets.data());
  // A fixed right-to-left base: a line of Latin text does not switch the paragraph direction.
  FriBidiParType base = FRIBIDI_PAR_RTL;
  if (!fribidi_get_par_embedding_levels_ex(types.data(), brackets.data(), len, &base, levels.data()))
    return str;
  // Joining looks at neighbours in reading order, so the letters get their forms before the line
  // is reordered.
  fribidi_get_joining_types(str.data(), len, joining.data());
  fribidi_join_arabic(types.data(), len, levels.data(), joining.data());
  fribidi_shape(FRIBIDI_FLAG_SHAPE_MIRRORING | FRIBIDI_FLAGS_ARABIC, levels.data(), len, joining.data(),
                str.data());
  if (!fribidi_reorder_line(FRIBIDI_FLAG_REORDER_NSM, types.data(), len, 0, base, levels.data(), str.data(),
                            nullptr))
    return str;
  // A ligature takes the place of its first letter and leaves a filler in the second's.
  std::erase(str, FriBidiChar{FRIBIDI_CHAR_FILL});
  return str;
}

}  // namespace

std::string ShapeArabic(std::string_view utf8) {
  std::vector<FriBidiChar> text = Decode(utf8), out, line;
  out.reserve(text.size());
  // Runs one step past the end to flush the last line; "a\n" gives "a", the line feed and an empty
  // line.
  for (size_t i = 0; i <= text.size(); ++i) {
    if (i == text.size() || text[i] == '\n') {
      auto shaped = ShapeLine(line);
      out.insert(out.end(), shaped.begin(), shaped.end());
      if (i < text.size()) out.push_back('\n');
      line.clear();
    } else {
      line.push_back(text[i]);
    }
  }
  return Encode(out);
}

}  // namespace bamboo
