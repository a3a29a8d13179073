#pragma once
// The languages a holiday may be announced in. Every name but AllLanguages is a language name the
// game stores under "jezik".
#include <optional>
#include <string_view>

namespace bamboo {

enum class Languages : int {
  AllLanguages = 0,
  Engleski, Francuski, Spanski, Portugalski, Italijanski, Nemacki, Ruski, Srpski, Hrvatski, Arapski,
  Turski, Tajlandski, Malezijski, Danski, Holandski, Indonezanski, Vijetnamski, Poljski, Kineski,
  Norveski, Rumunski, Ceski, Koreanski, Madjarski, Svedski, Japanski,
};

std::string_view LanguageName(Languages l);
// The value of that exact name ("AllLanguages" included); nullopt for any other text.
std::optional<Languages> LanguageFromName(std::string_view name);

}  // namespace bamboo
