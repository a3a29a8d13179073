/*
 * Checks the components that hold a list of text objects and fill it from the language file:
 * texts, fonts, scales and Arabic shaping. A reader applies its list when its screen first starts
 * and remembers the language; on a later showing it compares that with the stored language and
 * applies the list again if they differ. The tests therefore fill the list while the screen is
 * inactive, then show it and let one frame run. The variants for 3D text, interface text and
 * stickers share this path but differ in what they do with entries marked as not to be written.
 */
#include "core/text/xmlParser.h"
#include "core/text/xmlParserUIText.h"
#include "core/text/xmlParserStickers.h"
#include "core/text/xmlParserStickersUI.h"

#include <gtest/gtest.h>

#include "core/CoreTest.h"
#include "core/text/ArabicShaping.h"
#include "engine/kernel/Log.h"
#include "platform/FileResources.h"
#include "BambooPaths.h"

namespace bamboo::test {
namespace {

constexpr double kFrame = 1.0 / 60.0;

class ListReader : public CoreTest {
 protected:
  ListReader() {
    engine.SetService<Resources>(std::make_unique<FileResources>(BAMBOO_TEST_DIR "/core/fixtures/tekstovi"));
  }
  void Jezik(std::string_view jezik) { KeyStore::SetString("jezik", jezik); }

  // A reader on an inactive screen object, so the test sets its list before it starts.
  template <class R>
  R* Reader(GameObject*& screen) {
    // The object must be inactive before the component is added; on an active one the reader could
    // start with an empty list.
    screen = engine.CreateObject("30.PotionDijalog");
    screen->SetActive(false);
    return screen->AddComponent<R>();
  }
  template <class T>
  T* TextObject(GameObject* parent, const std::string& name, const std::string& text) {
    auto* t = engine.CreateObject(name, parent)->AddComponent<T>();
    t->text = text;
    return t;
  }
  // Builds an entry for any of the reader variants, since each has its own entry type with these
  // same fields. With write false the entry keeps its scene text, apart from the shaping that some
  // variants do.
  template <class U>
  static U Entry(std::string description, GameObject* object, int index, bool write = true) {
    U u;
    u.description = std::move(description);
    u.textTransform = object;
    u.xmlIndex = index;
    u.lokalizujText = write;
    return u;
  }
  // Activation alone is not enough for the first showing; the frame gives the reader its start.
  void Show(GameObject* screen) {
    screen->SetActive(true);
    engine.Step(kFrame);
  }
};

TEST_F(ListReader, LocalisesTextsFontsAndScalesAtStart) {
  GameObject* screen;
  auto* reader = Reader<xmlParser>(screen);
  auto* hello = TextObject<TextMesh>(screen, "Naslov", "scene text");
  auto* kept = TextObject<TextMesh>(screen, "Zadrzan", "kept");
  kept->gameObject()->transform().setLocalScale({3, 3, 3});
  using U = xmlParser::Unos;
  // The entry without an object stands in the middle, so the third one also proves that a missing
  // object is logged and skipped without ending the pass.
  reader->texts = {Entry<U>("naslov", hello->gameObject(), 0), Entry<U>("nema ga", nullptr, 2),
                   Entry<U>("zadrzan", kept->gameObject(), 2, false)};
  reader->specijalniFontMaterijal.color = {1, 0, 0, 1};
  LogCapture log;
  Show(screen);

  EXPECT_TRUE(reader->prviPut);
  EXPECT_EQ(reader->trenutniJezik, "Engleski");
  EXPECT_EQ(hello->text, "Hello");
  // The scale comes from the file's entry for text 0 and is kept in the list as well as put on the
  // object.
  EXPECT_FLOAT_EQ(reader->texts[0].textScale, 1.5f);
  EXPECT_FLOAT_EQ(hello->gameObject()->transform().localScale().x, 1.5f);
  EXPECT_FLOAT_EQ(hello->gameObject()->transform().localScale().z, 1.5f);
  // Not written: text and scale stay as the scene has them, the font follows the language.
  EXPECT_EQ(kept->text, "kept");
  // Text 2 has the scale 0.8 in the file; an entry that is not written ignores it and stays at 3.
  EXPECT_FLOAT_EQ(kept->gameObject()->transform().localScale().y, 3.0f);
  EXPECT_EQ(kept->font, kSpecijalniFont);
  EXPECT_EQ(hello->font, kSpecijalniFont);
  EXPECT_TRUE(log.Contains("Text fali: nema ga"));
  EXPECT_TRUE(log.Contains("*************************** Jezik je *************************** Engleski"));
}

TEST_F(ListReader, TheFontFollowsTheLanguage) {
  struct Case {
    const char* jezik;
    std::string_view font;
    std::string text;
  };
  for (const Case& c : {Case{"Tajlandski", kThaiFont, "\u0E2A\u0E27\u0E31\u0E2A\u0E14\u0E35"},
                        Case{"Ruski", kStandardFont, "\u041F\u0440\u0438\u0432\u0435\u0442"},
                        Case{"Engleski", kSpecijalniFont, "Hello"}}) {
    SCOPED_TRACE(c.jezik);
    Jezik(c.jezik);
    GameObject* screen;
    auto* reader = Reader<xmlParser>(screen);
    auto* t = TextObject<TextMesh>(screen, "Tekst", "");
    reader->texts = {Entry<xmlParser::Unos>("tekst", t->gameObject(), 0)};
    Show(screen);
    EXPECT_EQ(t->font, c.font);
    EXPECT_EQ(t->text, c.text);
    // Removes the screen at once, so the next language starts with a reader that has no remembered
    // language.
    engine.DestroyImmediate(screen);
  }
}

TEST_F(ListReader, AHiddenScreenCatchesUpALanguageChangeOnce) {
  GameObject* screen;
  auto* reader = Reader<xmlParserUIText>(screen);
  auto* t = TextObject<Text>(screen, "Tekst", "");
  reader->texts = {Entry<xmlParserUIText::Unos>("tekst", t->gameObject(), 0)};
  Show(screen);
  EXPECT_EQ(t->text, "Hello");

  // Capturing starts after the first showing, so the line logged at start is not in the counts
  // below.
  LogCapture log;
  screen->SetActive(false);
  screen->SetActive(true);  // same language: nothing to do
  EXPECT_EQ(log.Count("Jezik je"), 0u);

  screen->SetActive(false);
  Jezik("Tajlandski");
  screen->SetActive(true);
  // No frame is stepped here: on a later showing the change is applied during activation itself.
  EXPECT_EQ(t->text, "\u0E2A\u0E27\u0E31\u0E2A\u0E14\u0E35");
  EXPECT_EQ(t->font, kThaiFont);
  EXPECT_EQ(reader->trenutniJezik, "Tajlandski");
  screen->SetActive(false);
  screen->SetActive(true);
  // The one line belongs to the change to Thai; the last showing found the languages equal and did
  // nothing.
  EXPECT_EQ(log.Count("Jezik je"), 1u);

  // The language dialog's message applies at once but leaves the remembered language, so the next
  // showing applies it once more.
  Jezik("Engleski");
  // Unlike a showing, the message does not update trenutniJezik. The reader still remembers Thai
  // while showing English.
  screen->SendMessage("PromeniJezik");
  EXPECT_EQ(t->text, "Hello");
  EXPECT_EQ(reader->trenutniJezik, "Tajlandski");
  screen->SetActive(false);
  screen->SetActive(true);
  // One line for the change to Thai, one for the message and one for the showing after it, which
  // saw Thai remembered against English stored. That showing also brings the remembered language
  // up to date.
  EXPECT_EQ(log.Count("Jezik je"), 3u);
  EXPECT_EQ(reader->trenutniJezik, "Engleski");
}

TEST_F(ListReader, FlatTextsLoseTheirLineBreaksForLaterEntriesToo) {
  GameObject* screen;
  auto* reader = Reader<xmlParserUIText>(screen);
  auto* flat = TextObject<Text>(screen, "Ravan", "");
  auto* later = TextObject<Text>(screen, "Kasniji", "");
  auto* other = TextObject<Text>(screen, "Drugi", "");
  using U = xmlParserUIText::Unos;
  reader->texts = {Entry<U>("ravan", flat->gameObject(), 3), Entry<U>("kasniji", later->gameObject(), 3),
                   Entry<U>("drugi", other->gameObject(), 4)};
  // The flag is on the first entry alone. The second has the same number 3 and no flag, yet gets
  // "Two lines" too, because the line break is gone from the loaded text and not just from the
  // shown one.
  reader->texts[0].flatTheText = true;
  Show(screen);
  EXPECT_EQ(flat->text, "Two lines");
  EXPECT_EQ(later->text, "Two lines");
  EXPECT_EQ(other->text, "no scale");
}

TEST_F(ListReader, ArabicEntriesAreShapedTheLanguageObjectToo) {
  Jezik("Arapski");
  GameObject* screen;
  auto* reader = Reader<xmlParserUIText>(screen);
  auto* written = TextObject<Text>(screen, "Tekst", "");
  auto* language = TextObject<Text>(screen, "JezikText", "\u0628\u0627");
  auto* left = TextObject<Text>(screen, "Ostavljen", "\u0628\u0627");
  using U = xmlParserUIText::Unos;
  // The last two entries hold the same scene text and are both not written. The one on the object
  // named JezikText is shaped, the other stays in its unjoined letters, so renaming that object
  // would change what is shown.
  reader->texts = {Entry<U>("tekst", written->gameObject(), 0), Entry<U>("jezik", language->gameObject(), 0, false),
                   Entry<U>("ostavljen", left->gameObject(), 0, false)};
  Show(screen);
  EXPECT_EQ(written->text, "\u0662\u0665 \uFE8E\uFE92\uFEA3\uFEAE\uFEE3");
  EXPECT_EQ(written->font, kStandardFont);
  EXPECT_EQ(language->text, "\uFE8E\uFE91");
  EXPECT_EQ(left->text, "\u0628\u0627");
}

TEST_F(ListReader, StickerEntriesTakeTheirScaleAndShapeEvenWhenNotWritten) {
  Jezik("Arapski");
  GameObject* screen;
  auto* reader = Reader<xmlParserStickers>(screen);
  auto* kept = TextObject<TextMesh>(screen, "Zadrzan", "\u0628\u0627");
  using U = xmlParserStickers::Unos;
  reader->texts = {Entry<U>("zadrzan", kept->gameObject(), 1, false), Entry<U>("nema ga", nullptr, 0)};
  LogCapture log;
  Show(screen);
  EXPECT_EQ(kept->text, "\uFE8E\uFE91");
  // xmlParser leaves the scale of an unwritten entry alone; the sticker reader takes it from the
  // file, here 2.0 for text 1, and shapes the scene's own text in place.
  EXPECT_FLOAT_EQ(reader->texts[0].textScale, 2.0f);
  EXPECT_FLOAT_EQ(kept->gameObject()->transform().localScale().x, 2.0f);
  // Logged in each pass: fonts, texts, shaping.
  EXPECT_EQ(log.Count("missing reference: nema ga"), 3u);
  EXPECT_EQ(log.Count("Text fali"), 0u);
}

TEST_F(ListReader, WithoutAFileTheReaderStaysAsTheSceneHasIt) {
  GameObject* screen;
  auto* reader = Reader<xmlParserStickersUI>(screen);  // no sticker texts in English
  auto* t = TextObject<Text>(screen, "Tekst", "scene text");
  reader->texts = {Entry<xmlParserStickersUI::Unos>("tekst", t->gameObject(), 0)};
  Show(screen);
  // Finding no file switches the check off and leaves prviPut unset, so later showings skip the
  // comparison of languages altogether.
  EXPECT_FALSE(reader->proveriLokalizaciju);
  EXPECT_FALSE(reader->prviPut);
  EXPECT_EQ(t->text, "scene text");
  EXPECT_EQ(t->font, kDefaultFontFamily);

  // Even after a change to a language that has a file: only a direct call applies it.
  Jezik("Arapski");
  screen->SetActive(false);
  screen->SetActive(true);
  EXPECT_EQ(t->text, "scene text");
  // A direct call does not consult the switched-off check; it loads the file of the language now
  // stored.
  reader->PromeniJezik();
  EXPECT_EQ(t->text, "\uFED6\uFEBC\uFEE0\uFEE3");
}

TEST_F(ListReader, LookupsAndScalesOfTheReadersFile) {
  GameObject* screen;
  // The screen is never shown here, so these lookups also prove that a reader answers before it
  // has started.
  auto* reader = Reader<xmlParser>(screen);
  EXPECT_EQ(reader->VratiMiTekst(2), "Get [APP NAME] now!");
  EXPECT_EQ(reader->VratiMiTekst2(2), "Get [APP NAME] now!");
  LogCapture log;
  EXPECT_FLOAT_EQ(reader->VratiVelicinu(2), 0.8f);
  EXPECT_TRUE(log.Contains("Tekst je Get [APP NAME] now!"));
  // Callable without an object, and it follows the same rule as the free function: false for the
  // languages that use the standard font.
  EXPECT_TRUE(xmlParser::ProveriJezikZaFont("Srpski"));
  EXPECT_FALSE(xmlParser::ProveriJezikZaFont("Vijetnamski"));
}

}  // namespace
}  // namespace bamboo::test
