// The shop in the running game: opened from the living room's chest button, a coin pack bought
// with diamonds, chest 1 bought and opened card by card, and the stored balances after each step.
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include "support/Png.h"
#include "support/RunHouse.h"
#include "support/TempDir.h"

namespace bamboo {
namespace {

namespace fs = std::filesystem;

// Every "prefs KEY = VALUE" line for the key, in order.
std::vector<std::string> Vrednosti(const std::string& out, const std::string& kljuc) {
  std::vector<std::string> v;
  const std::regex linija("prefs " + kljuc + " = (\\S+)");
  for (auto it = std::sregex_iterator(out.begin(), out.end(), linija); it != std::sregex_iterator(); ++it)
    v.push_back((*it)[1]);
  return v;
}

TEST(ShopRun, DiamondsBuyCoinsAndChestOneIsPaidAndDealtCardByCard) {
  test::TempDir dir("shop-run");
  const fs::path data = dir / "data", script = dir / "script.txt";
  test::RunHouse(data, script, "", 12);
  const std::string dokaz = (dir / "karta.png").string(), prodavnica = (dir / "shop.png").string();
  const std::string out = test::RunHouse(data, script,
                                         "10 prefs-get int brojDijamanata\n10 prefs-get int brojKoina\n"
                                         "10 tap PremiumShopDugme\n"
                                         "10.5 tap CoinsShopDugme\n"
                                         "11 tap DugmeShopItemHandfull\n"
                                         "11.5 prefs-get int brojDijamanata\n11.5 prefs-get int brojKoina\n"
                                         "11.5 screenshot " + prodavnica + "\n"
                                         "12 tap PremiumShopDugme\n"
                                         "12.5 tap DugmeKovceg1\n"
                                         "12.6 prefs-get int brojDijamanata\n12.6 prefs-get int brojKoina\n"
                                         "12.6 prefs-get int NeotvoreniStikeri\n12.6 prefs-get string kovceg1kupljen\n"
                                         "14.9 screenshot " + dokaz + "\n"
                                         "15 tap KovceziPozadina\n16.2 tap KovceziPozadina\n"
                                         "17.4 tap KovceziPozadina\n18.6 tap KovceziPozadina\n"
                                         "19.5 inspect OstaloKarata1\n"
                                         "20 tap KovceziPozadina\n"
                                         "20.5 dump\n",
                                         21);
  const auto dijamanti = Vrednosti(out, "brojDijamanata"), koini = Vrednosti(out, "brojKoina");
  ASSERT_EQ(dijamanti.size(), 3u) << out;
  ASSERT_EQ(koini.size(), 3u) << out;
  const int d0 = std::stoi(dijamanti[0]), k0 = std::stoi(koini[0]);
  EXPECT_EQ(std::stoi(dijamanti[1]), d0 - 50);
  EXPECT_EQ(std::stoi(koini[1]), k0 + 4000);
  EXPECT_EQ(std::stoi(dijamanti[2]), d0 - 150);
  EXPECT_EQ(std::stoi(koini[2]), k0 + 5500);
  EXPECT_EQ(Vrednosti(out, "NeotvoreniStikeri"), std::vector<std::string>{"5"});
  EXPECT_EQ(Vrednosti(out, "kovceg1kupljen"), std::vector<std::string>{"aaaa"});
  for (const char* karta : {"Snow Bunny", "Party Dress", "Flower Glasses", "Rainbow Castle", "Ocean Eyes"})
    EXPECT_TRUE(test::Has(out, std::string("prikazi Kartu: ") + karta)) << karta;
  // After the fourth tap no card is left to come.
  std::smatch brojac;
  ASSERT_TRUE(std::regex_search(out, brojac, std::regex("\\{[^\\n]*OstaloKarata1\"[^\\n]*"))) << out;
  EXPECT_TRUE(test::Has(brojac.str(), "\"string\":\"0\"")) << brojac.str();
  // The fifth tap went back to the shop's chests tab.
  EXPECT_TRUE(test::Has(out, "6.ShopZaCoinsEkran/KovceziDeo\n")) << out;
  EXPECT_FALSE(test::Has(out, "FullScreenEkrani/dodelaNagradaEkran\n"));
  // The card is up with its cream face, and the shop shows its orange chests tab.
  EXPECT_EQ(test::PixelRgb(dokaz, 138, 480), 0xFFFDF8u);
  EXPECT_EQ(test::PixelRgb(prodavnica, 40, 159), 0xF08A5Du);
}

}  // namespace
}  // namespace bamboo
