#include "core/text/WrapText.h"

#include <vector>

#include "engine/kernel/ComponentRegistry.h"

namespace bamboo {

BAMBOO_REGISTER_COMPONENT(WrapText);

namespace {

// Decodes one UTF-8 sequence at `i`; returns its length (1 for a malformed byte).
size_t DecodeAt(std::string_view s, size_t i, char32_t& cp) {
  unsigned char c = static_cast<unsigned char>(s[i]);
  size_t n = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 1;
  if (n == 1 || i + n > s.size()) {
    cp = c;
    return 1;
  }
  cp = n == 2 ? (c & 0x1F) : n == 3 ? (c & 0x0F) : (c & 0x07);
  for (size_t k = 1; k < n; ++k) {
    unsigned char d = static_cast<unsigned char>(s[i + k]);
    if ((d & 0xC0) != 0x80) {
      cp = c;
      return 1;
    }
    cp = (cp << 6) | (d & 0x3F);
  }
  return n;
}

// White space as the platform's trimming knows it: ASCII controls and the Unicode space separators.
bool IsWhite(char32_t c) {
  return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 ||
         (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F ||
         c == 0x3000;
}

std::string_view Trim(std::string_view s) {
  size_t begin = 0;
  while (begin < s.size()) {
    char32_t cp;
    size_t n = DecodeAt(s, begin, cp);
    if (!IsWhite(cp)) break;
    begin += n;
  }
  size_t end = s.size();
  while (end > begin) {
    // Step back to the start of the last sequence.
    size_t start = end - 1;
    while (start > begin && (static_cast<unsigned char>(s[start]) & 0xC0) == 0x80) --start;
    char32_t cp;
    DecodeAt(s, start, cp);
    if (!IsWhite(cp)) break;
    end = start;
  }
  return s.substr(begin, end - begin);
}

}  // namespace

int Utf16Length(std::string_view utf8) {
  int n = 0;
  for (size_t i = 0; i < utf8.size();) {
    char32_t cp;
    i += DecodeAt(utf8, i, cp);
    n += cp >= 0x10000 ? 2 : 1;
  }
  return n;
}

std::string WrapText::Wrap(std::string_view text, int maxChars) {
  // A text this component wrapped last time stays as it is: wrapping it again would join its lines.
  if (text == wrappedText) return std::string(text);
  wrappedText.clear();

  std::vector<std::string_view> words;
  size_t start = 0;
  for (size_t i = 0; i <= text.size(); ++i) {
    if (i == text.size() || text[i] == ' ' || text[i] == '\n' || text[i] == '\t') {
      words.push_back(Trim(text.substr(start, i - start)));
      start = i + 1;
    }
  }

  auto close = [this](const std::string& line) {
    if (!wrappedText.empty()) wrappedText += '\n';
    wrappedText += line;
  };
  std::string line(words.front());
  int length = Utf16Length(line);
  for (size_t w = 1; w < words.size(); ++w) {
    int k = Utf16Length(words[w]);
    if (length + (length > 0 ? 1 : 0) + k <= maxChars) {
      if (length > 0) {
        line += ' ';
        length += 1;
      }
      line += words[w];
      length += k;
    } else {
      close(line);
      line = std::string(words[w]);
      length = k;
    }
  }
  if (length > 0) close(line);
  return wrappedText;
}

}  // namespace bamboo
