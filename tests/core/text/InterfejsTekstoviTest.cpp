// The interface texts shipped in resources/: one file per language, all of the same length, with a
// text for every number that the game's screens show.
#include <gtest/gtest.h>

#include <set>

#include "core/CoreTest.h"
#include "core/text/Jezici.h"
#include "core/text/TekstoviFajla.h"
#include "engine/kernel/Log.h"
#include "platform/FileResources.h"

namespace bamboo::test {
namespace {

// The teeth room's title, the loading hints, the daily gift's day label, the two offered games'
// names, the fridge's page titles, the missions screen's Collect and Reward labels, the install
// dialog, the sticker-page dialog, the premium captions, the exchange dialog and the unlock-now
// dialog; the pet's sizes, the rate dialogs and the game's and the pet's names in them; the small
// dialogs, the settings, the help and about dialogs, the language dialog and the mini-games menu;
// the labels of the nail salon and of the coloring pages' screens.
const std::set<int> kShown = [] {
  std::set<int> s = {68,  136, 141, 142, 148, 149, 153, 177, 179, 188, 189, 190, 191, 192, 193, 194, 196, 204,
                     213, 214, 233, 236, 237, 238, 289, 291, 311, 332, 103, 104, 105, 106, 107, 108, 208, 209,
                     210, 220, 283, 284, 285, 286, 335, 336, 342, 343, 10,  11,  30,  66,  88,  89,  90,  91,
                     92,  93,  94,  96,  97,  98,  119, 122, 123, 124, 151, 170, 176, 181, 203};
  for (int n = 344; n <= 382; ++n) s.insert(n);
  return s;
}();
// Names (the two offered games, the game and the pet) stay as they are in every language.
const std::set<int> kNames = {177, 179, 220, 342, 343};
// Words that some languages share with English ("Baby", "Cloud", "Codes", "OK", "No", "Stickers").
const std::set<int> kPosudjenice = {103, 359, 363, 368, 369, 375, 380, 10, 90, 119, 170};

class InterfejsTekstovi : public CoreTest {
 protected:
  InterfejsTekstovi() { engine.SetService<Resources>(std::make_unique<FileResources>(BAMBOO_RESOURCE_DIR)); }
  const TekstoviFajla& File(std::string_view jezik) {
    EXPECT_TRUE(lokalizacija::Postoji(engine, lokalizacija::kInterfejs, jezik)) << jezik;
    const auto* fajl = lokalizacija::Ucitaj(engine, lokalizacija::kInterfejs, jezik);
    EXPECT_NE(fajl, nullptr);
    return *fajl;
  }
};

TEST_F(InterfejsTekstovi, EveryLanguageHasTheShownTextsTranslated) {
  const TekstoviFajla& english = File("Engleski");
  ASSERT_TRUE(english.imaKoren);
  ASSERT_GT(english.broj(), static_cast<size_t>(*kShown.rbegin()));
  for (std::string_view jezik : kJezici) {
    LogCapture log;
    const TekstoviFajla& fajl = File(jezik);
    EXPECT_TRUE(fajl.imaKoren) << jezik;
    EXPECT_EQ(fajl.broj(), english.broj()) << jezik;
    for (int n = 0; n < static_cast<int>(fajl.broj()); ++n) {
      bool shown = kShown.contains(n);
      EXPECT_EQ(fajl.Tekst(n).empty(), !shown) << jezik << " text " << n;
      EXPECT_FLOAT_EQ(fajl.Velicina(n), 1.0f) << jezik << " text " << n;
      if (shown && jezik != "Engleski") {
        if (kNames.contains(n)) {
          EXPECT_EQ(fajl.Tekst(n), english.Tekst(n)) << jezik << " text " << n;
        } else if (!kPosudjenice.contains(n)) {
          EXPECT_NE(fajl.Tekst(n), english.Tekst(n)) << jezik << " text " << n << " is still in English";
        }
      }
    }
    for (const auto& line : log.Lines()) ADD_FAILURE() << jezik << ": " << line;
  }
}

TEST_F(InterfejsTekstovi, PlaceholdersAreBracketedExceptInArabic) {
  for (std::string_view jezik : kJezici) {
    const TekstoviFajla& fajl = File(jezik);
    bool arabic = jezik == kArapski;
    std::string install = fajl.Tekst(213), page = fajl.Tekst(214), trade = fajl.Tekst(311), level = fajl.Tekst(332);
    EXPECT_EQ(level.find("[X]") != std::string::npos, !arabic) << jezik;
    EXPECT_NE(level.find('X'), std::string::npos) << jezik;
    EXPECT_EQ(trade.find("{number}") != std::string::npos, !arabic) << jezik;
    EXPECT_NE(trade.find("number"), std::string::npos) << jezik;
    EXPECT_EQ(install.find("[APP NAME]") != std::string::npos, !arabic) << jezik;
    EXPECT_NE(install.find("APP NAME"), std::string::npos) << jezik;
    EXPECT_EQ(page.find("[1]") != std::string::npos, !arabic) << jezik;
    EXPECT_NE(page.find('1'), std::string::npos) << jezik;
    if (arabic) {
      EXPECT_EQ(install.find('['), std::string::npos);
    }
    // The rate dialogs put the game's and the pet's names into these.
    for (auto [n, oznaka] : {std::pair{335, "GAME NAME"}, {336, "CHARACTER NAME"}, {208, "Game Name"}, {209, "Game Name"},
                             {210, "Game Name"}}) {
      const std::string t = fajl.Tekst(n), bracketed = std::string("[") + oznaka + "]";
      EXPECT_EQ(t.find(bracketed) != std::string::npos, !arabic) << jezik << " text " << n;
      EXPECT_NE(t.find(oznaka), std::string::npos) << jezik << " text " << n;
    }
  }
}

}  // namespace
}  // namespace bamboo::test
