// The text rule every mini-game reader follows: the texts of the mini-game file by number, the
// font by language (with or without a special font) and Arabic shaped once all are set.
#include <gtest/gtest.h>

#include "../../../core/CoreTest.h"
#include "BambooPaths.h"
#include "core/state/KeyStore.h"
#include "core/text/ArabicShaping.h"
#include "core/text/Jezici.h"
#include "core/text/TekstoviFajla.h"
#include "engine/render/Text.h"
#include "engine/services/Resources.h"
#include "minigames/puzzle/shell/MiniIgraTekstovi.h"
#include "platform/FileResources.h"

namespace bamboo::test {
namespace {

class CitacBezSpecijalnog : public MiniIgraTekstovi {
  BAMBOO_COMPONENT(CitacBezSpecijalnog)
 protected:
  bool ImaSpecijalniFont() const override { return false; }
};
// Overrides nothing, so the scene test below runs the base class's own rule for the special font.
class CitacSaSpecijalnim : public MiniIgraTekstovi {
  BAMBOO_COMPONENT(CitacSaSpecijalnim)
};

// FontZa only picks among the three names it is given, so plain words stand in for fonts. Thai
// keeps its own font either way. Vijetnamski takes the regular one although it is written in Latin
// letters, so a new language needs its own row here. Without a special font, the languages that
// would take it fall back to the regular one.
TEST(MiniIgraTekstovi, EachLanguageTakesTheFontOfItsScript) {
  struct Slucaj {
    const char* jezik;
    const char* sa;    // with a special font
    const char* bez;   // without one
  } slucajevi[] = {
      {"Tajlandski", "tai", "tai"}, {"Arapski", "obican", "obican"},   {"Japanski", "obican", "obican"},
      {"Kineski", "obican", "obican"}, {"Koreanski", "obican", "obican"}, {"Ruski", "obican", "obican"},
      {"Vijetnamski", "obican", "obican"}, {"Engleski", "specijalni", "obican"}, {"Srpski", "specijalni", "obican"},
      {"Turski", "specijalni", "obican"}, {"Poljski", "specijalni", "obican"},
  };
  for (const auto& s : slucajevi) {
    SCOPED_TRACE(s.jezik);
    EXPECT_EQ(MiniIgraTekstovi::FontZa(s.jezik, true, "tai", "obican", "specijalni"), s.sa);
    EXPECT_EQ(MiniIgraTekstovi::FontZa(s.jezik, false, "tai", "obican", "specijalni"), s.bez);
  }
}

class MiniIgraTekstoviScena : public CoreTest {
 protected:
  MiniIgraTekstoviScena() { engine.SetService<Resources>(std::make_unique<FileResources>(BAMBOO_RESOURCE_DIR)); }
  TextMesh* Tekst(GameObject* o) { return o->AddComponent<TextMesh>(); }
};

TEST_F(MiniIgraTekstoviScena, TheListedTextsGetTheirNumbersTextsInTheStoredLanguage) {
  for (const char* jezik : {"Engleski", "Arapski", "Tajlandski"}) {
    SCOPED_TRACE(jezik);
    // The language has to be stored before the step below, in which the reader fills its texts.
    KeyStore::SetString(kKljucJezik, jezik);
    GameObject* o = engine.CreateObject("Tekstovi");
    auto* citac = o->AddComponent<CitacSaSpecijalnim>();
    TextMesh* a = Tekst(engine.CreateObject("A"));
    TextMesh* b = Tekst(engine.CreateObject("B"));
    // The two lists pair up by position: a gets text 68 and b text 2.
    citac->Tekstovi = {a, b};
    citac->brojkeZaTekstove = {68, 2};
    engine.Step(1.0 / 60);
    const TekstoviFajla* fajl = lokalizacija::Ucitaj(engine, lokalizacija::kMiniIgrice, jezik);
    ASSERT_NE(fajl, nullptr);
    // Guards the comparisons that follow: a file of another language would supply the wrong
    // expected text.
    ASSERT_EQ(fajl->jezik, jezik);
    std::string sirovo = fajl->Tekst(68);
    // Arabic is expected in its shaped form, not as the file stores it; the other languages go in
    // unchanged.
    EXPECT_EQ(a->text, std::string(jezik) == "Arapski" ? ShapeArabic(sirovo) : sirovo);
    // The literal words tie the numbers to real entries of the file; the comparison above would
    // also pass if the entries had moved.
    if (std::string(jezik) == "Engleski") {
      EXPECT_EQ(a->text, "Play again");
      EXPECT_EQ(b->text, "Score");
    }
    EXPECT_EQ(a->font, std::string(FontFamilije(FontKlasaZaJezik(jezik))));
    // The reader leaves the width alone: no text is squeezed to fit.
    EXPECT_EQ(a->transform().localScale().x, 1.0f);
    // Removes this round's reader before the next language is stored, so only one reader is at
    // work in each round.
    engine.Destroy(o);
    engine.Step(1.0 / 60);
  }
}

}  // namespace
}  // namespace bamboo::test
