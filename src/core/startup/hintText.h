#pragma once
// The loading hint under the splash: one of nine interface texts at random, in the stored
// language's font, on one line. With the developer keys on, Z and X step through the 26 languages
// (storing each as the game's language), so every translation can be looked at on the splash.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "core/text/Jezici.h"
#include "core/text/TekstoviFajla.h"
#include "engine/kernel/Component.h"
#include "engine/kernel/FieldBinder.h"
#include "engine/render/Text.h"

namespace bamboo {

class hintText : public Component {
  BAMBOO_COMPONENT(hintText)

 public:
  static constexpr std::string_view pathToLocalizationFile = lokalizacija::kInterfejs;
  static constexpr const std::array<std::string_view, 26>& ImenaLok = kJezici;

  // --- scene data ---
  Text* hintTXT = nullptr;
  std::string specijalniFont{kSpecijalniFont};
  std::string StandardFont{kStandardFont};
  std::string thaiFont{kThaiFont};

  // --- state ---
  // The interface texts that are loading hints.
  std::vector<int> indeksi{136, 141, 142, 148, 149, 233, 236, 237, 238};
  int brojPom = 0;  // the language the keys step from, an index into ImenaLok

  void Bind(FieldBinder& b) override {
    b("hintTXT", hintTXT)("specijalniFont", specijalniFont)("StandardFont", StandardFont)("thaiFont", thaiFont);
  }
  void OnEnable() override;
  void Update() override;

  // Picks a hint and shows it in the stored language.
  void PostaviHint();
  // The font family for a language.
  const std::string& FontZaJezik(std::string_view jezik) const;
  // Interface text n in a language as the screen shows it: shaped for Arabic; a missing file falls
  // back to English, a missing text is empty.
  std::string TekstHinta(std::string_view jezik, int n) const;
};

}  // namespace bamboo
