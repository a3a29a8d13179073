#pragma once
// The game's 26 languages, by the Serbian names stored under "jezik", and the font each one uses.
//
// Three font classes: a Thai font, a standard font for the scripts a rounded Latin face lacks
// (Arabic, Cyrillic, Chinese, Japanese, Korean, Vietnamese), and the special font, rounded and
// friendly, for every other language. A class is a short list of font families, first choice
// first, joined by commas as a text's font field takes it; the renderer finds each family through
// fontconfig, so no machine path is written anywhere. The families come from Debian's font
// packages (fonts-thai-tlwg, fonts-noto-core, fonts-noto-cjk, fonts-quicksand).
#include <array>
#include <string_view>

namespace bamboo {

// In the order in which the language dialog and the settings screen list them.
inline constexpr std::array<std::string_view, 26> kJezici = {
    "Engleski", "Francuski",   "Spanski",    "Ruski",        "Portugalski", "Nemacki", "Arapski",
    "Holandski", "Turski",     "Danski",     "Italijanski",  "Vijetnamski", "Malezijski",
    "Indonezanski", "Tajlandski", "Poljski", "Srpski",       "Hrvatski",    "Kineski", "Norveski",
    "Svedski",   "Japanski",   "Ceski",      "Koreanski",    "Madjarski",   "Rumunski"};

inline constexpr std::string_view kKljucJezik = "jezik";
inline constexpr std::string_view kPodrazumevaniJezik = "Engleski";
inline constexpr std::string_view kArapski = "Arapski";

// True for one of the 26 names: only these may name a language file or be stored under "jezik".
bool JeJezik(std::string_view jezik);

enum class FontKlasa { Tajlandski, Standardni, Specijalni };

// False for the six languages of the standard font, true for every other name (Thai included,
// which the callers test first, and names outside the list).
bool ProveriJezikZaFont(std::string_view jezik);
FontKlasa FontKlasaZaJezik(std::string_view jezik);

// The font families of a class, as a text's font field takes them.
inline constexpr std::string_view kThaiFont = "Loma,Noto Sans";
inline constexpr std::string_view kStandardFont = "Noto Sans,Noto Sans Arabic,Noto Sans CJK SC";
inline constexpr std::string_view kSpecijalniFont = "Quicksand,Noto Sans";
std::string_view FontFamilije(FontKlasa klasa);

}  // namespace bamboo
