// The sticker album's own shop in the running game: a follow tapped there is paid at the return
// with the notice, a share by the host's report once, and a finished video puts the wheel in the
// shop's place until the wheel is left.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "support/RunHouse.h"
#include "support/TempDir.h"

namespace bamboo {
namespace {

namespace fs = std::filesystem;

TEST(PosebanShopRun, OffersNoticeAndWheelOfTheAlbumsShop) {
  test::TempDir dir("poseban-shop-run");
  const fs::path data = dir / "data", script = dir / "script.txt";
  ASSERT_NO_FATAL_FAILURE(test::PrviStart(data, script));
  const std::string out = test::RunHouse(
      data, script,
      // A returning player: the album's first-visit panels would cover its coin counter.
      "1 prefs-set int brojKoina 500\n1 host PodesavamAkoImaInstalirane Facebook\n"
      "1 prefs-set string StickersTutorialCompleted aa\n"
      "14 tap StikeriSobaDugme\n18 tap DugmeShop\n19 tap DugmeShopItemFollow\n20 tap Polje1\n"
      "21 pause\n22 resume\n23 prefs-get string ponudaFollow0\n23 prefs-get int brojKoina\n23 inspect RewardText\n"
      "24 tap OKDugme\n25 tap DugmeShopItemShare\n26 host UspesanDefaultShareShop x\n"
      "27 host UspesanDefaultShareShop x\n28 prefs-get string ponudaShare4\n28 prefs-get int brojKoina\n"
      "29 tap OKDugme\n30 host OdgledaoVideoReklame x\n31 inspect ShopZaCoinsPosebanEkran\n32 tap StopDugme\n"
      "40 tap CollectDugme\n41 tap CloseDugme4\n42 inspect ShopZaCoinsPosebanEkran\n43 tap CloseDuggme\n"
      "44 inspect DugmeShop\n",
      45);
  EXPECT_EQ(test::PrefsValues(out, "ponudaFollow0"), std::vector<std::string>{"sss"}) << out;
  EXPECT_EQ(test::PrefsValues(out, "ponudaShare4"), std::vector<std::string>{"sss"}) << out;
  EXPECT_EQ(test::PrefsValues(out, "brojKoina"), (std::vector<std::string>{"550", "600"})) << out;
  EXPECT_TRUE(test::Has(out, "host call: RazneFunkcije(\"CallFBLikeCompany\"")) << out;
  EXPECT_TRUE(test::Has(out, "\"string\":\"+50\"")) << out;
  EXPECT_TRUE(test::Has(out, "{\"error\":\"no active object\",\"path\":\"ShopZaCoinsPosebanEkran\"}"))
      << "the wheel has the shop's place\n" << out;
  EXPECT_TRUE(test::Has(out, "polje na koje je stao je: ")) << out;
  // Left, the wheel gave the shop back, and the shop's X gave the scene its coin counter back.
  EXPECT_TRUE(test::Has(out, "\"path\":\"PosebanShopScene/PosebanShop/ShopZaCoinsPosebanEkran\"")) << out;
  EXPECT_TRUE(test::Has(out, "\"path\":\"PosebanShopScene/DugmeShop\"")) << out;
}

}  // namespace
}  // namespace bamboo
