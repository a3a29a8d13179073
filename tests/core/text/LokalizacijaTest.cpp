/*
 * Checks how a numbered text gets from a language file to its caller: the stored language picks
 * the file, the file is parsed into numbered texts with scales, and Arabic is shaped on the way
 * out. The tests go in through the two components that game objects use, and directly through the
 * lokalizacija functions where the parsed file itself matters. Log lines are part of the contract,
 * so many tests count them as well as the returned values. The last test covers the rule that
 * picks a font from the language.
 */
#include <gtest/gtest.h>

#include "core/CoreTest.h"
#include "core/text/ArabicShaping.h"
#include "core/text/Jezici.h"
#include "core/text/TekstoviFajla.h"
#include "core/text/xmlParserKojiVracaTekst.h"
#include "core/text/DressUpLocalization.h"
#include "engine/kernel/Log.h"
#include "platform/FileResources.h"
#include "BambooPaths.h"

namespace bamboo::test {
namespace {

class Lokalizacija : public CoreTest {
 protected:
  // The resource service has to point at the fixture folder before the first lookup, because the
  // texts asserted below exist in those files. Both components sit on one object and share the
  // stored language.
  Lokalizacija() {
    engine.SetService<Resources>(std::make_unique<FileResources>(BAMBOO_TEST_DIR "/core/fixtures/tekstovi"));
    auto* o = engine.CreateObject("Tekst");
    reader = o->AddComponent<xmlParserKojiVracaTekst>();
    items = o->AddComponent<DressUpLocalization>();
  }
  // Changes the stored key and tells no component; the next lookup has to notice it by itself.
  void Jezik(std::string_view jezik) { KeyStore::SetString("jezik", jezik); }

  xmlParserKojiVracaTekst* reader;
  DressUpLocalization* items;
};

TEST_F(Lokalizacija, TextNIsTheNthChildNodeAndCommentsCount) {
  EXPECT_EQ(reader->VratiMiTekstInterfejs(0), "Hello");
  // The comment before the second element is text 1 and moves every later text up by one.
  EXPECT_EQ(reader->VratiMiTekstInterfejs(1), " a comment takes a number too ");
  // Number 2 is the second element: the first is 0 and the comment between them used up 1. Adding
  // or removing a comment in a language file therefore shifts the numbers of what follows.
  EXPECT_EQ(reader->VratiMiTekstInterfejs(2), "Get [APP NAME] now!");
  EXPECT_EQ(reader->VratiMiTekstInterfejs(3), "Two\nlines");
  EXPECT_EQ(reader->VratiMiTekstInterfejsBezEntera(3), "Two lines");
  // Inner text: entities decoded, the text of child elements included.
  EXPECT_EQ(reader->VratiMiTekstInterfejs(6), "Fish & chips");
}

TEST_F(Lokalizacija, AFileThatDoesNotStartWithItsRootElementHasNoTexts) {
  LogCapture log;
  EXPECT_EQ(reader->VratiMiTekst(0), "");      // an XML declaration first
  EXPECT_EQ(reader->VratiMiTekstMisije(0), "");  // a comment first
  EXPECT_TRUE(log.Contains("Lokalizacija/MiniIgrice/Engleski does not start with its root element"));
  EXPECT_TRUE(log.Contains("Lokalizacija/Misije/Engleski does not start with its root element"));

  // The same rule without a resource: the two inputs differ just in the XML declaration, and that
  // alone takes the count of texts from one to zero.
  auto declared = lokalizacija::Procitaj("<?xml version=\"1.0\"?><r><t>a</t></r>", "declared");
  EXPECT_FALSE(declared.imaKoren);
  EXPECT_EQ(declared.broj(), 0u);
  auto plain = lokalizacija::Procitaj("<r><t>a</t></r>", "plain");
  EXPECT_TRUE(plain.imaKoren);
  EXPECT_EQ(plain.Tekst(0), "a");
}

TEST_F(Lokalizacija, TheFirstAttributeIsTheScaleWhateverItsName) {
  const auto* fajl = lokalizacija::Ucitaj(engine, lokalizacija::kInterfejs, "Engleski");
  ASSERT_NE(fajl, nullptr);
  EXPECT_FLOAT_EQ(fajl->Velicina(0), 1.5f);
  EXPECT_FLOAT_EQ(fajl->Velicina(2), 0.8f);
  EXPECT_FLOAT_EQ(fajl->Velicina(3), 0.5f);  // "first", not "scale"

  LogCapture log;
  // VratiVelicinu also logs the text it measures, with its line feed kept; VratiMiTekstBezEntera
  // turns that line feed into a space.
  EXPECT_FLOAT_EQ(items->VratiVelicinu(0), 0.75f);
  EXPECT_TRUE(log.Contains("Tekst je Red\nhat"));
  EXPECT_EQ(items->VratiMiTekstBezEntera(0), "Red hat");
}

TEST_F(Lokalizacija, MissingScalesAndNumbersGiveNeutralValuesAndALogLine) {
  const auto* fajl = lokalizacija::Ucitaj(engine, lokalizacija::kInterfejs, "Engleski");
  ASSERT_NE(fajl, nullptr);
  LogCapture log;
  EXPECT_FLOAT_EQ(fajl->Velicina(4), 1.0f);   // no attribute
  EXPECT_FLOAT_EQ(fajl->Velicina(5), 1.0f);   // not a number
  EXPECT_FLOAT_EQ(fajl->Velicina(99), 1.0f);  // no such text
  // Three failing lookups, three lines: a bad scale is reported per call, and the caller still
  // gets 1.0, which leaves the size of a text unchanged when multiplied.
  EXPECT_EQ(log.Count("texts: "), 3u);

  log.Clear();
  EXPECT_EQ(reader->VratiMiTekstInterfejs(99), "");
  // A negative number ends like one past the end: an empty string and a log line, no exception.
  EXPECT_EQ(reader->VratiMiTekstInterfejs(-1), "");
  EXPECT_EQ(log.Count("has no text"), 2u);
}

TEST_F(Lokalizacija, AMissingLanguageFileFallsBackToEnglishWithOneLogLine) {
  Jezik("Srpski");
  LogCapture log;
  EXPECT_EQ(reader->VratiMiTekstInterfejs(0), "Hello");
  EXPECT_EQ(reader->VratiMiTekstInterfejs(2), "Get [APP NAME] now!");
  EXPECT_EQ(log.Count("texts: no Lokalizacija/Interfejs/Srpski, using Engleski"), 1u);
  // Two lookups fell back, yet the log holds one line in total, so the missing file is not
  // reported again for each text. The lookups below come after this count and may log freely.
  EXPECT_EQ(log.Lines().size(), 1u);

  // A kind with no file at all: empty texts, no crash.
  EXPECT_EQ(reader->VratiMiTekstFortune(0), "");
  EXPECT_EQ(reader->VratiMiTekstFortuneTeller(0), "");
}

TEST_F(Lokalizacija, TheLanguageIsReadAfreshOnEveryLookup) {
  EXPECT_EQ(reader->VratiMiTekstInterfejs(0), "Hello");
  Jezik("Tajlandski");
  EXPECT_EQ(reader->VratiMiTekstInterfejs(0), "\u0E2A\u0E27\u0E31\u0E2A\u0E14\u0E35");
  // Going back to the first language shows that loading the second file did not displace or alter
  // the first one's texts.
  Jezik("Engleski");
  EXPECT_EQ(reader->VratiMiTekstInterfejs(0), "Hello");
}

// The stored string becomes part of a resource name, so it is compared with the list of languages
// first. No "resources:" line means that no file was looked up under the bad name.
TEST_F(Lokalizacija, AStoredNameThatIsNoLanguageReadsAsEnglishAndNamesNoFile) {
  for (const char* bad : {"../../../etc/passwd", "Interfejs/../Engleski", "Klingonski"}) {
    Jezik(bad);
    LogCapture log;
    EXPECT_EQ(lokalizacija::TrenutniJezik(), "Engleski") << bad;
    EXPECT_EQ(reader->VratiMiTekstInterfejs(0), "Hello") << bad;
    // Two calls in this round read the stored name, but the complaint is logged once for it.
    EXPECT_EQ(log.Count("is not one of the game's"), 1u) << bad;
    EXPECT_EQ(log.Count("resources:"), 0u) << bad;
  }
}

TEST_F(Lokalizacija, ArabicTextsArriveShaped) {
  Jezik("Arapski");
  // Vowel marks gone, letters joined, right to left, digits Arabic-Indic.
  EXPECT_EQ(reader->VratiMiTekstInterfejs(0), "\u0662\u0665 \uFE8E\uFE92\uFEA3\uFEAE\uFEE3");
  // Shaped first, then the line feed becomes a space: each line keeps its own order.
  EXPECT_EQ(reader->VratiMiTekstInterfejs(4), "\uFE8E\uFE91\n\uFE8E\uFEE3");
  // If the line feed were replaced before shaping, both words would form one line and the second
  // would be drawn on the left, giving FE8E FEE3 before FE8E FE91.
  EXPECT_EQ(reader->VratiMiTekstInterfejsBezEntera(4), "\uFE8E\uFE91 \uFE8E\uFEE3");
}

TEST_F(Lokalizacija, PlaceholdersAreReplacedByTheCaller) {
  std::string english = reader->VratiMiTekstInterfejs(2);
  EXPECT_EQ(lokalizacija::ZameniOznaku(english, "[APP NAME]", "Fennick Home", "Engleski"), "Get Fennick Home now!");

  Jezik("Arapski");
  std::string arabic = reader->VratiMiTekstInterfejs(2);
  ASSERT_NE(arabic.find("APP NAME"), std::string::npos);  // the bare word, in its reading order
  // The caller passes the bracketed mark in Arabic too, although the text carries the bare words;
  // ZameniOznaku has to match without the brackets.
  std::string named = lokalizacija::ZameniOznaku(arabic, "[APP NAME]", "Fennick Home", "Arapski");
  EXPECT_NE(named.find("Fennick Home"), std::string::npos);
  EXPECT_EQ(named.find("APP NAME"), std::string::npos);

  // The page placeholder "1" has become an Arabic-Indic digit by shaping; the page still shows.
  std::string page = reader->VratiMiTekstInterfejs(3);
  ASSERT_NE(page.find("\u0661"), std::string::npos);
  // Both the mark and the new value go through the digit change: "[1]" has to find U+0661, and "6"
  // is written as U+0666.
  std::string six = lokalizacija::ZameniOznaku(page, "[1]", "6", "Arapski");
  EXPECT_NE(six.find("\u0666"), std::string::npos);
  EXPECT_EQ(six.find("\u0661"), std::string::npos);
}

TEST(FontRule, ThaiStandardAndSpecialByLanguage) {
  const std::vector<std::string_view> standard = {"Arapski", "Japanski", "Kineski", "Koreanski", "Ruski", "Vijetnamski"};
  for (std::string_view jezik : kJezici) {
    bool isStandard = std::find(standard.begin(), standard.end(), jezik) != standard.end();
    // True for Thai as well, so this test alone cannot tell Thai from the special font;
    // FontKlasaZaJezik makes the three-way choice.
    EXPECT_EQ(ProveriJezikZaFont(jezik), !isStandard) << jezik;
    FontKlasa expected = jezik == "Tajlandski" ? FontKlasa::Tajlandski
                         : isStandard          ? FontKlasa::Standardni
                                               : FontKlasa::Specijalni;
    EXPECT_EQ(FontKlasaZaJezik(jezik), expected) << jezik;
  }
  // A name outside the list gets the special font, the same class as English.
  EXPECT_EQ(FontKlasaZaJezik("Klingonski"), FontKlasa::Specijalni);
  EXPECT_EQ(FontFamilije(FontKlasaZaJezik("Tajlandski")), kThaiFont);
  EXPECT_EQ(FontFamilije(FontKlasaZaJezik("Ruski")), kStandardFont);
  EXPECT_EQ(FontFamilije(FontKlasaZaJezik("Engleski")), kSpecijalniFont);
}

}  // namespace
}  // namespace bamboo::test
