// The follow offers in the running game: with the host's word that a network's app is there, the
// shop's follow button opens the offers, a tapped card asks the host, and the return to the game
// pays it once, in coins on the coins tab; a share is paid by the host's report.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "support/RunBamboo.h"
#include "support/RunHouse.h"
#include "support/TempDir.h"

namespace bamboo {
namespace {

namespace fs = std::filesystem;

TEST(OffersRun, AFollowIsPaidAtTheReturnAndAShareByTheReport) {
  test::TempDir dir("offers-run");
  const fs::path data = dir / "data", script = dir / "script.txt";
  ASSERT_NO_FATAL_FAILURE(test::PrviStart(data, script));
  int status = 0;
  std::ofstream(script) << "1 prefs-set int brojKoina 500\n1 host PodesavamAkoImaInstalirane Facebook\n8 tap OkDugme\n"
                        << "20 tap PremiumShopDugme\n21 tap CoinsShopDugme\n22.5 tap DugmeShopItemFollow\n"
                        << "24 tap Polje1\n24.5 prefs-get int brojKoina\n25 pause\n26 resume\n"
                        << "27 prefs-get string ponudaFollow0\n27 prefs-get int brojKoina\n28 tap OKDugme\n"
                        << "29 tap DugmeShopItemShare\n31 host UspesanDefaultShareShop x\n32 prefs-get string ponudaShare4\n"
                        << "32 prefs-get int brojKoina\n";
  const std::string out = test::RunBamboo("--headless --data-dir " + data.string() +
                                              " --seconds 33 --clock 2026-03-03T10:01:00 --script " + script.string(),
                                          &status);
  ASSERT_EQ(status, 0) << out;
  const auto redom = [&](std::initializer_list<const char*> linije) {
    size_t p = 0;
    for (const char* l : linije) {
      p = out.find(l, p);
      if (p == std::string::npos) return false;
    }
    return true;
  };
  EXPECT_TRUE(redom({"RazneFunkcije(\"CallFBLikeCompany\"", "prefs brojKoina = 500", "prefs ponudaFollow0 = sss",
                     "prefs brojKoina = 550", "prefs ponudaShare4 = sss", "prefs brojKoina = 600"}))
      << out;
}

}  // namespace
}  // namespace bamboo
