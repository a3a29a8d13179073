// The food table: entries that cannot be a food are left out, and the game's own table fills
// every category within its stock array and names every food in every language.
#include <gtest/gtest.h>

#include <filesystem>

#include "core/text/TekstoviFajla.h"
#include "engine/kernel/Engine.h"
#include "engine/kernel/Log.h"
#include "engine/services/Resources.h"
#include "platform/FileResources.h"
#include "rooms/fridge/FrizideriSvi.h"
#include "rooms/fridge/TabelaHrane.h"

namespace bamboo {
namespace {

// Checks the fridge's food table twice: once on a small hand-written JSON with one fault per bad
// entry, once on the table in the resource directory. An id holds its category and slot together,
// so 201 is looked up as category 2, slot 1. The second test needs the Resources service set on
// the engine before the table is asked for, then walks the categories and, for each interface
// language, the food names and fridge titles.
TEST(TabelaHrane, EntriesThatCannotBeAFoodAreLeftOut) {
  LogCapture log;
  auto doc = nlohmann::json::parse(R"({"hrana": [
    {"id": 201, "kategorija": 2, "ime": 4, "placanje": "Video", "cena": 0, "energija": 9, "nivo": 2,
     "crtez": [{"oblik": "Ellipse", "velicina": [1, 1], "boja": "#FF0000"}]},
    {"id": 201, "kategorija": 2, "ime": 5, "cena": 1},
    {"id": 700, "kategorija": 7, "cena": 1},
    {"id": 603, "kategorija": 6, "cena": 1},
    {"id": 108, "kategorija": 1, "cena": 1},
    {"id": 5, "kategorija": 0, "cena": -3},
    {"id": 6, "kategorija": 0, "placanje": "Gratis"},
    {"id": 7, "kategorija": 0, "nepoznato": 1},
    {"id": 602, "kategorija": 6, "placanje": "Dijamanti", "cena": 10}
  ]})");
  TabelaHrane t = TabelaHrane::Procitaj(doc);
  // Nine entries go in and seven are dropped; 201 and 602 stay. Of the two entries with id 201 the
  // first wins, so its name index below is 4 and not 5.
  ASSERT_EQ(t.hrana().size(), 2u);
  const auto* jabuka = t.Nadji(2, 1);
  ASSERT_TRUE(jabuka);
  EXPECT_EQ(jabuka->ime, 4);
  EXPECT_EQ(jabuka->placanje, TabelaHrane::TipKupovineHrane::Video);
  EXPECT_EQ(jabuka->energija, 9);
  ASSERT_EQ(jabuka->crtez.size(), 1u);
  EXPECT_EQ(jabuka->crtez[0].boja, (Color{1, 0, 0, 1}));
  EXPECT_TRUE(t.Nadji(6, 2));
  // An array at the root gives an empty table instead of an exception.
  EXPECT_EQ(TabelaHrane::Procitaj(nlohmann::json::array()).hrana().size(), 0u);
}

TEST(TabelaHrane, TheGamesTableFillsEveryCategoryAndNamesEveryFood) {
  Engine engine;
  engine.SetService<Resources>(std::make_unique<FileResources>(BAMBOO_RESOURCE_DIR));
  const TabelaHrane& t = TabelaHrane::Of(engine);
  for (int c = 0; c < TabelaHrane::kBrojKategorija; ++c) {
    auto foods = t.Kategorija(c);
    EXPECT_FALSE(foods.empty()) << c;
    for (const auto* h : foods) {
      EXPECT_FALSE(h->crtez.empty()) << h->id;
      // Category 6 may give 0 energy (0 + 1 > 0), while a 0 in another category fails.
      EXPECT_GT(h->energija + (c == 6 ? 1 : 0), 0) << h->id;
    }
  }
  // The file names in this directory are the language list, so a language added here must also
  // bring its food names.
  for (const auto& e : std::filesystem::directory_iterator(std::filesystem::path(BAMBOO_RESOURCE_DIR) / "Lokalizacija/Interfejs")) {
    std::string jezik = e.path().stem().string();
    const TekstoviFajla* imena = lokalizacija::Ucitaj(engine, FrizideriSvi::kTekstoviHrane, jezik);
    // Comparing jezik catches a text table that loads but belongs to another language.
    ASSERT_TRUE(imena && imena->jezik == jezik) << jezik;
    for (const auto& h : t.hrana()) EXPECT_FALSE(imena->Tekst(h.ime).empty()) << jezik << " " << h.id;
    const TekstoviFajla* interfejs = lokalizacija::Ucitaj(engine, lokalizacija::kInterfejs, jezik);
    ASSERT_TRUE(interfejs);
    for (int n = 0; n < 7; ++n) EXPECT_FALSE(interfejs->Tekst(FrizideriSvi::kPrviNaslov + n).empty()) << jezik << " " << n;
  }
}

}  // namespace
}  // namespace bamboo
