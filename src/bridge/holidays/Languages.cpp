/*
 * Maps each language to its name and back through one table, where a name's position is the enum's
 * number: Engleski is 1 in both.
 */
#include "bridge/holidays/Languages.h"

#include <array>

namespace bamboo {

namespace {
// Must keep the enum's order, since both functions cast between position and value.
constexpr std::array<std::string_view, 27> kNames = {
    "AllLanguages", "Engleski",  "Francuski",    "Spanski",     "Portugalski", "Italijanski", "Nemacki",
    "Ruski",        "Srpski",    "Hrvatski",     "Arapski",     "Turski",      "Tajlandski",  "Malezijski",
    "Danski",       "Holandski", "Indonezanski", "Vijetnamski", "Poljski",     "Kineski",     "Norveski",
    "Rumunski",     "Ceski",     "Koreanski",    "Madjarski",   "Svedski",     "Japanski",
};
}  // namespace

std::string_view LanguageName(Languages l) {
  auto i = static_cast<size_t>(l);
  // A value outside the table gives an empty name instead of reading past its end.
  return i < kNames.size() ? kNames[i] : std::string_view{};
}

std::optional<Languages> LanguageFromName(std::string_view name) {
  for (size_t i = 0; i < kNames.size(); ++i)
    if (kNames[i] == name) return static_cast<Languages>(i);
  return std::nullopt;
}

}  // namespace bamboo
