#pragma once
// Arabic text as the screen draws it: the texts are stored in reading order with plain letters,
// but text meshes draw code points left to right one glyph each. So before display the letters are
// joined into their presentation forms (initial, medial, final, isolated, and the lam-alef
// ligatures), each line is put into visual order for a right-to-left paragraph, the vowel marks
// are left out (small screens and young readers do without them) and 0-9 become Arabic-Indic
// digits. Runs of Latin text, such as a placeholder word, keep their left-to-right order.
#include <string>
#include <string_view>

namespace bamboo {

std::string ShapeArabic(std::string_view utf8);

}  // namespace bamboo
