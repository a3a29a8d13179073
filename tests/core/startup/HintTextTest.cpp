// The loading hint: a random one of its nine interface texts, on one line, in the language's font;
// the developer keys step through the languages only when they are on.
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <set>

#include "core/text/ArabicShaping.h"
#include "core/CoreTest.h"
#include "core/state/DeveloperKeys.h"
#include "core/state/KeyStore.h"
#include "core/startup/hintText.h"
#include "engine/input/Input.h"
#include "engine/kernel/Log.h"
#include "engine/kernel/Random.h"
#include "engine/services/Resources.h"
#include "engine/render/Text.h"

namespace bamboo {
namespace {

// 238 is the highest number here, so the test files need entries from 0 up to and including 238.
constexpr int kHintovi[] = {136, 141, 142, 148, 149, 233, 236, 237, 238};

// Text files kept in memory, by resource path.
class TextResources : public Resources {
 public:
  // An unknown path gives nullopt, not an empty text. The fallback test depends on this after it
  // erases a language's file.
  std::optional<std::string> LoadText(std::string_view path) override {
    auto it = files.find(std::string(path));
    if (it == files.end()) return std::nullopt;
    return it->second;
  }
  std::shared_ptr<const Image> LoadPicture(std::string_view) override { return nullptr; }
  std::optional<std::string> LoadData(std::string_view path) override { return LoadText(path); }
  bool Exists(std::string_view path) const override { return files.contains(std::string(path)); }
  void UnloadUnused() override {}
  std::map<std::string, std::string> files;
};

// An interface file in which every text is "<tag> n", and every hint also has a second line.
std::string InterfaceFile(const std::string& tag) {
  std::string xml = "<tekstovi>";
  // Entries carry no number of their own, only their place in the file, so none may be left out or
  // reordered.
  for (int n = 0; n <= 238; ++n) {
    // Only hints get the line break, so a hint shown on one line proves the break was replaced:
    // "Engleski 136", break, "second line" becomes "Engleski 136 second line".
    bool hint = std::find(std::begin(kHintovi), std::end(kHintovi), n) != std::end(kHintovi);
    xml += "<t s=\"1\">" + tag + " " + std::to_string(n) + (hint ? "\nsecond line" : "") + "</t>\n";
  }
  return xml + "</tekstovi>";
}

class HintTextTest : public test::CoreTest {
 protected:
  // The engine takes ownership of the resources; the fixture keeps only a reference, through which
  // tests replace or erase files.
  HintTextTest() : resources(static_cast<TextResources&>(*engine.SetService<Resources>(std::make_unique<TextResources>()))) {
    // Each file is tagged with its own language name, so the text on screen tells which file it
    // was read from.
    for (std::string_view jezik : hintText::ImenaLok)
      resources.files["Lokalizacija/Interfejs/" + std::string(jezik)] = InterfaceFile(std::string(jezik));
    // The switch is static and outlives a test, so it is turned off both here and in the
    // destructor.
    DeveloperKeys::enabled = false;
  }
  ~HintTextTest() override { DeveloperKeys::enabled = false; }

  // The hint's object as the loader scene has it, switched on.
  void Show() {
    GameObject* o = engine.CreateObject("Hint");
    // The object stays off until all fields are filled in. The hint does its work when switched
    // on, and needs its text and fonts by then.
    o->SetActive(false);
    text = o->AddComponent<Text>();
    hint = o->AddComponent<hintText>();
    hint->hintTXT = text;
    hint->specijalniFont = "Special";
    hint->StandardFont = "Standard";
    hint->thaiFont = "Thai";
    o->SetActive(true);
  }
  void Release(const std::string& key) {
    Input::Of(engine).QueueKeyDown(key);
    Input::Of(engine).QueueKeyUp(key);
    engine.Step(1.0 / 60);
    engine.Step(1.0 / 60);
  }
  std::string Jezik() { return KeyStore::HasKey("jezik") ? KeyStore::GetString("jezik") : "<none>"; }

  TextResources& resources;
  Text* text = nullptr;
  hintText* hint = nullptr;
};

TEST_F(HintTextTest, ShowsOneOfTheNineHintsOnOneLineInTheStoredLanguage) {
  std::set<std::string> seen;
  for (uint64_t seed = 1; seed <= 60; ++seed) {
    // Seeded before Show, since the hint is drawn as the object is switched on. The seeds are
    // fixed, so each run draws the same sequence.
    GameRandom(engine).Seed(seed);
    LogCapture log;
    Show();
    EXPECT_TRUE(log.Contains("Jezik je : Engleski")) << "no stored language reads as English";
    EXPECT_EQ(text->text.find('\n'), std::string::npos) << text->text;
    seen.insert(text->text);
  }
  std::set<std::string> hints;
  for (int n : kHintovi) hints.insert("Engleski " + std::to_string(n) + " second line");
  // Comparing whole sets checks both directions: a hint that never appears fails, and so does a
  // text that is not a hint.
  EXPECT_EQ(seen, hints) << "every hint can come up, and nothing else";

  KeyStore::SetString("jezik", "Nemacki");
  Show();
  EXPECT_EQ(text->text.rfind("Nemacki ", 0), 0u) << text->text;
}

TEST_F(HintTextTest, ArabicHintIsShapedAndShownOnOneLine) {
  std::string xml = "<tekstovi>";
  // All entries are alike, so the expected text does not depend on which hint is drawn.
  for (int n = 0; n <= 238; ++n) xml += "<t s=\"1\">\u0645\u0631\u062D\u0628\u0627\n\u0628\u0627\u0646\u062F\u0627 1</t>";
  resources.files["Lokalizacija/Interfejs/Arapski"] = xml + "</tekstovi>";
  KeyStore::SetString("jezik", "Arapski");
  Show();
  // The expected value is shaped while it still has two lines, and only then joined into one.
  EXPECT_EQ(text->text, lokalizacija::BezEntera(ShapeArabic("\u0645\u0631\u062D\u0628\u0627\n\u0628\u0627\u0646\u062F\u0627 1")));
  EXPECT_EQ(text->text.find('\n'), std::string::npos);
  EXPECT_EQ(text->text.find('1'), std::string::npos) << "digits are Arabic-Indic";
}

TEST_F(HintTextTest, MissingLanguageFileFallsBackToEnglish) {
  resources.files.erase("Lokalizacija/Interfejs/Srpski");
  KeyStore::SetString("jezik", "Srpski");
  Show();
  EXPECT_EQ(text->text.rfind("Engleski ", 0), 0u) << text->text;
}

TEST_F(HintTextTest, FontFollowsTheLanguage) {
  // The last case is a language that has no file and is not in the list; it gets the special font
  // like the other languages without a rule of their own.
  const struct {
    const char* jezik;
    const char* font;
  } cases[] = {
      {"Tajlandski", "Thai"},     {"Arapski", "Standard"}, {"Japanski", "Standard"}, {"Kineski", "Standard"},
      {"Koreanski", "Standard"},  {"Ruski", "Standard"},   {"Vijetnamski", "Standard"}, {"Engleski", "Special"},
      {"Srpski", "Special"},      {"Rumunski", "Special"}, {"Klingonski", "Special"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.jezik);
    KeyStore::SetString("jezik", c.jezik);
    Show();
    EXPECT_EQ(text->font, c.font);
  }
}

TEST_F(HintTextTest, DeveloperKeysStepThroughTheLanguagesAndWrapAround) {
  DeveloperKeys::enabled = true;
  Show();
  Release("z");
  EXPECT_EQ(Jezik(), "Francuski");
  EXPECT_EQ(text->text.rfind("Francuski ", 0), 0u) << "a new hint in the new language: " << text->text;
  // Starts at 1 because one step is already done: 1 + 25 = 26 steps, which lead back to index 0.
  for (int i = 1; i < 26; ++i) Release("z");
  EXPECT_EQ(Jezik(), "Engleski") << "26 steps forward come back to the first language";
  EXPECT_EQ(hint->brojPom, 0);

  Release("x");
  EXPECT_EQ(Jezik(), "Rumunski") << "one step back from the first is the last";
  // One step back from index 0 wraps to 25, the last of 26, and the next one gives 24.
  EXPECT_EQ(hint->brojPom, 25);
  EXPECT_EQ(text->text.rfind("Rumunski ", 0), 0u) << text->text;
  Release("x");
  EXPECT_EQ(Jezik(), "Madjarski");
}

TEST_F(HintTextTest, WithoutDeveloperKeysTheLanguageKeysDoNothing) {
  Show();
  std::string shown = text->text;
  // z, x, z would add up to one step forward, so a key that still worked could not cancel itself
  // out unnoticed.
  for (const char* key : {"z", "x", "z"}) Release(key);
  EXPECT_EQ(Jezik(), "<none>");
  EXPECT_EQ(hint->brojPom, 0);
  EXPECT_EQ(text->text, shown);
}

}  // namespace
}  // namespace bamboo
