// Friend codes in the running game: the host gives the player a code, which shows as figures;
// a friend's code typed on the pad and reported valid by the host wins chest 1, and an answer
// nobody asked for wins nothing.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/RunHouse.h"
#include "support/TempDir.h"

namespace bamboo {
namespace {

namespace fs = std::filesystem;

TEST(FriendCodeRun, TheOwnCodeShowsAndAFriendsCodeTypedOnThePadWinsChestOne) {
  test::TempDir dir("friend-code-run");
  const fs::path data = dir / "data", script = dir / "script.txt";
  test::RunHouse(data, script, "", 12);
  const std::string out = test::RunHouse(data, script,
                                         "10 tap PremiumShopDugme\n"
                                         "10.5 tap DugmeCodeShareIng\n"
                                         "11 tap DugmeCodeShareIngCMyCode\n"
                                         "11.5 host MyCode 093172\n"
                                         "12 inspect MojKodTekst\n"
                                         "12 prefs-get string ActiveShareCodeString\n"
                                         "12.2 tap xDugmeCodeSharingCMyCode\n"
                                         "12.5 tap DugmeCodeShareIngEnterCode\n"
                                         "12.8 tap Numpad2\n13 tap Numpad2\n13.2 tap Numpad2\n"
                                         "13.4 tap Numpad4\n13.6 tap Numpad10\n13.8 tap Numpad6\n"
                                         "14 host ValidCode x\n"
                                         "14.2 tap DugmeCodeShareEnterCodeEnabled\n"
                                         "14.5 host ValidCode x\n"
                                         "15 prefs-get string kovceg1kupljen\n"
                                         "15.5 dump\n",
                                         16);
  EXPECT_EQ(test::PrefsValues(out, "ActiveShareCodeString"), std::vector<std::string>{"093172"});
  EXPECT_TRUE(test::Has(out, "\"string\":\"1GA2E3\"")) << out;
  EXPECT_TRUE(test::Has(out, "ValidCode without a code being checked: ignored")) << out;
  EXPECT_TRUE(test::Has(out, "OVDE PROVERA KODA : 111395")) << out;
  EXPECT_EQ(test::PrefsValues(out, "kovceg1kupljen"), std::vector<std::string>{"aaaa"}) << out;
  EXPECT_TRUE(test::Has(out, "FullScreenEkrani/dodelaNagradaEkran\n")) << out;
}

}  // namespace
}  // namespace bamboo
