// The food table: entries that cannot be a food are left out, and the game's own table fills
// every stock slot with a drawn food and names every food in every language.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "core/text/TekstoviFajla.h"
#include "engine/kernel/Engine.h"
#include "engine/kernel/Log.h"
#include "engine/services/Resources.h"
#include "platform/FileResources.h"
#include "rooms/fridge/FrizideriSvi.h"
#include "rooms/kitchen/KatalogHrane.h"
#include "rooms/kitchen/ZalihaHrane.h"

namespace bamboo {
namespace {

// Checks the kitchen's food catalogue, which is parsed from JSON text and looked up by category
// and slot. A hand-written table shows which entries are dropped and that unusable input yields an
// empty catalogue. The other two tests read the catalogue in the resource directory through an
// engine with a Resources service: one compares it with the stock's slots and each language's
// texts, the other goes through the drawings shape by shape.
TEST(KatalogHrane, EntriesThatCannotBeAFoodAreLeftOut) {
  LogCapture log;
  KatalogHrane t = KatalogHrane::Procitaj(R"({"hrana": [
    {"kategorija": 2, "slot": 1, "ime": "HranaJabuka", "tekst": 4, "placanje": "Video", "cena": 0, "energija": 9,
     "crtez": [{"shape": "Ellipse", "size": [1, 1], "color": "#FF0000"}]},
    {"kategorija": 2, "slot": 1, "ime": "Druga", "cena": 1},
    {"kategorija": 7, "slot": 0, "ime": "BezKategorije"},
    {"kategorija": 6, "slot": 3, "ime": "IzaNapitaka"},
    {"kategorija": 1, "slot": 8, "ime": "IzaNiza"},
    {"kategorija": 0, "slot": 5, "ime": "Negativna", "cena": -3},
    {"kategorija": 0, "slot": 6, "ime": "Gratis", "placanje": "Gratis"},
    {"kategorija": 0, "slot": 7, "ime": "TekstCena", "cena": "10"},
    {"slot": 0, "ime": "BezIcega"},
    "nije objekat",
    {"kategorija": 6, "slot": 2, "ime": "Napitak", "placanje": "Dijamanti", "cena": 10}
  ]})");
  // Eleven entries go in; the first and the last survive. The second entry for 2/1 loses to the
  // first, which the name HranaJabuka below confirms.
  ASSERT_EQ(t.sve().size(), 2u);
  const auto* jabuka = t.Nadji(2, 1);
  ASSERT_TRUE(jabuka);
  EXPECT_EQ(jabuka->ime, "HranaJabuka");
  EXPECT_EQ(jabuka->tekst, 4);
  EXPECT_EQ(jabuka->placanje, KatalogHrane::TipKupovineHrane::Video);
  EXPECT_EQ(jabuka->energija, 9);
  EXPECT_EQ(jabuka->crtez.size(), 1u);
  EXPECT_EQ(t.Nadji(6, 2)->placanje, KatalogHrane::TipKupovineHrane::Dijamanti);
  EXPECT_TRUE(log.Contains("a second food in one slot"));
  EXPECT_TRUE(KatalogHrane::Procitaj("[]").sve().empty());
  EXPECT_TRUE(KatalogHrane::Procitaj("{not json").sve().empty());
}

TEST(KatalogHrane, TheGamesTableFillsEveryStockSlotAndNamesEveryFood) {
  Engine engine;
  engine.SetService<Resources>(std::make_unique<FileResources>(BAMBOO_RESOURCE_DIR));
  const KatalogHrane& t = KatalogHrane::Od(engine);
  // The bounds come from the stock, not from the catalogue, so a slot added to ZalihaHrane without
  // a food here fails.
  for (int c = 0; c < ZalihaHrane::kBrojKategorija; ++c)
    for (int s = 0; s < ZalihaHrane::kKategorije[c].duzina; ++s) {
      const auto* h = t.Nadji(c, s);
      ASSERT_TRUE(h) << c << "/" << s;
      EXPECT_FALSE(h->crtez.empty()) << h->ime;
      // A food in kNapici may give 0 energy, because 1 is added before the comparison.
      EXPECT_GT(h->energija + (c == ZalihaHrane::kNapici ? 1 : 0), 0) << h->ime;
    }
  for (const auto& e : std::filesystem::directory_iterator(std::filesystem::path(BAMBOO_RESOURCE_DIR) / "Lokalizacija/Interfejs")) {
    std::string jezik = e.path().stem().string();
    const TekstoviFajla* imena = lokalizacija::Ucitaj(engine, KatalogHrane::kTekstovi, jezik);
    ASSERT_TRUE(imena && imena->jezik == jezik) << jezik;
    for (const auto& h : t.sve()) EXPECT_FALSE(imena->Tekst(h.tekst).empty()) << jezik << " " << h.ime;
    const TekstoviFajla* interfejs = lokalizacija::Ucitaj(engine, lokalizacija::kInterfejs, jezik);
    ASSERT_TRUE(interfejs);
    for (int n = 0; n < 7; ++n) EXPECT_FALSE(interfejs->Tekst(FrizideriSvi::kPrviNaslov + n).empty()) << jezik << " " << n;
  }
}


// A white plate would vanish on the fridge's white cards and the kitchen's white plates: every
// plate-wide white ellipse sits on a coloured rim drawn before it.
TEST(KatalogHrane, WhitePlatesStandOnAColouredRim) {
  Engine engine;
  engine.SetService<Resources>(std::make_unique<FileResources>(BAMBOO_RESOURCE_DIR));
  // White means each colour channel is at least 0xE8 and alpha, if given, is above 0xC0. "#F0F0F0"
  // counts, "#FFFFE0" fails on blue, and "#FFFFFF80" is too transparent. A shape without a colour
  // counts as white. The length test comes first so that substr and stoi get full pairs of digits.
  auto bela = [](const nlohmann::json& oblik) {
    const std::string c = oblik.value("color", "#FFFFFF");
    if (c.size() != 7 && c.size() != 9) return false;
    for (size_t i = 1; i < 7; i += 2)
      if (std::stoi(c.substr(i, 2), nullptr, 16) < 0xE8) return false;
    return c.size() == 7 || std::stoi(c.substr(7, 2), nullptr, 16) > 0xC0;
  };
  auto sirina = [](const nlohmann::json& oblik, int i) { return oblik.at("size").at(i).get<float>(); };
  int tanjiri = 0;
  for (const auto& h : KatalogHrane::Od(engine).sve()) {
    for (size_t i = 0; i < h.crtez.size(); ++i) {
      const auto& tanjir = h.crtez[i];
      // The size is read last, so shapes that are no white ellipse are skipped without needing
      // one.
      if (tanjir.value("shape", "") != "Ellipse" || !bela(tanjir) || sirina(tanjir, 0) < 0.8f) continue;
      ++tanjiri;
      bool obod = false;
      // Just the shapes before the plate are searched, since a later one would be drawn over it.
      // The rim must be larger on both axes: for a plate of 1 by 0.6, a rim of 1.1 by 0.7 passes
      // and one of 1.1 by 0.6 does not.
      for (size_t j = 0; j < i && !obod; ++j)
        obod = !bela(h.crtez[j]) && sirina(h.crtez[j], 0) > sirina(tanjir, 0) && sirina(h.crtez[j], 1) > sirina(tanjir, 1);
      EXPECT_TRUE(obod) << h.ime;
    }
  }
  EXPECT_GT(tanjiri, 0);  // the table does have white plates
}

}  // namespace
}  // namespace bamboo
