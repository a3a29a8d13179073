#pragma once
// Breaks a text into lines of at most a given number of characters, at word gaps, for text meshes
// that do not wrap by themselves. A word longer than the line stands alone and is never cut.
#include <string>
#include <string_view>

#include "engine/kernel/Component.h"

namespace bamboo {

class WrapText : public Component {
  BAMBOO_COMPONENT(WrapText)
 public:
  // Fixed line lengths of the two named variants (not scene settings).
  static constexpr int maxLineCharsMiniIgre = 12;
  static constexpr int maxLineCharsMiniIgreFortune = 25;

  // The result of this component's last wrap.
  std::string wrappedText;

  std::string SrediDuzinuTeksta(std::string_view text) { return Wrap(text, maxLineCharsMiniIgre); }
  std::string SrediDuzinuTekstaCookie(std::string_view text) { return Wrap(text, maxLineCharsMiniIgreFortune); }
  std::string SrediDuzinuTekstaCustom(std::string_view text, int duzina) { return Wrap(text, duzina); }

  // The wrap itself, with line length `maxChars` (in 16-bit text units).
  std::string Wrap(std::string_view text, int maxChars);
};

// The length of a UTF-8 text in 16-bit text units (characters outside the basic plane count 2).
int Utf16Length(std::string_view utf8);

}  // namespace bamboo
