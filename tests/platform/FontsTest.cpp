// The three font classes are found through fontconfig on this machine (installed by
// scripts/setup), and between them cover every character of the interface texts of their
// languages, so no text shows a missing-glyph box.
#include <fontconfig/fontconfig.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/text/ArabicShaping.h"
#include "core/text/Jezici.h"
#include "core/text/TekstoviFajla.h"
#include "core/state/KeyStore.h"
#include "engine/kernel/Engine.h"
#include "platform/FileResources.h"

namespace bamboo {
namespace {

std::vector<std::string> Split(std::string_view families) {
  std::vector<std::string> out;
  size_t start = 0;
  for (size_t i = 0; i <= families.size(); ++i)
    if (i == families.size() || families[i] == ',') {
      out.emplace_back(families.substr(start, i - start));
      start = i + 1;
    }
  return out;
}

std::u32string Decode(std::string_view s) {
  std::u32string out;
  for (size_t i = 0; i < s.size();) {
    unsigned char c = s[i];
    int n = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
    char32_t cp = n == 1 ? c : n == 2 ? (c & 0x1F) : n == 3 ? (c & 0x0F) : (c & 0x07);
    for (int k = 1; k < n; ++k) cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
    out += cp;
    i += n;
  }
  return out;
}

// The font fontconfig picks for one family name, and the characters it has.
struct Match {
  std::string family;
  FcCharSet* charset = nullptr;  // owned by the pattern
  std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)> pattern{nullptr, FcPatternDestroy};
};

Match Find(const std::string& family) {
  Match m;
  FcPattern* p = FcNameParse(reinterpret_cast<const FcChar8*>(family.c_str()));
  FcConfigSubstitute(nullptr, p, FcMatchPattern);
  FcDefaultSubstitute(p);
  FcResult result;
  m.pattern.reset(FcFontMatch(nullptr, p, &result));
  FcPatternDestroy(p);
  if (!m.pattern) return m;
  FcChar8* name = nullptr;
  if (FcPatternGetString(m.pattern.get(), FC_FAMILY, 0, &name) == FcResultMatch) m.family = reinterpret_cast<char*>(name);
  FcPatternGetCharSet(m.pattern.get(), FC_CHARSET, 0, &m.charset);
  return m;
}

class Fonts : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { ASSERT_TRUE(FcInit()); }
};

TEST_F(Fonts, EveryFamilyOfEveryClassIsInstalled) {
  for (FontKlasa klasa : {FontKlasa::Tajlandski, FontKlasa::Standardni, FontKlasa::Specijalni})
    for (const std::string& family : Split(FontFamilije(klasa))) {
      Match m = Find(family);
      // fontconfig answers every request with something; the family must be the one asked for.
      EXPECT_EQ(m.family, family) << "run scripts/setup: no font of the family " << family;
    }
}

TEST_F(Fonts, EachLanguagesTextsHaveGlyphsInItsFontClass) {
  Engine engine;
  engine.SetService<Resources>(std::make_unique<FileResources>(BAMBOO_RESOURCE_DIR));
  for (std::string_view jezik : kJezici) {
    std::vector<Match> fonts;
    for (const std::string& family : Split(FontFamilije(FontKlasaZaJezik(jezik)))) fonts.push_back(Find(family));
    const auto* fajl = lokalizacija::Ucitaj(engine, lokalizacija::kInterfejs, jezik);
    ASSERT_NE(fajl, nullptr) << jezik;
    for (int n = 0; n < static_cast<int>(fajl->broj()); ++n) {
      // As shown: Arabic shaped into presentation forms and Arabic-Indic digits.
      for (char32_t c : Decode(fajl->Prikaz(fajl->Tekst(n)))) {
        if (c == ' ' || c == '\n') continue;
        bool covered = false;
        for (const Match& f : fonts) covered = covered || (f.charset && FcCharSetHasChar(f.charset, c));
        EXPECT_TRUE(covered) << jezik << " text " << n << ": no glyph for U+" << std::hex << uint32_t(c);
      }
    }
  }
}

}  // namespace
}  // namespace bamboo
